// A host byte stream. The end test (GetStreamState() == kStreamStateEOF)
// reports the end only after a read found no byte; that read's byte is not
// to be used. A write stream stays good while no write failed.
#pragma once

#include "IPMUnknown.h"

constexpr PMIID IID_IPMSTREAM{0x1402};

class IPMStream : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPMSTREAM;
    enum StreamState { kStreamStateGood = 0, kStreamStateEOF = 1, kStreamStateFailure = 2 };
    enum SeekFromWhere { kSeekFromStart = 0, kSeekFromCurrent = 1, kSeekFromEnd = 2 };

    virtual bool16 IsReading() const = 0;
    virtual bool16 IsWriting() const = 0;
    virtual void Open() = 0;  // no effect on a stream that is already open
    virtual void Close() = 0;
    // Reading: fills b (0 at the end); writing: writes b. Returns b.
    virtual uchar XferByte(uchar& b) = 0;
    // Reading or writing of num bytes; returns the number transferred.
    virtual int32 XferByte(uchar* buffer, int32 num) = 0;
    virtual int32 XferInt32(int32& value) = 0;  // little-endian
    virtual StreamState GetStreamState() const = 0;
    virtual void Flush() = 0;
    virtual void Seek(int64 offset, SeekFromWhere from) = 0;
    virtual int64 Tell() const = 0;
};
