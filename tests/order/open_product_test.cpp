// Opening a product against the fake print service and the base plug-in,
// with the product creator answered by the scripted user as a person would
// answer it: what the creator is given, what document is made or set up
// from its answer, and that nothing of the run outlives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "DialogScript.h"
#include "DocHarness.h"
#include "DocModel.h"
#include "Documents.h"
#include "DovaroMaker.h"
#include "DovaroOrderID.h"
#include "DovaroSwatchQXList.h"
#include "GlobalOrder.h"
#include "IDovaroCIP4MetaData.h"
#include "IDovaroCreatorData.h"
#include "IDovaroCreatorUtil.h"
#include "IDovaroUtils.h"
#include "OpenProduct.h"
#include "OrderSession.h"
#include "PostPressText.h"
#include "ProductItemQX.h"
#include "ProductTemplateItem.h"
#include "ScriptedUser.h"

namespace {

const WidgetID kFirstCell{kGridCellFirstWidgetID};

class OpenProductTest : public OrderSession {
protected:
    void SetUp() override {
        OrderSession::SetUp();
        StartWith(
            OrderPlugIn(),
            R"("serviceFixtureFolder": ")" + FixtureFolder() + R"(", "cacheFolder": ")" + fHome.Path() + R"(cache/")",
            Resources());
        // The steps other parts fill are the test's to answer.
        fSavedSteps = OpenProductHandlers();
        OpenProductHandlers() = OpenProductSteps();
        TheGlobalOrder().SelectedMaker = std::make_unique<DovaroMaker>();
        TheGlobalOrder().SelectedMaker->SetId("M01");
    }
    void TearDown() override {
        EXPECT_EQ(ScriptedUser::Unused(), std::vector<std::string>());
        ScriptedUser::Clear();
        TheGlobalOrder().ClearTemplateItems();
        OpenProductHandlers() = fSavedSteps;
        OrderSession::TearDown();
    }
    virtual std::string Resources() { return DOVARO_SOURCE_DIR "/resources"; }
    static void ExpectNothingLeft() {
        const GlobalOrder& order = TheGlobalOrder();
        EXPECT_FALSE(order.ProductRegistry);
        EXPECT_FALSE(order.SwatchList);
        EXPECT_FALSE(order.CurrentProduct);
        EXPECT_FALSE(order.CurrentProductTemplate);
    }
    static UIDRef Root(IDocument* doc) {
        IDataBase* db = DocHarness::DataBase(doc);
        return UIDRef(db, db->GetRootUID());
    }
    static DovaroMetaData StoredDescription(IDocument* doc) {
        DovaroMetaData d;
        EXPECT_EQ(Utils<IDovaroUtils>()->GetDocMetaData(Root(doc), d), 0);
        return d;
    }
    // The description the open creator holds.
    static DovaroMetaData Held(DialogScript& d) {
        InterfacePtr<IDovaroCreatorData> data = d.Query<IDovaroCreatorData>();
        EXPECT_TRUE(data);
        return data ? data->GetData() : DovaroMetaData();
    }
    // The user's next creator run; the creator opens on the first product,
    // the business card.
    static void Creator(ScriptedUser::DialogAction script) { Queue(kDovaroCreatorDialogRsrcID, std::move(script)); }
    // The card as a user describes it: its title and its first size, 90 x 50
    // mm with 2 mm bleeds.
    static void Card(DialogScript& d, const char* title = "Card") {
        d.Type(kCreatorDocumentTitleWidgetID, PMString(title));
        d.Click(kFirstCell);
        ASSERT_EQ(d.Text(kCreatorWidthWidgetID).GetUTF8String(), "90mm");
    }
    // Ticks the card's two post-press boxes, foil (silver on the back) and
    // round corners (6 mm), each answered in its post-press dialog.
    static void TwoFinishes(DialogScript& d) {
        Queue(kPostPressDialogRsrcID, [](DialogScript& p) {
            EXPECT_EQ(p.Text(kPostPressNameWidgetID), PMString("Foil"));
            p.Pick(kPostPressOption1WidgetID, 1);
            p.Pick(kPostPressOption2WidgetID, 1);
            p.OK();
        });
        d.Check(kCreatorFirstPostPressBoxWidgetID, true);
        Queue(kPostPressDialogRsrcID, [](DialogScript& p) {
            p.Pick(kPostPressOption1WidgetID, 1);
            p.OK();
        });
        d.Check(WidgetID(kCreatorFirstPostPressBoxWidgetID.Get() + 1), true);
    }
    OpenProductSteps fSavedSteps;
};

TEST_F(OpenProductTest, ConfirmedCreatorMakesTheProductDocument) {
    DocHarness::DocumentSpec spec;
    spec.name = "Untitled product-1";
    DocHarness::MakeDocument(spec);
    spec.name = "Untitled product-2";
    DocHarness::MakeDocument(spec);
    int refreshed = 0;
    OpenProductHandlers().BuildDocumentMetaDataTree = [&] { ++refreshed; };
    Creator([](DialogScript& d) {
        const DovaroMetaData given = Held(d);
        EXPECT_EQ(given.ProductName, PMString("Untitled product-3"));
        EXPECT_EQ(given.IsModifyMode, kFalse);
        EXPECT_EQ(d.Text(kCreatorProductCodeWidgetID), PMString("BC01"));
        Card(d);
        TwoFinishes(d);
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    });
    OpenProduct(0, UIDRef::gNull);

    ASSERT_EQ(DocHarness::DocumentCount(), 3);
    IDocument* doc = DocHarness::FrontDocument();
    hostdoc::Document* model = DocHarness::Model(doc);
    EXPECT_NEAR(model->pageWidth, 90 * 72 / 25.4, 1e-6);
    EXPECT_EQ(model->PagesInOrder().size(), 1u);
    EXPECT_NEAR(model->bleed.Top(), 2 * 72 / 25.4, 1e-6);
    EXPECT_EQ(refreshed, 1);

    const DovaroMetaData stored = StoredDescription(doc);
    EXPECT_EQ(stored.ProductName, PMString("Card"));
    EXPECT_EQ(stored.ProductCode, PMString("BC01"));
    EXPECT_EQ(stored.Category1, PMString("명함"));
    EXPECT_EQ(stored.ProductDescription, PMString("N/A"));
    // The post-press choices in code order; the colour text from the swatch
    // the option (or the group) names.
    ASSERT_EQ(stored.PostPressList.size(), 2u);
    const PostPressMetaData& foil = stored.PostPressList[0];
    EXPECT_EQ(foil.PostPressKey, PMString("F"));
    EXPECT_EQ(foil.PostPressColumn1, PMString("Foil"));
    EXPECT_EQ(foil.PostPressColumn2, PMString("Silver"));
    EXPECT_EQ(foil.PostPressColumn3, PMString("Back"));
    EXPECT_EQ(foil.PostPressColorText.GetUTF8String(), "Spot colour, CMYK [ 0, 0, 0, 30 ]");
    const PostPressMetaData& corners = stored.PostPressList[1];
    EXPECT_EQ(corners.PostPressKey, PMString("R"));
    EXPECT_EQ(corners.PostPressColumn2, PMString("6 mm"));
    EXPECT_EQ(corners.PostPressColorText.GetUTF8String(), ", CMYK");
    EXPECT_TRUE(stored.NCRPaperList.empty());
    ExpectNothingLeft();
}

// The NCR form: its sheets, chosen in the NCR dialog, become the
// description's sheet list and its pages.
TEST_F(OpenProductTest, AnNCRFormKeepsTheSheetsOfTheNCRDialog) {
    Creator([](DialogScript& d) {
        d.Pick(kCreatorCategory1WidgetID, 2);  // Forms: the NCR form
        EXPECT_EQ(d.Text(kCreatorProductCodeWidgetID), PMString("G20102"));
        d.Type(kCreatorDocumentTitleWidgetID, PMString("Delivery note"));
        Queue(kDovaroNCRDialogRsrcID, [](DialogScript& n) { n.OK(); });
        d.Press(kCreatorNCRButtonWidgetID);
        d.OK();
    });
    OpenProduct(0, UIDRef::gNull);
    ASSERT_EQ(DocHarness::DocumentCount(), 1);
    IDocument* doc = DocHarness::FrontDocument();
    const DovaroMetaData stored = StoredDescription(doc);
    EXPECT_EQ(stored.NCRPaperDifferOption, PMString("Y"));
    // Every sheet in key order, the unused middle ones marked so.
    std::vector<std::string> sheets;
    for (const NCRPaperMetaData& s : stored.NCRPaperList)
        sheets.push_back(s.Use.GetUTF8String() + " " + s.Sheet.GetUTF8String() + " " + s.Paper.GetUTF8String());
    EXPECT_EQ(sheets, (std::vector<std::string>{"Y Lower NCR 하지", "N Middle1 No paper", "N Middle2 No paper",
                                                "N Middle3 No paper", "Y Upper NCR 상지"}));
    EXPECT_EQ(stored.DocumentPageNum, PMString("2"));
    EXPECT_EQ(DocHarness::Model(doc)->PagesInOrder().size(), 2u);
    InterfacePtr<IDovaroCIP4MetaData> cip4(doc, IID_IDOVAROCIP4METADATA);
    ASSERT_TRUE(cip4);
    EXPECT_EQ(cip4->GetMetaData()[WideString("kDoc_Paper NCR Used")].GetUTF8String(), "Y");
    ExpectNothingLeft();
}

// A description whose gate is not exactly "Y" keeps the sheet list it
// brings; the user modifies a document holding such a description.
TEST_F(OpenProductTest, OnlyAnExactYRebuildsTheSheets) {
    for (const char* gate : {"y", "1=N"}) {
        DocHarness::DocumentSpec spec;
        spec.name = "form";
        IDocument* doc = DocHarness::MakeDocument(spec);
        DovaroMetaData own;
        own.ProductName = "Form";
        own.Category1 = "명함";
        own.Category2 = "Business cards";
        own.Category3 = "Standard business card";
        own.ProductCode = "BC01";
        own.PaperWidth = "90";
        own.PaperHeight = "50";
        own.NCRPaperDifferOption = gate;
        NCRPaperMetaData sheet;
        sheet.Sheet = "Creator's";
        own.NCRPaperList.push_back(sheet);
        ASSERT_EQ(Utils<IDovaroUtils>()->PutDocMetaData(Root(doc), own), 0);
        Creator([](DialogScript& d) { d.OK(); });  // the stored card as it is
        OpenProduct(1, Root(doc));
        const DovaroMetaData stored = StoredDescription(doc);
        EXPECT_EQ(stored.ProductName, PMString("Form")) << gate;
        ASSERT_EQ(stored.NCRPaperList.size(), 1u) << gate;
        EXPECT_EQ(stored.NCRPaperList[0].Sheet, PMString("Creator's"));
    }
}

TEST_F(OpenProductTest, CancelledCreatorChangesNothing) {
    Creator([](DialogScript& d) {
        Card(d);
        TwoFinishes(d);
        d.Cancel();
    });
    OpenProduct(0, UIDRef::gNull);
    EXPECT_EQ(DocHarness::DocumentCount(), 0);
    ExpectNothingLeft();

    // Without a maker the flow ends before the creator.
    TheGlobalOrder().SelectedMaker.reset();
    bool opened = false;
    Creator([&](DialogScript& d) {
        opened = true;
        d.Cancel();
    });
    OpenProduct(0, UIDRef::gNull);
    EXPECT_FALSE(opened);
    ScriptedUser::Clear();
}

TEST_F(OpenProductTest, ADocumentWithADescriptionOpensTheCreatorToModifyIt) {
    Creator([](DialogScript& d) {
        Card(d);
        d.OK();
    });
    OpenProduct(0, UIDRef::gNull);
    IDocument* doc = DocHarness::FrontDocument();
    const UIDRef ref = Root(doc);
    // A stored finish with the numbers and corners only some groups' dialogs
    // set: the modified description keeps them.
    DovaroMetaData own = StoredDescription(doc);
    PostPressMetaData foil;
    foil.PostPressKey = "F";
    foil.PostPressColumn1 = "Foil";
    foil.PostPressColumn2 = "Gold";
    foil.PostPressColumn3 = "Front";
    foil.PostPressNumber = 5;
    foil.PostPressText5 = "n1";
    foil.PostPressText6 = "n2";
    own.PostPressList.push_back(foil);
    ASSERT_EQ(Utils<IDovaroUtils>()->PutDocMetaData(ref, own), 0);

    // Bleeds equal to the document's own: the description keeps its texts.
    std::vector<PMRect> written;
    OpenProductHandlers().SetMetaDataBleeds = [&](PMRect b, DovaroMetaData*) { written.push_back(b); };
    Creator([](DialogScript& d) {
        const DovaroMetaData given = Held(d);
        EXPECT_EQ(given.IsModifyMode, kTrue);
        EXPECT_EQ(given.ProductName, PMString("Card"));
        EXPECT_EQ(d.Text(kCreatorDocumentTitleWidgetID), PMString("Card"));
        EXPECT_TRUE(d.IsChecked(kCreatorFirstPostPressBoxWidgetID));
        d.Type(kCreatorDescriptionWidgetID, PMString("changed"));
        d.OK();
    });
    OpenProduct(1, ref);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(DocHarness::DocumentCount(), 1);
    const DovaroMetaData stored = StoredDescription(doc);
    EXPECT_EQ(stored.ProductDescription, PMString("changed"));
    ASSERT_EQ(stored.PostPressList.size(), 1u);
    const PostPressMetaData& kept = stored.PostPressList[0];
    EXPECT_EQ(kept.PostPressColumn2, PMString("Gold"));
    EXPECT_EQ(kept.PostPressColumn3, PMString("Front"));
    EXPECT_EQ(kept.PostPressNumber, 5);
    EXPECT_EQ(kept.PostPressText5, PMString("n1"));
    EXPECT_EQ(kept.PostPressText6, PMString("n2"));
    EXPECT_EQ(kept.PostPressColorText.GetUTF8String(), "Spot colour, CMYK [ 10, 26, 100, 0 ]");

    // Bleeds that differ from the document's: the document's are written.
    DocHarness::Model(doc)->bleed = PMRect(1, 2, 3, 4);
    Creator([](DialogScript& d) { d.Cancel(); });
    OpenProduct(1, ref);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written[0] == PMRect(1, 2, 3, 4));
    ExpectNothingLeft();
}

