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

}  // namespace

ErrorCode WriteFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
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

    std::string failure;
    size_t written = 0;
    const size_t limit = switches.failAfterBytes >= 0 ? size_t(switches.failAfterBytes) : contents.size();
    while (written < contents.size() && failure.empty()) {
        if (written >= limit) {
            failure = "write failed (switch)";
            break;
        }
        const size_t chunk = std::min(contents.size() - written, limit - written);
        const ssize_t n = ::write(fd, contents.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            failure = "write failed: " + Reason();
        } else {
            written += size_t(n);
        }
    }
    if (failure.empty() && fsync(fd) != 0) failure = "write failed: " + Reason();
    if (::close(fd) != 0 && failure.empty()) failure = "write failed: " + Reason();
    if (failure.empty() && switches.failReplace) failure = "cannot replace the file (switch)";
    if (failure.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        failure = "cannot replace the file: " + Reason();
    if (!failure.empty()) {
        ::unlink(temporary.c_str());
        return Report(path + ": " + failure, error);
    }
    return kSuccess;
}

ErrorCode SaveDocumentJSON(const Document& doc, const std::string& path, std::string* error) {
    std::string json;
    if (DocumentToJSON(doc, json, error) != kSuccess) return kFailure;
    return WriteFileAtomically(path, json, error);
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
