// Registering the menu-board store and uploading the menu list, as a user
// meets them from the menu, and what the print service receives.
#include <gtest/gtest.h>

#include "Actions.h"
#include "FileUtils.h"
#include "LabelBaseSession.h"
#include "MenuPanStore.h"

namespace {

const WidgetID kStoreID = kMakeMenuPanStoreIDWidgetID, kName = kMakeMenuPanStoreText1WidgetID,
               kNumber = kMakeMenuPanStoreNumberWidgetID, kPhone = kMakeMenuPanStoreText2WidgetID,
               kAddress = kMakeMenuPanStoreText3WidgetID, kNote1 = kMakeMenuPanStoreText4WidgetID,
               kNote2 = kMakeMenuPanStoreText5WidgetID;

const char* const kRegistered = "The store is registered.";
const char* const kUploadQuestion = "Upload the menu list of this document now?";
const char* const kListUploaded = "The menu list is uploaded.";

class MenuStoreTest : public LabelBaseSession {
protected:
    void StartWithServer(const char* server = "https://menu.dovaro.example") {
        Start(FixtureSetting() + R"(, "menuPanServer": ")" + server + "\"");
    }
    // A board with one group menu and one of its menus.
    static void MakeBoard() {
        IDocument* doc = DocHarness::MakeDocument();
        DocHarness::ItemSpec group;
        group.labels = {
            {"MenuLabel_ParentOrgUID", "0"}, {"MenuLabel_Content", "Coffee"}, {"MenuLabel_Property", "groupmenu"}};
        const UID coffee = DocHarness::AddItem(doc, group);
        DocHarness::ItemSpec menu;
        menu.labels = {{"MenuLabel_ParentOrgUID", std::to_string(int32(coffee))},
                       {"MenuLabel_Content", "Latte"},
                       {"MenuLabel_Property", "menu"}};
        DocHarness::AddItem(doc, menu);
    }
    static void FillStore(DialogScript& d) {
        d.Type(kName, PMString("Dovaro Cafe"));
        d.Type(kStoreID, PMString("S-17"));
        d.Type(kNumber, PMString("2"));
        d.Type(kPhone, PMString("02-555-0100"));
        d.Type(kAddress, PMString("Seoul"));
    }
    static void Register() { Menus::Invoke(ActionID(0x1BFB09)); }
    static void Upload() { Menus::Invoke(ActionID(0x1BFB0A)); }
    std::string StoreFile() const { return fHome.Path() + "menupan-store.json"; }
    static std::vector<std::string> Requests() { return Lines("service: POST"); }
};

