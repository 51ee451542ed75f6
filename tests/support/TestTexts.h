// Texts the tests share: a string key's text in the session's language, a
// text as UTF-8 to compare, a UTF-8 literal in the Korean code page that
// stored files hold, and a list of wide strings as UTF-8.
#pragma once

#include <string>
#include <vector>

#include "CodePage.h"
#include "K2Vector.h"
#include "PMString.h"

inline PMString Translated(const char* key) {
    PMString text(key);
    text.Translate();
    return text;
}

inline std::string U8(const PMString& s) { return s.GetUTF8String(); }

inline std::string Ansi(const char* utf8) { return CodePage::FromUnicode(WideString(utf8).Utf16()); }

inline std::vector<std::string> Utf8(const K2Vector<WideString>& list) {
    std::vector<std::string> out;
    for (const WideString& s : list)
        out.push_back(s.GetUTF8String());
    return out;
}
