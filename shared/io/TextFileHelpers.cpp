/*
 * Moves text between files and memory and replaces whole data files. A rewrite runs through a
 * fixed chain: a temporary file is made beside the target, takes over the target's access, is
 * filled by the caller's function, and is renamed over the target only after its stream has closed
 * in a good state. A failure after the temporary file exists deletes it again.
 */
#include "TextFileHelpers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "FileUtils.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"
#include "StringUtils.h"

void WriteTextLine(IPMStream* stream, const char* line) {
    if (!stream) return;
    if (line) {
        for (const char* p = line; *p; ++p) {
            if (stream->GetStreamState() != IPMStream::kStreamStateGood) break;
            uchar b = uchar(*p);
            stream->XferByte(b);
        }
    }
    // Reached for a null line as well, which therefore comes out as an empty line.
    uchar cr = '\r', lf = '\n';
    stream->XferByte(cr);
    stream->XferByte(lf);
}

bool16 ReadUtf8TextFile(const IDFile& file, PMString& text) {
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamReadLazy(file, kOpenIn, kAnyOSType, kAnyOSType));
    if (!stream) return kFalse;
    // All blocks are gathered before the conversion, since a multi-byte character may straddle the
    // border between two 4096-byte blocks.
    std::string bytes;
    uchar block[4096];
    while (stream->GetStreamState() == IPMStream::kStreamStateGood) {
        int32 n = stream->XferByte(block, int32(sizeof block));
        if (n <= 0) break;
        bytes.append(reinterpret_cast<const char*>(block), size_t(n));
    }
    stream->Close();
    WideString wide;
    StringUtils::ConvertUTF8RangeToWideString(bytes.data(), bytes.data() + bytes.size(), wide);
    text.Append(wide);
    return kTrue;
}

IDFile MakeTemporaryBeside(const IDFile& file) {
    // mkstemp needs the six X at the end and overwrites them in place, so path holds the real name
    // afterwards. Staying in the target's folder lets the later rename work within one file
    // system.
    std::string path = file.GetPath() + ".XXXXXX";
    const int fd = ::mkstemp(&path[0]);
    if (fd < 0) return IDFile();
    // The process mask can only be read by setting it, hence the second call that puts it back.
    // mkstemp makes the file 0600; with a mask of 022 it becomes 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    return IDFile(path);
}

namespace {

// Gives the temporary file the replaced file's permissions and, where it
// can, its owner and group; a file made anew gets the asked access.
bool TakeAccessOf(const IDFile& file, const IDFile& temporary, NewFileAccess access) {
    struct stat old;
    // lstat does not follow a symbolic link, so a link counts as no regular file and takes the
    // path of a file made anew.
    if (::lstat(file.GetPath().c_str(), &old) != 0 || !S_ISREG(old.st_mode))
        return access == NewFileAccess::kShared || ::chmod(temporary.GetPath().c_str(), 0600) == 0;
    mode_t mode = old.st_mode & 07777;
    struct stat made;
    if (::stat(temporary.GetPath().c_str(), &made) != 0) return false;
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        // Changing the owner usually needs privileges, so the group alone is tried next. If that
        // fails too, the group bits would apply to another group and are dropped: 0664 becomes
        // 0604.
        if (::chown(temporary.GetPath().c_str(), old.st_uid, old.st_gid) != 0 &&
            ::chown(temporary.GetPath().c_str(), uid_t(-1), old.st_gid) != 0)
            mode &= ~mode_t(S_IRWXG | S_ISGID);
    }
    // Comes after chown, which can clear the set-user-ID and set-group-ID bits.
    return ::chmod(temporary.GetPath().c_str(), mode) == 0;
}

}  // namespace

ErrorCode WriteFileReplacing(const IDFile& file, const std::function<bool16(IPMStream*)>& writeBody) {
    return WriteFileReplacing(file, writeBody, NewFileAccess::kShared);
}

ErrorCode WriteFileReplacing(const IDFile& file, const std::function<bool16(IPMStream*)>& writeBody,
                             NewFileAccess access) {
    if (file.IsEmpty()) return kFailure;
    const IDFile temporary = MakeTemporaryBeside(file);
    if (temporary.IsEmpty()) return kFailure;
    // Access is settled while the file is still empty, so no content is ever written under wider
    // permissions than intended.
    if (!TakeAccessOf(file, temporary, access)) {
        FileUtils::DeleteFile(temporary);
        return kFailure;
    }
    bool written = false;
    {
        InterfacePtr<IPMStream> stream(
            StreamUtil::CreateFileStreamWrite(temporary, kOpenOut, kTextFileType, kCWIECreator));
        if (stream) {
            stream->Open();
            if (stream->GetStreamState() == IPMStream::kStreamStateGood && writeBody && writeBody(stream)) {
                stream->Flush();
                written = stream->GetStreamState() == IPMStream::kStreamStateGood;
            }
            stream->Close();
            // Buffered bytes may fail only on closing, so the state is checked once more. The
            // enclosing block also releases the stream before the rename.
            written = written && stream->GetStreamState() == IPMStream::kStreamStateGood;
        }
    }
    if (written && FileUtils::ReplaceFile(temporary, file)) return kSuccess;
    if (FileUtils::DoesFileExist(temporary)) FileUtils::DeleteFile(temporary);
    return kFailure;
}
