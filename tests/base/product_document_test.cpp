// Product documents of the base stand-in as the order plug-in reaches them:
// the document made from an order description, the description kept with it
// member for member, and the metadata lists derived from it, through a save
// and a load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "DocHarness.h"
#include "DocIO.h"
#include "DocModel.h"
#include "Documents.h"
#include "DovaroMetaData.h"
#include "HostTrace.h"
#include "IDovaroCIP4MetaData.h"
#include "IDovaroOrderMetaData.h"
#include "IDovaroPostPressMetaData.h"
#include "IDovaroShortURLMetaData.h"
#include "IDovaroSpotColorMetaData.h"
#include "IDovaroUtils.h"
#include "ObjectModel.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

// A description is filled with telling values, turned into a document through IDovaroUtils, read
// back and compared. The table kTexts holds pointers to the text members, so FullDescription and
// ExpectSame walk them by position instead of naming each one. ListsOf and At read the five
// metadata lists hung on a document, which the last test compares before a save and after a load.
// Each test gets a fresh home and host, and finds its new document as the front one.
typedef PMString DovaroMetaData::*Text;
// Every text member in member order; position n (from 1) is kTexts[n - 1].
const Text kTexts[] = {
    &DovaroMetaData::Category1,          &DovaroMetaData::Category2,
    &DovaroMetaData::Category3,          &DovaroMetaData::ProductCode,
    &DovaroMetaData::ProductName,        &DovaroMetaData::ProductDescription,
    &DovaroMetaData::Reserved7,          &DovaroMetaData::PaperWidth,
    &DovaroMetaData::PaperHeight,        &DovaroMetaData::Reserved10,
    &DovaroMetaData::BleedTop,           &DovaroMetaData::BleedBottom,
    &DovaroMetaData::BleedInside,        &DovaroMetaData::BleedOutside,
    &DovaroMetaData::PrintingType,       &DovaroMetaData::PrintingTypeCode,
    &DovaroMetaData::PrintingColors,     &DovaroMetaData::PrintingColorsCode,
    &DovaroMetaData::PrintingSpot,       &DovaroMetaData::PrintingSpotCode,
    &DovaroMetaData::PrintingUnit,       &DovaroMetaData::PrintingUnitCode,
    &DovaroMetaData::OrderVolumePerUnit, &DovaroMetaData::Paper,
    &DovaroMetaData::PaperCode,          &DovaroMetaData::PaperColor,
    &DovaroMetaData::PaperColorCode,     &DovaroMetaData::PaperWeight,
    &DovaroMetaData::DocumentPageNum,    &DovaroMetaData::DocumentPrint,
    &DovaroMetaData::DocumentCreateDate, &DovaroMetaData::DocumentModifiedDate,
    &DovaroMetaData::JobCount,           &DovaroMetaData::JobIUPages,
    &DovaroMetaData::NCRPaperUsed,       &DovaroMetaData::NCRPaperDifferOption,
    &DovaroMetaData::NCRSummary,
};
// ExpectSame loops to a literal 37, so a change in the table's length must be matched there. A
// member inserted in the middle also shifts the texts the tests quote, such as "text 5" for
// ProductName.
static_assert(sizeof kTexts / sizeof kTexts[0] == 37, "the description has 37 texts");

