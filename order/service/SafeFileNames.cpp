/*
 * Derives single-component file names from arbitrary text and checks joined paths before they are
 * used. Plain names pass unchanged, and others are replaced by a hash of their UTF-8 bytes.
 * IsPathInsideFolder judges the path text alone; IsWritableTargetInFolder starts with that test
 * and then asks the file system about links, so it needs the folder to exist.
 */
#include "SafeFileNames.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "FileUtils.h"
#include "GlobalOrder.h"

namespace {

// FNV-1a over the UTF-8 bytes, as 16 hex digits: stable across runs, so a
// maker or a template keeps its file.
std::string HashText(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        // FNV-1a mixes the byte in before multiplying; changing the order would rename every
        // cached file. The unsigned product wraps at 64 bits by definition.
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    // Sixteen digits and the terminating NUL.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

// The extension after the last "." of a name when it is 1 to 8 ASCII
// letters and digits, lower-cased; "" otherwise.
std::string PlainExtension(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    // "a." and a nine-character extension both give "", while "a.tar.gz" gives "gz".
    if (dot == std::string::npos || dot + 1 >= name.size() || name.size() - dot - 1 > 8) return std::string();
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) {
        // The casts matter because the ctype functions are undefined for negative char values.
        if (static_cast<unsigned char>(c) >= 0x80 || !std::isalnum(static_cast<unsigned char>(c))) return std::string();
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext;
}

PMString Plain(const std::string& utf8) { return PMString(utf8.c_str(), PMString::kDontTranslateDuringCall); }

}  // namespace

bool IsPlainFileNameComponent(const PMString& name) {
    const std::u16string& text = name.Utf16();
    if (text.empty() || text == u"." || text == u"..") return false;
    for (char16_t c : text)
        if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\' || c == u':') return false;
    return true;
}

PMString SafeFileNameComponent(const PMString& name) {
    if (IsPlainFileNameComponent(name)) return name;
    return Plain("n" + HashText(name.GetUTF8String()));
}

PMString SafeFileName(const PMString& name, const char* prefix) {
    const std::string text = name.GetUTF8String();
    if (IsPlainFileNameComponent(name)) return Plain(text);
    // "a/b.PDF" with prefix "template" becomes "template-", the 16 digits and ".pdf".
    const std::string ext = PlainExtension(text);
    return Plain(std::string(prefix) + "-" + HashText(text) + (ext.empty() ? "" : "." + ext));
}

PMString ThumbnailCacheName(const PMString& address) {
    // Only the extension comes from the last segment; hashing the whole address separates two
    // addresses that end alike.
    const std::string ext = PlainExtension(GlobalOrder::GetLastPathSegment(address).GetUTF8String());
    return Plain(HashText(address.GetUTF8String()) + "." + (ext.empty() ? std::string("img") : ext));
}

PMString JoinFolderAndName(const PMString& folder, const PMString& name) {
    PMString path(folder);
    const std::u16string& text = folder.Utf16();
    if (text.empty() || (text.back() != u'\\' && text.back() != u'/')) path.Append(PMString("\\"));
    path.Append(name);
    path.SetTranslatable(kFalse);
    return path;
}

bool IsPathInsideFolder(const PMString& path, const PMString& folder) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(FileUtils::PMStringToSysFile(path).GetPath());
    fs::path base = fs::path(FileUtils::PMStringToSysFile(folder).GetPath()).lexically_normal();
    // A trailing separator leaves an empty last component, which would make the comparison with
    // parent_path() fail.
    if (!base.has_filename()) base = base.parent_path();
    // The steps are examined before normalising, which would fold "x/../y" into "y" and hide them.
    for (const fs::path& step : file)
        if (step == ".." || step == ".") return false;
    const fs::path normal = file.lexically_normal();
    return !base.empty() && normal.has_filename() && normal.parent_path() == base &&
           IsPlainFileNameComponent(Plain(normal.filename().string()));
}

bool IsWritableTargetInFolder(const PMString& path, const PMString& folder) {
    namespace fs = std::filesystem;
    if (!IsPathInsideFolder(path, folder)) return false;
    const fs::path file = fs::path(FileUtils::PMStringToSysFile(path).GetPath()).lexically_normal();
    std::error_code ec;
    // canonical() resolves links and reports an error for a missing folder, which counts as not
    // writable.
    const fs::path parent = fs::canonical(file.parent_path(), ec);
    if (ec) return false;
    const fs::path base = fs::canonical(fs::path(FileUtils::PMStringToSysFile(folder).GetPath()), ec);
    if (ec || parent != base) return false;
    struct stat st;
    // lstat looks at the entry itself and not at a link's target. It fails for a name that does
    // not exist yet, and that is accepted.
    return ::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode);
}