// Opening a product to modify it and confirming without a change keeps what
// names and codes the product, whether the registry holds its names or not
// any more; an empty description still becomes "N/A".
TEST_F(OpenProductTest, ConfirmingAnUnchangedProductKeepsItsNamesAndCode) {
    Creator([](DialogScript& d) {
        Card(d);
        d.OK();
    });
    OpenProduct(0, UIDRef::gNull);
    IDocument* doc = DocHarness::FrontDocument();
    const UIDRef ref = Root(doc);
    const DovaroMetaData made = StoredDescription(doc);
    ASSERT_EQ(made.Category2, PMString("Business cards"));
    ASSERT_EQ(made.Category3, PMString("Standard business card"));
    DovaroMetaData retired = made;
    retired.Category2 = "Retired cards";
    retired.Category3 = "Old card";
    retired.ProductDescription = "";
    for (const DovaroMetaData& before : {made, retired}) {
        ASSERT_EQ(Utils<IDovaroUtils>()->PutDocMetaData(ref, before), 0);
        Creator([](DialogScript& d) { d.OK(); });
        OpenProduct(1, ref);
        const DovaroMetaData after = StoredDescription(doc);
        EXPECT_EQ(after.Category1, before.Category1);
        EXPECT_EQ(after.Category2, before.Category2);
        EXPECT_EQ(after.Category3, before.Category3);
        EXPECT_EQ(after.ProductCode, before.ProductCode);
        EXPECT_EQ(after.ProductName, before.ProductName);
        EXPECT_EQ(after.ProductDescription, PMString("N/A"));
    }
    EXPECT_EQ(DocHarness::DocumentCount(), 1);
}