// A description with a distinct value in every member: a 90 x 50 mm card of
// two pages with 2 mm bleeds (1 mm inside), NCR sheets in use.
DovaroMetaData FullDescription() {
    DovaroMetaData d;
    int n = 0;
    // Each text gets its own position as its value, so two members swapped in storage show up as a
    // mismatch. The fixed values below must come after this loop, or it would overwrite them.
    for (Text t : kTexts)
        d.*t = PMString(("text " + std::to_string(++n)).c_str());
    // Lengths, bleeds and the page count need real numbers, because creating the document reads
    // them. The inside bleed differs from the other three so that a mix-up of sides is seen.
    d.PaperWidth = "90";
    d.PaperHeight = "50";
    d.BleedTop = "2";
    d.BleedBottom = "2";
    d.BleedInside = "1";
    d.BleedOutside = "2";
    d.DocumentPageNum = "2";
    d.NCRPaperDifferOption = "Y";  // text 36: NCR sheets in use
    d.NCRSummary = "N";            // text 37: the sheets do not differ
    d.IsModifyMode = kTrue;
    d.ReservedNumber1 = 7;
    d.ReservedNumber2 = -3;
    for (int i = 1; i <= 2; ++i) {
        PostPressMetaData p;
        p.PostPressKey = PMString(("Foil " + std::to_string(i)).c_str());
        p.PostPressColumn1 = "Gold";
        p.PostPressColumn2 = "c2";
        p.PostPressColumn3 = "c3";
        // Both items have Gold in their first column but only the first has a color text, so the
        // spot color list shows which of the two it keeps.
        p.PostPressColorText = i == 1 ? "Spot, gold [ 10 ]" : "";
        p.PostPressNumber = 40 + i;
        p.PostPressText5 = "t5";
        p.PostPressText6 = "t6";
        d.PostPressList.push_back(p);
    }
    // Two sheets only, so the derived list must hold no keys for another sheet such as Middle1.
    for (const char* sheet : {"Upper", "Lower"}) {
        NCRPaperMetaData s;
        s.Use = "Y";
        s.Sheet = sheet;
        s.Paper = PMString((std::string(sheet) + " paper").c_str());
        s.PaperCode = "P1";
        s.PaperColor = "white";
        s.PaperColorCode = "W";
        s.PaperWeight = "80";
        s.PrintingColors = "1";
        s.PrintingColorsCode = "C1";
        s.PrintingSpot = "black";
        s.PrintingSpotCode = "K";
        s.Reserved12 = "r12";
        d.NCRPaperList.push_back(s);
    }
    return d;
}

// Comparing member by member lets a failure name the text position or the list index. A failed
// ASSERT leaves only this helper, and the calling test goes on.
void ExpectSame(const DovaroMetaData& a, const DovaroMetaData& b) {
    for (size_t i = 0; i < 37; ++i)
        EXPECT_EQ((a.*kTexts[i]).GetUTF8String(), (b.*kTexts[i]).GetUTF8String()) << "text " << i + 1;
    EXPECT_EQ(a.IsModifyMode, b.IsModifyMode);
    EXPECT_EQ(a.ReservedNumber1, b.ReservedNumber1);
    EXPECT_EQ(a.ReservedNumber2, b.ReservedNumber2);
    // The loop indexes b by the count of a, so the sizes must agree first.
    ASSERT_EQ(a.PostPressList.size(), b.PostPressList.size());
    for (size_t i = 0; i < a.PostPressList.size(); ++i) {
        const PostPressMetaData &p = a.PostPressList[i], &q = b.PostPressList[i];
        EXPECT_TRUE(p.PostPressKey == q.PostPressKey && p.PostPressColumn1 == q.PostPressColumn1 &&
                    p.PostPressColumn2 == q.PostPressColumn2 && p.PostPressColumn3 == q.PostPressColumn3 &&
                    p.PostPressColorText == q.PostPressColorText && p.PostPressNumber == q.PostPressNumber &&
                    p.PostPressText5 == q.PostPressText5 && p.PostPressText6 == q.PostPressText6)
            << "post-press " << i;
    }
    ASSERT_EQ(a.NCRPaperList.size(), b.NCRPaperList.size());
    for (size_t i = 0; i < a.NCRPaperList.size(); ++i) {
        const NCRPaperMetaData &s = a.NCRPaperList[i], &t = b.NCRPaperList[i];
        EXPECT_TRUE(s.Use == t.Use && s.Sheet == t.Sheet && s.Paper == t.Paper && s.PaperCode == t.PaperCode &&
                    s.PaperColor == t.PaperColor && s.PaperColorCode == t.PaperColorCode &&
                    s.PaperWeight == t.PaperWeight && s.PrintingColors == t.PrintingColors &&
                    s.PrintingColorsCode == t.PrintingColorsCode && s.PrintingSpot == t.PrintingSpot &&
                    s.PrintingSpotCode == t.PrintingSpotCode && s.Reserved12 == t.Reserved12)
            << "sheet " << i;
    }
}

typedef std::map<WideString, WideString> List;

struct Lists {
    List cip4, order, postPress, shortURL, spotColor;
};

