// UTF-8 <-> wide string conversions.
#pragma once

#include <string>

#include "PMString.h"

namespace StringUtils {
// Appends nothing: out is replaced by the converted text. Invalid UTF-8 bytes
// become U+FFFD.
void ConvertUTF8RangeToWideString(const char* begin, const char* end, WideString& out);
void ConvertWideStringToUTF8(const WideString& in, std::string& out);
}  // namespace StringUtils
