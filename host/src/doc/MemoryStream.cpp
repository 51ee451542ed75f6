/*
 * Moves bytes between a caller's buffer and a vector held in memory, in one direction fixed at
 * creation: a writer appends to or overwrites the vector, a reader copies out of it. Open must
 * come before any transfer, since it sets the position and a good state. Every transfer runs
 * through the buffer form of XferByte, which keeps position and state in step.
 */
#include "MemoryStream.h"

#include <algorithm>
#include <cstring>

MemoryStream* MemoryStream::NewWriter() { return new MemoryStream(true, {}); }
MemoryStream* MemoryStream::NewReader(const std::vector<uchar>& bytes) { return new MemoryStream(false, bytes); }

MemoryStream::MemoryStream(bool writing, std::vector<uchar> bytes) : fWriting(writing), fBytes(std::move(bytes)) {}

IPMUnknown* MemoryStream::QueryInterface(PMIID interfaceID) const {
    if (interfaceID != IID_IPMSTREAM) return nil;
    AddRef();
    return const_cast<MemoryStream*>(this);
}
void MemoryStream::AddRef() const { ++fRefCount; }
void MemoryStream::Release() const {
    // The object deletes itself with its last reference, so nothing may touch a member after this
    // line.
    if (--fRefCount == 0) delete this;
}

// Opening again starts a read stream over at the beginning; a write stream
// goes on at its end.
void MemoryStream::Open() {
    if (fOpen) return;
    fOpen = true;
    fPos = fWriting ? fBytes.size() : 0;
    fState = kStreamStateGood;
}
void MemoryStream::Close() { fOpen = false; }

uchar MemoryStream::XferByte(uchar& b) {
    XferByte(&b, 1);
    return b;
}

int32 MemoryStream::XferByte(uchar* buffer, int32 num) {
    if (!buffer || num <= 0) return 0;
    if (!fOpen || fState == kStreamStateFailure) {
        fState = kStreamStateFailure;
        // A failed read still fills the buffer, so callers get zeros and not stale memory.
        if (!fWriting) std::memset(buffer, 0, size_t(num));
        return 0;
    }
    if (fWriting) {
        if (fPos + size_t(num) > fBytes.size()) fBytes.resize(fPos + size_t(num));
        std::memcpy(fBytes.data() + fPos, buffer, size_t(num));
        fPos += size_t(num);
        return num;
    }
    // The inner min keeps the subtraction from wrapping when the position is past the end. With 10
    // bytes and position 8, a read of 4 copies 2 and zeroes 2.
    size_t n = std::min(size_t(num), fBytes.size() - std::min(fPos, fBytes.size()));
    if (n) std::memcpy(buffer, fBytes.data() + fPos, n);
    if (n < size_t(num)) {
        std::memset(buffer + n, 0, size_t(num) - n);
        fState = kStreamStateEOF;
    }
    fPos += n;
    return int32(n);
}

int32 MemoryStream::XferInt32(int32& value) {
    uchar b[4];
    if (fWriting) {
        uint32 v = uint32(value);
        // The lowest byte goes first on every platform: 0x01020304 is stored as 04 03 02 01.
        for (int i = 0; i < 4; ++i)
            b[i] = uchar(v >> (8 * i));
        XferByte(b, 4);
    } else {
        XferByte(b, 4);
        uint32 v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32(b[i]) << (8 * i);
        value = int32(v);
    }
    return value;
}

void MemoryStream::Seek(int64 offset, SeekFromWhere from) {
    int64 base = from == kSeekFromStart ? 0 : from == kSeekFromCurrent ? int64(fPos) : int64(fBytes.size());
    int64 to = base + offset;
    if (to < 0 || (!fWriting && to > int64(fBytes.size()))) {
        fState = kStreamStateFailure;
        return;
    }
    fPos = size_t(to);
    if (fWriting && fPos > fBytes.size()) fBytes.resize(fPos);
    // Only the end-of-file state is cleared by a seek; a failed stream stays failed.
    if (fState == kStreamStateEOF) fState = kStreamStateGood;
}
