// The panel's template upload as a user meets it: the gates before the
// dialog, the dialog's proposals and checks, and what the base plug-in sends
// to the print service (its transcript, with the account texts masked).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "CalendarTemplateUpload.h"
#include "DialogScript.h"
#include "FacadeFixture.h"
#include "GlobalCalendar.h"
#include "TempFolder.h"

namespace {

const WidgetID kDealer = kCalendarUploadDealerIDWidgetID, kURL = kCalendarUploadURLWidgetID,
               kCategory = kCalendarUploadCategoryWidgetID, kFirstName = kCalendarUploadFirstNameWidgetID,
               kOption = kCalendarUploadOptionWidgetID, kSecondName = kCalendarUploadSecondNameWidgetID;

const char* const kCategories = R"("uploadCategories": {"C": "Line", "A": "Wall", "B": "Desk"})";

class TemplateUploadTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseHome(fHome);
        gGlobalCalendar.SetDataFolder(PMString(fData.Path()));
        gGlobalCalendar.InitDataFiles();
    }
    void TearDown() override {
        fHost.reset();
        gGlobalCalendar.SetDataFolder(PMString());
        LeaveHome();
    }
    // The base plug-in reads its settings when the session starts.
    void Start(const std::string& settings) {
        std::ofstream(fHome.Path() + "settings.json") << "{" << settings << "}";
        fHost = std::make_unique<TestHost>(facadetest::Options());
    }
    // A document named "Wall 2027.indd", saved and unchanged unless asked.
    static void OpenDocument(bool saved = true) {
        DocHarness::DocumentSpec spec;
        spec.name = "Wall 2027.indd";
        IDocument* doc = DocHarness::MakeDocument(spec);
        if (saved) {
            DocHarness::Model(doc)->file = "/tmp/Wall 2027.indd";
            DocHarness::Model(doc)->modified = false;
        }
    }
    static void SetSavedFormTypeIndex(int32 index) {
        gGlobalCalendar.GetPref().SetFormTypeIndex(index);
        ASSERT_EQ(gGlobalCalendar.WritePrefFile(), kSuccess);
    }
    static int32 SavedFormTypeIndex() {
        gGlobalCalendar.GetPref().SetFormTypeIndex(99);
        gGlobalCalendar.ReadPrefFile();
        return gGlobalCalendar.GetPref().GetFormTypeIndex();
    }
    static void Queue(ScriptedUser::DialogAction script) {
        ScriptedUser::QueueDialog(kDovaroCalendarPluginID, kCalendarTemplateUploadDialogRsrcID, std::move(script));
    }
    static void Upload() { UploadCalendarTemplate(PMString("/up/first/"), PMString("/up/second/")); }
    TempFolder fHome, fData;
    std::unique_ptr<TestHost> fHost;
};

// Nothing is offered, and nothing sent, while the upload cannot go ahead; an
// unsaved document is the one case the user is told about.
TEST_F(TemplateUploadTest, GatesStopBeforeTheDialog) {
    struct Case {
        std::string settings;
        bool document, saved;
        std::vector<std::string> alerts;
    };
    const std::string login = R"("loginUserID": "kim", )";
    const Case cases[] = {
        {login + kCategories, false, false, {}},
        {login + kCategories, true, false, {"Save the document before uploading it as a template."}},
        {login + R"("uploadBlocked": true, )" + kCategories, true, true, {}},
        {std::string(R"("loginUserID": "", )") + kCategories, true, true, {}},
        {login + R"("uploadCategories": {})", true, true, {}},
    };
    for (const Case& c : cases) {
        Start(c.settings);
        if (c.document) OpenDocument(c.saved);
        Upload();  // no dialog is queued: one that opened would fail the session
        EXPECT_EQ(AlertTexts(), c.alerts) << c.settings;
        EXPECT_EQ(Transcript().find("service:"), std::string::npos) << c.settings;
        fHost.reset();
    }
}

