// Opening a product against the fake print service and the base plug-in,
// with a scripted product creator standing in for the creator dialog: what
// the creator is given, what document is made or set up from its answer,
// and that nothing of the run outlives it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "DocHarness.h"
#include "DocModel.h"
#include "Documents.h"
#include "DovaroMaker.h"
#include "DovaroOrderID.h"
#include "DovaroSwatchQXList.h"
#include "FileUtils.h"
#include "GlobalOrder.h"
#include "HostRecorder.h"
#include "HostSession.h"
#include "IDovaroCIP4MetaData.h"
#include "IDovaroCreatorUtil.h"
#include "IDovaroUtils.h"
#include "ObjectModel.h"
#include "OpenProduct.h"
#include "PlugIn.h"
#include "PostPressText.h"
#include "ProductItemQX.h"
#include "ProductTemplateItem.h"
#include "TempFolder.h"
#include "ScriptedUser.h"
#include "DialogScript.h"
#include "TestHost.h"

namespace {

// The scripted creator: it records the description it is given and answers
// with the test's script (false = the user cancelled).
struct CreatorScript {
    std::function<bool(DovaroMetaData&)> answer;
    std::vector<DovaroMetaData> given;
};
CreatorScript& Script() {
    static CreatorScript script;
    return script;
}

class ScriptedCreator : public CPMUnknown<IDovaroCreatorUtil> {
public:
    explicit ScriptedCreator(IPMUnknown* boss) : CPMUnknown<IDovaroCreatorUtil>(boss) {}
    void SetInfo(const DovaroMetaData& d) override { fRecord = d; }
    DovaroMetaData GetInfo() override { return fRecord; }
    void RunDialog() override {
        Script().given.push_back(fRecord);
        DovaroMetaData edited = fRecord;
        fCancelled = !(Script().answer && Script().answer(edited));
        if (!fCancelled) fRecord = edited;
    }
    bool16 IsCancelled() override { return fCancelled; }
    void SetEnabled(bool16) override {}
    bool16 IsEnabled() override { return kTrue; }
    void SetDialogFlag(bool16) override {}
    bool16 GetDialogFlag() override { return kTrue; }
    IDialog* CreateDialog() override { return nil; }
    void SetCancelled(bool16 c) override { fCancelled = c; }

private:
    DovaroMetaData fRecord;
    bool16 fCancelled = kFalse;
};

constexpr ImplementationID kScriptedCreatorImpl{0xEC61F};

// Registers only the scripted creator; the test's copy of the order
// plug-in's resources puts it on the utilities object.
class CreatorTestPlugIn : public IPlugIn {
public:
    PluginID GetPluginID() const override { return PluginID(0xEC610); }
    const char* GetPluginName() const override { return "OrderCreatorTest"; }
    const char* GetResourceFolder() const override { return "ordercreatortest"; }
    void RegisterImplementations(IImplementationRegistry* registry) override {
        registry->RegisterImplementation(
            kScriptedCreatorImpl, IID_IDOVAROCREATORUTIL, &FactoryFunctions<ScriptedCreator>::Create,
            &FactoryFunctions<ScriptedCreator>::Destroy, &FactoryFunctions<ScriptedCreator>::Size);
    }
};

// A maker's product as the creator leaves it: two post-press choices and
// two NCR sheets.
std::unique_ptr<ProductItemQX> ChosenProduct() {
    auto product = std::make_unique<ProductItemQX>();
    for (const char* code : {"P2", "P1"}) {
        auto c = std::make_unique<PostPressInfo>();
        c->Code = code;
        c->Name = code == std::string("P1") ? "gold" : "Nothing";
        c->Option1 = "opt1";
        c->Option2 = "opt2";
        c->CornerMask = 5;
        c->Number1 = "n1";
        c->Number2 = "n2";
        product->PostPressChoices[PMString(code)] = std::move(c);
    }
    product->PostPressChoices[PMString("P3")] = nullptr;
    for (const char* sheet : {"Upper", "Lower"}) {
        auto s = std::make_unique<NCRPaperQX>();
        s->Use = "Y";
        s->Sheet = sheet;
        s->Paper = "Bond";
        s->PrintingSpotCode = "K";
        product->NCRSheets[PMString(sheet)] = std::move(s);
    }
    return product;
}

// The creator's answer for a 90 x 50 mm card of two pages.
void Card(DovaroMetaData& d) {
    d.ProductName = "Card";
    d.PaperWidth = "90";
    d.PaperHeight = "50";
    d.BleedTop = d.BleedBottom = d.BleedInside = d.BleedOutside = "2";
    d.DocumentPageNum = "2";
    TheGlobalOrder().CurrentProduct = ChosenProduct();
}

class OpenProductTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("DOVARO_HOME", fHome.Path().c_str(), 1);
        setenv("DOVARO_SETTINGS", (fHome.Path() + "settings.json").c_str(), 1);
        std::ofstream(fHome.Path() + "settings.json")
            << R"({"serviceFixtureFolder": ")" << DOVARO_SOURCE_DIR << R"(/tests/fixtures/service"})";
        // The plug-in's resources, with the creator on the utilities object
        // replaced by the one the test names.
        const std::string resources = fHome.Path() + "resources/";
        ::mkdir(resources.c_str(), 0755);
        ::mkdir((resources + "ordercreatortest").c_str(), 0755);
        ASSERT_EQ(::symlink(DOVARO_SOURCE_DIR "/resources/base", (resources + "base").c_str()), 0);
        ::mkdir((resources + "order").c_str(), 0755);
        K2Vector<PMString> names;
        FileUtils::GetFolderEntries(IDFile(DOVARO_SOURCE_DIR "/resources/order"), names);
        for (const PMString& name : names) {
            const std::string file = name.GetUTF8String();
            if (file == "." || file == "..") continue;
            std::ifstream in(DOVARO_SOURCE_DIR "/resources/order/" + file);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const size_t at = text.find("\"0xEC412\"");
            if (file == "classes.json" && at != std::string::npos)
                text.replace(at, 9, std::string("\"") + CreatorImpl() + "\"");
            const size_t view = text.find("\"id\": 5700,");
            if (file == "views.json" && !CreatorViewShipped() && view != std::string::npos)
                text.replace(view, 12, "\"id\": 5699,");
            std::ofstream(resources + "order/" + file) << text;
        }
        std::ofstream(resources + "ordercreatortest/classes.json") << R"({"classes": [], "addins": []})";
        HostOptions o;
        o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
        o.inProcessPlugins.push_back(OrderPlugIn());
        o.inProcessPlugins.push_back(&fCreatorPlugIn);
        o.resourceFolder = resources;
        fHost = std::make_unique<TestHost>(o);
        for (const std::string& error : fHost->Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
        Script() = CreatorScript();
        // The steps other parts fill are the test's to answer.
        fSavedSteps = OpenProductHandlers();
        OpenProductHandlers() = OpenProductSteps();
        TheGlobalOrder().SelectedMaker = std::make_unique<DovaroMaker>();
        TheGlobalOrder().SelectedMaker->SetId("M01");
    }
    void TearDown() override {
        TheGlobalOrder().SelectedMaker.reset();
        OpenProductHandlers() = fSavedSteps;
        fHost.reset();
        unsetenv("DOVARO_SETTINGS");
        unsetenv("DOVARO_HOME");
    }
    // The creator the utilities object gives: the scripted one.
    virtual const char* CreatorImpl() const { return "0xEC61F"; }
    // Without the creator's view, the real creator cannot be shown.
    virtual bool CreatorViewShipped() const { return true; }
    static IPlugIn* OrderPlugIn() {
        static PlugIn plugIn(kDovaroOrderPluginID, "DovaroOrder", "order");
        return &plugIn;
    }
    static void ExpectNothingLeft() {
        const GlobalOrder& order = TheGlobalOrder();
        EXPECT_FALSE(order.ProductRegistry);
        EXPECT_FALSE(order.SwatchList);
        EXPECT_FALSE(order.CurrentProduct);
        EXPECT_FALSE(order.CurrentProductTemplate);
    }
    static DovaroMetaData StoredDescription(IDocument* doc) {
        IDataBase* db = DocHarness::DataBase(doc);
        DovaroMetaData d;
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        EXPECT_EQ(utils->GetDocMetaData(UIDRef(db, db->GetRootUID()), d), 0);
        return d;
    }
    TempFolder fHome;
    OpenProductSteps fSavedSteps;
    CreatorTestPlugIn fCreatorPlugIn;
    std::unique_ptr<TestHost> fHost;
};