TEST_F(OpenProductTest, ADocumentWithoutOneGivesItsNameAndPageSetup) {
    DocHarness::DocumentSpec spec;
    spec.name = "C:\\work\\flyer.indd";
    IDocument* doc = DocHarness::MakeDocument(spec);
    DocHarness::Model(doc)->setupNumber = 9;
    int sizes = 0;
    OpenProductHandlers().SetMetaDataPageSize = [&](PMPageSize, DovaroMetaData*) { ++sizes; };
    Creator([](DialogScript& d) {
        const DovaroMetaData given = Held(d);
        EXPECT_EQ(given.ProductName, PMString("flyer"));
        EXPECT_EQ(given.ReservedNumber1, 9);
        EXPECT_FALSE(given.DocumentModifiedDate.IsEmpty());
        EXPECT_EQ(d.Text(kCreatorDocumentTitleWidgetID), PMString("flyer"));
        d.Cancel();
    });
    OpenProduct(1, Root(doc));
    EXPECT_EQ(sizes, 1);

    // A null reference goes to the creator with the default description.
    Creator([](DialogScript& d) {
        EXPECT_TRUE(Held(d).ProductName.IsEmpty());
        d.Cancel();
    });
    OpenProduct(1, UIDRef::gNull);
}

// The user chooses a template in the template tab: it is downloaded and the
// document it opens as is set up.
TEST_F(OpenProductTest, AChosenTemplateIsDownloadedAndSetUp) {
    std::vector<PMString> downloads;
    int downloadResult = 1;
    OpenProductHandlers().DownloadAndOpenTemplate = [&](ProductTemplateItem* t) {
        downloads.push_back(t->Name);
        if (downloadResult == 0) DocHarness::MakeDocument();
        return downloadResult;
    };
    const auto chooseTemplate = [](DialogScript& d) {
        d.Type(kCreatorDocumentTitleWidgetID, PMString("Card"));
        d.Click(kCreatorSecondTabTitleWidgetID);
        d.Click(kFirstCell);
        ASSERT_TRUE(TheGlobalOrder().CurrentProductTemplate);
        EXPECT_EQ(d.Text(kCreatorBleedTopWidgetID).GetUTF8String(), "1mm");
        d.OK();
    };
    Creator(chooseTemplate);
    OpenProduct(0, UIDRef::gNull);  // the download fails: nothing is made
    EXPECT_EQ(DocHarness::DocumentCount(), 0);
    downloadResult = 0;
    Creator(chooseTemplate);
    OpenProduct(0, UIDRef::gNull);
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_EQ(downloads[1], PMString("Card"));
    ASSERT_EQ(DocHarness::DocumentCount(), 1);
    const DovaroMetaData stored = StoredDescription(DocHarness::FrontDocument());
    EXPECT_EQ(stored.ProductName, PMString("Card"));
    EXPECT_EQ(stored.BleedTop, PMString("1"));
    ExpectNothingLeft();
}

