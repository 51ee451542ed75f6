// A byte stream in memory, for ReadWrite of an implementation's data (the
// document JSON keeps such data as bytes).
#pragma once

#include <vector>

#include "IPMStream.h"

class MemoryStream final : public IPMStream {
public:
    // A write stream (one reference) that collects what is written.
    static MemoryStream* NewWriter();
    // A read stream (one reference) over a copy of the bytes.
    static MemoryStream* NewReader(const std::vector<uchar>& bytes);

    const std::vector<uchar>& Bytes() const { return fBytes; }

    IPMUnknown* QueryInterface(PMIID interfaceID) const override;
    void AddRef() const override;
    void Release() const override;
    bool16 IsReading() const override { return !fWriting; }
    bool16 IsWriting() const override { return fWriting; }
    void Open() override;
    void Close() override;
    uchar XferByte(uchar& b) override;
    int32 XferByte(uchar* buffer, int32 num) override;
    int32 XferInt32(int32& value) override;
    StreamState GetStreamState() const override { return fState; }
    void Flush() override {}
    void Seek(int64 offset, SeekFromWhere from) override;
    int64 Tell() const override { return int64(fPos); }

private:
    MemoryStream(bool writing, std::vector<uchar> bytes);
    ~MemoryStream() override = default;
    bool fWriting;
    bool fOpen = true;
    std::vector<uchar> fBytes;
    size_t fPos = 0;
    StreamState fState = kStreamStateGood;
    mutable int32 fRefCount = 1;
};
