// Pictures from files: the file a widget holds, PNG files' sizes and the
// plug-ins' PNG resources.
#include <fstream>
#include <string>

#include "CPMUnknown.h"
#include "GraphicsPort.h"
#include "PluginTable.h"
#include "PNGArt.h"
#include "Registry.h"
#include "SysFileData.h"

namespace {

// Holds a file reference for a widget; it does not open the file or check that it exists.
class SysFileDataImpl : public CPMUnknown<ISysFileData> {
public:
    explicit SysFileDataImpl(IPMUnknown* boss) : CPMUnknown<ISysFileData>(boss) {}
    void Set(const IDFile& file) override { fFile = file; }
    IDFile GetSysFile() const override { return fFile; }

private:
    IDFile fFile;
};
HOST_IMPLEMENTATION(SysFileDataImpl, kSysFileDataImpl);

// Each byte is widened to unsigned before the shift, as a byte of 0x80 or more shifted by 24 would
// not fit a signed int. The bytes 00 00 00 0D give 13.
uint32 BigEndian(const unsigned char* p) {
    return (uint32(p[0]) << 24) | (uint32(p[1]) << 16) | (uint32(p[2]) << 8) | uint32(p[3]);
}

}  // namespace

// The signature, then the IHDR chunk: length 13, "IHDR", width, height.
bool PNGArt::Load(const IDFile& file) {
    // The file is remembered even when loading fails, while the size stays 0 by 0 until the whole
    // header has passed.
    fFile = file;
    fWidth = fHeight = 0;
    if (file.IsEmpty()) return false;
    std::ifstream in(file.GetPath(), std::ios::binary);
    // 24 bytes cover the signature (0 to 7), chunk length (8 to 11), chunk type (12 to 15), width
    // (16 to 19) and height (20 to 23). The pixels are not read here.
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != kSignature[i]) return false;
    if (BigEndian(head + 8) != 13 || head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R')
        return false;
    const uint32 width = BigEndian(head + 16), height = BigEndian(head + 20);
    // The format allows up to 2^31 - 1; anything larger is damaged.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return false;
    fWidth = int32(width);
    fHeight = int32(height);
    return true;
}

// Clears the old file and size first, so a failed lookup does not leave the previous picture.
// Resource 128 of a plug-in is read from 128.png in its resource folder.
bool PNGArt::Load(PluginID plugin, RsrcID rsrcID) {
    fFile = IDFile();
    fWidth = fHeight = 0;
    if (!PluginTable::IsOpen() || rsrcID <= 0) return false;
    const LoadedPlugin* p = PluginTable::Find(plugin);
    if (!p || p->resourceFolder.empty()) return false;
    return Load(IDFile(p->resourceFolder + "/" + std::to_string(rsrcID) + ".png"));
}

// The matrix only shifts the bitmap so that its origin lands on topLeft; there is no scaling here.
void PNGArt::Draw(GraphicsPort& port, const PMPoint& topLeft) const {
    if (!HasBitmap()) return;
    PMMatrix matrix;
    matrix.Translate(topLeft.X(), topLeft.Y());
    port.DrawBitmap(*this, matrix);
}
