// The host's string types. PMString holds Unicode (UTF-16) text with a
// translatable flag; WideString holds plain UTF-16 text. Source literals are
// UTF-8. The system ANSI code page (CP949 by default, see CodePage.h) is used
// by GetPlatformString, SetCString and PlatformChar.
#pragma once

#include <string>

#include "HostTypes.h"

class PMString;
class IPMStream;

// A character in the platform's ANSI code page: one byte, or two bytes
// (high byte first) for a double-byte character.
class PlatformChar {
public:
    PlatformChar() : fCode(0) {}
    explicit PlatformChar(uint16 code) : fCode(code) {}
    uint16 GetValue() const { return fCode; }
    bool16 IsTwoByte() const { return (fCode & 0xFF00) != 0; }
    uchar GetAsOneByteChar() const { return uchar(fCode & 0xFF); }
    uchar HighByte() const { return uchar(fCode >> 8); }

private:
    uint16 fCode;
};

typedef uint32 UTF32TextChar;

class WideString {
public:
    WideString() = default;
    explicit WideString(const PMString& s);
    explicit WideString(const char* utf8);
    explicit WideString(const std::u16string& s) : fText(s) {}
    WideString(const char16_t* s, int32 length);  // length -1: up to the NUL

    const std::u16string& Utf16() const { return fText; }
    std::string GetUTF8String() const;
    int32 Length() const { return int32(fText.size()); }  // UTF-16 code units
    int32 CharCount() const;                              // Unicode characters
    bool16 empty() const { return fText.empty(); }
    bool16 IsEmpty() const { return fText.empty(); }
    void clear() { fText.clear(); }

    void Append(const WideString& s) { fText += s.fText; }
    void Append(char16_t c) { fText += c; }
    void Append(UTF32TextChar c);  // appends a surrogate pair above U+FFFF
    void AppendUTF32TextChar(UTF32TextChar c) { Append(c); }
    char16_t operator[](int32 i) const { return fText[size_t(i)]; }

    bool operator==(const WideString& o) const { return fText == o.fText; }
    bool operator!=(const WideString& o) const { return fText != o.fText; }
    bool operator<(const WideString& o) const { return fText < o.fText; }

private:
    std::u16string fText;
};

class PMString {
public:
    enum TranslateDuringCall { kDontTranslateDuringCall = 0, kTranslateDuringCall = 1 };
    enum StripType { kStripBoth = 0, kStripLeading = 1, kStripTrailing = 2 };

    PMString() = default;
    PMString(const char* utf8);  // NOLINT: literals convert implicitly, as in the host
    PMString(const char* utf8, TranslateDuringCall translate);
    explicit PMString(const std::string& utf8);
    explicit PMString(const std::u16string& utf16) : fText(utf16) {}
    explicit PMString(const WideString& w) : fText(w.Utf16()) {}
    PMString(const PMString&) = default;
    PMString(PMString&&) = default;
    PMString& operator=(const PMString&) = default;
    PMString& operator=(PMString&&) = default;

    // Content
    const std::u16string& Utf16() const { return fText; }
    std::string GetUTF8String() const;
    std::string GetPlatformString() const;                      // ANSI code page bytes; '?' for what it lacks
    void SetCString(const char* ansiBytes, int32 length = -1);  // decodes the ANSI code page
    void SetUTF8String(const std::string& utf8);
    int32 CharCount() const { return int32(fText.size()); }  // UTF-16 code units
    int32 NumUTF16TextChars() const { return int32(fText.size()); }
    bool16 IsEmpty() const { return fText.empty(); }
    bool16 empty() const { return fText.empty(); }
    void clear() {
        fText.clear();
        fTranslated = kFalse;
    }
    void Clear() { clear(); }
    PlatformChar operator[](int32 index) const;                           // the character in the ANSI code page
    char16_t GetChar(int32 index) const { return fText[size_t(index)]; }  // UTF-16 code unit

    // Appending
    void Append(const PMString& s) { fText += s.fText; }
    void Append(const char* utf8);
    void Append(const WideString& w) { fText += w.Utf16(); }
    void Append(char16_t c) { fText += c; }
    void AppendW(UTF32TextChar c);
    void AppendNumber(int32 n);
    void AppendNumber(int64 n);
    // Rounds to precision digits after the point, drops trailing zeros and a
    // trailing point (595.2756 with 3 gives "595.276", 210.0 gives "210").
    void AppendNumber(PMReal value, int32 precision, bool16 a = kFalse, bool16 b = kFalse);
    static PMString AsNumber(int32 n);
    PMString& operator+=(const PMString& s) {
        Append(s);
        return *this;
    }
    PMString& operator+=(const char* utf8) {
        Append(utf8);
        return *this;
    }

    // Numbers: leading white space, an optional sign and the digits up to the
    // first non-digit; 0 when there are none. *error is set to 1 when there are
    // no digits or when anything but white space follows them, else 0.
    int32 GetAsNumber(int32* error = nil) const;
    PMReal GetAsDouble(int32* error = nil) const;

    // Comparison: == exact; < and > case-sensitive UTF-16 code-unit order;
    // Compare gives 0 when equal (simple case folding when not case-sensitive).
    bool operator==(const PMString& o) const { return fText == o.fText; }
    bool operator!=(const PMString& o) const { return fText != o.fText; }
    bool operator<(const PMString& o) const { return fText < o.fText; }
    bool operator>(const PMString& o) const { return fText > o.fText; }
    int32 Compare(bool16 caseSensitive, const PMString& other) const;

    // Searching and editing (positions and counts in UTF-16 code units;
    // out-of-range positions and counts are clamped).
    bool16 Contains(const PMString& s) const { return IndexOf(s) >= 0; }
    int32 IndexOf(const PMString& s, int32 from = 0) const;
    int32 IndexOf(char16_t c, int32 from = 0) const;
    int32 LastIndexOf(char16_t c) const;
    void Remove(int32 pos, int32 count = 1);
    void Insert(const PMString& s, int32 pos);
    PMString Substring(int32 pos, int32 count = -1) const;
    PMString Left(int32 count) const { return Substring(0, count); }
    void Truncate(int32 count);  // removes count code units from the end
    void StripWhiteSpace(StripType type = kStripBoth);

    // Transfers the text through the stream, in the stream's direction: the
    // number of UTF-16 code units (int32), then each unit low byte first.
    // Reading gives an empty text when the stream ends or fails early or the
    // count is negative; the translatable flag is not transferred.
    void ReadWrite(IPMStream* stream);

    // Translation. A translatable string is looked up in the string tables of
    // the current locale (Translation.h); a missing key translates to itself.
    void SetTranslatable(bool16 t) { fTranslatable = t; }
    bool16 GetTranslatable() const { return fTranslatable; }
    bool16 IsTranslatable() const { return fTranslatable; }
    void Translate();
    bool16 HasTranslated() const { return fTranslated; }
    void SetTranslated(bool16 t) { fTranslated = t; }
    // The text as a widget or alert shows it: translated when translatable and
    // not yet translated, else as it stands.
    PMString Displayed() const;

private:
    std::u16string fText;
    bool16 fTranslatable = kTrue;
    bool16 fTranslated = kFalse;
};

PMString operator+(const PMString& a, const PMString& b);

extern const PMString kNullString;