TEST_F(OpenProductTest, ConfirmedCreatorMakesTheProductDocument) {
    DocHarness::DocumentSpec spec;
    spec.name = "Untitled product-1";
    DocHarness::MakeDocument(spec);
    spec.name = "Untitled product-2";
    DocHarness::MakeDocument(spec);
    int refreshed = 0;
    OpenProductHandlers().BuildDocumentMetaDataTree = [&] { ++refreshed; };
    Script().answer = [](DovaroMetaData& d) {
        Card(d);
        d.NCRPaperDifferOption = "Y";
        return true;
    };
    OpenProduct(0, UIDRef::gNull);

    ASSERT_EQ(Script().given.size(), 1u);
    EXPECT_EQ(Script().given[0].ProductName, PMString("Untitled product-3"));
    EXPECT_EQ(Script().given[0].IsModifyMode, kFalse);
    ASSERT_EQ(DocHarness::DocumentCount(), 3);
    IDocument* doc = DocHarness::FrontDocument();
    hostdoc::Document* model = DocHarness::Model(doc);
    EXPECT_NEAR(model->pageWidth, 90 * 72 / 25.4, 1e-6);
    EXPECT_EQ(model->PagesInOrder().size(), 2u);
    EXPECT_NEAR(model->bleed.Top(), 2 * 72 / 25.4, 1e-6);
    EXPECT_EQ(refreshed, 1);

    const DovaroMetaData stored = StoredDescription(doc);
    EXPECT_EQ(stored.ProductName, PMString("Card"));
    // Post-press choices in key order, the null one left out; "gold" names
    // the fixture's spot swatch "Gold".
    ASSERT_EQ(stored.PostPressList.size(), 2u);
    const PostPressMetaData& p1 = stored.PostPressList[0];
    EXPECT_EQ(p1.PostPressKey, PMString("P1"));
    EXPECT_EQ(p1.PostPressColumn1, PMString("gold"));
    EXPECT_EQ(p1.PostPressColumn2, PMString("opt1"));
    EXPECT_EQ(p1.PostPressColumn3, PMString("opt2"));
    EXPECT_EQ(p1.PostPressNumber, 5);
    EXPECT_EQ(p1.PostPressText5, PMString("n1"));
    EXPECT_EQ(p1.PostPressText6, PMString("n2"));
    EXPECT_EQ(p1.PostPressColorText.GetUTF8String(), "Spot colour, CMYK [ 10, 26, 100, 0 ]");
    EXPECT_TRUE(stored.PostPressList[1].PostPressColorText.IsEmpty());
    ASSERT_EQ(stored.NCRPaperList.size(), 2u);
    EXPECT_EQ(stored.NCRPaperList[0].Sheet, PMString("Lower"));
    EXPECT_EQ(stored.NCRPaperList[0].Use, PMString("Y"));
    EXPECT_EQ(stored.NCRPaperList[1].PrintingSpotCode, PMString("K"));
    InterfacePtr<IDovaroCIP4MetaData> cip4(doc, IID_IDOVAROCIP4METADATA);
    ASSERT_TRUE(cip4);
    EXPECT_EQ(cip4->GetMetaData()[WideString("kDoc_Paper NCR Used")].GetUTF8String(), "Y");
    ExpectNothingLeft();
}

