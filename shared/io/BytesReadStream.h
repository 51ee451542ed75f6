// A read stream over bytes already in memory, with the end test of the
// host's file streams: the end shows after the read that found no byte.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "IPMStream.h"

// The stream ends in endState: the end, or a failure where the bytes are
// what a read that failed gave. A block read hands out at most chunk bytes.
// The bytes are not copied: they outlive the stream, which lives on its
// reader's stack.
class BytesReadStream final : public IPMStream {
public:
    explicit BytesReadStream(const std::string& bytes, StreamState endState = kStreamStateEOF, size_t chunk = SIZE_MAX)
        : fBytes(bytes), fEndState(endState), fChunk(chunk > 0 ? chunk : 1) {}

    IPMUnknown* QueryInterface(PMIID interfaceID) const override {
        return interfaceID == IID_IPMSTREAM ? const_cast<BytesReadStream*>(this) : nil;
    }
    // Lives on its reader's stack: the counts are not used.
    void AddRef() const override {}
    void Release() const override {}
    bool16 IsReading() const override { return kTrue; }
    bool16 IsWriting() const override { return kFalse; }
    void Open() override {}
    void Close() override {}
    uchar XferByte(uchar& b) override {
        b = 0;
        if (fState != kStreamStateGood) return b;
        if (fAt == fBytes.size()) {
            fState = fEndState;
            return b;
        }
        b = uchar(fBytes[fAt++]);
        return b;
    }
    int32 XferByte(uchar* buffer, int32 num) override {
        if (!buffer || num <= 0 || fState != kStreamStateGood) return 0;
        if (fAt == fBytes.size()) {
            fState = fEndState;
            return 0;
        }
        const size_t n = std::min({size_t(num), fChunk, fBytes.size() - fAt});
        std::memcpy(buffer, fBytes.data() + fAt, n);
        fAt += n;
        return int32(n);
    }
    int32 XferInt32(int32& value) override {
        value = 0;
        return 0;
    }
    StreamState GetStreamState() const override { return fState; }
    void Flush() override {}
    void Seek(int64, SeekFromWhere) override { fState = kStreamStateFailure; }
    int64 Tell() const override { return int64(fAt); }

private:
    const std::string& fBytes;
    const StreamState fEndState;
    const size_t fChunk;
    size_t fAt = 0;
    StreamState fState = kStreamStateGood;
};