// The plug-in's own run utility, while the creator dialog cannot be made
// (its view is missing from the resources).
class CreatorWithoutViewTest : public OpenProductTest {
protected:
    std::string Resources() override {
        namespace fs = std::filesystem;
        const fs::path source(DOVARO_SOURCE_DIR "/resources");
        const fs::path copy(fHome.Path() + "resources");
        fs::create_directories(copy);
        fs::create_directory_symlink(source / "base", copy / "base");
        fs::create_directory(copy / "order");
        for (const fs::directory_entry& e : fs::directory_iterator(source / "order")) {
            const fs::path to = copy / "order" / e.path().filename();
            if (e.path().filename() != "views.json") {
                fs::create_symlink(e.path(), to);
                continue;
            }
            std::ifstream in(e.path());
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const size_t view = text.find("\"id\": 5700,");
            if (view != std::string::npos) text.replace(view, 12, "\"id\": 5699,");
            std::ofstream(to) << text;
        }
        return copy.string();
    }
};

TEST_F(CreatorWithoutViewTest, ACreatorThatCannotBeShownCountsAsCancelled) {
    InterfacePtr<IDovaroCreatorUtil> creator(UtilsBoss::QueryUtils<IDovaroCreatorUtil>());
    ASSERT_TRUE(creator);
    DovaroMetaData start;
    start.ProductName = "start";
    creator->SetInfo(start);
    creator->RunDialog();
    EXPECT_TRUE(creator->IsCancelled());
    creator->SetEnabled(kFalse);  // a disabled utility runs nothing and is not cancelled
    creator->RunDialog();
    EXPECT_FALSE(creator->IsCancelled());
    EXPECT_EQ(creator->GetInfo().ProductName, PMString("start"));
    creator->SetEnabled(kTrue);

    OpenProduct(0, UIDRef::gNull);
    EXPECT_EQ(DocHarness::DocumentCount(), 0);
    ExpectNothingLeft();
}