TEST_F(OpenProductTest, OnlyAnExactYRebuildsTheSheets) {
    for (const char* gate : {"y", "1=N"}) {
        Script().answer = [gate](DovaroMetaData& d) {
            Card(d);
            d.NCRPaperDifferOption = gate;
            NCRPaperMetaData own;
            own.Sheet = "Creator's";
            d.NCRPaperList.push_back(own);
            return true;
        };
        OpenProduct(0, UIDRef::gNull);
        const DovaroMetaData stored = StoredDescription(DocHarness::FrontDocument());
        ASSERT_EQ(stored.NCRPaperList.size(), 1u) << gate;
        EXPECT_EQ(stored.NCRPaperList[0].Sheet, PMString("Creator's"));
    }
}

TEST_F(OpenProductTest, CancelledCreatorChangesNothing) {
    Script().answer = [](DovaroMetaData& d) {
        Card(d);
        return false;
    };
    OpenProduct(0, UIDRef::gNull);
    EXPECT_EQ(Script().given.size(), 1u);
    EXPECT_EQ(DocHarness::DocumentCount(), 0);
    ExpectNothingLeft();

    // Without a maker the flow ends before the creator.
    TheGlobalOrder().SelectedMaker.reset();
    OpenProduct(0, UIDRef::gNull);
    EXPECT_EQ(Script().given.size(), 1u);
}

TEST_F(OpenProductTest, ADocumentWithADescriptionOpensTheCreatorToModifyIt) {
    Script().answer = [](DovaroMetaData& d) {
        Card(d);
        return true;
    };
    OpenProduct(0, UIDRef::gNull);
    IDocument* doc = DocHarness::FrontDocument();
    IDataBase* db = DocHarness::DataBase(doc);
    const UIDRef ref(db, db->GetRootUID());

    // Bleeds equal to the document's own: the description keeps its texts.
    std::vector<PMRect> written;
    OpenProductHandlers().SetMetaDataBleeds = [&](PMRect b, DovaroMetaData*) { written.push_back(b); };
    Script().answer = [](DovaroMetaData& d) {
        d.ProductDescription = "changed";
        return true;
    };
    OpenProduct(1, ref);
    ASSERT_EQ(Script().given.size(), 2u);
    EXPECT_EQ(Script().given[1].IsModifyMode, kTrue);
    EXPECT_EQ(Script().given[1].ProductName, PMString("Card"));
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(DocHarness::DocumentCount(), 1);
    EXPECT_EQ(StoredDescription(doc).ProductDescription, PMString("changed"));

    // Bleeds that differ from the document's: the document's are written.
    DocHarness::Model(doc)->bleed = PMRect(1, 2, 3, 4);
    OpenProduct(1, ref);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written[0] == PMRect(1, 2, 3, 4));
    ExpectNothingLeft();
}

