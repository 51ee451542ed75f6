// Calendars made end to end by the built plug-ins, as the calendar panel
// makes them from the default data folder: the month grids against the real
// calendar (weekdays worked out by the C library, lunar dates, solar terms and
// holidays read from the shipped tables), the colours of the day numbers, the
// rendered text, and a saved calendar loaded back.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CalendarScenario.h"
#include "DovaroCalendarPanelObserver.h"
#include "HostRecorder.h"
#include "PanelHarness.h"
#include "ScriptedUser.h"
#include "DocHarness.h"
#include "DocIO.h"
#include "DocRender.h"
#include "JsonTreeLayout.h"
#include "PMString.h"
#include "StoryEdit.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "WindowsShim.h"
#include "Shell.h"

namespace {

// --- the real calendar -------------------------------------------------------

// The weekday (0 Sunday .. 6 Saturday) and the number of days of a month, by
// the C library's own calendar arithmetic.
std::tm Normalised(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    const std::time_t at = timegm(&t);
    std::tm out{};
    gmtime_r(&at, &out);
    return out;
}
int Weekday(int year, int month, int day) { return Normalised(year, month, day).tm_wday; }
int DaysIn(int year, int month) { return Normalised(year, month + 1, 0).tm_mday; }

// --- the shipped tables (Korean code page, CRLF lines) -----------------------

std::string FromCP949(const std::string& bytes) {
    iconv_t cd = iconv_open("UTF-8", "CP949");
    if (cd == iconv_t(-1)) return "";
    std::string out(bytes.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size(), outLeft = out.size();
    char* to = &out[0];
    const size_t rc = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    if (rc == size_t(-1)) return "";
    out.resize(out.size() - outLeft);
    return out;
}

// The rows of a data file below its header line, split at commas.
std::vector<std::vector<std::string>> DataRows(const char* name) {
    std::ifstream in(std::string(DOVARO_SOURCE_DIR "/data/calendar/") + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::istringstream text(FromCP949(bytes.str()));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    for (bool header = true; std::getline(text, line); header = false) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (header || line.empty()) continue;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string f; std::getline(cells, f, ',');)
            fields.push_back(f);
        rows.push_back(fields);
    }
    return rows;
}

int Key(int year, int month, int day) { return year * 10000 + month * 100 + day; }

struct LunarDay {
    int month = 0, day = 0;
    bool leap = false;
    std::string name;  // the day's sexagenary name
};
const std::map<int, LunarDay>& LunarTable() {
    static const std::map<int, LunarDay> table = [] {
        std::map<int, LunarDay> t;
        for (const auto& r : DataRows("Lunar.csv"))
            if (r.size() == 8)
                t[Key(std::stoi(r[0]), std::stoi(r[1]), std::stoi(r[2]))] = {std::stoi(r[4]), std::stoi(r[5]),
                                                                             std::stoi(r[6]) > 0, r[7]};
        return t;
    }();
    return table;
}

struct Holiday {
    int colour = 0;
    std::string name;
};
// Holidays of a year (year 0 in the table: every year), by month * 100 + day.
std::map<int, Holiday> Holidays(int year) {
    std::map<int, Holiday> h;
    for (const auto& r : DataRows("Holiday.csv"))
        if (r.size() == 5 && (std::stoi(r[0]) == 0 || std::stoi(r[0]) == year))
            h[std::stoi(r[1]) * 100 + std::stoi(r[2])] = {std::stoi(r[3]), r[4]};
    return h;
}
// Solar terms (their first names) by month * 100 + day.
std::map<int, std::string> SolarTerms() {
    std::map<int, std::string> t;
    for (const auto& r : DataRows("SolarTerm.csv"))
        if (r.size() == 5) t[std::stoi(r[3]) * 100 + std::stoi(r[4])] = r[0];
    return t;
}

// --- the document ----------------------------------------------------------

// The main job's description (tools/scenarios/main.txt) for the months from
// (y1, m1) to (y2, m2).
std::vector<std::string> MainJob(int y1, int m1, int y2, int m2) {
    return {"kind=0",
            "targetIndex=0",
            "startYear=" + std::to_string(y1),
            "startMonth=" + std::to_string(m1),
            "endYear=" + std::to_string(y2),
            "endMonth=" + std::to_string(m2),
            "pageOrderIndex=0",
            "pageShift=0",
            "paperSize=A4",
            "orientationIndex=1",
            "hideMonthTitle=0",
            "monthTitleIndex=33",
            "hideWeekHeader=0",
            "weekHeaderTypeIndex=6",
            "weekRows=6",
            "lunarIntervalIndex=0",
            "lunarIntervalByLunarDay=1",
            "lunarDisplayIndex=2",
            "solarTermNameIndex=0",
            "addTextLayer=1",
            "addHolidayLayer=1",
            "addLunarLayer=1",
            "addSolarTermLayer=1",
            "addPictureLayer=0",
            "addBackgroundLayer=0",
            "addMiniCalendarLayer=0",
            "showMiniCalendars=0",
            "fontStyleSetIndex=0"};
}

const char* const kBlack = "[도바로] C=0 M=0 Y=0 K=100";
const char* const kRed = "[도바로] C=0 M=96 Y=95 K=0";
const char* const kBlue = "[도바로] C=92 M=75 Y=0 K=0";

std::string Label(const hostdoc::PageItem& item, const std::string& key) {
    for (const auto& kv : item.labels)
        if (kv.first == key) return kv.second;
    return "";
}

// The calendar frame of page p whose layer label is kind ("CalendarLayer",
// "LunarLayer", ...), or nil.
const hostdoc::PageItem* CalendarFrame(const hostdoc::Document& doc, int32 p, const std::string& kind) {
    const hostdoc::Page& page = doc.pages.at(doc.PagesInOrder().at(size_t(p)));
    for (const auto& entry : doc.items) {
        const hostdoc::PageItem& item = entry.second;
        auto sl = doc.spreadLayers.find(item.parent);
        if (sl == doc.spreadLayers.end() || sl->second.spread != page.spread) continue;
        const PMReal cx = (item.bounds.Left() + item.bounds.Right()) / 2;
        const PMReal cy = (item.bounds.Top() + item.bounds.Bottom()) / 2;
        if (cx < page.bounds.Left() || cx > page.bounds.Right() || cy < page.bounds.Top() || cy > page.bounds.Bottom())
            continue;
        if (Label(item, "DovaroCalendarLabel_Layer") == kind) return &item;
    }
    return nullptr;
}
UID LayerOf(const hostdoc::Document& doc, const hostdoc::PageItem& item) {
    auto sl = doc.spreadLayers.find(item.parent);
    return sl == doc.spreadLayers.end() ? kInvalidUID : sl->second.layer;
}
const hostdoc::Table* TableOf(const hostdoc::Document& doc, const hostdoc::PageItem* frame) {
    if (!frame || frame->story == kInvalidUID) return nullptr;
    const std::vector<UID> tables = hostdoc::TablesInStoryOrder(doc, frame->story);
    return tables.empty() ? nullptr : &doc.tables.at(tables.front());
}
std::string Text(const hostdoc::Document& doc, const hostdoc::Table& table, int32 row, int32 col) {
    return PMString(hostdoc::CellText(doc, table, row, col)).GetUTF8String();
}
// The name of the fill swatch of every character of a cell ("" black by
// default; "mixed" when they differ; "none" for an empty cell).
std::string Fill(const hostdoc::Document& doc, const hostdoc::Table& table, int32 row, int32 col) {
    const hostdoc::TextThread* thread = hostdoc::CellThread(doc, table, row, col);
    if (!thread || thread->span == 0) return "none";
    const hostdoc::Story& story = doc.stories.at(table.story);
    const UID fill = story.attrs.at(size_t(thread->start)).fill;
    for (int32 i = thread->start; i < thread->start + thread->span; ++i)
        if (story.attrs.at(size_t(i)).fill != fill) return "mixed";
    auto swatch = doc.swatchData.find(fill);
    return swatch == doc.swatchData.end() ? "" : swatch->second.name;
}

// Page p of a main-job calendar shows (year, month) as the real calendar has
// it: the title, the weekday row in its colours, and in every cell of the six
// week rows the day that falls there (one a cell) with its colour, holiday,
// lunar date and solar term, or nothing.
void ExpectMonthPage(const hostdoc::Document& document, int32 p, int year, int monthNumber) {
    const hostdoc::Document* doc = &document;
    const struct {
        int year, month, days;
    } c{year, monthNumber, DaysIn(year, monthNumber)};
    const int firstWeekday = Weekday(year, monthNumber, 1);
    const char* const kWeekdays[] = {"일", "월", "화", "수", "목", "금", "토"};
    const char* const kColours[] = {kBlack, kRed, kBlue};
    const std::map<int, std::string> terms = SolarTerms();
    const std::map<int, Holiday> holidays = Holidays(c.year);
    const hostdoc::PageItem* monthFrame = CalendarFrame(*doc, p, "CalendarLayer");
    ASSERT_NE(monthFrame, nullptr);
    ASSERT_GT(doc->layers.size(), 1u);
    EXPECT_EQ(LayerOf(*doc, *monthFrame), doc->layers[1]);  // the board
    EXPECT_EQ(Label(*monthFrame, "DovaroCalendarLabel_Year"), std::to_string(c.year));
    EXPECT_EQ(Label(*monthFrame, "DovaroCalendarLabel_Month"), std::to_string(c.month));
    const hostdoc::Table* month = TableOf(*doc, monthFrame);
    const hostdoc::Table* holidayTable = TableOf(*doc, CalendarFrame(*doc, p, "HolidayLayer"));
    const hostdoc::Table* lunarTable = TableOf(*doc, CalendarFrame(*doc, p, "LunarLayer"));
    const hostdoc::Table* termTable = TableOf(*doc, CalendarFrame(*doc, p, "SolarTermLayer"));
    ASSERT_TRUE(month && holidayTable && lunarTable && termTable);
    for (const hostdoc::Table* t : {month, holidayTable, lunarTable, termTable}) {
        ASSERT_EQ(t->rows, 8);  // title, weekday header, six weeks
        ASSERT_EQ(t->cols, 7);
    }

    EXPECT_EQ(Text(*doc, *month, 0, 0), std::to_string(c.year) + ". " + std::to_string(c.month));
    for (int32 col = 0; col < 7; ++col) {
        EXPECT_EQ(Text(*doc, *month, 1, col), kWeekdays[col]);
        EXPECT_EQ(Fill(*doc, *month, 1, col), kColours[col == 0 ? 1 : col == 6 ? 2 : 0]) << col;
    }

    // Every cell of the six week rows: the day that falls there, or none.
    std::map<int, int> dayAt;  // (row * 7 + col) -> day
    for (int d = 1; d <= c.days; ++d) {
        const int week = (firstWeekday + d - 1) / 7;
        const int weekday = Weekday(c.year, c.month, d);
        ASSERT_LT(week, 6) << d;
        dayAt[(2 + week) * 7 + weekday] = d;
    }
    EXPECT_EQ(dayAt.count(7 * 7 + 0) + dayAt.count(7 * 7 + 1) > 0, firstWeekday + c.days > 35);
    for (int32 row = 2; row < 8; ++row)
        for (int32 col = 0; col < 7; ++col) {
            SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(col));
            auto at = dayAt.find(row * 7 + col);
            if (at == dayAt.end()) {
                for (const hostdoc::Table* t : {month, holidayTable, lunarTable, termTable})
                    EXPECT_EQ(Text(*doc, *t, row, col), "");
                continue;
            }
            const int d = at->second;
            EXPECT_EQ(Text(*doc, *month, row, col), std::to_string(d));

            auto holiday = holidays.find(c.month * 100 + d);
            const int kind = holiday != holidays.end() ? holiday->second.colour : col == 0 ? 1 : col == 6 ? 2 : 0;
            EXPECT_EQ(Fill(*doc, *month, row, col), kColours[kind]) << "day " << d;
            EXPECT_EQ(Text(*doc, *holidayTable, row, col), holiday == holidays.end() ? "" : holiday->second.name);
            if (holiday != holidays.end()) {
                EXPECT_EQ(Fill(*doc, *holidayTable, row, col), kColours[kind]);
            }

            // Lunar dates on lunar days 1 and every fifth, in the form
            // "윤" (leap months) M.D(name).
            std::string lunar;
            auto l = LunarTable().find(Key(c.year, c.month, d));
            ASSERT_NE(l, LunarTable().end()) << "day " << d;
            if (l->second.day == 1 || l->second.day % 5 == 0)
                lunar = std::string(l->second.leap ? "윤" : "") + std::to_string(l->second.month) + "." +
                        std::to_string(l->second.day) + "(" + l->second.name + ")";
            EXPECT_EQ(Text(*doc, *lunarTable, row, col), lunar) << "day " << d;

            auto term = terms.find(c.month * 100 + d);
            EXPECT_EQ(Text(*doc, *termTable, row, col), term == terms.end() ? "" : term->second) << "day " << d;
        }
}

