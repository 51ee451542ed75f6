// The order palette panel through the host: its size rule, what showing and
// hiding it does, the document checks before a document leaves for the
// service, the buttons' hand-over to their owners, and that what a button
// fetched never outlives it.
#include <filesystem>

#include "DovaroMaker.h"
#include "DovaroMetaData.h"
#include "DovaroOrderPanel.h"
#include "DovaroOrderRegInfo.h"
#include "DovaroSwatchQXList.h"
#include "IDovaroOrderSettingsUtils.h"
#include "IDovaroUtils.h"
#include "OrderPanelSession.h"
#include "ProductItemQX.h"
#include "ProductTemplateItem.h"

namespace {

// The global order owns the maker through its unique pointer, so a second call destroys the maker
// set before it. The code is built from the id: "M01" gives "C-M01", which the cart test expects
// to find in the order. No server address is set here.
void SelectMaker(const char* id) {
    auto maker = std::make_unique<DovaroMaker>();
    maker->Id = PMString(id);
    maker->Code = PMString("C-") + PMString(id);
    TheGlobalOrder().SelectedMaker = std::move(maker);
}

// Start() is not part of the set-up here: each test calls it first, so that it can prepare
// settings and documents before the panel is shown.
class OrderPanelTest : public OrderPanelSession {
protected:
    // A failed ASSERT_TRUE returns from this helper only, not from the test that called it; the
    // test then runs on with the recorded calls uncleared.
    void ShowPanel() {
        ASSERT_TRUE(PanelHarness::Show(kDovaroOrderPanelWidgetID));
        // Showing the panel records calls of its own, such as "fetchMakerList 1". They are dropped
        // here because the tests compare the whole of fCalls with what a button press adds.
        fCalls.clear();
    }
    void Press(const WidgetID& button) {
        PanelScript panel(kDovaroOrderPanelWidgetID);
        panel.Press(button);
    }
    // A saved document whose order description names a product; false when
    // this build's base plug-in keeps no order descriptions yet.
    bool MakeProductDocument() {
        DocHarness::MakeDocument(DocHarness::DocumentSpec());
        // A document that can be saved counts as having unsaved changes and is stopped with an
        // alert, so false is what lets a press get past that check.
        DocHarness::SetCanSave(false);
        DovaroMetaData description;
        description.ProductCode = PMString("BC01");
        description.Category1 = PMString("cards");
        // The description is written to the front document, so the document has to be made first.
        // Callers skip their test on false instead of failing it.
        return Utils<IDovaroUtils>()->PutDocMetaData(OrderFrontDocument(), description) == kSuccess;
    }
};

// Each axis is limited on its own: the width to 250 to 1024 and the height to 300 to 800. In the
// last case 249 is raised to 250 while 801 is lowered to 800, and 500 by 500 passes unchanged.
TEST_F(OrderPanelTest, SizeStaysWithinTheOrderPanelBounds) {
    Start();
    struct Case {
        PMReal w, h, wantW, wantH;
    } cases[] = {{100, 100, 250, 300}, {2000, 2000, 1024, 800}, {500, 500, 500, 500}, {249, 801, 250, 800}};
    for (const Case& c : cases) {
        const PMPoint got = PanelHarness::Resize(kDovaroOrderPanelWidgetID, c.w, c.h);
        EXPECT_EQ(got.X(), c.wantW) << c.w;
        EXPECT_EQ(got.Y(), c.wantH) << c.h;
    }
}

TEST_F(OrderPanelTest, ShowingWithSavedMakerSettingsMakesTheMakerWithoutTheService) {
    Start();
    // The settings go by position: logo file, skip choice, maker code, server address, maker id.
    // The expectations below read each back from its maker member, so a change of order here gives
    // the maker wrong values.
    K2Vector<WideString> values;
    for (const char* v : {"/logos/M07.png", "Skip", "C07", "https://m07.example", "M07"})
        values.push_back(WideString(v));
    ASSERT_EQ(Utils<IDovaroOrderSettingsUtils>()->SetValues(values), kSuccess);
    // The document must be there before the panel is shown, because the info text and the tree are
    // only filled for an open document; the next test shows the panel without one.
    DocHarness::MakeDocument(DocHarness::DocumentSpec());

    ASSERT_TRUE(PanelHarness::Show(kDovaroOrderPanelWidgetID));
    // A borrowed pointer: the global order keeps ownership, and it dangles as soon as
    // SelectedMaker is replaced.
    const DovaroMaker* maker = TheGlobalOrder().SelectedMaker.get();
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(maker->Id.GetUTF8String(), "M07");
    EXPECT_EQ(maker->ServerAddress.GetUTF8String(), "https://m07.example");
    EXPECT_EQ(maker->Code.GetUTF8String(), "C07");
    EXPECT_EQ(maker->LogoFile.GetPath(), "/logos/M07.png");
    EXPECT_TRUE(maker->LogoAddress.empty());
    EXPECT_EQ(CountLines("service:"), 0);
    EXPECT_FALSE(WasCalled("fetchMakerList"));
    EXPECT_TRUE(WasCalled("setDocumentInfoText"));
    EXPECT_TRUE(WasCalled("buildDocumentMetaDataTree"));
    EXPECT_TRUE(std::filesystem::is_directory(fHome.Path() + "work"));
}

TEST_F(OrderPanelTest, ShowingWithoutSavedMakerRunsTheMakerListAndHidingCleansBothFolders) {
    Start();
    ASSERT_TRUE(PanelHarness::Show(kDovaroOrderPanelWidgetID));
    EXPECT_EQ(fCalls, std::vector<std::string>{"fetchMakerList 1"});  // no document: no info, no tree
    EXPECT_EQ(TheGlobalOrder().SelectedMaker, nullptr);

    // Without this the fetchMakerList call from showing would still stand in front of the two
    // calls expected from hiding.
    fCalls.clear();
    ASSERT_TRUE(PanelHarness::Hide(kDovaroOrderPanelWidgetID));
    // The comparison is by text and by order, so the separators on both sides of the join count,
    // and the thumbnails must go before the temporary files. The two folders are emptied through
    // different calls.
    EXPECT_EQ(fCalls, (std::vector<std::string>{"deleteFolderFiles " + fHome.Path() + "cache/\\Thumbnail",
                                                "deleteFolderTwoLevels " + fHome.Path() + "work/\\Temp"}));
}

// The checks run in order and the first that fails ends the request before
// anything is asked of the service.
TEST_F(OrderPanelTest, DocumentChecksStopCartAndUploadBeforeTheService) {
    Start();
    ShowPanel();
    // With a maker chosen, a missing maker cannot be what ends the request.
    SelectMaker("M01");
    DocHarness::MakeDocument(DocHarness::DocumentSpec());
    // "scripted" names the host check that is made to answer 1, or is null when the case needs
    // none. The overset case expects no alert key at all, so there the proof is that the service
    // is not reached.
    struct Case {
        const char* name;
        bool canSave;
        const char* scripted;
        std::vector<std::string> alerts;
    } cases[] = {
        {"unsaved changes", true, nullptr, {"0xeC400kDocumentSaveCheckKey"}},
        {"overset text", false, "HasOversetText", {}},
        {"missing fonts", false, "HasMissingFonts", {"0xeC400kDovaroOrderDocumentHasMissingFontKey"}},
    };
    for (const WidgetID& button : {kOrderPanelPutInCartButtonWidgetID, kOrderPanelUploadTemplateButtonWidgetID})
        for (const Case& c : cases) {
            // Reset drops the alerts and the scripted results of the case before. Otherwise the
            // missing fonts of the cart button's last case would still hold when the upload button
            // starts with its first.
            HostRecorder::Reset();
            DocHarness::SetCanSave(c.canSave);
            if (c.scripted) HostRecorder::ScriptResult(c.scripted, 1);
            Press(button);
            EXPECT_EQ(AlertKeys(), c.alerts) << c.name;
            EXPECT_EQ(CountLines("service:"), 0) << c.name;
            EXPECT_EQ(TheGlobalOrder().MakerList, nullptr);
            EXPECT_EQ(TheGlobalOrder().ProductRegistry, nullptr);
        }
}

TEST_F(OrderPanelTest, ButtonsWithoutADocumentDoNothingButOfferTheTemplateChooser) {
    Start();
    ShowPanel();
    SelectMaker("M01");
    // The answer is queued ahead because the template button opens its file chooser even without a
    // document.
    ScriptedUser::QueueOpenFile("");
    for (const WidgetID& button :
         {kOrderPanelOpenProductButtonWidgetID, kOrderPanelRegisterPDFButtonWidgetID,
          kOrderPanelPutInCartButtonWidgetID, kOrderPanelExportPDFButtonWidgetID, kOrderPanelOpenTemplateButtonWidgetID,
          kOrderPanelUploadTemplateButtonWidgetID, kOrderPanelLoadSwatchesButtonWidgetID})
        Press(button);
    EXPECT_TRUE(HostRecorder::Alerts().empty());
    EXPECT_TRUE(fCalls.empty());
    EXPECT_EQ(CountLines("service:"), 0);
    // Seven presses, one chooser. The check is an ASSERT because the lines below index into the
    // list.
    ASSERT_EQ(HostRecorder::Choosers().size(), 1u);
    ASSERT_EQ(HostRecorder::Choosers()[0].filters.size(), 1u);
    EXPECT_EQ(HostRecorder::Choosers()[0].filters[0].extension.GetUTF8String(), "indd");
    EXPECT_EQ(HostRecorder::Choosers()[0].filters[0].type, MakeOSType('I', 'N', 'D', 'D'));
}

TEST_F(OrderPanelTest, ProductButtonWarnsOfMissingProductInformationAndStillOpensTheProduct) {
    Start();
    ShowPanel();
    DocHarness::MakeDocument(DocHarness::DocumentSpec());
    Press(kOrderPanelOpenProductButtonWidgetID);
    // The order of the alerts matters: the product warning comes first and does not end the
    // request, and only the missing maker does.
    EXPECT_EQ(AlertKeys(),
              (std::vector<std::string>{"0xeC400kInputProductInfoMsgKey", "0xeC400kDovaroMakerSelectMsgKey"}));
    EXPECT_FALSE(WasCalled("openProduct"));

    // Clears the alerts so that the second press is judged alone; the document stays open, as the
    // repeated product warning shows.
    HostRecorder::Reset();
    SelectMaker("M01");
    Press(kOrderPanelOpenProductButtonWidgetID);
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0xeC400kInputProductInfoMsgKey"});
    EXPECT_EQ(fCalls, std::vector<std::string>{"openProduct 1"});
}

TEST_F(OrderPanelTest, SwatchListLivesOnlyWhileTheSwatchButtonRuns) {
    Start();
    ShowPanel();
    DocHarness::MakeDocument(DocHarness::DocumentSpec());
    size_t seen = 0;
    // The handler holds a local by reference, so it must not be called after this test body ends.
    // A failing ASSERT leaves only the lambda; "seen" then stays 0 and the check after the press
    // reports it.
    TheOrderPanelHandlers().applySwatches = [&seen]() {
        ASSERT_NE(TheGlobalOrder().SwatchList, nullptr);
        seen = TheGlobalOrder().SwatchList->Swatches.size();
    };
    Press(kOrderPanelLoadSwatchesButtonWidgetID);
    EXPECT_GT(seen, 0u);
    EXPECT_EQ(TheGlobalOrder().SwatchList, nullptr);

    // Set back to 0, or the count from the first press would hide a handler that did not run. With
    // the request failing, 0 means that no swatches were handed over.
    seen = 0;
    HostRecorder::ScriptResult("RequestGet", 1);
    Press(kOrderPanelLoadSwatchesButtonWidgetID);
    EXPECT_EQ(seen, 0u);
    EXPECT_EQ(TheGlobalOrder().SwatchList, nullptr);
}

// The upload hands the document and its description over with the maker's
// taxonomy, and afterwards nothing of the upload's product choice is left.
TEST_F(OrderPanelTest, UploadLeavesNoRegistryProductOrTemplateBehind) {
    Start();
    ShowPanel();
    SelectMaker("M01");
    DocHarness::MakeDocument(DocHarness::DocumentSpec());
    DocHarness::SetCanSave(false);
    GlobalOrder& g = TheGlobalOrder();
    // A product and a template are planted first so that clearing them can be seen. The template
    // pointer does not own its target, a local of this test, and would dangle if the upload left
    // it set.
    g.CurrentProduct = std::make_unique<ProductItemQX>();
    ProductTemplateItem chosen;
    g.CurrentProductTemplate = &chosen;
    bool hadRegistry = false;
    // The registry is looked at while the handler runs, since it is gone again once the press
    // returns.
    TheOrderPanelHandlers().uploadQXTemplateRequest = [&](UIDRef document, DovaroMetaData&) {
        hadRegistry = TheGlobalOrder().ProductRegistry != nullptr && document == OrderFrontDocument();
    };
    Press(kOrderPanelUploadTemplateButtonWidgetID);
    EXPECT_TRUE(hadRegistry);
    EXPECT_EQ(g.ProductRegistry, nullptr);
    EXPECT_EQ(g.CurrentProduct, nullptr);
    EXPECT_EQ(g.CurrentProductTemplate, nullptr);
}

TEST_F(OrderPanelTest, CartPutsTheOrderInOnlyWhenConfirmedAndAlwaysDropsTheMakerList) {
    Start();
    ShowPanel();
    SelectMaker("M01");
    if (!MakeProductDocument()) GTEST_SKIP() << "this base plug-in keeps no order descriptions";
    DovaroOrderRegInfo sent;
    // The handlers capture these variables by reference, so each of the four presses below takes
    // another path without new handlers being installed.
    int32 cartResult = kSuccess;
    bool confirm = false;
    OrderPanelHandlers& h = TheOrderPanelHandlers();
    h.runOrderDialog = [&](DovaroOrderRegInfo& order) {
        EXPECT_NE(TheGlobalOrder().MakerList, nullptr);
        sent = order;
        return confirm;
    };
    // Recording "collect" and "addToCart" apart shows how far a press came: neither, both, or both
    // followed by the tree.
    h.collectOrderMetaData = [this](DovaroOrderRegInfo&) {
        Called("collect");
        return kSuccess;
    };
    h.addToCart = [&](DovaroOrderRegInfo&) {
        Called("addToCart");
        return cartResult;
    };

    Press(kOrderPanelPutInCartButtonWidgetID);  // the dialog cancelled
    EXPECT_EQ(sent.MakerCode.GetUTF8String(), "C-M01");
    EXPECT_EQ(sent.ProductCode.GetUTF8String(), "BC01");
    EXPECT_EQ(sent.Category1.GetUTF8String(), "cards");
    confirm = true;
    // One queued answer serves one press. The two presses after it have none queued and go on to
    // the cart.
    ScriptedUser::QueueAlert(2);  // "No" to the processing question
    Press(kOrderPanelPutInCartButtonWidgetID);
    // Covers both presses so far: neither a cancelled dialog nor a "No" collects anything.
    EXPECT_TRUE(fCalls.empty());

    // A cart failure comes after the collecting, and the tree is not rebuilt for it.
    cartResult = kFailure;
    Press(kOrderPanelPutInCartButtonWidgetID);
    EXPECT_EQ(fCalls, (std::vector<std::string>{"collect", "addToCart"}));
    fCalls.clear();
    cartResult = kSuccess;
    Press(kOrderPanelPutInCartButtonWidgetID);
    EXPECT_EQ(fCalls, (std::vector<std::string>{"collect", "addToCart", "buildDocumentMetaDataTree"}));
    EXPECT_EQ(TheGlobalOrder().MakerList, nullptr);
}

TEST_F(OrderPanelTest, RegisterButtonChecksFontsAndProductBeforeAskingForTheShortAddress) {
    Start();
    ShowPanel();
    DocHarness::MakeDocument(DocHarness::DocumentSpec());
    // This document also lacks product information, yet only the font alert is expected, which
    // proves that the fonts are checked first.
    HostRecorder::ScriptResult("HasMissingFonts", 1);
    Press(kOrderPanelRegisterPDFButtonWidgetID);
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0xeC400kDovaroOrderDocumentHasMissingFontKey"});
    HostRecorder::Reset();
    Press(kOrderPanelRegisterPDFButtonWidgetID);  // no product information: no dialog, nothing registered
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0xeC400kInputProductInfoMsgKey"});
    EXPECT_TRUE(HostRecorder::Dialogs().empty());
    EXPECT_EQ(CountLines("service:"), 0);
}

// Registered through the panel: the PDF lands in the work folder under the
// document's name, and the tree is shown anew.
TEST_F(OrderPanelTest, RegisterButtonWritesThePDFInTheWorkFolderAndRebuildsTheTree) {
    Start();
    ShowPanel();
    DocHarness::DocumentSpec spec;
    spec.name = "Flyer.indd";
    DocHarness::MakeDocument(spec);
    DovaroMetaData description;
    description.ProductCode = PMString("BC01");
    if (Utils<IDovaroUtils>()->PutDocMetaData(OrderFrontDocument(), description) != kSuccess)
        GTEST_SKIP() << "this base plug-in keeps no order descriptions";
    // Queued before the press, because the dialog opens and closes within it.
    Queue(kDovaroShortURLDialogRsrcID, [](DialogScript& d) {
        d.Type(kShortURLText1WidgetID, PMString("Spring"));
        d.Type(kShortURLText2WidgetID, PMString("window"));
        d.OK();
    });
    Press(kOrderPanelRegisterPDFButtonWidgetID);
    EXPECT_TRUE(std::filesystem::exists(fHome.Path() + "work/Flyer.pdf"));
    EXPECT_EQ(CountLines("service: POST https://register.dovaro.example/registerPDF"), 1);
    EXPECT_EQ(fCalls, std::vector<std::string>{"buildDocumentMetaDataTree"});
}

// A plain TEST: the path is worked out from its two texts alone and needs no session or panel.
TEST(OrderPanelPaths, RegistrationPDFLiesInTheWorkFolderUnderTheDocumentsBaseName) {
    EXPECT_EQ(RegistrationPDFPath(PMString("C:\\Work\\"), PMString("Flyer.indd")).GetUTF8String(),
              "C:\\Work\\Flyer.pdf");
    // A name without an extension keeps all of its text and simply gains ".pdf".
    EXPECT_EQ(RegistrationPDFPath(PMString("/w/"), PMString("Untitled-1")).GetUTF8String(), "/w/Untitled-1.pdf");
    // A folder text without its closing separator still holds the PDF.
    EXPECT_EQ(RegistrationPDFPath(PMString("C:\\Work"), PMString("Flyer.indd")).GetUTF8String(), "C:\\Work\\Flyer.pdf");
}

}  // namespace
