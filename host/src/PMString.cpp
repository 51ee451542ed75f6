// PMString, WideString and the UTF-8 conversions of StringUtils.

#include "PMString.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "CodePage.h"
#include "IPMStream.h"
#include "StringUtils.h"
#include "Translation.h"

const PMString kNullString;

namespace {

// Stands in for malformed input in both directions: bad UTF-8 bytes when decoding and lone
// surrogates when encoding.
const char16_t kReplacement = 0xFFFD;

// Code points above 0xFFFF become a surrogate pair. U+1F600 less 0x10000 is 0xF600, whose upper
// ten bits give 0xD83D and lower ten 0xDE00. A surrogate value passed in is stored as it is;
// EncodeUtf8 replaces it later if it has no partner.
void AppendCodePoint(std::u16string& out, uint32 cp) {
    if (cp < 0x10000) {
        out += char16_t(cp);
    } else if (cp <= 0x10FFFF) {
        cp -= 0x10000;
        out += char16_t(0xD800 + (cp >> 10));
        out += char16_t(0xDC00 + (cp & 0x3FF));
    } else {
        out += kReplacement;
    }
}

// Appends the UTF-16 form of a UTF-8 range. Each maximal ill-formed subpart
// becomes one U+FFFD; a byte-order mark is kept as it is.
void DecodeUtf8(const char* begin, const char* end, std::u16string& out) {
    const uchar* p = reinterpret_cast<const uchar*>(begin);
    const uchar* e = reinterpret_cast<const uchar*>(end);
    // One unit per byte is enough: no UTF-8 sequence yields more UTF-16 units than it has bytes.
    out.reserve(out.size() + size_t(e - p));
    while (p < e) {
        uchar b = *p;
        if (b < 0x80) {
            out += char16_t(b);
            ++p;
            continue;
        }
        int need;
        uint32 cp;
        uchar lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        // Lead bytes 0xC0 and 0xC1 are left out because they could only start overlong forms of
        // ASCII; they fall to the replacement branch, as do stray continuation bytes and 0xF5
        // upwards.
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            cp = b & 0x0F;
            // A lower second byte would encode a value below 0x800, which has a shorter form.
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;  // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            cp = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            // Keeps the result at or below U+10FFFF; the 0xF0 limit above rules out overlong
            // forms.
            if (b == 0xF4) hi = 0x8F;
        } else {
            out += kReplacement;
            ++p;
            continue;
        }
        ++p;
        bool ok = true;
        for (int k = 0; k < need; ++k) {
            uchar lower = k == 0 ? lo : 0x80, upper = k == 0 ? hi : 0xBF;
            // On a mismatch p stays on the offending byte, which is then read as a new start. E2
            // 82 41 gives one U+FFFD followed by 'A', while E2 82 AC gives U+20AC.
            if (p >= e || *p < lower || *p > upper) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (*p & 0x3F);
            ++p;
        }
        if (ok)
            AppendCodePoint(out, cp);
        else
            out += kReplacement;
    }
}

// Replaces what out held, unlike DecodeUtf8, which appends.
void EncodeUtf8(const std::u16string& in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        uint32 cp = in[i];
        if (cp < 0x80) {
            out += char(cp);
            continue;
        }
        // Only a high surrogate directly followed by a low one is joined, and the extra step of i
        // skips the second half.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;  // a lone surrogate
        }
        // The branches write all bytes but the last, which the line after them writes for each
        // non-ASCII length. U+00E9 gives C3 here and then A9.
        if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
        }
        out += char(0x80 | (cp & 0x3F));
    }
}

// A null pointer gives empty text, which lets the constructors that take a C string accept null.
std::u16string FromUtf8(const char* s) {
    std::u16string out;
    if (s) DecodeUtf8(s, s + std::strlen(s), out);
    return out;
}

// Space and the controls from tab to carriage return only; a no-break space does not count.
bool IsWhite(char16_t c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }
bool IsDigit(char16_t c) { return c >= '0' && c <= '9'; }