// A session with the built plug-ins, today 27 December 2026, and a home
// folder of its own (the base plug-in makes the calendar data folder there).
class CalendarDocumentTest : public ::testing::Test {
protected:
    CalendarDocumentTest() : fHome(UseHome(fFolder)), fHost(TestHost::BuiltPlugins()) {
        for (const std::string& error : fHost.Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
        HostClock::Set(2026, 12, 27, 9, 0, 0);
    }
    ~CalendarDocumentTest() override {
        if (fHome.empty())
            unsetenv("DOVARO_HOME");
        else
            setenv("DOVARO_HOME", fHome.c_str(), 1);
    }

    // A new calendar document of the main job's months y1-m1 .. y2-m2; nil
    // (with a failure) when it was not made.
    const hostdoc::Document* Make(int y1, int m1, int y2, int m2) {
        std::string error;
        const ErrorCode rc = CalendarScenario::MakeCalendar(MainJob(y1, m1, y2, m2), error);
        EXPECT_EQ(rc, kSuccess) << error;
        EXPECT_TRUE(error.empty()) << error;
        return rc == kSuccess ? DocHarness::FrontModel() : nullptr;
    }

    // Points DOVARO_HOME at the folder; gives the value it had before.
    static std::string UseHome(const TempFolder& folder) {
        const char* old = std::getenv("DOVARO_HOME");
        std::string before = old ? old : "";
        setenv("DOVARO_HOME", folder.Path().c_str(), 1);
        return before;
    }

    // In this order: the home folder is made before the session starts and
    // removed after it stops.
    TempFolder fFolder;
    std::string fHome;  // DOVARO_HOME before the test
    TestHost fHost;
};

TEST_F(CalendarDocumentTest, MonthGridsMatchTheRealCalendar) {
    const struct {
        int year, month;
        int firstWeekday, days;  // what the case is chosen for, checked below
        const char* why;
    } kCases[] = {
        {2028, 2, 2, 29, "leap February from a Tuesday"},
        {2027, 2, 1, 28, "Lunar New Year on Sunday 7 February"},
        {2027, 8, 0, 31, "starts on the week's first day"},
        {2028, 4, 6, 30, "starts on the week's last day: six weeks"},
        {2027, 10, 5, 31, "31 days from a Friday: six weeks"},
        {2028, 7, 6, 31, "31 days from a Saturday: six weeks, mostly in a leap lunar month"},
    };
    ASSERT_EQ(SolarTerms().size(), 24u);
    ASSERT_GT(LunarTable().size(), 50000u);
    // The shipped table itself: Lunar New Year 2027.
    const LunarDay& newYear = LunarTable().at(Key(2027, 2, 7));
    EXPECT_EQ(newYear.month * 100 + newYear.day, 101);
    EXPECT_EQ(newYear.name, "정사");

    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + ": " + c.why);
        ASSERT_EQ(Weekday(c.year, c.month, 1), c.firstWeekday);
        ASSERT_EQ(DaysIn(c.year, c.month), c.days);
        const hostdoc::Document* doc = Make(c.year, c.month, c.year, c.month);
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->PagesInOrder().size(), 1u);
        ExpectMonthPage(*doc, 0, c.year, c.month);
        DocHarness::CloseAllDocuments();
    }
}

