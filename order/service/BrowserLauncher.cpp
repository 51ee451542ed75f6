/*
 * Checks an address byte by byte, then hands it to xdg-open; an exit code of 0 counts as opened.
 */
#include "BrowserLauncher.h"

#include <cctype>
#include <string>

#include "HostLauncher.h"

namespace {
bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool IsBrowsableAddress(const PMString& address) {
    const std::string text = address.GetUTF8String();
    const size_t scheme = StartsWithNoCase(text, "https://") ? 8 : StartsWithNoCase(text, "http://") ? 7 : 0;
    if (scheme == 0 || text.size() == scheme) return false;
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '`') return false;
    return true;
}

bool OpenInBrowser(const PMString& address) {
    if (!IsBrowsableAddress(address)) return false;
    return HostLauncher::Launch({"xdg-open", address.GetUTF8String()}) == 0;
}
