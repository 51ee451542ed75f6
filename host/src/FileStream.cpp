// Buffered file streams (StreamUtil) and the file failure switches.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "FileSwitches.h"
#include "StreamUtil.h"

namespace {

HostFileSwitches gSwitches;
int32 gLiveStreams = 0;

constexpr size_t kBufferSize = 64 * 1024;

// A read or write stream on one file. Reading goes through a buffer that is
// refilled as it empties; writing collects bytes in the buffer and writes them
// when it is full, on Flush, on Seek and on Close. The switches in force when
// the stream is made apply to it for its whole life.
class FileStream final : public IPMStream {
public:
    FileStream(const std::string& path, bool writing, int fd)
        : fPath(path), fWriting(writing), fFd(fd), fBuffer(new uchar[kBufferSize]) {
        const HostFileSwitches& sw = FileSwitches();
        fLimit = sw.failAfterBytes < 0 ? std::numeric_limits<int64>::max() : sw.failAfterBytes;
        fNeverAtEnd = sw.readNeverAtEnd && !writing;
        ++gLiveStreams;
    }
    ~FileStream() override {
        Close();
        --gLiveStreams;
    }
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    IPMUnknown* QueryInterface(PMIID interfaceID) const override {
        if (interfaceID != IID_IPMSTREAM) return nil;
        AddRef();
        return const_cast<FileStream*>(this);
    }
    void AddRef() const override { ++fRefCount; }
    void Release() const override {
        if (--fRefCount == 0) delete this;
    }

    bool16 IsReading() const override { return !fWriting; }
    bool16 IsWriting() const override { return fWriting; }

    // Opening again after Close: a read stream starts over at the beginning;
    // a write stream keeps what the file holds and goes on at its end.
    void Open() override {
        if (fFd >= 0) return;
        fFd = fWriting ? ::open(fPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666)
                       : ::open(fPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fFd < 0) {
            Fail();
            return;
        }
        fPos = fLen = 0;
        fBufferOffset = fWriting ? int64(::lseek(fFd, 0, SEEK_END)) : 0;
        if (!fHardFailure) fState = kStreamStateGood;
    }

    void Close() override {
        if (fFd < 0) return;
        if (fWriting) WriteBuffer();
        if (::close(fFd) != 0) Fail();
        fFd = -1;
        fBufferOffset += int64(fPos);
        fPos = fLen = 0;
    }

    uchar XferByte(uchar& b) override {
        if (fWriting) {
            if (fState == kStreamStateGood && fFd >= 0 && fLen < kBufferSize && fTransferred < fLimit) {
                fBuffer[fLen++] = b;
                ++fTransferred;
                if (fLen == kBufferSize) WriteBuffer();
            } else {
                Transfer(&b, 1);
            }
            return b;
        }
        if (fState == kStreamStateGood && fPos < fLen && fTransferred < fLimit) {
            b = fBuffer[fPos++];
            ++fTransferred;
            return b;
        }
        if (Transfer(&b, 1) == 0) b = 0;
        return b;
    }

    int32 XferByte(uchar* buffer, int32 num) override {
        if (!buffer || num <= 0) return 0;
        return Transfer(buffer, num);
    }

    int32 XferInt32(int32& value) override {
        uchar b[4];
        if (fWriting) {
            uint32 v = uint32(value);
            for (int i = 0; i < 4; ++i)
                b[i] = uchar(v >> (8 * i));
            Transfer(b, 4);
            return value;
        }
        if (Transfer(b, 4) == 4)
            value = int32(uint32(b[0]) | (uint32(b[1]) << 8) | (uint32(b[2]) << 16) | (uint32(b[3]) << 24));
        else
            value = 0;
        return value;
    }

    StreamState GetStreamState() const override { return fState; }

    void Flush() override {
        if (fWriting && fFd >= 0) WriteBuffer();
    }

    // Seeking clears the end state; a failure stays.
    void Seek(int64 offset, SeekFromWhere from) override {
        if (fFd < 0) {
            Fail();
            return;
        }
        if (fWriting) WriteBuffer();
        int64 base = 0;
        if (from == kSeekFromCurrent) base = Tell();
        if (from == kSeekFromEnd) {
            struct stat st;
            if (::fstat(fFd, &st) != 0) {
                Fail();
                return;
            }
            base = int64(st.st_size);
        }
        int64 target = base + offset;
        if (target < 0) {
            Fail();
            return;
        }
        if (!fWriting && target >= fBufferOffset && target <= fBufferOffset + int64(fLen)) {
            fPos = size_t(target - fBufferOffset);
        } else {
            if (::lseek(fFd, off_t(target), SEEK_SET) < 0) {
                Fail();
                return;
            }
            fBufferOffset = target;
            fPos = fLen = 0;
        }
        if (!fHardFailure) fState = kStreamStateGood;
    }