TEST_F(OpenProductTest, ADocumentWithoutOneGivesItsNameAndPageSetup) {
    DocHarness::DocumentSpec spec;
    spec.name = "C:\\work\\flyer.indd";
    IDocument* doc = DocHarness::MakeDocument(spec);
    DocHarness::Model(doc)->setupNumber = 9;
    IDataBase* db = DocHarness::DataBase(doc);
    int sizes = 0;
    OpenProductHandlers().SetMetaDataPageSize = [&](PMPageSize, DovaroMetaData*) { ++sizes; };
    Script().answer = [](DovaroMetaData&) { return false; };
    OpenProduct(1, UIDRef(db, db->GetRootUID()));
    ASSERT_EQ(Script().given.size(), 1u);
    EXPECT_EQ(Script().given[0].ProductName, PMString("flyer"));
    EXPECT_EQ(Script().given[0].ReservedNumber1, 9);
    EXPECT_FALSE(Script().given[0].DocumentModifiedDate.IsEmpty());
    EXPECT_EQ(sizes, 1);

    // A null reference goes to the creator with the default description.
    OpenProduct(1, UIDRef::gNull);
    ASSERT_EQ(Script().given.size(), 2u);
    EXPECT_TRUE(Script().given[1].ProductName.IsEmpty());
}

TEST_F(OpenProductTest, AChosenTemplateIsDownloadedAndSetUp) {
    ProductTemplateItem chosen;
    std::vector<ProductTemplateItem*> downloads;
    int downloadResult = 1;
    OpenProductHandlers().DownloadAndOpenTemplate = [&](ProductTemplateItem* t) {
        downloads.push_back(t);
        if (downloadResult == 0) DocHarness::MakeDocument();
        return downloadResult;
    };
    Script().answer = [&](DovaroMetaData& d) {
        Card(d);
        TheGlobalOrder().CurrentProductTemplate = &chosen;
        return true;
    };
    OpenProduct(0, UIDRef::gNull);  // the download fails: nothing is made
    EXPECT_EQ(DocHarness::DocumentCount(), 0);
    downloadResult = 0;
    OpenProduct(0, UIDRef::gNull);
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_EQ(downloads[1], &chosen);
    ASSERT_EQ(DocHarness::DocumentCount(), 1);
    EXPECT_EQ(StoredDescription(DocHarness::FrontDocument()).ProductName, PMString("Card"));
    ExpectNothingLeft();
}

// The plug-in's own run utility, while the creator dialog cannot be made.
class CreatorUtilTest : public OpenProductTest {
protected:
    const char* CreatorImpl() const override { return "0xEC412"; }
};
class CreatorWithoutViewTest : public CreatorUtilTest {
protected:
    bool CreatorViewShipped() const override { return false; }
};

// The real creator, answered by the scripted user: the first product of the
// taxonomy is chosen when it opens, the user gives its size and confirms.
TEST_F(CreatorUtilTest, TheCreatorDialogDescribesTheNewDocument) {
    ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroCreatorDialogRsrcID, [](DialogScript& d) {
        EXPECT_EQ(d.Text(kCreatorProductCodeWidgetID), PMString("BC01"));
        d.Type(kCreatorDocumentTitleWidgetID, PMString("Cards"));
        d.Type(kCreatorWidthWidgetID, PMString("90"));
        d.Type(kCreatorHeightWidgetID, PMString("50"));
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    });
    OpenProduct(0, UIDRef::gNull);
    ASSERT_EQ(DocHarness::DocumentCount(), 1);
    IDocument* doc = DocHarness::FrontDocument();
    EXPECT_NEAR(DocHarness::Model(doc)->pageWidth, 90 * 72 / 25.4, 1e-6);
    const DovaroMetaData stored = StoredDescription(doc);
    EXPECT_EQ(stored.ProductName, PMString("Cards"));
    EXPECT_EQ(stored.ProductCode, PMString("BC01"));
    EXPECT_EQ(stored.Category1, PMString("명함"));
    EXPECT_EQ(stored.ProductDescription, PMString("N/A"));
    ExpectNothingLeft();
}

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
