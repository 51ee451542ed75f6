// Document files: the atomic write that saving and rendering share, and
// reading a saved document back.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DocIO.h"
#include "FileSwitches.h"

namespace hostdoc {
namespace {

ErrorCode Report(const std::string& message, std::string* error) {
    if (error) *error = message;
    return kFailure;
}

std::string Reason() { return std::strerror(errno); }

// Pieces written are gathered up to this size before they go to the file.
constexpr size_t kWriteBuffer = 64 * 1024;

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

ErrorCode AtomicFileWriter::Open(const std::string& path, std::string* error) {
    Abandon();
    if (path.empty()) return Report("no file name", error);
    const HostFileSwitches& switches = FileSwitches();
    if (switches.failWriteCreate) return Report(path + ": cannot create a temporary file (switch)", error);

    // The temporary file lies beside the target, so the rename never crosses
    // file systems, and its name is unique, so two writers never share it.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(&temporary[0]);
    if (fd < 0) return Report(path + ": cannot create a temporary file: " + Reason(), error);

    // mkstemp makes the file private; a saved document or a rendering keeps
    // the mode of the file it replaces, or the usual one for a new file.
    struct stat old;
    fchmod(fd, stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    fFd = fd;
    fPath = path;
    fTemporary = temporary;
    fWritten = 0;
    fFailure.clear();
    fBuffer.clear();
    return kSuccess;
}

bool AtomicFileWriter::Write(const char* data, size_t size) {
    if (fFd < 0 || !fFailure.empty()) return false;
    const int64 failAfter = FileSwitches().failAfterBytes;
    size_t take = size;
    bool refused = false;
    if (failAfter >= 0 && fWritten + size > uint64_t(failAfter)) {
        take = size_t(uint64_t(failAfter) - std::min<uint64_t>(fWritten, uint64_t(failAfter)));
        refused = true;
    }
    if (fBuffer.size() + take > kWriteBuffer && !Flush()) return false;
    if (take >= kWriteBuffer) {
        if (!WriteOut(data, take)) return false;
    } else {
        if (fBuffer.capacity() < kWriteBuffer) fBuffer.reserve(kWriteBuffer);
        fBuffer.append(data, take);
    }
    fWritten += take;
    if (refused) {
        Flush();
        if (fFailure.empty()) fFailure = "write failed (switch)";
        return false;
    }
    return true;
}

bool AtomicFileWriter::Flush() {
    const bool ok = WriteOut(fBuffer.data(), fBuffer.size());
    fBuffer.clear();
    return ok;
}

bool AtomicFileWriter::WriteOut(const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fFd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fFailure = "write failed: " + Reason();
            return false;
        }
        done += size_t(n);
    }
    return true;
}

ErrorCode AtomicFileWriter::Commit(std::string* error) {
    if (fFd < 0) return Report("no file is open", error);
    if (fFailure.empty()) Flush();
    std::string failure = fFailure;
    if (failure.empty() && fsync(fFd) != 0) failure = "write failed: " + Reason();
    if (::close(fFd) != 0 && failure.empty()) failure = "write failed: " + Reason();
    fFd = -1;
    if (failure.empty() && FileSwitches().failReplace) failure = "cannot replace the file (switch)";
    if (failure.empty() && std::rename(fTemporary.c_str(), fPath.c_str()) != 0)
        failure = "cannot replace the file: " + Reason();
    if (!failure.empty()) {
        ::unlink(fTemporary.c_str());
        fTemporary.clear();
        return Report(fPath + ": " + failure, error);
    }
    fTemporary.clear();
    return kSuccess;
}

void AtomicFileWriter::Abandon() {
    fBuffer.clear();
    fBuffer.shrink_to_fit();
    if (fFd >= 0) ::close(fFd);
    fFd = -1;
    if (!fTemporary.empty()) ::unlink(fTemporary.c_str());
    fTemporary.clear();
}

ErrorCode WriteFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
    AtomicFileWriter file;
    if (file.Open(path, error) != kSuccess) return kFailure;
    file.Write(contents.data(), contents.size());
    return file.Commit(error);
}

// The text goes to the file as it is made; the temporary file is made only
// once the document has passed the save's checks.
ErrorCode SaveDocumentJSON(const Document& doc, const std::string& path, std::string* error) {
    AtomicFileWriter file;
    bool opened = false, writeFailed = false;
    std::string openError;
    const auto write = [&](const char* data, size_t size) {
        if (!opened) {
            if (file.Open(path, &openError) != kSuccess) return false;
            opened = true;
        }
        if (!file.Write(data, size)) writeFailed = true;
        return !writeFailed;
    };
    std::string message;
    if (WriteDocumentJSON(doc, write, &message) == kSuccess) return file.Commit(error);
    if (!openError.empty()) return Report(openError, error);
    if (writeFailed) return file.Commit(error);
    file.Abandon();
    return Report(message, error);
}

ErrorCode LoadDocumentJSON(const std::string& path, Document& doc, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Report(path + ": cannot open the file", error);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Report(path + ": cannot read the file", error);
    std::string message;
    Document loaded;
    if (DocumentFromJSON(text.str(), loaded, &message) != kSuccess) return Report(path + ": " + message, error);
    loaded.file = path;
    doc = std::move(loaded);
    return kSuccess;
}

}  // namespace hostdoc