// The calendar panel's rebuild from the calendar's own labels: the year
// drop-down set to the new year, the build-from-annotations button pressed
// and its question answered Yes. Gives false (with a failure) when the
// panel did not ask about that year.
bool RebuildThroughThePanel(int32 yearIndex, const std::string& year) {
    if (!PanelHarness::Show(kCalendarPanelWidgetID)) {
        ADD_FAILURE() << "no calendar panel";
        return false;
    }
    PanelScript user{kCalendarPanelWidgetID};
    user.Pick(kCalendarYearDropDownWidgetID, yearIndex);
    ScriptedUser::QueueAlert(1);  // Yes
    user.Press(kCalendarBuildFromAnnotationsButtonWidgetID);
    if (HostRecorder::Alerts().empty() || HostRecorder::Alerts().back().shown.GetUTF8String().rfind(year, 0) != 0) {
        ADD_FAILURE() << "the panel did not ask to build " << year;
        return false;
    }
    return true;
}

TEST_F(CalendarDocumentTest, MainJobRebuiltThroughThePanelShowsTheNewYear) {
    const hostdoc::Document* doc = Make(2027, 1, 2027, 12);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(RebuildThroughThePanel(4, "2028"));
    ASSERT_EQ(doc->PagesInOrder().size(), 12u);
    for (int32 p = 0; p < 12; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        ExpectMonthPage(*doc, p, 2028, p + 1);
        for (const char* layer : {"TextLayer", "HolidayLayer", "LunarLayer", "SolarTermLayer"}) {
            const hostdoc::PageItem* frame = CalendarFrame(*doc, p, layer);
            ASSERT_NE(frame, nullptr) << layer;
            EXPECT_EQ(Label(*frame, "DovaroCalendarLabel_Year"), "2028") << layer;
        }
        // The added-text layer has no texts to give.
        const hostdoc::Table* text = TableOf(*doc, CalendarFrame(*doc, p, "TextLayer"));
        ASSERT_NE(text, nullptr);
        for (int32 row = 0; row < text->rows; ++row)
            for (int32 col = 0; col < text->cols; ++col)
                EXPECT_EQ(Text(*doc, *text, row, col), "");
    }

    // Every page looks as the same month of a calendar made for 2028: the
    // cells that were empty in 2027 have the day cells' styles too.
    hostdoc::RenderOptions options;
    options.dpi = 36;
    std::vector<hostdoc::PageImage> rebuilt(12);
    std::string error;
    for (int32 p = 0; p < 12; ++p)
        ASSERT_EQ(hostdoc::RenderPageImage(*doc, p, rebuilt[size_t(p)], options, &error), kSuccess) << error;
    const hostdoc::Document* made = Make(2028, 1, 2028, 12);
    ASSERT_NE(made, nullptr);
    for (int32 p = 0; p < 12; ++p) {
        hostdoc::PageImage image;
        ASSERT_EQ(hostdoc::RenderPageImage(*made, p, image, options, &error), kSuccess) << error;
        EXPECT_TRUE(image.pixels == rebuilt[size_t(p)].pixels) << "page " << p + 1;
    }
}

