// The base stand-in's utilities as the plug-ins reach them: login, upload
// account, categories, the catalogue file, the notifications, and the
// template registration through the fake print service.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "DovaroTemplateRegInfo.h"
#include "FileUtils.h"
#include "IDovaroUtils.h"
#include "JsonQueryReader.h"
#include "ObjectModel.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

// Tests of IDovaroUtils against a private home folder. A test first writes settings.json there if
// it needs one, then builds a TestHost and queries the interface through UtilsBoss. The settings
// must be on disk before the host exists, so the order of those steps matters. Results are checked
// in what the getters return, and also in what the user or a maintainer would see: the alerts in
// HostRecorder and the text from Transcript(), where account texts must not appear.
class BaseUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { UseHome(fHome); }
    // gtest runs this before it destroys the fixture, so fHome still exists while the home is
    // being left.
    void TearDown() override { LeaveHome(); }
    // Opening the stream truncates the file, so a second call replaces the earlier settings. The
    // temporary stream closes at the end of the statement, which puts the whole text on disk
    // before a host can read it.
    void Settings(const std::string& json) { std::ofstream(fHome.Path() + "settings.json") << json; }
    TempFolder fHome;
};

TEST_F(BaseUtilsTest, LoginUploadAndCatalogueComeFromTheSettings) {
    // The categories are given as b before a on purpose: the getter fills a std::map, so the
    // comparison below holds whatever order the file uses.
    Settings(R"({"loginUserID": "kim", "firstUploadAccount": "acct", "secondUploadAccount": "pw",
                 "uploadBlocked": true, "uploadCategories": {"b": "Bee", "a": "Ay"}, "uploadTags": ["t1"],
                 "calendarLabelCatalogueFile": "/x/cat.json"})");
    TestHost host(TestHost::BuiltPlugins());
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    ASSERT_TRUE(utils);
    PMString user, first, second;
    utils->GetLoginUserID(user);
    utils->GetUploadAccount(first, second);
    EXPECT_EQ(user, PMString("kim"));
    EXPECT_EQ(first, PMString("acct"));
    EXPECT_EQ(second, PMString("pw"));
    EXPECT_EQ(utils->IsUploadBlocked(), 1);
    std::map<PMString, PMString> categories;
    utils->GetUploadCategoryMap(categories);
    EXPECT_EQ(categories,
              (std::map<PMString, PMString>{{PMString("a"), PMString("Ay")}, {PMString("b"), PMString("Bee")}}));
    K2Vector<PMString> tags;
    utils->GetUploadTagList(tags);
    EXPECT_EQ(tags, K2Vector<PMString>{PMString("t1")});
    IDFile catalogue;
    utils->GetCalendarLabelCatalogueFile(catalogue);
    EXPECT_EQ(catalogue.GetPath(), "/x/cat.json");
}

// Without settings: nobody logged in, not blocked, the shipped categories,
// tags and catalogue.
TEST_F(BaseUtilsTest, DefaultsAreTheShippedFiles) {
    TestHost host(TestHost::BuiltPlugins());
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    ASSERT_TRUE(utils);
    PMString user;
    utils->GetLoginUserID(user);
    EXPECT_TRUE(user.IsEmpty());
    EXPECT_EQ(utils->IsUploadBlocked(), 0);
    std::map<PMString, PMString> categories;
    utils->GetUploadCategoryMap(categories);
    EXPECT_EQ(categories.size(), 3u);
    // operator[] would add an empty entry for a missing key, so the size is checked before this
    // line.
    EXPECT_EQ(categories[PMString("calendar_wall")], PMString("Wall calendar"));
    IDFile catalogue;
    utils->GetCalendarLabelCatalogueFile(catalogue);
    EXPECT_TRUE(FileUtils::DoesFileExist(catalogue));
    EXPECT_EQ(catalogue.GetPath(), std::string(DOVARO_PLUGIN_DIR) + "/data/base/CalendarLabelCatalogue.json");

    // The catalogue reads as the calendar's label tree reads it: by queries.
    const std::string json = ReadBytes(catalogue);
    char text[100];
    JsonQueryRead(json.c_str(), "{'label'", text, sizeof text, nullptr);
    EXPECT_STREQ(text, "Calendar");
    // A query is a path of unclosed steps: {'name' enters a member and [n an element counted from
    // 0. This one reads the label of the first child of the second top-level tag. The buffer is
    // reused, so each check must follow its own read.
    JsonQueryRead(json.c_str(), "{'tags'[1{'tags'[0{'label'", text, sizeof text, nullptr);
    EXPECT_STREQ(text, "Day table");
    JsonQueryRead(json.c_str(), "{'tags'[0{'tags'[3{'type'", text, sizeof text, nullptr);
    EXPECT_STREQ(text, "image");
}

