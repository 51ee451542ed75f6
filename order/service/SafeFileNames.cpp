#include "SafeFileNames.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "FileUtils.h"

bool IsPlainFileNameComponent(const PMString& name) {
    const std::u16string& text = name.Utf16();
    if (text.empty() || text == u"." || text == u"..") return false;
    for (char16_t c : text)
        if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\' || c == u':') return false;
    return true;
}

PMString SafeFileNameComponent(const PMString& name) {
    if (IsPlainFileNameComponent(name)) return name;
    // FNV-1a over the UTF-8 bytes: stable across runs, so a maker keeps its file.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : name.GetUTF8String()) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    char text[24];
    std::snprintf(text, sizeof text, "n%016llx", static_cast<unsigned long long>(hash));
    return PMString(text, PMString::kDontTranslateDuringCall);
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
    if (!base.has_filename()) base = base.parent_path();
    for (const fs::path& step : file)
        if (step == ".." || step == ".") return false;
    const fs::path normal = file.lexically_normal();
    return !base.empty() && normal.has_filename() && normal.parent_path() == base;
}
