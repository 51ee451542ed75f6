/*
 * Gathers the converted text in one byte string and hands it to the stream in a single transfer.
 */
#include "AnsiTextWriter.h"

#include <string>

#include "InterfacePtr.h"

void WriteAnsiString(const PMString& text, IPMStream* stream) {
    if (!stream || text.IsEmpty()) return;
    // InterfacePtr takes over a reference and releases it when the call ends; this AddRef supplies
    // that one, so the caller's own reference stays.
    stream->AddRef();
    InterfacePtr<IPMStream> held(stream);
    std::string bytes;
    const int32 count = text.CharCount();
    bytes.reserve(size_t(count) + 16);
    for (int32 i = 0; i < count; ++i) {
        PlatformChar c = text[i];
        if (c.IsTwoByte()) {
            bytes += char(c.HighByte());
            bytes += char(c.GetAsOneByteChar());
        } else if (c.GetAsOneByteChar() == '\n') {
            bytes += "\r\n";
        } else {
            bytes += char(c.GetAsOneByteChar());
        }
    }
    held->XferByte(reinterpret_cast<uchar*>(&bytes[0]), int32(bytes.size()));
}
