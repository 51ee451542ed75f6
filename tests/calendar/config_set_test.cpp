// The configuration record of a font style set and the two readers of set
// files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CalendarWizardDataInfo.h"
#include "CodePage.h"
#include "DovaroCalendarConfigSet.h"
#include "DovaroCalendarID.h"
#include "GlobalCalendar.h"
#include "ObjectModel.h"
#include "TempFolder.h"
#include "TestTexts.h"
#include "TestHost.h"

namespace {

// The element prefixes in the order a set file is written.
const char* const kPrefixes[7] = {"MONTH_TITLE_", "WEEK_HEADER_", "DAY_DATE_",     "DAY_TEXT_",
                                  "DAY_LUNAR_",   "DAY_HOLIDAY_", "DAY_SOLARTERM_"};

// A set file as the configuration dialog writes it: WORK_PATH, then the eight
// properties of every element, element e getting values 10 * property + e.
std::string SavedSetFile() {
    // No two numbers in the file are equal: element 2, for instance, gets colour 102, size 12,
    // scales 22 and 32, and indents 42 and 52. A value that lands in the wrong field or on the
    // wrong element therefore shows up as a mismatch. Heights and mini sizes are left out on
    // purpose of the read-back test, which expects their defaults to survive.
    std::string text = "KEY,VALUE\r\nWORK_PATH,/work/calendars/\r\n";
    for (int e = 0; e < 7; ++e) {
        const std::string p = kPrefixes[e], n = std::to_string(e);
        text += p + "FONTNAME,Font" + n + "\r\n" + p + "FONTFACE,Face" + n + "\r\n";
        text += p + "FONTCOLORUID," + std::to_string(100 + e) + "\r\n";
        text += p + "FONTSIZE," + std::to_string(10 + e) + "\r\n";
        text += p + "FONTXSCALE," + std::to_string(20 + e) + "\r\n";
        text += p + "FONTYSCALE," + std::to_string(30 + e) + "\r\n";
        text += p + "LEFTINDENT," + std::to_string(40 + e) + "\r\n";
        text += p + "TOPINDENT," + std::to_string(50 + e) + "\r\n";
    }
    return text;
}

// A template, because the elements of DovaroCalendarConfigSet and of CalendarFontObject both go
// through it; it relies on the field names being the same in both. miniFontSize is not checked, as
// SavedSetFile writes no row for it.
template <class Element>
void ExpectSavedElement(const Element& element, int e) {
    // The same lines run for seven elements, so without the prefix in the trace a failure would
    // not tell which element was wrong.
    SCOPED_TRACE(kPrefixes[e]);
    EXPECT_EQ(element.fontName.GetUTF8String(), "Font" + std::to_string(e));
    EXPECT_EQ(element.fontFace.GetUTF8String(), "Face" + std::to_string(e));
    EXPECT_EQ(element.colorUID, UID(100 + e));
    EXPECT_EQ(element.fontSize, 10 + e);
    EXPECT_EQ(element.xScale, 20 + e);
    EXPECT_EQ(element.yScale, 30 + e);
    EXPECT_EQ(element.leftIndent, 40 + e);
    EXPECT_EQ(element.topIndent, 50 + e);
}

// Compared field by field so that a failure names the field. A field added to the element has to
// be added here by hand, or ExpectSameSet will pass without looking at it.
void ExpectSameElement(const DovaroCalendarConfigElement& a, const DovaroCalendarConfigElement& b) {
    EXPECT_EQ(a.fontName, b.fontName);
    EXPECT_EQ(a.fontFace, b.fontFace);
    EXPECT_EQ(a.colorUID, b.colorUID);
    EXPECT_EQ(a.fontSize, b.fontSize);
    EXPECT_EQ(a.xScale, b.xScale);
    EXPECT_EQ(a.yScale, b.yScale);
    EXPECT_EQ(a.miniFontSize, b.miniFontSize);
    EXPECT_EQ(a.leftIndent, b.leftIndent);
    EXPECT_EQ(a.topIndent, b.topIndent);
}

void ExpectSameSet(const DovaroCalendarConfigSet& a, const DovaroCalendarConfigSet& b) {
    EXPECT_EQ(a.workPath, b.workPath);
    EXPECT_EQ(a.monthTitleHeight, b.monthTitleHeight);
    EXPECT_EQ(a.weekHeaderHeight, b.weekHeaderHeight);
    // Pointers to members, so that one loop picks the same element out of both sets. An element
    // missing from this list would go uncompared without any failure.
    const DovaroCalendarConfigElement DovaroCalendarConfigSet::*elements[7] = {
        &DovaroCalendarConfigSet::monthTitle,  &DovaroCalendarConfigSet::weekHeader,
        &DovaroCalendarConfigSet::dayDate,     &DovaroCalendarConfigSet::dayText,
        &DovaroCalendarConfigSet::dayLunar,    &DovaroCalendarConfigSet::dayHoliday,
        &DovaroCalendarConfigSet::daySolarTerm};
    for (auto element : elements)
        ExpectSameElement(a.*element, b.*element);
}

class ConfigSetTest : public ::testing::Test {
protected:
    // Binary mode keeps the "\r\n" in the texts exactly as given on platforms that translate line
    // ends. The stream closes on return, so the caller gets a complete file. The name is fixed: a
    // second call in the same test replaces the first file, so finish reading the earlier one
    // before writing again.
    IDFile Write(const std::string& bytes) {
        IDFile file = fTemp.File("set.csv");
        std::ofstream out(file.GetPath(), std::ios::binary);
        out << bytes;
        return file;
    }
    TempFolder fTemp;
    // A calendar of the fixture's own, not the global one; gtest builds a new fixture for each
    // test, so nothing read in one test reaches the next.
    GlobalCalendar fCalendar;
};

TEST_F(ConfigSetTest, DefaultFontComesFromTheSessionsFontManager) {
    // The host must exist before the set is constructed, because the constructor is what fills in
    // the font names. With no session they stay empty, as the next test shows.
    TestHost host;
    DovaroCalendarConfigSet set;
    for (const DovaroCalendarConfigElement* element : {&set.monthTitle, &set.weekHeader, &set.dayDate, &set.dayText,
                                                       &set.dayLunar, &set.dayHoliday, &set.daySolarTerm}) {
        EXPECT_EQ(element->fontName, WideString("NanumGothic"));
        EXPECT_EQ(element->fontFace, WideString("Regular"));
    }
}

TEST_F(ConfigSetTest, DefaultsWithoutASessionFont) {
    // A session left over from elsewhere would supply a font and make the empty-name checks below
    // fail for the wrong reason, so the test stops here if there is one.
    ASSERT_EQ(GetExecutionContextSession(), nil);
    DovaroCalendarConfigSet set;
    EXPECT_TRUE(set.workPath.IsEmpty());
    EXPECT_EQ(set.monthTitleHeight, 20);
    EXPECT_EQ(set.weekHeaderHeight, 10);
    int e = 0;
    for (const DovaroCalendarConfigElement* element : {&set.monthTitle, &set.weekHeader, &set.dayDate, &set.dayText,
                                                       &set.dayLunar, &set.dayHoliday, &set.daySolarTerm}) {
        SCOPED_TRACE(e);
        EXPECT_TRUE(element->fontName.IsEmpty());
        EXPECT_TRUE(element->fontFace.IsEmpty());
        EXPECT_EQ(element->colorUID, kInvalidUID);
        // e follows the order of the list above, so 0 is the month title: it alone starts at size
        // 20, the other six at 12.
        EXPECT_EQ(element->fontSize, e == 0 ? 20 : 12);
        EXPECT_EQ(element->xScale, 100);
        EXPECT_EQ(element->yScale, 100);
        EXPECT_EQ(element->miniFontSize, 5);
        EXPECT_EQ(element->leftIndent, 0);
        EXPECT_EQ(element->topIndent, 0);
        ++e;
    }
}

TEST_F(ConfigSetTest, HeaderOnlyFileGivesTheDefaults) {
    DovaroCalendarConfigSet set;
    // A file with a header and no rows is a success, not an error; it simply changes nothing, so
    // the set still equals a newly constructed one.
    EXPECT_EQ(fCalendar.ReadConfigFile(Write("KEY,VALUE\r\n"), set), 0);
    ExpectSameSet(set, DovaroCalendarConfigSet());
}

TEST_F(ConfigSetTest, SavedSetReadsBackByKeyAndKeepsTheUnwrittenDefaults) {
    IDFile file = Write(SavedSetFile());
    DovaroCalendarConfigSet set;
    ASSERT_EQ(fCalendar.ReadConfigFile(file, set), 0);
    EXPECT_EQ(set.workPath.GetUTF8String(), "/work/calendars/");
    // SavedSetFile has no height rows, so these are the constructor's values: reading a file
    // overlays the record and does not clear what the file leaves out.
    EXPECT_EQ(set.monthTitleHeight, 20);
    EXPECT_EQ(set.weekHeaderHeight, 10);
    ExpectSavedElement(set.monthTitle, 0);
    ExpectSavedElement(set.weekHeader, 1);
    ExpectSavedElement(set.dayDate, 2);
    ExpectSavedElement(set.dayText, 3);
    ExpectSavedElement(set.dayLunar, 4);
    ExpectSavedElement(set.dayHoliday, 5);
    ExpectSavedElement(set.daySolarTerm, 6);
    for (const DovaroCalendarConfigElement* element : {&set.monthTitle, &set.weekHeader, &set.dayDate})
        EXPECT_EQ(element->miniFontSize, 5);

    // The font object holds the holiday element before the lunar one; the
    // keys still land on the element of the same name.
    CalendarFontObject fonts;
    // The same file goes through the second reader. Elements 4 and 5 are the ones to watch:
    // matching by position instead of by key would swap their values, for example size 14 for 15.
    ASSERT_EQ(fCalendar.ReadFontStyleFile(file, fonts), 0);
    ExpectSavedElement(fonts.monthTitle, 0);
    ExpectSavedElement(fonts.weekHeader, 1);
    ExpectSavedElement(fonts.dayDate, 2);
    ExpectSavedElement(fonts.dayText, 3);
    ExpectSavedElement(fonts.dayLunar, 4);
    ExpectSavedElement(fonts.dayHoliday, 5);
    ExpectSavedElement(fonts.daySolarTerm, 6);
}

TEST_F(ConfigSetTest, KeyRules) {
    IDFile file = Write(
        "KEY,VALUE\r\n"
        "MONTH_TITLE_FONTSIZE,24\r\n"
        "month_title_fontface,lower\r\n"
        "MONTH_TITLE_FONTSIZE,18\r\n"  // a later row wins
        "MONTH_TITLE_HEIGHT,33\r\n"
        "WEEK_HEADER_HEIGHT,11\r\n"
        "MONTH_TITLE_MINI_FONTSIZE,6\r\n"
        "WEEK_HEADER_MINI_FONTSIZE,7\r\n"
        "DAY_DATE_MINI_FONTSIZE,8\r\n"
        "WORK_PATH\r\n"  // no value: the filler
        "DAY_TEXT_FONTSIZE\r\n"
        "DAY_TEXT_FONTNAME," +
        Ansi("나눔고딕") +
        ",dropped\r\n"
        "UNKNOWN_KEY,1\r\n");
    DovaroCalendarConfigSet set;
    ASSERT_EQ(fCalendar.ReadConfigFile(file, set), 0);
    // The rows are applied in file order, so 24 is set first and 18 replaces it.
    EXPECT_EQ(set.monthTitle.fontSize, 18);
    // Keys are case-sensitive: the lower-case row matches no field, and the face keeps its empty
    // default. Like UNKNOWN_KEY, it is passed over without an error.
    EXPECT_TRUE(set.monthTitle.fontFace.IsEmpty());
    EXPECT_EQ(set.monthTitleHeight, 33);
    EXPECT_EQ(set.weekHeaderHeight, 11);
    EXPECT_EQ(set.monthTitle.miniFontSize, 6);
    EXPECT_EQ(set.weekHeader.miniFontSize, 7);
    EXPECT_EQ(set.dayDate.miniFontSize, 8);
    // A row without a value gets "####" from the CSV reader. A text field stores that filler as it
    // stands, while a number field turns it into 0, so the size of the day text below becomes 0
    // and not its default of 12.
    EXPECT_EQ(set.workPath.GetUTF8String(), "####");
    EXPECT_EQ(set.dayText.fontSize, 0);
    // The header has two columns, so the third cell of this row is cut and the name in the second
    // one is the value.
    EXPECT_EQ(set.dayText.fontName.GetUTF8String(), "나눔고딕");

    // The font object takes only the element keys.
    CalendarFontObject fonts;
    ASSERT_EQ(fCalendar.ReadFontStyleFile(file, fonts), 0);
    EXPECT_EQ(fonts.monthTitle.fontSize, 18);
    // The file has a height of 11 for this element and a mini size of 8 for the next, but no font
    // size for either; 12 in both shows that those keys do not spill into fontSize.
    EXPECT_EQ(fonts.weekHeader.fontSize, 12);
    EXPECT_EQ(fonts.dayDate.fontSize, 12);
    EXPECT_EQ(fonts.dayText.fontSize, 0);

    // With more columns in the header, a row's last cell is its value.
    DovaroCalendarConfigSet wide;
    // This row has the cells DAY_DATE_FONTSIZE, 9 and 14, and 14 is taken. The write replaces the
    // file used above, which both readers have finished with by now.
    ASSERT_EQ(fCalendar.ReadConfigFile(Write("KEY,VALUE,MORE\r\nDAY_DATE_FONTSIZE,9,14\r\n"), wide), 0);
    EXPECT_EQ(wide.dayDate.fontSize, 14);
}

TEST_F(ConfigSetTest, MissingFileLeavesTheRecordAlone) {
    DovaroCalendarConfigSet set;
    // Both records get values that differ from their defaults first; otherwise a reader that reset
    // the record before failing could not be told from one that left it alone.
    set.workPath = WideString("kept");
    CalendarFontObject fonts;
    fonts.dayLunar.fontSize = 99;
    EXPECT_EQ(fCalendar.ReadConfigFile(fTemp.File("missing.csv"), set), kDovaroCalendarCSVReadError);
    EXPECT_EQ(fCalendar.ReadFontStyleFile(fTemp.File("missing.csv"), fonts), kDovaroCalendarCSVReadError);
    EXPECT_EQ(set.workPath.GetUTF8String(), "kept");
    EXPECT_EQ(fonts.dayLunar.fontSize, 99);
}

}  // namespace