// The lists are held by value, so they can still be compared after the document is closed. ASSERT
// cannot be used in a function that returns a value, so a missing interface is recorded as a
// failure and empty lists are returned before a null pointer is used.
Lists ListsOf(IDocument* doc) {
    Lists l;
    InterfacePtr<IDovaroCIP4MetaData> cip4(doc, IID_IDOVAROCIP4METADATA);
    InterfacePtr<IDovaroOrderMetaData> order(doc, IID_IDOVAROORDERMETADATA);
    InterfacePtr<IDovaroPostPressMetaData> post(doc, IID_IDOVAROPOSTPRESSMETADATA);
    InterfacePtr<IDovaroShortURLMetaData> urls(doc, IID_IDOVAROSHORTURLMETADATA);
    InterfacePtr<IDovaroSpotColorMetaData> spots(doc, IID_IDOVAROSPOTCOLORMETADATA);
    EXPECT_TRUE(cip4 && order && post && urls && spots);
    if (!(cip4 && order && post && urls && spots)) return l;
    return {cip4->GetMetaData(), order->GetMetaData(), post->GetMetaData(), urls->GetMetaData(), spots->GetMetaData()};
}

std::string At(const List& list, const char* key) {
    const auto it = list.find(WideString(key));
    return it == list.end() ? "<none>" : it->second.GetUTF8String();
}

class ProductDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseHome(fHome);
        std::ofstream(fHome.Path() + "settings.json") << "{}";
        fHost = std::make_unique<TestHost>(TestHost::BuiltPlugins());
    }
    void TearDown() override {
        // The host goes while the temporary home is still in force, undoing SetUp in reverse.
        fHost.reset();
        LeaveHome();
    }
    TempFolder fHome;
    std::unique_ptr<TestHost> fHost;
};

TEST_F(ProductDocumentTest, MadeFromTheDescriptionAndKeepsItWhole) {
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    ASSERT_TRUE(utils);
    DovaroMetaData description = FullDescription();
    ASSERT_EQ(utils->CreateProductDocument(description), 0);
    IDocument* doc = DocHarness::FrontDocument();
    ASSERT_TRUE(doc);
    hostdoc::Document* model = DocHarness::Model(doc);
    // Millimetres become points at 72 to 25.4 mm: the width of 90 gives about 255.12 and the
    // height of 50 about 141.73. Left below takes the inside bleed, 1 mm or about 2.83 points.
    EXPECT_NEAR(model->pageWidth, 90 * 72 / 25.4, 1e-6);
    EXPECT_NEAR(model->pageHeight, 50 * 72 / 25.4, 1e-6);
    EXPECT_EQ(model->PagesInOrder().size(), 2u);
    EXPECT_NEAR(model->bleed.Left(), 72 / 25.4, 1e-6);
    EXPECT_NEAR(model->bleed.Top(), 2 * 72 / 25.4, 1e-6);
    PMString name;
    doc->GetName(name);
    EXPECT_EQ(name, PMString("text 5"));

    UIDRef ref(DocHarness::DataBase(doc), DocHarness::DataBase(doc)->GetRootUID());
    DovaroMetaData back;
    ASSERT_EQ(utils->GetDocMetaData(ref, back), 0);
    // Compared with a fresh description and not the variable passed in, so a change made to the
    // argument cannot hide a difference.
    ExpectSame(back, FullDescription());
    EXPECT_EQ(back.NCRPaperUsed, PMString("text 35"));
    EXPECT_EQ(back.NCRPaperDifferOption, PMString("Y"));
    EXPECT_EQ(back.NCRSummary, PMString("N"));

    // Storing another description replaces the first one whole.
    DovaroMetaData other;
    // All other texts and both lists are empty here, while back still holds two post-press items
    // and two sheets. The read has to replace those lists, not append to them.
    other.ProductName = "other";
    ASSERT_EQ(utils->PutDocMetaData(ref, other), 0);
    ASSERT_EQ(utils->GetDocMetaData(ref, back), 0);
    ExpectSame(back, other);

    // The information text names the product the document describes.
    other.Category3 = "명함";
    other.ProductCode = "BC01";
    ASSERT_EQ(utils->PutDocMetaData(ref, other), 0);
    EXPECT_EQ(utils->GetDocInfoText(ref).GetUTF8String(), "other · 명함 (BC01)");
}