    int64 Tell() const override { return fBufferOffset + int64(fWriting ? fLen : fPos); }

private:
    void Fail() {
        fState = kStreamStateFailure;
        fHardFailure = true;
    }

    // Moves up to num bytes; the slow path of XferByte and the block form.
    int32 Transfer(uchar* data, int32 num) {
        if (fState != kStreamStateGood) return 0;
        if (fFd < 0) {
            Fail();
            return 0;
        }
        size_t done = 0, want = size_t(num);
        while (done < want) {
            if (fTransferred >= fLimit) {
                Fail();
                break;
            }
            size_t room = size_t(std::min<int64>(int64(want - done), fLimit - fTransferred));
            if (fWriting) {
                if (fLen == kBufferSize && !WriteBuffer()) break;
                size_t n = std::min(room, kBufferSize - fLen);
                std::memcpy(&fBuffer[fLen], data + done, n);
                fLen += n;
                done += n;
                fTransferred += int64(n);
            } else {
                if (fPos == fLen && !Refill()) break;
                size_t n = std::min(room, fLen - fPos);
                std::memcpy(data + done, &fBuffer[fPos], n);
                fPos += n;
                done += n;
                fTransferred += int64(n);
            }
        }
        if (fWriting && fLen == kBufferSize) WriteBuffer();
        return int32(done);
    }

    // Reads the next block; false (with the state set) at the end or on an error.
    bool Refill() {
        fBufferOffset += int64(fLen);
        fPos = fLen = 0;
        ssize_t n;
        do {
            n = ::read(fFd, fBuffer.get(), kBufferSize);
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            Fail();
            return false;
        }
        if (n == 0) {
            fState = fNeverAtEnd ? kStreamStateFailure : kStreamStateEOF;
            return false;
        }
        fLen = size_t(n);
        return true;
    }

    // Writes the collected bytes; a failed write marks the stream failed and
    // drops what could not be written.
    bool WriteBuffer() {
        size_t written = 0;
        bool ok = true;
        while (written < fLen) {
            ssize_t n = ::write(fFd, &fBuffer[written], fLen - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = false;
                break;
            }
            written += size_t(n);
        }
        fBufferOffset += int64(written);
        fLen = 0;
        if (!ok) Fail();
        return ok;
    }

    std::string fPath;
    bool fWriting;
    int fFd;
    mutable int32 fRefCount = 1;
    StreamState fState = kStreamStateGood;
    bool fHardFailure = false;  // a real failure, which Seek does not clear
    int64 fLimit = 0;           // bytes this stream may move before it fails
    bool fNeverAtEnd = false;
    int64 fTransferred = 0;
    std::unique_ptr<uchar[]> fBuffer;
    size_t fPos = 0;          // reading: next unread byte of the buffer
    size_t fLen = 0;          // bytes in the buffer
    int64 fBufferOffset = 0;  // file offset of the buffer's first byte
};

IPMStream* OpenRead(const IDFile& file) {
    if (file.IsEmpty()) return nil;
    int fd = ::open(file.GetPath().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nil;
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return nil;
    }
    return new FileStream(file.GetPath(), false, fd);
}

}  // namespace

HostFileSwitches& FileSwitches() { return gSwitches; }

void ResetFileSwitches() { gSwitches = HostFileSwitches(); }

int32 LiveFileStreams() { return gLiveStreams; }

namespace StreamUtil {

IPMStream* CreateFileStreamRead(const IDFile& file, uint32, OSType, OSType) {
    if (FileSwitches().failReadCreate) return nil;
    return OpenRead(file);
}

IPMStream* CreateFileStreamReadLazy(const IDFile& file, uint32, OSType, OSType) {
    if (FileSwitches().failReadLazyCreate) return nil;
    return OpenRead(file);
}

IPMStream* CreateFileStreamWrite(const IDFile& file, uint32, OSType, OSType) {
    if (FileSwitches().failWriteCreate || file.IsEmpty()) return nil;
    int fd = ::open(file.GetPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return nil;
    return new FileStream(file.GetPath(), true, fd);
}

}  // namespace StreamUtil
