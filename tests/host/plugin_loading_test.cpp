// The built plug-in libraries load through GetPlugIn, register with the
// host, and reach the base plug-in only through the host.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FileSwitches.h"
#include "FileUtils.h"
#include "HostRecorder.h"
#include "IDovaroUtils.h"
#include "ObjectModel.h"
#include "PanelHarness.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

TEST(PluginLoading, AllFourLibrariesLoadAndRegister) {
    TestHost host(TestHost::BuiltPlugins());
    EXPECT_TRUE(host.Session().LoadErrors().empty()) << host.Session().LoadErrors()[0];
    std::vector<std::string> names;
    for (const LoadedPlugin& p : host.Session().Plugins())
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"DovaroBase", "DovaroCalendar", "DovaroLabel", "DovaroOrder"}));
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    EXPECT_TRUE(utils);
    for (const LoadedPlugin& p : host.Session().Plugins())
        EXPECT_EQ(DescribeState(p), "resolved") << p.name;
}

// One session at a time: a second one while the first is live is refused and
// starts nothing; the first keeps its plug-ins and objects, also once the
// refused one is gone.
TEST(PluginLoading, ASecondLiveSessionIsRefusedAndTheFirstCarriesOn) {
    TestHost host(TestHost::BuiltPlugins());
    {
        HostSession second(TestHost::BuiltPlugins());
        ASSERT_EQ(second.LoadErrors().size(), 1u) << TestHost::Join(second.LoadErrors());
        EXPECT_EQ(second.LoadErrors()[0], "a session is live already: end it before starting another");
        EXPECT_TRUE(second.Plugins().empty());
        EXPECT_EQ(HostSession::Current(), &host.Session());
    }
    EXPECT_EQ(HostSession::Current(), &host.Session());
    EXPECT_EQ(host.Session().Plugins().size(), 4u);
    EXPECT_TRUE(GetExecutionContextSession());
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    EXPECT_TRUE(utils);
}

// A bad resource file of one plug-in is a load error naming the plug-in and
// the file; the other plug-ins, and the plug-in's other files, still load.
TEST(PluginLoading, BadResourceFileIsNamedAndTheOthersStillLoad) {
    TempFolder resources;
    std::filesystem::copy(DOVARO_PLUGIN_DIR "/resources", resources.Path(), std::filesystem::copy_options::recursive);
    std::ofstream(resources.Path() + "calendar/classes.json") << R"({"classes": [{"id": "0x1BF5ZZ"}]})";
    // The calendar's dialogs, panel and menu name classes of that file and
    // would fail with it.
    std::filesystem::remove(resources.Path() + "calendar/views.json");
    std::filesystem::remove(resources.Path() + "calendar/menus.json");
    HostOptions options = TestHost::BuiltPlugins();
    options.resourceFolder = resources.Path();
    TestHost host(options);
    const auto& errors = host.Session().LoadErrors();
    ASSERT_GE(errors.size(), 1u) << TestHost::Join(errors);
    const std::string file = resources.Path() + "calendar/classes.json";
    EXPECT_EQ(errors[0], "DovaroCalendar: " + file + ": classes[0].id: not a number from 0 to 0xFFFFFFFF");
    // The plug-in's dialogs lose the classes they name, and say so; nothing
    // else is touched.
    const std::string views = "DovaroCalendar: " + resources.Path() + "calendar/views.json: ";
    for (size_t i = 1; i < errors.size(); ++i)
        EXPECT_EQ(errors[i].compare(0, views.size(), views), 0) << errors[i];
    ASSERT_EQ(host.Session().Plugins().size(), 4u);
    EXPECT_EQ(host.Session().Plugins()[1].name, "DovaroCalendar");
    EXPECT_GT(host.Session().Plugins()[1].strings, 0);
    // The failure stays with its plug-in; the others are resolved.
    for (const LoadedPlugin& p : host.Session().Plugins()) {
        if (p.name != "DovaroCalendar") {
            EXPECT_EQ(DescribeState(p), "resolved") << p.name;
            continue;
        }
        EXPECT_EQ(p.state, PluginState::kFailed);
        EXPECT_EQ(p.errors, errors);
        EXPECT_EQ(DescribeState(p), "failed: " + errors[0]);
    }
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    EXPECT_TRUE(utils);
}