// Categories in key order with the saved one chosen, the development server
// for a "test" dealer, the names from the document; the check box sends 1.
TEST_F(TemplateUploadTest, ConfirmedDialogSendsTheRecordWithTheAccountMasked) {
    SetSavedFormTypeIndex(1);
    Start(std::string(R"("loginUserID": "abctest", "firstUploadAccount": "acct-user",
                         "secondUploadAccount": "s3cret-pass", )") +
          kCategories);
    OpenDocument();
    Queue([](DialogScript& d) {
        EXPECT_EQ(d.Text(kDealer), PMString("abctest"));
        EXPECT_EQ(d.Entries(kCategory), (std::vector<PMString>{PMString("Wall"), PMString("Desk"), PMString("Line")}));
        EXPECT_EQ(d.Selected(kCategory), 1);
        EXPECT_EQ(d.Text(kURL), PMString("https://dev.print.dovaro.example"));
        EXPECT_EQ(d.Text(kFirstName), PMString("Wall 2027"));
        EXPECT_EQ(d.Text(kSecondName), PMString("Wall 2027"));
        EXPECT_FALSE(d.IsChecked(kOption));
        d.Check(kOption, true);
        d.Type(kSecondName, PMString(""));  // the names are not checked
        d.OK();
    });
    Upload();
    EXPECT_TRUE(AlertTexts().empty());
    const std::string transcript = Transcript();
    EXPECT_NE(transcript.find("service: POST https://dev.print.dovaro.example/templates/calendar dealerID=abctest "
                              "formType=B company=Wall 2027 templateName= inputWay=1 secondFlag=0 "
                              "firstAccount=******** secondAccount=******** firstUploadFolder=/up/first/ "
                              "secondUploadFolder=/up/second/"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("base: SendCalendarTemplateRegistration 0"), std::string::npos);
    EXPECT_EQ(transcript.find("acct-user"), std::string::npos);
    EXPECT_EQ(transcript.find("s3cret-pass"), std::string::npos);
    EXPECT_EQ(SavedFormTypeIndex(), 1);
}

// Each refused field keeps the dialog open with its caption as the message;
// only an https address passes, so the account never goes out in the clear.
// A category picked in the dialog is sent and remembered; a refused
// registration is reported.
TEST_F(TemplateUploadTest, ChecksTheFieldsAndReportsARefusedRegistration) {
    SetSavedFormTypeIndex(-1);
    Start(std::string(R"("loginUserID": "kim", "firstUploadAccount": "acct", "serviceFixtureFolder": ")") +
          DOVARO_SERVICE_FIXTURES + R"(", )" + kCategories);
    OpenDocument();
    Queue([](DialogScript& d) {
        EXPECT_EQ(d.Selected(kCategory), 0);
        EXPECT_EQ(d.Text(kURL), PMString("https://print.dovaro.example"));
        struct Field {
            WidgetID widget;
            const char* text;
        };
        const Field refused[] = {{kDealer, ""},
                                 {kURL, ""},
                                 {kURL, "ftp://x.example"},
                                 {kURL, "http://refuse.test.example"},
                                 {kURL, "see https://refuse.test.example"},
                                 {kURL, " https://refuse.test.example"}};
        for (const Field& f : refused) {
            d.Type(kDealer, PMString("kim"));
            d.Type(f.widget, PMString(f.text));
            d.OK();
            EXPECT_TRUE(d.IsOpen()) << f.text;
            EXPECT_EQ(d.LastValidationFailure(), f.widget) << f.text;
        }
        d.Type(kURL, PMString("https://refuse.test.example"));
        d.Pick(kCategory, 2);
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    });
    Upload();
    const std::vector<std::string> expected = {"Dealer ID",
                                               "Server address (https://)",
                                               "Server address (https://)",
                                               "Server address (https://)",
                                               "Server address (https://)",
                                               "Server address (https://)",
                                               "The template could not be uploaded."};
    EXPECT_EQ(AlertTexts(), expected);
    const std::string transcript = Transcript();
    EXPECT_NE(transcript.find("service: POST https://refuse.test.example/templates/calendar dealerID=kim formType=C"),
              std::string::npos)
        << transcript;
    EXPECT_EQ(transcript.find("http://"), std::string::npos);
    EXPECT_EQ(SavedFormTypeIndex(), 2);
}

// The box shows the record's flag when the dialog opens, and sends what the
// user leaves in it; Cancel sends nothing and keeps the saved category.
TEST_F(TemplateUploadTest, CheckBoxFollowsTheRecordAndCancelSendsNothing) {
    Start(std::string(R"("loginUserID": "kim", )") + kCategories);
    auto run = InterfacePtr<ICalendarTemplateUploadDialogRunUtils>(
        UtilsBoss::QueryUtils<ICalendarTemplateUploadDialogRunUtils>());
    ASSERT_TRUE(run);
    DovaroTemplateRegInfo start;
    start.dealerID = PMString("kim");
    start.optionFlag = 1;
    run->SetInfo(start);
    Queue([](DialogScript& d) {
        EXPECT_TRUE(d.IsChecked(kOption));
        d.Check(kOption, false);
        d.OK();
    });
    run->RunDialog();
    ASSERT_FALSE(run->IsCancelled());
    EXPECT_EQ(run->GetInfo().optionFlag, 0);
    Queue([](DialogScript& d) {
        EXPECT_TRUE(d.IsChecked(kOption));  // from the record handed in again
        d.OK();
    });
    run->SetInfo(start);
    run->RunDialog();
    EXPECT_EQ(run->GetInfo().optionFlag, 1);

    SetSavedFormTypeIndex(0);
    OpenDocument();
    Queue([](DialogScript& d) {
        d.Pick(kCategory, 1);
        d.Cancel();
    });
    Upload();
    EXPECT_EQ(Transcript().find("service:"), std::string::npos);
    EXPECT_EQ(SavedFormTypeIndex(), 0);
}

}  // namespace
