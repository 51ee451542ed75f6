// printf-style formatting of the calendar's title formats ("%d", "%s") into
// UTF-16 text, so month names in any script pass through unchanged.
#pragma once

#include <initializer_list>

#include "HostTypes.h"
#include "PMString.h"

namespace CalendarTextFormat {

// One argument of a format: a number for "%d" or a text for "%s".
struct Arg {
    explicit Arg(int32 n) : isNumber(true), number(n) {}
    explicit Arg(const PMString& s) : isNumber(false), text(s) {}
    bool isNumber;
    int32 number = 0;
    PMString text;
};

// Replaces each "%d" and "%s" by the next argument in turn (a number without
// leading zeros, or the text); other characters are copied. A directive
// without an argument of its kind writes nothing.
inline PMString Format(const char* format, std::initializer_list<Arg> args) {
    PMString out;
    out.SetTranslatable(kFalse);
    const Arg* next = args.begin();
    std::string literal;
    auto flush = [&]() {
        if (!literal.empty()) out.Append(literal.c_str());
        literal.clear();
    };
    for (const char* p = format; *p; ++p) {
        if (p[0] == '%' && (p[1] == 'd' || p[1] == 's')) {
            flush();
            const bool wantsNumber = p[1] == 'd';
            if (next != args.end()) {
                if (next->isNumber && wantsNumber) out.AppendNumber(next->number);
                if (!next->isNumber && !wantsNumber) out.Append(next->text);
                ++next;
            }
            ++p;
        } else {
            literal += *p;
        }
    }
    flush();
    return out;
}

}  // namespace CalendarTextFormat