// Completion runs the other way from creation: values of the document go into the description, and
// the result is also stored in the document.
TEST_F(ProductDocumentTest, CompletingWritesTheDocumentsSizeAndBleedsBack) {
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    DovaroMetaData description = FullDescription();
    // The same size spelt differently. It comes back as 90 because the text is written anew from
    // the page size.
    description.PaperWidth = "90.0";
    description.Reserved10 = "kept";
    ASSERT_EQ(utils->CreateProductDocument(description), 0);
    // Differs from the 7 that FullDescription puts in ReservedNumber1, which completion must
    // replace with this 5.
    DocHarness::FrontModel()->setupNumber = 5;
    utils->CompleteProductDocument(description);
    EXPECT_EQ(description.PaperWidth, PMString("90"));
    EXPECT_EQ(description.BleedInside, PMString("1"));
    EXPECT_EQ(description.Reserved10, PMString("2"));  // bottom equals outside
    EXPECT_EQ(description.ReservedNumber1, 5);
    IDataBase* db = DocHarness::DataBase(DocHarness::FrontDocument());
    DovaroMetaData back;
    ASSERT_EQ(utils->GetDocMetaData(UIDRef(db, db->GetRootUID()), back), 0);
    ExpectSame(back, description);
}

// The creator writes its lengths with their unit.
TEST_F(ProductDocumentTest, LengthsMayCarryTheirUnit) {
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    DovaroMetaData d;
    d.PaperWidth = "90mm";
    // A space before the unit and capital letters are both accepted.
    d.PaperHeight = "50 MM";
    d.BleedTop = d.BleedBottom = d.BleedInside = d.BleedOutside = "3mm";
    d.DocumentPageNum = "1";
    ASSERT_EQ(utils->CreateProductDocument(d), 0);
    EXPECT_NEAR(DocHarness::Model(DocHarness::FrontDocument())->pageWidth, 90 * 72 / 25.4, 1e-6);
    EXPECT_NEAR(DocHarness::Model(DocHarness::FrontDocument())->pageHeight, 50 * 72 / 25.4, 1e-6);
}

TEST_F(ProductDocumentTest, RefusesWhatIsNoProduct) {
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    const struct {
        // The rows spoil one input at a time: the width, the top bleed, then the page count, which
        // is refused both at 0 and at 100000. The last two have a unit without a usable number.
        const char *width, *bleed, *pages;
    } cases[] = {{"", "1", "1"},   {"abc", "1", "1"},     {"-5", "1", "1"}, {"90", "x", "1"},
                 {"90", "1", "0"}, {"90", "1", "100000"}, {"mm", "1", "1"}, {"90", "xmm", "1"}};
    for (const auto& c : cases) {
        DovaroMetaData d;
        d.PaperWidth = c.width;
        d.PaperHeight = "50";
        d.BleedTop = c.bleed;
        d.DocumentPageNum = c.pages;
        EXPECT_NE(utils->CreateProductDocument(d), 0) << c.width << " " << c.bleed << " " << c.pages;
    }
    EXPECT_EQ(DocHarness::DocumentCount(), 0);

    // A document not made from a description has none to give: reading and updating fail, while
    // the list and the information text come back empty.
    IDocument* plain = DocHarness::MakeDocument();
    IDataBase* db = DocHarness::DataBase(plain);
    DovaroMetaData out;
    // Set beforehand to show that a failed read leaves the caller's record as it was.
    out.ProductName = "untouched";
    EXPECT_NE(utils->GetDocMetaData(UIDRef(db, db->GetRootUID()), out), 0);
    EXPECT_EQ(out.ProductName, PMString("untouched"));
    EXPECT_NE(utils->UpdateDocMetaData(UIDRef(db, db->GetRootUID())), 0);
    EXPECT_TRUE(ListsOf(plain).cip4.empty());
    EXPECT_TRUE(utils->GetDocInfoText(UIDRef(db, db->GetRootUID())).IsEmpty());
}