TEST_F(CalendarDocumentTest, LineCalendarWithOneLetterWeekdaysKeepsItsRowsWhenRebuilt) {
    std::string error;
    ASSERT_EQ(CalendarScenario::MakeCalendar({"kind=2", "targetIndex=0", "startYear=2027", "startMonth=3",
                                              "endYear=2027", "endMonth=3", "paperSize=A4", "orientationIndex=1",
                                              "hideWeekHeader=0", "weekHeaderTypeIndex=6", "linePosition=0",
                                              "lineSize1=20", "lineSize2=10", "fontStyleSetIndex=0"},
                                             error),
              kSuccess)
        << error;
    const hostdoc::Document* doc = DocHarness::FrontModel();
    ASSERT_TRUE(RebuildThroughThePanel(4, "2028"));
    const hostdoc::PageItem* line = CalendarFrame(*doc, 0, "CalendarLayer");
    ASSERT_NE(line, nullptr);
    const hostdoc::Table* table = TableOf(*doc, line);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows, 2);
    ASSERT_EQ(table->cols, 31);
    const char* const kWeekdays[] = {"일", "월", "화", "수", "목", "금", "토"};
    for (int32 d = 1; d <= 31; ++d) {
        SCOPED_TRACE("March " + std::to_string(d));
        EXPECT_EQ(Text(*doc, *table, 0, d - 1), kWeekdays[Weekday(2028, 3, d)]);
        EXPECT_EQ(Text(*doc, *table, 1, d - 1), std::to_string(d));
    }
    EXPECT_EQ(Label(*line, "DovaroCalendarLabel_Year"), "2028");
}

