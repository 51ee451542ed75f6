// The system ANSI code page of the stand-in (CP949 unless set otherwise),
// converted with iconv. Characters the code page cannot encode become '?'.
#pragma once

#include <string>

#include "HostTypes.h"

namespace CodePage {
void SetAnsiCodePage(const char* iconvName);  // default "CP949"
const char* GetAnsiCodePage();
std::string FromUnicode(const std::u16string& text);
std::u16string ToUnicode(const char* bytes, size_t length);
// The code of one UTF-16 unit in the code page: one byte, or two bytes with
// the high byte first; '?' when it cannot be encoded.
uint16 CharCode(char16_t c);
}  // namespace CodePage
