// A read stream over bytes in memory for the fuzz targets, with the end test
// of the host's file streams: the end is reported by the first read that
// finds no byte. A block read hands out at most chunk bytes, so block
// boundaries fall where the fuzz input puts them.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "IPMStream.h"

class MemoryStream final : public IPMStream {
public:
    MemoryStream(std::string bytes, size_t chunk) : fBytes(std::move(bytes)), fChunk(chunk > 0 ? chunk : 1) {}

    IPMUnknown* QueryInterface(PMIID interfaceID) const override {
        if (interfaceID != IID_IPMSTREAM) return nil;
        AddRef();
        return const_cast<MemoryStream*>(this);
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
            fState = kStreamStateEOF;
            return b;
        }
        b = uchar(fBytes[fAt++]);
        return b;
    }
    int32 XferByte(uchar* buffer, int32 num) override {
        if (!buffer || num <= 0 || fState != kStreamStateGood) return 0;
        if (fAt == fBytes.size()) {
            fState = kStreamStateEOF;
            return 0;
        }
        const size_t n = std::min({size_t(num), fChunk, fBytes.size() - fAt});
        std::memcpy(buffer, fBytes.data() + fAt, n);
        fAt += n;
        return int32(n);
    }
    int32 XferInt32(int32& value) override {
        value = 0;
        return value;
    }
    StreamState GetStreamState() const override { return fState; }
    void Flush() override {}
    void Seek(int64, SeekFromWhere) override { fState = kStreamStateFailure; }
    int64 Tell() const override { return int64(fAt); }

private:
    std::string fBytes;
    size_t fChunk;
    size_t fAt = 0;
    StreamState fState = kStreamStateGood;
};