TEST_F(ProductDocumentTest, MetaDataListsAreViewsOfTheDescriptionSavedWithTheDocument) {
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    DovaroMetaData description = FullDescription();
    ASSERT_EQ(utils->CreateProductDocument(description), 0);
    IDocument* doc = DocHarness::FrontDocument();
    {
        InterfacePtr<IDovaroShortURLMetaData> urls(doc, IID_IDOVAROSHORTURLMETADATA);
        ASSERT_TRUE(urls);
        // Set by hand, since FullDescription holds no short URL; the update below must leave this
        // list alone.
        urls->SetMetaData({{WideString("0001_1_kShortURL_Address"), WideString("https://s.example/a")}});
    }
    IDataBase* db = DocHarness::DataBase(doc);
    ASSERT_EQ(utils->UpdateDocMetaData(UIDRef(db, db->GetRootUID())), 0);  // keeps the short URLs
    const Lists before = ListsOf(doc);

    EXPECT_EQ(At(before.cip4, "kDoc_Category1"), "text 1");
    // Key and member names do not line up here: the Y put into NCRPaperDifferOption comes out
    // under Used, and the N put into NCRSummary under DifferOption. Go by the text positions.
    EXPECT_EQ(At(before.cip4, "kDoc_Paper NCR Used"), "Y");          // text 36
    EXPECT_EQ(At(before.cip4, "kDoc_Paper NCR DifferOption"), "N");  // text 37
    EXPECT_EQ(At(before.cip4, "kDoc_Upper Paper"), "Upper paper");
    EXPECT_EQ(At(before.cip4, "kDoc_Lower Printing Spot Code"), "K");
    EXPECT_EQ(before.cip4.count(WideString("kDoc_Middle1 Paper")), 0u);
    // 54 entries in all, so a key added to the list or dropped from it changes this count.
    EXPECT_EQ(before.cip4.size(), 34u + 2 * 10);
    EXPECT_EQ(At(before.order, "kOrder_Product Name"), "text 5");
    // Two runs of six in run order, each opened by the item's title.
    ASSERT_EQ(before.postPress.size(), 12u);
    std::vector<std::string> values;
    // The map is walked in key order, so the values follow the runs only if the keys sort that
    // way. The number comes out as text, 41 and 42, and the empty color text of the second item
    // still takes its place.
    for (const auto& e : before.postPress)
        values.push_back(e.second.GetUTF8String());
    EXPECT_EQ(values, (std::vector<std::string>{"Foil 1", "Gold", "c2", "c3", "Spot, gold [ 10 ]", "41", "Foil 2",
                                                "Gold", "c2", "c3", "", "42"}));
    // Both items name Gold; the empty color text of the second must not replace the value of the
    // first.
    EXPECT_EQ(At(before.spotColor, "Gold"), "Spot, gold [ 10 ]");
    EXPECT_EQ(At(before.shortURL, "0001_1_kShortURL_Address"), "https://s.example/a");

    const std::string path = fHome.Path() + "product.json";
    ASSERT_EQ(hostdoc::SaveDocumentJSON(*DocHarness::Model(doc), path), kSuccess);
    // Everything open is closed and the file is read into a new model, so the lists compared below
    // come from what was saved.
    DocHarness::CloseAllDocuments();
    hostdoc::Document loaded;
    ASSERT_EQ(hostdoc::LoadDocumentJSON(path, loaded), kSuccess);
    IDocument* again = DocHarness::OpenModel(loaded);
    ASSERT_TRUE(again);
    const Lists after = ListsOf(again);
    // Whole maps are compared, so a key or value that was lost, added or changed is caught, the
    // short URL set by hand included.
    EXPECT_EQ(after.cip4, before.cip4);
    EXPECT_EQ(after.order, before.order);
    EXPECT_EQ(after.postPress, before.postPress);
    EXPECT_EQ(after.shortURL, before.shortURL);
    EXPECT_EQ(after.spotColor, before.spotColor);
    IDataBase* db2 = DocHarness::DataBase(again);
    DovaroMetaData back;
    ASSERT_EQ(utils->GetDocMetaData(UIDRef(db2, db2->GetRootUID()), back), 0);
    ExpectSame(back, FullDescription());
}

}  // namespace