// A first registration opens the dialog empty with nothing said before it;
// a zero or missing number keeps it open without a message, the optional
// notes may stay empty. The store is sent, saved and, on "Yes", its menu
// list goes to the list page. The next registration says the store is
// known and shows it again; "No" sends no list.
TEST_F(MenuStoreTest, RegistersSavesAndOffersTheMenuList) {
    StartWithServer();
    MakeBoard();
    Queue(kDovaroMakeMenuPanDialogRsrcID, [](DialogScript& d) {
        EXPECT_TRUE(HostRecorder::Alerts().empty());
        for (const WidgetID& id : {kStoreID, kName, kNumber, kPhone, kAddress, kNote1, kNote2})
            EXPECT_EQ(d.Text(id), PMString(""));
        FillStore(d);
        for (const char* number : {"0", "", "-3", "2x"}) {
            d.Type(kNumber, PMString(number));
            d.OK();
            EXPECT_TRUE(d.IsOpen()) << number;
            EXPECT_EQ(d.LastValidationFailure(), kNumber) << number;
        }
        d.Type(kNumber, PMString("2"));
        d.OK();
    });
    Register();
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{kRegistered, kUploadQuestion, kListUploaded}));
    const std::vector<std::string> sent = Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0],
              "service: POST https://menu.dovaro.example/setStore.jsp storeID=S-17 storeText1=Dovaro Cafe "
              "storeNumber=2 storeText2=02-555-0100 storeText3=Seoul storeText4= storeText5=");
    EXPECT_EQ(sent[1].find("service: POST https://menu.dovaro.example/uploadMenu.jsp storeID=S-17 storeNumber=2 "
                           "menuList=[{\"content\":\"Coffee\",\"id\":"),
              0u)
        << sent[1];
    EXPECT_NE(sent[1].find("\"kind\":\"menu\""), std::string::npos);
    ASSERT_TRUE(FileUtils::DoesFileExist(IDFile(StoreFile())));

    HostRecorder::Reset();
    ScriptedUser::QueueAlert(1);  // already registered
    ScriptedUser::QueueAlert(1);  // registered
    ScriptedUser::QueueAlert(2);  // no menu list now
    Queue(kDovaroMakeMenuPanDialogRsrcID, [](DialogScript& d) {
        EXPECT_EQ(AlertTexts().size(), 1u);
        EXPECT_EQ(d.Text(kStoreID), PMString("S-17"));
        EXPECT_EQ(d.Text(kAddress), PMString("Seoul"));
        d.Type(kNote2, PMString("Terrace"));
        d.OK();
    });
    Register();
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{
                                "This store is registered already. You can change its details and register it again.",
                                kRegistered, kUploadQuestion}));
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_NE(Requests()[0].find("setStore.jsp"), std::string::npos);
    EXPECT_NE(Requests()[0].find("storeText5=Terrace"), std::string::npos);
}

// A refused registration saves nothing and sends no list; a store that the
// service took but that could not be saved here is reported, and no list is
// offered; a refused list is reported.
TEST_F(MenuStoreTest, RefusalsAreReportedAndStopTheRegistration) {
    struct Case {
        const char* server;
        bool saveFails;
        std::vector<std::string> alerts;
        size_t requests;
        bool saved;
    };
    const Case cases[] = {
        {"https://refused.menu.dovaro.example", false, {"The store could not be registered."}, 1, false},
        {"https://menu.dovaro.example",
         true,
         {"The store is registered, but it could not be saved on this computer. Register it again before uploading "
          "its menu list."},
         1,
         false},
        {"https://list-refused.menu.dovaro.example",
         false,
         {kRegistered, kUploadQuestion, "The menu list could not be uploaded."},
         2,
         true},
    };
    for (const Case& c : cases) {
        StartWithServer(c.server);
        MakeBoard();
        if (c.saveFails) HostRecorder::ScriptResult("SaveMenuPanStore", 1);
        Queue(kDovaroMakeMenuPanDialogRsrcID, [](DialogScript& d) {
            FillStore(d);
            d.OK();
        });
        Register();
        EXPECT_EQ(AlertTexts(), c.alerts) << c.server;
        EXPECT_EQ(Requests().size(), c.requests) << c.server;
        EXPECT_EQ(FileUtils::DoesFileExist(IDFile(StoreFile())), c.saved) << c.server;
        fHost.reset();
        FileUtils::DeleteFile(IDFile(StoreFile()));
    }
}

// Nothing goes out without a document, after a cancelled dialog or, for
// the upload, without a saved store; the upload of a saved store goes to
// the list page.
TEST_F(MenuStoreTest, UploadNeedsADocumentAndASavedStore) {
    StartWithServer();
    Register();
    Upload();
    MakeBoard();
    Upload();
    Queue(kDovaroMakeMenuPanDialogRsrcID, [](DialogScript& d) {
        FillStore(d);
        d.Cancel();
    });
    Register();
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_TRUE(Requests().empty());

    std::ofstream(StoreFile()) << R"({"storeID": "S-9", "storeNumber": "1"})";
    Upload();
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].find("service: POST https://menu.dovaro.example/uploadMenu.jsp storeID=S-9 storeNumber=1"),
              0u);
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{kListUploaded}));
}

}  // namespace