// Simple case folding for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic.
char16_t Fold(char16_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? char16_t(c + 0x20) : c;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return char16_t(c + 0x20);
    if (c == 0xB5) return 0x03BC;  // micro sign -> mu
    if (c >= 0x0100 && c <= 0x017F) {
        // These have no one-to-one partner inside the block, so the even and odd rule below must
        // not reach them.
        if (c == 0x0130 || c == 0x0131 || c == 0x0138 || c == 0x0149) return c;
        // The capital's small form lies in Latin-1, outside this block, so it has to be handled
        // before the parity rule.
        if (c == 0x0178) return 0x00FF;
        if (c == 0x017F) return 's';
        // Capitals in this block are mostly even with the small letter one above, but in these two
        // stretches they are odd: 0x0139 folds to 0x013A, while 0x0100 folds to 0x0101.
        bool oddUpper = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
        if (oddUpper) return (c & 1) ? char16_t(c + 1) : c;
        return (c & 1) ? c : char16_t(c + 1);
    }
    // 0x03A2 is an unassigned gap in the Greek capitals.
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return char16_t(c + 0x20);
    if (c == 0x03C2) return 0x03C3;  // final sigma
    if (c >= 0x0410 && c <= 0x042F) return char16_t(c + 0x20);
    if (c >= 0x0400 && c <= 0x040F) return char16_t(c + 0x50);
    return c;
}

// The ASCII characters of a numeric prefix: white space skipped, then an
// optional sign, digits and (with decimals) a point and more digits. rest is
// the position after them; digits tells whether any digit was seen.
std::string NumericPrefix(const std::u16string& t, bool decimals, size_t& rest, bool& digits) {
    // The result is shaped for std::from_chars, which takes neither leading white space nor a plus
    // sign, so both are dropped. With decimals, "  +.5x" gives "0.5" and rest points at the x.
    size_t i = 0, n = t.size();
    while (i < n && IsWhite(t[i]))
        ++i;
    std::string s;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') s += '-';
        ++i;
    }
    digits = false;
    while (i < n && IsDigit(t[i])) {
        s += char(t[i++]);
        digits = true;
    }
    if (decimals && i < n && t[i] == '.') {
        size_t j = i + 1;
        std::string frac;
        while (j < n && IsDigit(t[j]))
            frac += char(t[j++]);
        // A point counts only with a digit on at least one side: "12." gives "12" with the point
        // consumed, while a lone "." is left unread and digits stays false.
        if (digits || !frac.empty()) {
            if (!digits) s += '0';
            if (!frac.empty()) s += '.' + frac;
            digits = true;
            i = j;
        }
    }
    rest = i;
    return s;
}

