// The label panel's template upload as a user meets it: the checks before
// the dialog, the dialog's proposals and checks, the registration fields
// kept in the document and what the print service receives.
#include <gtest/gtest.h>

#include "DocIO.h"
#include "DovaroLabelActionComponent.h"
#include "FileSwitches.h"
#include "IDovaroDocDataSourceInfo.h"
#include "LabelBaseSession.h"
#include "LabelGlobal.h"
#include "DovaroLabelPanel.h"
#include "LabelTemplateUpload.h"
#include "PanelHarness.h"
#include "Widgets.h"

namespace {

const WidgetID kDealer = kLabelUploadDealerIDWidgetID, kURL = kLabelUploadURLWidgetID,
               kFormType = kLabelUploadFormTypeWidgetID, kCompany = kLabelUploadCompanyWidgetID,
               kInputWay = kLabelUploadInputWayWidgetID, kName = kLabelUploadTemplateNameWidgetID;

const char* const kFormTypes = R"("uploadCategories": {"C": "Menu", "A": "Badge", "B": "Sticker"})";

class UploadTemplateTest : public LabelBaseSession {
protected:
    void SetUp() override {
        LabelBaseSession::SetUp();
        TheGlobalLabel().SetLabelConfigFile(IDFile(fHome.Path() + "DovaroLabelConfig.json"));
    }
    void TearDown() override {
        fPanelUser.reset();
        LabelBaseSession::TearDown();
        TheGlobalLabel().SetLabelConfigFile(IDFile());
        TheGlobalLabel().SetSelectedFormTypeIndex(0);
    }
    // The session with the label panel shown (it takes the upload folders
    // from the base plug-in).
    void StartWith(const std::string& settings) {
        Start(FixtureSetting() + R"(, "labelConfigFile": ")" + fHome.Path() + R"(DovaroLabelConfig.json", )" +
              settings);
        ASSERT_TRUE(PanelHarness::Show(kDovaroLabelPanelWidgetID));
        fPanelUser = std::make_unique<PanelScript>(kDovaroLabelPanelWidgetID);
    }
    // "Badges 2027.indd", saved and unchanged unless asked.
    static IDocument* OpenDocument(bool saved = true) {
        DocHarness::DocumentSpec spec;
        spec.name = "Badges 2027.indd";
        IDocument* doc = DocHarness::MakeDocument(spec);
        if (saved) {
            DocHarness::Model(doc)->file = "/tmp/Badges 2027.indd";
            DocHarness::Model(doc)->modified = false;
        }
        return doc;
    }
    void Upload() { fPanelUser->Press(kLabelPanelUploadButtonWidgetID); }
    static void Queue(ScriptedUser::DialogAction script) {
        LabelBaseSession::Queue(kLabelTemplateUploadDialogRsrcID, std::move(script));
    }
    static std::map<std::string, std::string> StoredFields(IDocument* doc) {
        std::map<std::string, std::string> fields;
        InterfacePtr<IDovaroDocDataSourceInfo> info(doc, IID_IDOVARODOCDATASOURCEINFO);
        if (info)
            for (const auto& f : info->GetKeyValueMap())
                fields[f.first.GetUTF8String()] = f.second.GetUTF8String();
        return fields;
    }
    static int32 SavedFormTypeIndex() {
        TheGlobalLabel().SetSelectedFormTypeIndex(99);
        TheGlobalLabel().ReadLabelConfig();
        return TheGlobalLabel().GetSelectedFormTypeIndex();
    }
    std::unique_ptr<PanelScript> fPanelUser;
};

// Nothing is offered, and nothing sent, while the upload cannot go ahead; an
// unsaved document is the one case the user is told about.
TEST_F(UploadTemplateTest, GatesStopBeforeTheDialog) {
    struct Case {
        std::string settings;
        bool document, saved;
        std::vector<std::string> alerts;
    };
    const std::string login = R"("loginUserID": "kim", )";
    const Case cases[] = {
        {login + kFormTypes, false, false, {}},
        {login + kFormTypes, true, false, {"Save the document before you go on."}},
        {login + R"("uploadBlocked": true, )" + kFormTypes, true, true, {}},
        {std::string(R"("loginUserID": "", )") + kFormTypes, true, true, {}},
        {login + R"("uploadCategories": {})", true, true, {}},
    };
    for (const Case& c : cases) {
        StartWith(c.settings);
        if (c.document) OpenDocument(c.saved);
        Upload();  // no dialog is queued: one that opened would fail the session
        EXPECT_EQ(AlertTexts(), c.alerts) << c.settings;
        EXPECT_TRUE(Lines("service:").empty()) << c.settings;
        fPanelUser.reset();
        fHost.reset();
    }
}

// Form types in key order with the remembered one chosen, the development
// server for a dealer ID holding "test", the names from the document. The
// confirmed record is stored in the document (keeping its data source) and
// sent with the account masked; the choice is remembered.
TEST_F(UploadTemplateTest, ConfirmedDialogStoresTheFieldsAndSendsTheRecord) {
    TheGlobalLabel().SetSelectedFormTypeIndex(1);
    TheGlobalLabel().SaveLabelConfig();
    StartWith(std::string(R"("loginUserID": "contest", "firstUploadAccount": "acct-user",
                             "secondUploadAccount": "s3cret-pass", )") +
              kFormTypes);
    IDocument* doc = OpenDocument();
    {
        InterfacePtr<IDovaroDocDataSourceInfo> info(doc, IID_IDOVARODOCDATASOURCEINFO);
        ASSERT_TRUE(info);
        info->SetDataSourcePath(WideString("/data/names.csv"));
        DocHarness::Model(doc)->modified = false;
    }
    Queue([](DialogScript& d) {
        EXPECT_EQ(d.Text(kDealer), PMString("contest"));
        EXPECT_EQ(d.Entries(kFormType),
                  (std::vector<PMString>{PMString("Badge"), PMString("Sticker"), PMString("Menu")}));
        EXPECT_EQ(d.Selected(kFormType), 1);
        EXPECT_EQ(d.Text(kURL), PMString("https://dev.print.dovaro.example"));
        EXPECT_EQ(d.Text(kCompany), PMString("Badges 2027"));
        EXPECT_EQ(d.Text(kName), PMString("Badges 2027"));
        d.Check(kInputWay, true);
        d.Pick(kFormType, 2);
        d.Type(kName, PMString("Name badge"));
        d.OK();
    });
    Upload();
    EXPECT_TRUE(AlertTexts().empty());
    const std::map<std::string, std::string> expected = {
        {"Form type", "C"},         {"Dealer ID", "contest"},
        {"Company", "Badges 2027"}, {"Template name", "Name badge"},
        {"Input way", "Yes"},       {"Registration date", "20140615100000"}};
    EXPECT_EQ(StoredFields(doc), expected);
    InterfacePtr<IDovaroDocDataSourceInfo> info(doc, IID_IDOVARODOCDATASOURCEINFO);
    EXPECT_EQ(info->GetDataSourcePath().GetUTF8String(), "/data/names.csv");
    const std::vector<std::string> sent = Lines("service: POST");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0],
              "service: POST https://dev.print.dovaro.example/templates/label dealerID=contest formType=C "
              "company=Badges 2027 templateName=Name badge inputWay=1 secondFlag=0 firstAccount=******** "
              "secondAccount=******** firstUploadFolder=" +
                  fHome.Path() + "upload/first/ secondUploadFolder=" + fHome.Path() + "upload/second/");
    EXPECT_EQ(Transcript().find("s3cret-pass"), std::string::npos);
    EXPECT_EQ(SavedFormTypeIndex(), 2);

    // The fields travel with the saved document.
    std::string json;
    ASSERT_EQ(hostdoc::DocumentToJSON(*DocHarness::Model(doc), json), kSuccess);
    hostdoc::Document loaded;
    ASSERT_EQ(hostdoc::DocumentFromJSON(json, loaded), kSuccess);
    EXPECT_EQ(loaded.pluginData, DocHarness::Model(doc)->pluginData);
    EXPECT_NE(loaded.pluginData["DovaroDocDataSourceInfo"].find("Name badge"), std::string::npos);
}