TEST_F(BaseUtilsTest, TemplateRegistrationGoesThroughTheServiceWithAccountsMasked) {
    // The two raw strings and the macro between them join into one literal. The first ends just
    // after the opening quote of the folder value and the last supplies the closing quote and
    // brace.
    Settings(R"({"serviceFixtureFolder": ")" DOVARO_SERVICE_FIXTURES R"("})");
    TestHost host(TestHost::BuiltPlugins());
    DovaroTemplateRegInfo info;
    info.dealerID = PMString("kim");
    info.firstAccountText = PMString("acct-user");
    info.secondAccountText = PMString("s3cret-pass");
    // The last three cases all return kFailure, so the return value cannot tell a refused address
    // from a server that is down. The transcript checks after the loop make that distinction.
    const std::pair<const char*, int32> cases[] = {{"https://upload.test.example", kSuccess},
                                                   {"https://refuse.test.example", kFailure},
                                                   {"https://down.test.example", kFailure},
                                                   {"http://upload.test.example", kFailure}};
    for (const auto& c : cases) {
        info.serverAddress = PMString(c.first);
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        ASSERT_TRUE(utils);
        EXPECT_EQ(utils->SendCalendarTemplateRegistration(info, PMString("/u/1/"), PMString("/u/2/")), c.second)
            << c.first;
    }
    // Read once after all four calls, so the checks for absent text cover the failed registrations
    // as well as the successful one.
    const std::string transcript = Transcript();
    EXPECT_NE(transcript.find("service: POST https://upload.test.example/templates/calendar dealerID=kim"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("firstUploadFolder=/u/1/ secondUploadFolder=/u/2/"), std::string::npos);
    EXPECT_NE(transcript.find("refused POST http://upload.test.example"), std::string::npos);
    // This cannot match an https line by accident, because there an s stands where the pattern has
    // the colon.
    EXPECT_EQ(transcript.find("service: POST http://"), std::string::npos);
    EXPECT_EQ(transcript.find("acct-user"), std::string::npos);
    EXPECT_EQ(transcript.find("s3cret-pass"), std::string::npos);
}

// A settings file that does not parse is reported without quoting it, since
// what the parser read may be an account text.
TEST_F(BaseUtilsTest, BrokenSettingsAreReportedWithoutTheirText) {
    // The comma after "hunter2" is left out, so parsing fails right behind an account text, where
    // quoting the surroundings would reveal it. The login before it is well formed, yet must still
    // come back empty: nothing is kept from a file that fails part way.
    Settings(R"({"loginUserID": "kim", "firstUploadAccount": "hunter2" "secondUploadAccount": ""})");
    TestHost host(TestHost::BuiltPlugins());
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    ASSERT_TRUE(utils);
    PMString user;
    utils->GetLoginUserID(user);
    EXPECT_TRUE(user.IsEmpty());
    const std::string transcript = Transcript();
    // The expected text stops before the byte number, so the test does not depend on where the
    // parser gives up.
    EXPECT_NE(transcript.find("settings.json: not valid JSON (at byte "), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("hunter2"), std::string::npos) << transcript;
}

// A settings file that is there but is not a JSON object of at most 64
// levels is left as it is, the defaults are used and the user is told which
// file it is, without its text. An empty file is empty settings.
TEST_F(BaseUtilsTest, UnreadableSettingsAreKeptAndTheUserIsTold) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The object counts as a level: 1 + 64 lists = 65, one too many. The last case below has 1 +
    // 63 = 64 and must be accepted.
    const std::string deepObject = "{\"loginUserID\": \"hunter2\", \"x\": " + std::string(64, '[') +
                                   std::string(64, ']') + "}";
    const struct {
        const char* what;
        std::string text;
        bool unreadable;
    } cases[] = {{"an empty file", "", false},
                 {"a list", "[\"hunter2\"]", true},
                 {"a text", "\"hunter2\"", true},
                 {"100,000 levels", deep, true},
                 {"65 levels in an object", deepObject, true},
                 {"64 levels", "{\"x\": " + std::string(63, '[') + std::string(63, ']') + "}", false}};
    for (const auto& c : cases) {
        Settings(c.text);
        // The recorder outlives each host, so without this an alert from one case would be counted
        // in the next.
        HostRecorder::Alerts().clear();
        {
            // The inner scope ends the host before the file is compared, so a write during
            // shutdown would be caught too, and each case starts with a new host.
            TestHost host(TestHost::BuiltPlugins());
            InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
            ASSERT_TRUE(utils) << c.what;
            EXPECT_EQ(utils->GetCacheFolder().GetUTF8String(), fHome.Path() + "cache/") << c.what;
        }
        EXPECT_EQ(ReadBytes(IDFile(fHome.Path() + "settings.json")), c.text) << c.what;
        if (!c.unreadable) {
            EXPECT_TRUE(HostRecorder::Alerts().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(HostRecorder::Alerts().size(), 1u) << c.what;
        const std::string shown = HostRecorder::Alerts()[0].shown.GetUTF8String();
        // The expected sentence is exactly 32 characters long; the path that follows is checked
        // separately.
        EXPECT_EQ(shown.substr(0, 32), "The settings file cannot be read") << c.what;
        EXPECT_NE(shown.find(fHome.Path() + "settings.json"), std::string::npos) << c.what;
        EXPECT_EQ(shown.find("hunter2"), std::string::npos) << c.what;
    }
}

// Folders named "" are the default folders; a relative home folder is made
// absolute when the settings are first read, so that a later change of the
// current folder does not move it.
TEST_F(BaseUtilsTest, EmptyFolderSettingsAndARelativeHomeGiveTheDefaultFolders) {
    Settings(R"({"cacheFolder": "", "calendarDataFolder": "", "workFolder": "", "firstUploadFolder": ""})");
    {
        TestHost host(TestHost::BuiltPlugins());
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        ASSERT_TRUE(utils);
        PMString calendar;
        utils->GetCalendarDataFolder(calendar);
        EXPECT_EQ(calendar.GetUTF8String(), fHome.Path() + "calendar/");
        // A correct path is not enough: the folder must also exist once the getter has returned.
        EXPECT_TRUE(FileUtils::IsDirectory(IDFile(fHome.Path() + "calendar")));
        EXPECT_EQ(utils->GetCacheFolder().GetUTF8String(), fHome.Path() + "cache/");
        EXPECT_EQ(utils->GetWorkFolder().GetUTF8String(), fHome.Path() + "work/");
        EXPECT_EQ(utils->GetFirstUploadFolder().GetUTF8String(), fHome.Path() + "upload/first/");
    }

    // With a null buffer getcwd allocates the result, which is why it is released with free at the
    // end. The current folder belongs to the whole process, so it has to be put back for later
    // tests.
    char* was = ::getcwd(nullptr, 0);
    ASSERT_EQ(::chdir(fHome.Path().c_str()), 0);
    setenv("DOVARO_HOME", "relative/home", 1);
    unsetenv("DOVARO_SETTINGS");
    {
        TestHost host(TestHost::BuiltPlugins());
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        ASSERT_TRUE(utils);
        // Nothing has been asked of utils yet, so the home must already be absolute by now. If it
        // were resolved at the call below, the result would be /relative/home/cache/ instead of a
        // path under fHome.
        EXPECT_EQ(::chdir("/"), 0);
        EXPECT_EQ(utils->GetCacheFolder().GetUTF8String(), fHome.Path() + "relative/home/cache/");
        // The environment variable itself is rewritten, so later readers of it get the absolute
        // path too.
        EXPECT_EQ(std::string(std::getenv("DOVARO_HOME")), fHome.Path() + "relative/home");
    }
    EXPECT_EQ(::chdir(was), 0);
    std::free(was);
}

TEST_F(BaseUtilsTest, PanelNotificationsAreRecorded) {
    TestHost host(TestHost::BuiltPlugins());
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    ASSERT_TRUE(utils);
    utils->PictureWidgetClicked(1, 0);
    utils->NotifyPanelButton(1);
    // Searching for both lines as one string also proves their order and that nothing was recorded
    // between them.
    EXPECT_NE(Transcript().find("base: PictureWidgetClicked 1 0\nbase: NotifyPanelButton 1\n"), std::string::npos);
}

}  // namespace