// True as well when i is already at the end.
bool OnlyWhiteFrom(const std::u16string& t, size_t i) {
    for (; i < t.size(); ++i)
        if (!IsWhite(t[i])) return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- StringUtils

namespace StringUtils {
// A null or reversed range gives an empty string instead of reading memory.
void ConvertUTF8RangeToWideString(const char* begin, const char* end, WideString& out) {
    std::u16string text;
    if (begin && end && end > begin) DecodeUtf8(begin, end, text);
    out = WideString(text);
}

void ConvertWideStringToUTF8(const WideString& in, std::string& out) { EncodeUtf8(in.Utf16(), out); }
}  // namespace StringUtils

// ---------------------------------------------------------------- WideString

WideString::WideString(const PMString& s) : fText(s.Utf16()) {}

WideString::WideString(const char* utf8) : fText(FromUtf8(utf8)) {}

// A negative length means the text ends at its first zero unit; otherwise exactly length units are
// taken, zeros included. Null gives empty text.
WideString::WideString(const char16_t* s, int32 length) {
    if (!s) return;
    if (length < 0)
        fText.assign(s);
    else
        fText.assign(s, size_t(length));
}

std::string WideString::GetUTF8String() const {
    std::string out;
    EncodeUtf8(fText, out);
    return out;
}

// Counts code points, not UTF-16 units: a surrogate pair counts once, and so does a lone
// surrogate.
int32 WideString::CharCount() const {
    int32 count = 0;
    for (size_t i = 0; i < fText.size(); ++i) {
        if (fText[i] >= 0xD800 && fText[i] <= 0xDBFF && i + 1 < fText.size() && fText[i + 1] >= 0xDC00 &&
            fText[i + 1] <= 0xDFFF)
            ++i;
        ++count;
    }
    return count;
}

void WideString::Append(UTF32TextChar c) { AppendCodePoint(fText, c); }

// ---------------------------------------------------------------- PMString

PMString::PMString(const char* utf8) : fText(FromUtf8(utf8)) {}

PMString::PMString(const char* utf8, TranslateDuringCall translate) : fText(FromUtf8(utf8)) {
    if (translate == kTranslateDuringCall) Translate();
}

// Goes by size rather than a terminator, so zero bytes inside the string are kept.
PMString::PMString(const std::string& utf8) { DecodeUtf8(utf8.data(), utf8.data() + utf8.size(), fText); }

std::string PMString::GetUTF8String() const {
    std::string out;
    EncodeUtf8(fText, out);
    return out;
}

std::string PMString::GetPlatformString() const { return CodePage::FromUnicode(fText); }

// The bytes are in the platform code page, not UTF-8. A negative length means up to the
// terminating zero, and null clears the string.
void PMString::SetCString(const char* ansiBytes, int32 length) {
    if (!ansiBytes) {
        fText.clear();
        return;
    }
    size_t n = length < 0 ? std::strlen(ansiBytes) : size_t(length);
    fText = CodePage::ToUnicode(ansiBytes, n);
}

// One method for both directions, chosen by the stream. The form is a count of UTF-16 units
// followed by the units, low byte first, so both branches must change together.
void PMString::ReadWrite(IPMStream* stream) {
    if (!stream) return;
    if (stream->IsWriting()) {
        int32 count = int32(fText.size());
        stream->XferInt32(count);
        for (char16_t unit : fText) {
            // Splitting by hand fixes the byte order whatever the machine: U+20AC is written as AC
            // 20.
            uchar bytes[2] = {uchar(unit & 0xFF), uchar(unit >> 8)};
            stream->XferByte(bytes, 2);
        }
        return;
    }
    int32 count = 0;
    stream->XferInt32(count);
    std::u16string text;
    // Read in blocks, so a damaged count cannot make a huge allocation.
    uchar block[512];
    while (count > 0 && stream->GetStreamState() == IPMStream::kStreamStateGood) {
        // At most 256 units a round; text grows only by what the stream really delivered.
        const int32 units = std::min(count, int32(sizeof block / 2));
        if (stream->XferByte(block, units * 2) != units * 2) break;
        for (int32 i = 0; i < units; ++i)
            text += char16_t(block[2 * i] | (block[2 * i + 1] << 8));
        count -= units;
    }
    // All or nothing: a short read, a failed stream or a negative count, which skips the loop,
    // leaves an empty string rather than a fragment.
    if (count != 0 || stream->GetStreamState() != IPMStream::kStreamStateGood) text.clear();
    fText = std::move(text);
}

void PMString::SetUTF8String(const std::string& utf8) {
    fText.clear();
    DecodeUtf8(utf8.data(), utf8.data() + utf8.size(), fText);
}

// An index outside the text gives character 0.
PlatformChar PMString::operator[](int32 index) const {
    if (index < 0 || size_t(index) >= fText.size()) return PlatformChar(0);
    return PlatformChar(CodePage::CharCode(fText[size_t(index)]));
}

void PMString::Append(const char* utf8) {
    if (utf8) DecodeUtf8(utf8, utf8 + std::strlen(utf8), fText);
}

void PMString::AppendW(UTF32TextChar c) { AppendCodePoint(fText, c); }

void PMString::AppendNumber(int32 n) { Append(std::to_string(n).c_str()); }

void PMString::AppendNumber(int64 n) { Append(std::to_string(n).c_str()); }

// The value is rounded to precision places and trailing zeros are then dropped: 2.5 at precision 3
// is printed as "2.500" and appended as "2.5". The two flags are ignored.
void PMString::AppendNumber(PMReal value, int32 precision, bool16, bool16) {
    precision = std::clamp(precision, 0, 20);
    // Large enough for the widest double: 309 digits, a sign, a point and the 20 decimals allowed
    // above.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", int(precision), value);
    std::string s(buffer);
    // Without a point the zeros belong to the whole number, and stripping them would turn 100 into
    // 1.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";  // a negative value that rounds to zero
    Append(s.c_str());
}

PMString PMString::AsNumber(int32 n) {
    PMString s;
    s.AppendNumber(n);
    return s;
}

// Returns what could be read even when it flags an error: "12abc" gives 12 with error 1, and " 42
// " gives 42 with error 0. Text without digits gives 0 and an error.
int32 PMString::GetAsNumber(int32* error) const {
    size_t rest;
    bool digits;
    std::string s = NumericPrefix(fText, false, rest, digits);
    bool bad = !digits || !OnlyWhiteFrom(fText, rest);
    int64 value = 0;
    if (digits) {
        auto r = std::from_chars(s.data(), s.data() + s.size(), value);
        if (r.ec == std::errc::result_out_of_range) {
            // std::from_chars leaves value unchanged on overflow, so it is set to the extreme of
            // the right sign here and the 32-bit clamp below then catches it.
            value = s[0] == '-' ? std::numeric_limits<int64>::min() : std::numeric_limits<int64>::max();
        }
        // Values beyond 32 bits are clamped and flagged.
        if (value > std::numeric_limits<int32>::max()) {
            value = std::numeric_limits<int32>::max();
            bad = true;
        }
        if (value < std::numeric_limits<int32>::min()) {
            value = std::numeric_limits<int32>::min();
            bad = true;
        }
    }
    if (error) *error = bad ? 1 : 0;
    return int32(value);
}

// Exponents are not read: "1e5" gives 1 with error 1. A number out of range for a double also sets
// the error and leaves the result 0.
PMReal PMString::GetAsDouble(int32* error) const {
    size_t rest;
    bool digits;
    std::string s = NumericPrefix(fText, true, rest, digits);
    bool bad = !digits || !OnlyWhiteFrom(fText, rest);
    double value = 0;
    if (digits) {
        auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
        if (r.ec != std::errc()) bad = true;
    }
    if (error) *error = bad ? 1 : 0;
    return value;
}

// Orders by UTF-16 unit, not by any language's alphabet, and returns -1, 0 or 1. Without case
// sensitivity both sides are folded unit by unit. When one string begins the other, the shorter
// comes first.
int32 PMString::Compare(bool16 caseSensitive, const PMString& other) const {
    const std::u16string& a = fText;
    const std::u16string& b = other.fText;
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char16_t x = caseSensitive ? a[i] : Fold(a[i]);
        char16_t y = caseSensitive ? b[i] : Fold(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// A negative start searches from the beginning. The result counts UTF-16 units from the start of
// the string, not from the given position.
int32 PMString::IndexOf(const PMString& s, int32 from) const {
    size_t start = size_t(std::clamp<int32>(from, 0, CharCount()));
    size_t pos = fText.find(s.fText, start);
    return pos == std::u16string::npos ? -1 : int32(pos);
}

int32 PMString::IndexOf(char16_t c, int32 from) const {
    size_t start = size_t(std::clamp<int32>(from, 0, CharCount()));
    size_t pos = fText.find(c, start);
    return pos == std::u16string::npos ? -1 : int32(pos);
}

int32 PMString::LastIndexOf(char16_t c) const {
    size_t pos = fText.rfind(c);
    return pos == std::u16string::npos ? -1 : int32(pos);
}

// A position outside the string or a count below 1 changes nothing.
void PMString::Remove(int32 pos, int32 count) {
    if (pos < 0 || count <= 0 || pos >= CharCount()) return;
    fText.erase(size_t(pos), size_t(count));  // erase clamps the count
}

// A position out of range is moved to the nearer end, so the text is still inserted.
void PMString::Insert(const PMString& s, int32 pos) {
    fText.insert(size_t(std::clamp<int32>(pos, 0, CharCount())), s.fText);
}

// A negative count takes everything from pos on. Clamping the start matters because substr throws
// when it lies past the end.
PMString PMString::Substring(int32 pos, int32 count) const {
    PMString result;
    result.fTranslatable = fTranslatable;
    size_t start = size_t(std::clamp<int32>(pos, 0, CharCount()));
    if (count < 0)
        result.fText = fText.substr(start);
    else
        result.fText = fText.substr(start, size_t(count));
    return result;
}

// count is how many units to drop from the end, not the length to keep: 2 turns "hello" into
// "hel". Taking the smaller value keeps the unsigned subtraction from wrapping.
void PMString::Truncate(int32 count) {
    if (count <= 0) return;
    fText.resize(fText.size() - std::min(fText.size(), size_t(count)));
}

// Each one-sided type skips the other side's loop; any other value strips both. Text that is all
// white space ends up empty, since the two ends cannot cross.
void PMString::StripWhiteSpace(StripType type) {
    size_t begin = 0, end = fText.size();
    if (type != kStripTrailing)
        while (begin < end && IsWhite(fText[begin]))
            ++begin;
    if (type != kStripLeading)
        while (end > begin && IsWhite(fText[end - 1]))
            --end;
    fText = fText.substr(begin, end - begin);
}

// Looks the text up once at most. fTranslated is set even when nothing is found, so a translated
// text is not taken for a key and looked up again.
void PMString::Translate() {
    if (!fTranslatable || fTranslated) return;
    std::u16string text;
    if (Translation::Lookup(fText, text)) fText = text;
    fTranslated = kTrue;
}

// Works on a copy, so the string itself keeps its untranslated key.
PMString PMString::Displayed() const {
    PMString shown(*this);
    shown.Translate();
    return shown;
}

PMString operator+(const PMString& a, const PMString& b) {
    PMString result(a);
    result.Append(b);
    return result;
}
