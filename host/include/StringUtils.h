// UTF-8 <-> wide string conversions, and numbers written as messages show
// them.
#pragma once

#include <cstdio>
#include <string>

#include "PMString.h"

namespace StringUtils {
// An identifier in hexadecimal as messages and documents write it: "0x1BF594".
inline std::string Hex(uint32 v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", unsigned(v));
    return buf;
}

// Appends nothing: out is replaced by the converted text. Invalid UTF-8 bytes
// become U+FFFD.
void ConvertUTF8RangeToWideString(const char* begin, const char* end, WideString& out);
void ConvertWideStringToUTF8(const WideString& in, std::string& out);
}  // namespace StringUtils

#include "GraphicsPort.h"

namespace StringUtils {
// The text as shown, cut with an ellipsis ("...") to fit the width in the
// font; a text that fits comes back unchanged (translatable still).
PMString PMEllipsizeString(const PMString& text, PMReal width, const InterfaceFont* font);
// Draws the text as shown into the rectangle of the current graphics
// context (nothing without one): alignment 5 left, 6 centred, 7 right,
// vertically centred. The three last arguments are kept with the operation.
void PMDrawStringRGB(const PMString& text, const PMRect& rect, int32 alignment, const InterfaceFont* font,
                     const PMRGBColor& rgb, int32 option1 = 0, int32 option2 = 1, int32 option3 = 0);
}  // namespace StringUtils
