// The default data folder that ships with the plug-in reads back through the
// plug-in's own readers, and its font style sets name fonts the host knows.
#include <gtest/gtest.h>

#include <filesystem>

#include "CalendarWizardDataInfo.h"
#include "FontCatalogue.h"
#include "GlobalCalendar.h"
#include "TempFolder.h"

namespace {

TEST(ShippedData, EveryTableAndFontStyleSetReads) {
    TempFolder data;  // setting up writes "calendar.pref", so work on a copy
    std::filesystem::copy(DOVARO_SOURCE_DIR "/data/calendar", data.Path(), std::filesystem::copy_options::recursive);
    GlobalCalendar calendar;
    calendar.SetDataFolder(PMString(data.Path()));
    calendar.InitDataFiles();
    calendar.LoadHolidays();
    calendar.LoadSolarTerms();
    calendar.LoadLunarTable();

    EXPECT_GE(calendar.GetFontStyleSetTable().size(), 1u);
    EXPECT_GE(calendar.GetPaperSizeTable().size(), 1u);
    EXPECT_GE(calendar.GetHolidayTable().size(), 1u);
    EXPECT_EQ(calendar.GetSolarTermTable().size(), 24u);
    const CalendarLunarTable& lunar = calendar.GetLunarTable();
    ASSERT_FALSE(lunar.empty());
    // Every day once, in order: 1900-01-01 to 2050-12-31.
    EXPECT_EQ(lunar.size(), 55152u);
    EXPECT_EQ(lunar.begin()->second->GetSolarYear(), 1900);
    EXPECT_EQ(lunar.rbegin()->second->GetSolarYear(), 2050);
    bool newYearFound = false;
    for (const auto& row : lunar)
        if (row.second->GetSolarYear() == 2025 && row.second->GetSolarMonth() == 1 && row.second->GetSolarDay() == 29) {
            EXPECT_EQ(row.second->GetLunarMonth(), 1);
            EXPECT_EQ(row.second->GetLunarDay(), 1);
            EXPECT_EQ(row.second->GetDescription(), PMString("설날"));
            newYearFound = true;
        }
    EXPECT_TRUE(newYearFound);

    auto known = [](const WideString& family, const WideString& face) {
        for (const FontCatalogue::Face& f : FontCatalogue::Faces())
            if (WideString(f.family.c_str()) == family && WideString(f.style.c_str()) == face) return true;
        return false;
    };
    for (int32 i = 0; i < int32(calendar.GetFontStyleSetTable().size()); ++i) {
        calendar.SelectFontStyleSet(i);
        CalendarFontObject fonts;
        ASSERT_EQ(calendar.ReadFontStyleFile(calendar.GetSelectedFontStyleFile(), fonts), kSuccess);
        for (const CalendarFontElement* e : {&fonts.monthTitle, &fonts.weekHeader, &fonts.dayDate, &fonts.dayText,
                                             &fonts.dayHoliday, &fonts.dayLunar, &fonts.daySolarTerm})
            EXPECT_TRUE(known(e->fontName, e->fontFace))
                << e->fontName.GetUTF8String() << " " << e->fontFace.GetUTF8String();
    }
}

}  // namespace