// A string key that two plug-ins define is a load error naming both files;
// the first text stays and the plug-in that defined it again is failed.
TEST(PluginLoading, AStringKeyDefinedTwiceNamesBothFiles) {
    TempFolder resources;
    std::filesystem::copy(DOVARO_PLUGIN_DIR "/resources", resources.Path(), std::filesystem::copy_options::recursive);
    const std::string key = "0x1bf500kLoadCalendarLunarProgressBarTitleKey";
    const std::string labelStrings = resources.Path() + "label/strings.en.json";
    std::string text;
    {
        std::ifstream in(labelStrings);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_EQ(text.front(), '{');
    text.insert(1, "\"" + key + "\": \"Another text\",");
    std::ofstream(labelStrings) << text;
    HostOptions options = TestHost::BuiltPlugins();
    options.resourceFolder = resources.Path();
    TestHost host(options);
    const auto& errors = host.Session().LoadErrors();
    ASSERT_EQ(errors.size(), 1u) << TestHost::Join(errors);
    EXPECT_EQ(errors[0], "DovaroLabel: " + labelStrings + ": string key \"" + key + "\" is already defined by " +
                             resources.Path() + "calendar/strings.en.json");
    EXPECT_EQ(PMString(key.c_str()).Displayed().GetUTF8String(), "Loading the lunar calendar");
    for (const LoadedPlugin& p : host.Session().Plugins())
        EXPECT_EQ(DescribeState(p), p.name == "DovaroLabel" ? "failed: " + errors[0] : "resolved") << p.name;
}

// The base plug-in's folders end with a separator; a calendar data folder
// that does not exist yet is made from the shipped data.
TEST(PluginLoading, BaseGivesFoldersAndSeedsTheCalendarDataFolder) {
    TempFolder home;
    UseHome(home);
    std::ofstream(home.Path() + "settings.json") << R"({"workFolder": ")" << home.Path() << R"(w"})";
    {
        TestHost host(TestHost::BuiltPlugins());
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        ASSERT_TRUE(utils);
        PMString data;
        utils->GetCalendarDataFolder(data);
        EXPECT_EQ(data, PMString(home.Path() + "calendar/"));
        EXPECT_TRUE(FileUtils::DoesFileExist(home.File("calendar/Lunar.csv")));
        EXPECT_TRUE(FileUtils::DoesFileExist(home.File("calendar/FontStyles/fontstyles.csv")));
        EXPECT_EQ(utils->GetWorkFolder(), PMString(home.Path() + "w/"));
        EXPECT_EQ(utils->GetCacheFolder(), PMString(home.Path() + "cache/"));
        EXPECT_EQ(utils->GetFirstUploadFolder().GetUTF8String().back(), '/');
        EXPECT_EQ(utils->GetSecondUploadFolder().GetUTF8String().back(), '/');
    }
    LeaveHome();
}

// Seeding is all or nothing: a copy that fails part-way leaves neither a
// half-filled data folder nor its temporary copy, and the next call seeds the
// folder whole.
TEST(PluginLoading, CalendarDataFolderCutShortIsSeededAgain) {
    TempFolder home;
    UseHome(home);
    {
        TestHost host(TestHost::BuiltPlugins());
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        ASSERT_TRUE(utils);
        PMString data;
        FileSwitches().failCopy = true;
        utils->GetCalendarDataFolder(data);
        ResetFileSwitches();
        EXPECT_EQ(data, PMString(home.Path() + "calendar/"));
        K2Vector<PMString> names;
        FileUtils::GetFolderEntries(IDFile(home.Path()), names);
        EXPECT_EQ(names, (K2Vector<PMString>{PMString("."), PMString("..")}));

        utils->GetCalendarDataFolder(data);
        EXPECT_TRUE(FileUtils::DoesFileExist(home.File("calendar/Lunar.csv")));
        EXPECT_TRUE(FileUtils::DoesFileExist(home.File("calendar/FontStyles/fontstyles.csv")));
        FileUtils::GetFolderEntries(IDFile(home.Path()), names);
        EXPECT_EQ(names, (K2Vector<PMString>{PMString("."), PMString(".."), PMString("calendar")}));
    }
    LeaveHome();
}

// A seeding cut short (the disk filled up) leaves the calendar panel to make
// the empty data folder with its own "calendar.pref" and "FontStyles"; the
// next time the panel is shown the folder is completed from the shipped data,
// keeping the files it holds, and marked. A marked folder is the user's: a
// file deleted from it stays deleted. Without shipped data the user is told.
TEST(PluginLoading, CalendarDataFolderLeftUnfinishedIsCompletedOnceAndThenLeftAlone) {
    TempFolder home;
    UseHome(home);
    const WidgetID panel(0x1BF500);
    {
        TestHost host(TestHost::BuiltPlugins());
        FileSwitches().failCopy = true;
        ASSERT_TRUE(PanelHarness::Show(panel));
        ResetFileSwitches();
        PanelHarness::Hide(panel);
        ASSERT_TRUE(FileUtils::DoesFileExist(home.File("calendar/calendar.pref")));
        EXPECT_FALSE(FileUtils::DoesFileExist(home.File("calendar/Lunar.csv")));
        WriteBytes(home.File("calendar/Holiday.csv"), "YEAR,MONTH,DAY,COLOR,DESCRIPTION\r\n0,5,5,1,Mine\r\n");

        ASSERT_TRUE(PanelHarness::Show(panel));
        PanelHarness::Hide(panel);
        for (const char* file : {"calendar/Lunar.csv", "calendar/SolarTerm.csv", "calendar/CustomPaperSize.csv",
                                 "calendar/FontStyles/fontstyles.csv", "calendar/FontStyles/Basic.csv"})
            EXPECT_TRUE(FileUtils::DoesFileExist(home.File(file))) << file;
        EXPECT_EQ(ReadBytes(home.File("calendar/Holiday.csv")), "YEAR,MONTH,DAY,COLOR,DESCRIPTION\r\n0,5,5,1,Mine\r\n");

        std::filesystem::remove(home.Path() + "calendar/SolarTerm.csv");
        ASSERT_TRUE(PanelHarness::Show(panel));
        PanelHarness::Hide(panel);
        EXPECT_FALSE(FileUtils::DoesFileExist(home.File("calendar/SolarTerm.csv")));
        EXPECT_TRUE(HostRecorder::Alerts().empty());
    }
    std::ofstream(home.Path() + "settings.json")
        << R"({"calendarDataFolder": ")" << home.Path() << R"(other", "calendarDataSeed": ")" << home.Path()
        << R"(nothing-shipped"})";
    {
        TestHost host(TestHost::BuiltPlugins());
        ASSERT_TRUE(PanelHarness::Show(panel));
        ASSERT_EQ(HostRecorder::Alerts().size(), 1u);
        EXPECT_EQ(HostRecorder::Alerts()[0].message.GetUTF8String(), "0x1bf500kCalendarDataFolderMissingKey");
        EXPECT_NE(HostRecorder::Alerts()[0].shown.GetUTF8String(), "0x1bf500kCalendarDataFolderMissingKey");
    }
    LeaveHome();
}

}  // namespace
