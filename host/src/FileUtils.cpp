// File and folder utilities on native ('/' separated, UTF-8) paths.

#include "FileUtils.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "FileSwitches.h"

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The path without its trailing separators (a lone "/" stays).
std::string WithoutTrailingSeparators(const std::string& p) {
    // Stopping at one character turns "///" into "/" and "a//" into "a"; an empty path stays
    // empty.
    size_t end = p.size();
    while (end > 1 && IsSeparator(p[end - 1]))
        --end;
    return p.substr(0, end);
}

// Start of the last component of a path without trailing separators.
size_t LastComponentStart(const std::string& p) {
    // Gives 2 for "a/b", and 0 when there is no separator, which GetParentDirectory reads as
    // having no parent.
    size_t i = p.size();
    while (i > 0 && !IsSeparator(p[i - 1]))
        --i;
    return i;
}

}  // namespace

namespace FileUtils {

IDFile PMStringToSysFile(const PMString& path) {
    std::string in = path.GetUTF8String();
    std::string out;
    out.reserve(in.size());
    for (char c : in) {
        // Backslashes are turned first, so mixed runs collapse too: "a\/b" becomes "a/b". One
        // trailing separator survives, and a leading "//" becomes "/".
        if (c == '\\') c = '/';
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    return IDFile(out);
}

void PMStringToIDFile(const PMString& path, IDFile& file) { file = PMStringToSysFile(path); }

PMString SysFileToPMString(const IDFile& file) {
    PMString text(file.GetPath());
    text.SetTranslatable(kFalse);
    return text;
}

// A path that ends with a separator names its last folder: "a/b/" gives "b".
PMString GetFileName(const IDFile& file) {
    std::string p = WithoutTrailingSeparators(file.GetPath());
    if (p == "/") p.clear();
    PMString name(p.substr(LastComponentStart(p)));
    name.SetTranslatable(kFalse);
    return name;
}

PMString GetBaseFileName(const IDFile& file) {
    PMString name = GetFileName(file);
    int32 dot = name.LastIndexOf(u'.');
    // Truncate takes the number of characters to drop: "a.txt" has 5 with the dot at 1, so 4 go
    // and "a" remains. A dot at 0 is part of the name, so ".profile" stays whole.
    if (dot > 0) name.Truncate(name.CharCount() - dot);
    return name;
}

PMString GetExtension(const IDFile& file) {
    PMString name = GetFileName(file);
    int32 dot = name.LastIndexOf(u'.');
    // Same dot rule as GetBaseFileName, so the two agree: "a.tar.gz" splits into "a.tar" and "gz",
    // and ".profile" has no extension.
    PMString ext = dot > 0 ? name.Substring(dot + 1) : PMString();
    ext.SetTranslatable(kFalse);
    return ext;
}

IDFile GetParentDirectory(const IDFile& file) {
    std::string p = WithoutTrailingSeparators(file.GetPath());
    size_t start = LastComponentStart(p);
    // A bare name such as "a" has no parent and gives an empty file. "/a" gives "/", and "/" gives
    // itself, so a loop climbing an absolute path can't wait for an empty result.
    if (start == 0) return IDFile();
    std::string parent = p.substr(0, start);
    parent = WithoutTrailingSeparators(parent);
    return IDFile(parent);
}

bool16 DoesFileExist(const IDFile& file) {
    struct stat st;
    // stat follows symbolic links, so a link whose target is gone counts as not existing.
    return !file.IsEmpty() && ::stat(file.GetPath().c_str(), &st) == 0;
}

bool16 IsDirectory(const IDFile& file) {
    struct stat st;
    return !file.IsEmpty() && ::stat(file.GetPath().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

ErrorCode CreateFolderIfNeeded(const IDFile& folder, bool16) {
    if (folder.IsEmpty()) return kFailure;
    // Tested before the failure switch, so a folder that is already there succeeds even with
    // failCreateFolder set.
    if (IsDirectory(folder)) return kSuccess;
    if (FileSwitches().failCreateFolder) return kFailure;
    std::error_code ec;
    fs::create_directories(fs::path(folder.GetPath()), ec);
    // The outcome is judged by what is on disk, not by ec, so a folder that something else made in
    // the meantime still counts as success.
    return IsDirectory(folder) ? kSuccess : kFailure;
}

bool16 CopyFileW(const IDFile& source, const IDFile& destination) {
    if (FileSwitches().failCopy || source.IsEmpty() || destination.IsEmpty()) return kFalse;
    if (FileSwitches().failCopyAfterBytes >= 0) {
        // The disk fills up part-way: the destination holds the first bytes.
        std::ifstream in(source.GetPath(), std::ios::binary);
        std::ofstream out(destination.GetPath(), std::ios::binary | std::ios::trunc);
        std::string bytes(size_t(FileSwitches().failCopyAfterBytes), '\0');
        in.read(&bytes[0], std::streamsize(bytes.size()));
        // gcount is what was really read: with a limit of 10 and a 4-byte source, 4 bytes are
        // written, and the copy still reports failure.
        out.write(bytes.data(), in.gcount());
        return kFalse;
    }
    std::error_code ec;
    // Fails (and leaves both alone) when the two name the same file.
    bool copied = fs::copy_file(source.GetPath(), destination.GetPath(), fs::copy_options::overwrite_existing, ec);
    return copied && !ec;
}

bool16 DeleteFile(const IDFile& file) {
    // Folders are refused here and belong to DeleteFolder; a missing file also gives kFalse, since
    // unlink fails on it.
    if (FileSwitches().failDelete || file.IsEmpty() || IsDirectory(file)) return kFalse;
    return ::unlink(file.GetPath().c_str()) == 0;
}

bool16 DeleteFolder(const IDFile& folder) {
    if (FileSwitches().failDelete || !IsDirectory(folder)) return kFalse;
    std::error_code ec;
    fs::remove_all(fs::path(folder.GetPath()), ec);
    // Success needs both no error and nothing left at the path, as remove_all can stop part-way.
    return !ec && !DoesFileExist(folder);
}

bool16 ReplaceFile(const IDFile& source, const IDFile& destination) {
    if (FileSwitches().failReplace || source.IsEmpty() || destination.IsEmpty()) return kFalse;
    // rename replaces an existing destination file in one step, but it fails across file systems,
    // and there is no fallback to copying.
    return std::rename(source.GetPath().c_str(), destination.GetPath().c_str()) == 0;
}

void GetFolderEntries(const IDFile& folder, K2Vector<PMString>& names) {
    // Cleared before opening, so a missing or unreadable folder gives an empty list and not the
    // caller's old names.
    names.clear();
    DIR* dir = folder.IsEmpty() ? nil : ::opendir(folder.GetPath().c_str());
    if (!dir) return;
    while (struct dirent* entry = ::readdir(dir)) {
        PMString name(entry->d_name);
        name.SetTranslatable(kFalse);
        names.push_back(name);
    }
    ::closedir(dir);
    // readdir returns entries in no fixed order; sorting makes the listing repeatable.
    std::sort(names.begin(), names.end());
}

}  // namespace FileUtils