// The colour text of a post-press entry from the swatch it names.
TEST(PostPressTextTest, DescribesTheMatchingSwatch) {
    DovaroSwatchQXList swatches;
    const auto add = [&](const char* name, const char* kind, std::vector<PMReal> values) {
        auto s = std::make_unique<DovaroSwatchQXItem>();
        s->Name = name;
        s->Kind = kind;
        s->ColorSpace = "CMYK";
        for (PMReal v : values)
            s->Values.push_back(v);
        swatches.Swatches[PMString(name)] = std::move(s);
    };
    add("Gold", "Spot", {0.1, 0.255, 1.0});
    add("Plain", "Process", {});
    add("Other", "Mixed", {0.005, 0.0049});
    swatches.Swatches[PMString("Null")] = nullptr;
    const struct {
        const char *column1, *column2, *expected;
    } cases[] = {
        {"GOLD", "", "0xeC400kPostPressColorSpotTextKey, CMYK [ 10, 26, 100 ]"},
        {"none", "plain", "0xeC400kPostPressColorProcessTextKey, CMYK"},
        {"other", "", ", CMYK [ 1, 0 ]"},
        {"none", "nothing", "kept"},
    };
    DovaroMetaData d;
    for (const auto& c : cases) {
        PostPressMetaData p;
        p.PostPressColumn1 = c.column1;
        p.PostPressColumn2 = c.column2;
        p.PostPressColorText = "kept";
        d.PostPressList.push_back(p);
    }
    BuildPostPressText(d, &swatches);
    for (size_t i = 0; i < d.PostPressList.size(); ++i)
        EXPECT_EQ(d.PostPressList[i].PostPressColorText.GetUTF8String(), cases[i].expected) << i;
    BuildPostPressText(d, nullptr);  // no swatch list: nothing changes
    EXPECT_EQ(d.PostPressList[0].PostPressColorText.GetUTF8String(), cases[0].expected);
}

}  // namespace