// A form type chosen in the dialog that cannot be written to the label
// configuration is alerted, the old file stays, and the upload goes on.
TEST_F(UploadTemplateTest, AChoiceThatCannotBeSavedIsAlerted) {
    TheGlobalLabel().SetSelectedFormTypeIndex(1);
    TheGlobalLabel().SaveLabelConfig();
    StartWith(std::string(R"("loginUserID": "contest", )") + kFormTypes);
    OpenDocument();
    Queue([](DialogScript& d) {
        d.Pick(kFormType, 2);
        FileSwitches().failWriteCreate = true;  // the label folder cannot be written
        d.OK();
        ResetFileSwitches();
    });
    Upload();
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"The label settings could not be saved; the form type chosen "
                                                     "before stays in use next time. Check that the label folder "
                                                     "can be written."});
    EXPECT_EQ(SavedFormTypeIndex(), 1);
    EXPECT_EQ(Lines("service: POST").size(), 1u);
}

// Each refused field keeps the dialog open with its caption as the message:
// a missing dealer ID, an address that is not https (the account goes with
// the template) and no form type chosen, which a remembered index beyond the
// list leaves. "Test" is no test dealer.
TEST_F(UploadTemplateTest, ChecksTheFieldsBeforeSending) {
    TheGlobalLabel().SetSelectedFormTypeIndex(5);
    TheGlobalLabel().SaveLabelConfig();
    StartWith(std::string(R"("loginUserID": "Test", )") + kFormTypes);
    OpenDocument();
    Queue([](DialogScript& d) {
        EXPECT_EQ(d.Text(kURL), PMString("https://print.dovaro.example"));
        EXPECT_EQ(d.Selected(kFormType), -1);
        struct Step {
            WidgetID widget;
            const char* text;
        };
        const Step steps[] = {{kDealer, ""},
                              {kURL, "http://print.dovaro.example"},
                              {kURL, "ftp://print.dovaro.example"},
                              {kURL, "print.dovaro.example/https://"}};
        for (const Step& s : steps) {
            const PMString before = d.Text(s.widget);
            d.Type(s.widget, PMString(s.text));
            d.OK();
            EXPECT_TRUE(d.IsOpen()) << s.text;
            EXPECT_EQ(d.LastValidationFailure(), s.widget) << s.text;
            d.Type(s.widget, before);
        }
        d.OK();
        EXPECT_EQ(d.LastValidationFailure(), kFormType);
        d.Pick(kFormType, 0);
        d.OK();
    });
    Upload();
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Dealer ID", "Server address (https://)",
                                                      "Server address (https://)", "Server address (https://)",
                                                      "Form type", "The template could not be uploaded."}));
    EXPECT_EQ(SavedFormTypeIndex(), 0);
}

// A refused document command is reported and the upload still goes out; a
// refused upload is reported and the fields it stored stay in the document.
TEST_F(UploadTemplateTest, RefusedCommandAndRefusedUploadAreReported) {
    StartWith(std::string(R"("loginUserID": "kim", )") + kFormTypes);
    IDocument* doc = OpenDocument();
    auto confirm = [](DialogScript& d) { d.OK(); };
    DocHarness::FailCommand(kDovaroDocDataSourceInfoCmdBoss);
    Queue(confirm);
    Upload();
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"The document's data source could not be updated.",
                                                      "The template could not be uploaded."}));
    EXPECT_TRUE(StoredFields(doc).empty());
    EXPECT_EQ(Lines("service: POST").size(), 1u);

    DocHarness::Reset();
    HostRecorder::Reset();
    Queue(confirm);
    Upload();
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"The template could not be uploaded."}));
    EXPECT_EQ(StoredFields(doc).at("Form type"), "A");
}

}  // namespace