TEST_F(CalendarDocumentTest, RenderedPageHoldsTheMonthTitleAndItsHolidays) {
    // Leap February 2028: 설날 and its substitute holiday recur by date, lunar
    // 2.1 falls on 25 February (Lunar.csv).
    const hostdoc::Document* doc = Make(2028, 2, 2028, 2);
    ASSERT_NE(doc, nullptr);
    const std::string pdf = fFolder.Path() + "february.pdf";
    std::string error;
    ASSERT_EQ(hostdoc::RenderPDF(*doc, pdf, {}, &error), kSuccess) << error;
    const std::string text = Shell("pdftotext -enc UTF-8 '" + pdf + "' -");
    for (const char* expected : {"2028. 2", "설날", "대체공휴일(설날)", "입춘", "2.1(경진)", "29"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " missing from:\n" << text;
}

TEST_F(CalendarDocumentTest, SavedCalendarLoadsBackEqualAndRendersTheSame) {
    const hostdoc::Document* made = Make(2027, 1, 2027, 12);
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->PagesInOrder().size(), 12u);
    const std::string file = fFolder.Path() + "calendar-2027.json";
    std::string error;
    ASSERT_EQ(hostdoc::SaveDocumentJSON(*made, file, &error), kSuccess) << error;
    hostdoc::Document loaded;
    ASSERT_EQ(hostdoc::LoadDocumentJSON(file, loaded, &error), kSuccess) << error;

    std::string before, after;
    ASSERT_EQ(hostdoc::DocumentToJSON(*made, before, &error), kSuccess) << error;
    ASSERT_EQ(hostdoc::DocumentToJSON(loaded, after, &error), kSuccess) << error;
    EXPECT_TRUE(before == after) << "the JSON differs from character "
                                 << std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first -
                                        before.begin();

    // February: day numbers, holidays and lunar dates in three colours.
    hostdoc::RenderOptions options;
    options.dpi = 72;
    hostdoc::PageImage a, b;
    ASSERT_EQ(hostdoc::RenderPageImage(*made, 1, a, options, &error), kSuccess) << error;
    ASSERT_EQ(hostdoc::RenderPageImage(loaded, 1, b, options, &error), kSuccess) << error;
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    EXPECT_TRUE(a.pixels == b.pixels);
    int32 red = 0, blue = 0;
    for (uint32_t p : a.pixels) {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
        red += r > 180 && g < 120 && bl < 120;
        blue += bl > 180 && r < 120;
    }
    EXPECT_GT(red, 50);  // not a blank page
    EXPECT_GT(blue, 50);

    // The loaded model opens as a document of the session unchanged.
    ASSERT_NE(DocHarness::OpenModel(std::move(loaded), &error), nullptr) << error;
    std::string opened;
    ASSERT_EQ(hostdoc::DocumentToJSON(*DocHarness::FrontModel(), opened, &error), kSuccess) << error;
    EXPECT_TRUE(opened == before);
}

TEST_F(CalendarDocumentTest, SavedMainJobHasTheBytesOfTheTreeLayout) {
    const hostdoc::Document* made = Make(2027, 1, 2027, 12);
    ASSERT_NE(made, nullptr);
    const std::string file = fFolder.Path() + "calendar-2027.json";
    std::string error, text;
    ASSERT_EQ(hostdoc::SaveDocumentJSON(*made, file, &error), kSuccess) << error;
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::string expected = JsonTreeLayoutOf(text);
    ASSERT_GT(text.size(), 100000u);
    EXPECT_TRUE(text == expected) << "the saved file differs from character "
                                  << std::mismatch(text.begin(), text.end(), expected.begin(), expected.end()).first -
                                         text.begin();
    std::string inMemory;
    ASSERT_EQ(hostdoc::DocumentToJSON(*made, inMemory, &error), kSuccess) << error;
    EXPECT_TRUE(inMemory == text);
}

}  // namespace
