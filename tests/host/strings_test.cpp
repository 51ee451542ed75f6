/*
 * Checks conversion between UTF-16, UTF-8 and the ANSI code page, and then number parsing and
 * formatting, comparison, editing and key translation on the string classes. The code page, the
 * locale and the translation tables are set through calls that take no string, so a change made in
 * one test would reach the tests after it. The translation fixture undoes its changes in TearDown,
 * and the EUC-JP test switches back to CP949 itself. The Hangul expectations hold only while CP949
 * is the page in force.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CodePage.h"
#include "PMString.h"
#include "StringUtils.h"
#include "Translation.h"
#include "WindowsShim.h"

namespace {

// "한글" in CP949.
const char kHangulCp949[] = "\xC7\xD1\xB1\xDB";

TEST(CodePageTest, HangulRoundTripsThroughCp949) {
    PMString text("한글 abc");
    EXPECT_EQ(text.GetPlatformString(), std::string(kHangulCp949) + " abc");

    PMString back;
    // With -1 as the length, the bytes are decoded up to the NUL, which takes in the whole string
    // here.
    back.SetCString(text.GetPlatformString().c_str(), -1);
    EXPECT_EQ(back, text);
    EXPECT_EQ(back.GetUTF8String(), "한글 abc");

    // Indexing counts characters, not bytes: index 3 is the 'a', though it stands at byte 5 after
    // two double-byte characters and a space. A two-byte value has the lead byte on top, so 0xC7
    // and 0xD1 give 0xC7D1.
    EXPECT_EQ(text[0].GetValue(), 0xC7D1);
    EXPECT_TRUE(text[0].IsTwoByte());
    EXPECT_EQ(text[0].HighByte(), 0xC7);
    EXPECT_EQ(text[3].GetValue(), 0x0061);
    EXPECT_FALSE(text[3].IsTwoByte());
    EXPECT_EQ(text[3].GetAsOneByteChar(), 'a');
}

TEST(CodePageTest, DoubleByteCharacterWithAsciiTrailByteDecodesWhole) {
    // U+AC02 is 0x81 0x41 in CP949: its trail byte is 'A'.
    PMString s;
    // The literal is split because a hex escape takes every hex digit that follows: in one piece,
    // \x41A would be read as a single escape. A decoder that took bytes one at a time would give
    // two letters A here instead of one.
    s.SetCString(
        "x\x81\x41"
        "A",
        -1);
    EXPECT_EQ(s.Utf16(), u"x\uAC02A");
    EXPECT_EQ(s.GetPlatformString(),
              "x\x81\x41"
              "A");
}

TEST(CodePageTest, CharactersCp949LacksBecomeQuestionMarks) {
    PMString s("a😀bǅc");
    EXPECT_EQ(s.GetPlatformString(), "a?b?c");  // the surrogate pair gives one '?'
    EXPECT_EQ(s[1].GetValue(), '?');
    EXPECT_EQ(CodePage::CharCode(u'ǅ'), '?');

    // The surrogate is appended as a number because a universal character name in the surrogate
    // range is not allowed in a literal.
    std::u16string loneSurrogate = u"x";
    loneSurrogate += char16_t(0xD800);
    loneSurrogate += u"y";
    EXPECT_EQ(CodePage::FromUnicode(loneSurrogate), "x?y");

    // An incomplete double-byte sequence at the end.
    EXPECT_EQ(CodePage::ToUnicode("ab\xC7", 3), u"ab?");
}

TEST(StringsTest, Utf8DecodingAndEncoding) {
    WideString w("a😀");
    // The emoji lies above U+FFFF and takes two UTF-16 units, so Length gives 1 + 2 = 3 while
    // CharCount gives 2.
    EXPECT_EQ(w.Length(), 3);
    EXPECT_EQ(w.CharCount(), 2);
    EXPECT_EQ(w.GetUTF8String(), "a😀");

    // Invalid bytes: a lone continuation byte, a truncated sequence, an
    // encoded surrogate (ED A0 80) and an overlong form (C0 AF).
    const char bad[] =
        "a\x80"
        "b\xE2\x82"
        "c\xED\xA0\x80"
        "d\xC0\xAF";
    WideString out;
    // sizeof counts the literal's closing NUL, so 1 is taken off to keep it out of the range.
    StringUtils::ConvertUTF8RangeToWideString(bad, bad + sizeof bad - 1, out);
    // A truncated but so far valid prefix gives one U+FFFD, so E2 82 yields one. ED cannot be
    // followed by A0 and C0 can start nothing, so there each byte gives its own: three for ED A0
    // 80 and two for C0 AF.
    EXPECT_EQ(out.Utf16(), u"a\uFFFDb\uFFFDc\uFFFD\uFFFD\uFFFDd\uFFFD\uFFFD");

    // A byte-order mark is kept.
    const char bom[] = "\xEF\xBB\xBFx";
    StringUtils::ConvertUTF8RangeToWideString(bom, bom + 4, out);
    EXPECT_EQ(out.Utf16(), u"\uFEFFx");
}

TEST(StringsTest, GetAsNumberAndGetAsDouble) {
    struct Case {
        const char* text;
        int32 number;
        int32 numberError;
        double real;
        int32 realError;
    };
    // The error is 1 when text is left over or no number is found, but the leading number still
    // comes back: "12,345원" stops at the comma and gives 12. "11.8" is therefore an error as an
    // integer and not as a double. Eleven nines do not fit an int32, so the integer stops at
    // 2147483647 while the double holds the value.
    const Case cases[] = {
        {"7", 7, 0, 7.0, 0},          {" 7", 7, 0, 7.0, 0},
        {"7 ", 7, 0, 7.0, 0},         {"-5", -5, 0, -5.0, 0},
        {"+3", 3, 0, 3.0, 0},         {"210mm", 210, 1, 210.0, 1},
        {"11.8", 11, 1, 11.8, 0},     {"-0.25", 0, 1, -0.25, 0},
        {"12,345원", 12, 1, 12.0, 1}, {"", 0, 1, 0.0, 1},
        {"abc", 0, 1, 0.0, 1},        {"####", 0, 1, 0.0, 1},
        {"-", 0, 1, 0.0, 1},          {"99999999999", 2147483647, 1, 99999999999.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PMString s(c.text);
        // Starting from -1, which is neither expected result, shows that the call writes the error
        // on success too.
        int32 error = -1;
        EXPECT_EQ(s.GetAsNumber(&error), c.number);
        EXPECT_EQ(error, c.numberError);
        error = -1;
        EXPECT_DOUBLE_EQ(s.GetAsDouble(&error), c.real);
        EXPECT_EQ(error, c.realError);
    }
    EXPECT_EQ(PMString("42").GetAsNumber(), 42);  // no error pointer
}

TEST(StringsTest, AppendNumber) {
    struct Case {
        double value;
        int32 precision;
        const char* text;
    };
    // The precision is the largest number of decimals, not a fixed one: 210.0 at 3 gives "210"
    // with no trailing zeros. A negative value that rounds to zero loses its sign, so -0.0001 at 3
    // gives "0".
    const Case cases[] = {
        {595.2756, 3, "595.276"}, {210.0, 3, "210"}, {0.5, 3, "0.5"},
        {-12.126, 2, "-12.13"},   {-0.0001, 3, "0"}, {1234.6, 0, "1235"},
    };
    for (const Case& c : cases) {
        PMString s("x=");
        s.AppendNumber(c.value, c.precision);
        EXPECT_EQ(s.GetUTF8String(), std::string("x=") + c.text) << c.value;
    }
    PMString n;
    n.AppendNumber(int32(-42));
    n.Append(" ");
    // The 1 is widened before the shift, since shifting a 32-bit int by 40 is undefined. The
    // result, 1099511627776, shows that the 64-bit value is not cut to 32 bits.
    n.AppendNumber(int64(1) << 40);
    EXPECT_EQ(n.GetUTF8String(), "-42 1099511627776");
    EXPECT_EQ(PMString::AsNumber(7), PMString("7"));
}

TEST(StringsTest, Comparison) {
    EXPECT_EQ(PMString("Service").Compare(kFalse, PMString("SERVICE")), 0);
    // Folding has to go beyond a fixed offset: ÿ is U+00FF but its capital Ÿ is U+0178.
    EXPECT_EQ(PMString("ÉCOLE Ÿ").Compare(kFalse, PMString("école ÿ")), 0);
    EXPECT_NE(PMString("Service").Compare(kTrue, PMString("SERVICE")), 0);
    EXPECT_LT(PMString("abc").Compare(kFalse, PMString("ABD")), 0);
    EXPECT_GT(PMString("abcd").Compare(kFalse, PMString("ABC")), 0);
    // < is case-sensitive code-unit order: 'B' (0x42) sorts before 'a' (0x61).
    EXPECT_TRUE(PMString("B") < PMString("a"));
    EXPECT_TRUE(PMString("a") > PMString("B"));
}

TEST(StringsTest, SearchingAndEditingClampOutOfRangeArguments) {
    PMString s("a\\b\\c.csv");
    EXPECT_EQ(s.IndexOf(u'\\'), 1);
    EXPECT_EQ(s.IndexOf(u'\\', 2), 3);
    EXPECT_EQ(s.LastIndexOf(u'\\'), 3);
    EXPECT_EQ(s.IndexOf(PMString(".csv")), 5);
    EXPECT_EQ(s.IndexOf(PMString("x")), -1);
    EXPECT_TRUE(s.Contains(PMString("b\\c")));
    // Only three characters remain from index 6, so the count of 100 is cut to them. A start past
    // the end gives an empty string.
    EXPECT_EQ(s.Substring(6, 100), PMString("csv"));
    EXPECT_EQ(s.Substring(50), PMString(""));
    EXPECT_EQ(s.Left(1), PMString("a"));

    PMString r("abc");
    r.Remove(1, 6);
    EXPECT_EQ(r, PMString("a"));
    r.Insert(PMString("xy"), 99);
    EXPECT_EQ(r, PMString("axy"));
    // The argument is the number of characters to drop from the end, not the length to keep, so 10
    // empties the three-character string.
    r.Truncate(10);
    EXPECT_TRUE(r.IsEmpty());

    PMString w(" \t x y \r\n");
    PMString trailing(w);
    trailing.StripWhiteSpace(PMString::kStripTrailing);
    EXPECT_EQ(trailing, PMString(" \t x y"));
    w.StripWhiteSpace();
    EXPECT_EQ(w, PMString("x y"));

    EXPECT_EQ((PMString("a") + PMString("한")).GetUTF8String(), "a한");
    EXPECT_TRUE(kNullString.IsEmpty());
}

// Each test starts from emptied tables holding one key with an English and a Korean text, so the
// result shows which locale was used.
class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Translation::Clear();
        Translation::AddString(PMLocaleId::kEnglish, u"kOKKey", u"OK");
        Translation::AddString(PMLocaleId::kKorean, u"kOKKey", u"확인");
    }
    // The tables, the override and the locale outlive a test, and TearDown runs even when an
    // assertion has ended the test early.
    void TearDown() override {
        Translation::Clear();
        Translation::SetOverride(nullptr);
        WLocaleSetting::SetLocale(PMLocaleId::kEnglish);
    }
};

TEST_F(TranslationTest, DisplayedTranslatesOnlyTranslatableUntranslatedText) {
    PMString key("kOKKey");
    EXPECT_EQ(key.Displayed(), PMString("OK"));
    EXPECT_EQ(key, PMString("kOKKey"));  // Displayed leaves the string alone
    EXPECT_EQ(PMString("kMissingKey").Displayed(), PMString("kMissingKey"));

    PMString plain("kOKKey");
    // The flag stops both routes: Displayed, which returns a string, and Translate, which changes
    // the string itself.
    plain.SetTranslatable(kFalse);
    EXPECT_EQ(plain.Displayed(), PMString("kOKKey"));
    plain.Translate();
    EXPECT_EQ(plain, PMString("kOKKey"));

    WLocaleSetting::SetLocale(PMLocaleId::kKorean);
    PMString translated("kOKKey");
    translated.Translate();
    EXPECT_EQ(translated, PMString("확인"));
    EXPECT_TRUE(translated.HasTranslated());
    // Text that is already translated is shown as it stands, even when it is
    // itself a key.
    PMString already("kOKKey");
    already.SetTranslated(kTrue);
    EXPECT_EQ(already.Displayed(), PMString("kOKKey"));

    // This constructor translates at once, and the locale is still Korean from the change above.
    EXPECT_EQ(PMString("kOKKey", PMString::kTranslateDuringCall), PMString("확인"));
}

TEST_F(TranslationTest, OverrideReplacesTheTables) {
    // The override gets the key and writes the text to show. It answers before the tables do, so
    // the "OK" stored for the key appears again only once the override is removed.
    Translation::SetOverride([](const std::u16string& key, std::u16string& text) {
        text = u"<" + key + u">";
        return true;
    });
    EXPECT_EQ(PMString("kOKKey").Displayed(), PMString("<kOKKey>"));
    Translation::SetOverride(nullptr);
    EXPECT_EQ(PMString("kOKKey").Displayed(), PMString("OK"));
}

TEST(MultiByteToWideCharTest, SizesAndCodePages) {
    // -1: NUL-terminated, the NUL is converted too.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, kHangulCp949, -1, nil, 0), 3);
    WCHAR buffer[8] = {};
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, kHangulCp949, -1, buffer, 8), 3);
    EXPECT_EQ(std::u16string(buffer), u"한글");
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, kHangulCp949, -1, buffer, 2), 0);  // does not fit
    // With an explicit length only those bytes are converted and no NUL is added, so "ab," with
    // length 2 counts 2.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "ab,", 2, buffer, 8), 2);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "한x", -1, buffer, 8), 3);
    EXPECT_EQ(std::u16string(buffer), u"한x");
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "x", 0, buffer, 8), 0);
}

TEST(CodePageTest, SettingSelectsAnotherCodePage) {
    CodePage::SetAnsiCodePage("EUC-JP");
    EXPECT_STREQ(CodePage::GetAnsiCodePage(), "EUC-JP");
    EXPECT_EQ(PMString("日").GetPlatformString(), "\xC6\xFC");
    EXPECT_EQ(PMString("한").GetPlatformString(), "?");
    // The EXPECT checks above do not leave the test when they fail, so the switch back to CP949 is
    // still reached.
    CodePage::SetAnsiCodePage("CP949");
    EXPECT_EQ(PMString("한").GetPlatformString(), "\xC7\xD1");
}

}  // namespace
