// The metadata tree on the host's tree view, in a panel with the order
// panel's widget IDs: rows show the display names and values, a double-click
// on a short address opens it in the browser, and the information text
// falls back to its message.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "ClipboardHarness.h"
#include "DocumentMetaDataTree.h"
#include "DovaroOrderID.h"
#include "DocHarness.h"
#include "HostRecorder.h"
#include "IDovaroCIP4MetaData.h"
#include "IDovaroOrderMetaData.h"
#include "IDovaroPostPressMetaData.h"
#include "IDovaroShortURLMetaData.h"
#include "IDovaroSpotColorMetaData.h"
#include "IMetaDataTreeModel.h"
#include "PanelHarness.h"
#include "PlugIn.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "TestTexts.h"
#include "TreeScript.h"
#include "Widgets.h"

namespace {

namespace fs = std::filesystem;

// The static object is made on the first call and returned on later ones, so the pointer stored in
// the host options outlives each fixture that uses it.
IPlugIn* OrderPlugIn() {
    static PlugIn plugIn(kDovaroOrderPluginID, "DovaroOrder", "order");
    return &plugIn;
}

// The order plug-in's resources, with a small panel of the order panel's
// widget IDs when the resources hold none.
std::string Resources(const TempFolder& folder) {
    const fs::path to = fs::path(folder.Path()) / "order";
    // The resources are copied into a temporary folder because views.json and classes.json are
    // rewritten below; the source tree keeps its own files unchanged.
    fs::create_directories(to);
    for (const auto& file : fs::directory_iterator(fs::path(DOVARO_SOURCE_DIR) / "resources" / "order")) {
        // Folders (the pictures) are shared as they are.
        if (file.is_directory())
            fs::create_directory_symlink(file.path(), to / file.path().filename());
        else
            fs::copy_file(file.path(), to / file.path().filename());
    }
    nlohmann::json views = nlohmann::json::parse(std::ifstream(to / "views.json"));
    bool hasPanel = false;
    // A widget without an id reads as "" and does not count. The match is on the exact text, so
    // the same number written as "0xec400" would count as no panel and a second one would be
    // added.
    for (const auto& view : views["views"])
        hasPanel |= view["widget"].value("id", "") == "0xEC400";
    if (!hasPanel) {
        // The JSON library makes an object of a braced list whose elements are all pairs starting
        // with a string, and an array of other lists. So "widget" becomes an object, while
        // "children" becomes an array of two objects. Dropping or adding a brace level here
        // changes the shape without a compile error.
        views["views"].push_back({{"id", 9785},
                                  {"widget",
                                   {{"kind", "palette"},
                                    {"class", "kPalettePanelBoss"},
                                    {"id", "0xEC400"},
                                    {"frame", {0, 0, 320, 400}},
                                    {"children",
                                     {{{"kind", "statictext"}, {"id", "0xEC405"}, {"frame", {4, 4, 316, 22}}},
                                      {{"kind", "treeview"},
                                       {"class", "kMetaDataTreeViewWidgetBoss"},
                                       {"id", "0xEC406"},
                                       {"frame", {4, 26, 316, 396}}}}}}}});
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the host reads the folder.
        std::ofstream(to / "views.json") << views.dump(2);
    }
    nlohmann::json classes = nlohmann::json::parse(std::ifstream(to / "classes.json"));
    nlohmann::json lists = nlohmann::json::array();
    for (int i = 0; i < 5; ++i) {
        char iid[16], impl[16];
        // For i = 0 this gives 0x1BF409 with 0xEC64B, for i = 4 it gives 0x1BF40D with 0xEC64F.
        // The second numbers must equal the implementation IDs registered below. The last digit
        // has room up to F: a sixth entry would print as 0xEC6410.
        std::snprintf(iid, sizeof iid, "0x1BF4%02X", 0x09 + i);
        std::snprintf(impl, sizeof impl, "0xEC64%X", 0xB + i);
        lists.push_back({{"iid", iid}, {"impl", impl}, {"name", "seeded list"}});
    }
    classes["addins"].push_back({{"class", "kDocBoss"}, {"interfaces", lists}});
    std::ofstream(to / "classes.json") << classes.dump(2);
    // The result is the parent that holds the "order" folder, not that folder itself.
    return folder.Path();
}

// The document's lists as the base plug-in would carry them, bound to the
// document class by the test's resources.
DocumentMetaDataLists::List& SeededList(PMIID iid) {
    // The map lives as long as the process, so entries survive from one document and one test to
    // the next. Asking for an unknown ID creates an empty list, and references handed out earlier
    // stay valid when that happens.
    static std::map<uint32, DocumentMetaDataLists::List> lists;
    return lists[iid.Get()];
}

// Holds no entries of its own: both methods go to the shared list of the interface's default ID. A
// test can therefore fill a list before the document exists, and each instance for that interface
// sees the same entries.
template <class Interface>
class SeededMetaData : public CPMUnknown<Interface> {
public:
    explicit SeededMetaData(IPMUnknown* boss) : CPMUnknown<Interface>(boss) {}
    // Returned by reference, so a caller that changes the map changes the shared list.
    std::map<WideString, WideString>& GetMetaData() override { return SeededList(Interface::kDefaultIID); }
    void SetMetaData(const std::map<WideString, WideString>& entries) override {
        SeededList(Interface::kDefaultIID) = entries;
    }
};
typedef SeededMetaData<IDovaroCIP4MetaData> SeededCIP4;
typedef SeededMetaData<IDovaroOrderMetaData> SeededOrder;
typedef SeededMetaData<IDovaroPostPressMetaData> SeededPostPress;
typedef SeededMetaData<IDovaroShortURLMetaData> SeededShortURL;
typedef SeededMetaData<IDovaroSpotColorMetaData> SeededSpotColor;
CREATE_PMINTERFACE(SeededCIP4, ImplementationID(0xEC64B));
CREATE_PMINTERFACE(SeededOrder, ImplementationID(0xEC64C));
CREATE_PMINTERFACE(SeededPostPress, ImplementationID(0xEC64D));
CREATE_PMINTERFACE(SeededShortURL, ImplementationID(0xEC64E));
CREATE_PMINTERFACE(SeededSpotColor, ImplementationID(0xEC64F));

// Resources runs here, before the host is constructed from the result, so the host loads the
// edited JSON files.
HostOptions Options(const TempFolder& folder) {
    HostOptions o;
    o.inProcessPlugins.push_back(OrderPlugIn());
    o.resourceFolder = Resources(folder);
    return o;
}

// Each test gets its own resource folder and host, with the order panel already shown.
class MetaDataTreeViewTest : public ::testing::Test {
protected:
    MetaDataTreeViewTest() : fHost(Options(fResources)) {
        // A constructor cannot use the ASSERT macros, because they return from the function; load
        // errors are therefore reported one by one and construction goes on.
        for (const std::string& error : fHost.Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
        // The record of launches is shared between tests, so it is emptied for the counts below to
        // start at zero.
        HostRecorder::Launches().clear();
        EXPECT_TRUE(PanelHarness::Show(kDovaroOrderPanelWidgetID));
    }
    // The body runs before the members are destroyed, so the panel is hidden while the host still
    // exists.
    ~MetaDataTreeViewTest() override { PanelHarness::Hide(kDovaroOrderPanelWidgetID); }

    IControlView* Tree() { return FindPanelWidget(kDovaroOrderPanelWidgetID, kMetaDataTreeViewWidgetID); }
    void Fill(const DocumentMetaDataLists& lists) {
        InterfacePtr<IMetaDataTreeModel> model(Tree(), IID_IMETADATATREEMODEL);
        ASSERT_TRUE(model);
        // release() gives up ownership of the tree data to the model; nothing here deletes it
        // afterwards.
        model->BuildTree(MakeDocumentMetaDataTreeInfo(lists).release());
        InterfacePtr<ITreeViewMgr> rows(Tree(), IID_ITREEVIEWMGR);
        // The root is changed only after the model has its new data, so that the rows are made
        // from that data.
        rows->ChangeRoot(kTrue);
    }
    // The row whose name text is name, or -1.
    int32 RowNamed(const TreeScript& tree, const char* name) {
        // Only rows now showing are searched, from the top, so an entry inside a closed group is
        // not found and the first of equal names wins.
        for (int32 row = 0; row < tree.RowCount(); ++row)
            if (U8(tree.Text(row, kMetaDataTreeNameWidgetID)) == name) return row;
        return -1;
    }

    // Members are built in this order and destroyed in reverse: the host needs the folder's path
    // to start, and it is gone before the folder is.
    TempFolder fResources;
    TestHost fHost;
};

TEST_F(MetaDataTreeViewTest, RowsShowTitlesAndShortAddressesOpenOnDoubleClick) {
    typedef DocumentMetaDataLists::List List;
    // The leading numbers are item and field: 01_02 is the second field of the first item. Both
    // items have the title "Coating", which would expose a tree that merges items by name.
    const List postPress = {{WideString("01_01_kPostPress_Title"), WideString("Coating")},
                            {WideString("01_02_kPostPress_Side"), WideString("Both")},
                            {WideString("01_03_kPostPress_A"), WideString("a")},
                            {WideString("01_04_kPostPress_B"), WideString("b")},
                            {WideString("01_05_kPostPress_C"), WideString("c")},
                            {WideString("01_06_kPostPress_D"), WideString("d")},
                            {WideString("02_01_kPostPress_Title"), WideString("Coating")}};
    // This item has no title field, so its row is looked up below by its number, "1".
    const List shortURL = {{WideString("01_01_kShortURL_Name"), WideString("flyer")},
                           {WideString("01_02_kShortURL_URL"), WideString("https://s.example/a1")},
                           {WideString("01_03_kShortURL_Note"), WideString("see http notes")}};
    DocumentMetaDataLists lists;
    lists.PostPress = &postPress;
    lists.ShortURL = &shortURL;
    Fill(lists);
    TreeScript tree(Tree());
    ASSERT_EQ(2, tree.RowCount());  // the two groups under the hidden root
    const int32 group = RowNamed(tree, "Post-press");
    ASSERT_GE(group, 0);
    tree.Expand(group);
    EXPECT_EQ("Coating", U8(tree.Text(group + 1, kMetaDataTreeNameWidgetID)));
    EXPECT_EQ("Coating", U8(tree.Text(group + 2, kMetaDataTreeNameWidgetID)));  // a second item, not merged
    // Opening the first item pushes the second "Coating" down, so row group + 2 now holds the
    // first item's "Side". The title names the item and is not repeated as its first child.
    tree.Expand(group + 1);
    EXPECT_EQ("Side", U8(tree.Text(group + 2, kMetaDataTreeNameWidgetID)));
    EXPECT_EQ("Both", U8(tree.Text(group + 2, kMetaDataTreeValueWidgetID)));

    // Rows are looked up again after each expansion, since opened children shift the numbers of
    // the rows below.
    tree.Expand(RowNamed(tree, "Short addresses"));
    tree.Expand(RowNamed(tree, "1"));
    tree.DoubleClick(RowNamed(tree, "Name"));  // no address
    tree.DoubleClick(RowNamed(tree, "Note"));  // "http" but not an address: the launcher refuses it
    tree.DoubleClick(RowNamed(tree, "Side"));  // outside the short-address group
    EXPECT_TRUE(HostRecorder::Launches().empty());
    tree.DoubleClick(RowNamed(tree, "URL"));
    ASSERT_EQ(1u, HostRecorder::Launches().size());
    // The program and the address are recorded as separate arguments.
    EXPECT_EQ((std::vector<std::string>{"xdg-open", "https://s.example/a1"}), HostRecorder::Launches()[0]);

    ClearDocumentMetaDataTree();
    EXPECT_EQ(0, TreeScript(Tree()).RowCount());
}

// The whole route from the front document's lists to the rows.
TEST_F(MetaDataTreeViewTest, BuildsFromTheFrontDocumentsLists) {
    BuildDocumentMetaDataTree();  // no document: the tree stays empty
    EXPECT_EQ(0, TreeScript(Tree()).RowCount());
    // The lists outlast a test, so all five are emptied first; the three left empty must then
    // produce no group.
    for (PMIID iid : {IID_IDOVAROCIP4METADATA, IID_IDOVAROORDERMETADATA, IID_IDOVAROPOSTPRESSMETADATA,
                      IID_IDOVAROSHORTURLMETADATA, IID_IDOVAROSPOTCOLORMETADATA})
        SeededList(iid).clear();
    SeededList(IID_IDOVAROCIP4METADATA)[WideString("kDoc_Paper Width")] = WideString("90");
    SeededList(IID_IDOVAROSPOTCOLORMETADATA)[WideString("01_Gold")] = WideString("871C");
    DocHarness::MakeDocument();
    BuildDocumentMetaDataTree();
    TreeScript tree(Tree());
    ASSERT_EQ(2, tree.RowCount());
    EXPECT_EQ("Product", U8(tree.Text(0, kMetaDataTreeNameWidgetID)));
    EXPECT_EQ("Spot colours", U8(tree.Text(1, kMetaDataTreeNameWidgetID)));
    tree.Expand(0);
    EXPECT_EQ("Paper Width", U8(tree.Text(1, kMetaDataTreeNameWidgetID)));
    EXPECT_EQ("90", U8(tree.Text(1, kMetaDataTreeValueWidgetID)));
    DocHarness::CloseAllDocuments();
}

TEST_F(MetaDataTreeViewTest, EmptyInformationTextShowsTheNoDocumentMessage) {
    ViewScript panel(PanelHarness::Panel(kDovaroOrderPanelWidgetID));
    SetDocumentInfoText(PMString("card.indd"));
    EXPECT_EQ("card.indd", U8(panel.Text(kDocumentInfoTextWidgetID)));
    // The real text set before shows that the message replaces it, not merely that the field
    // started out with it.
    SetDocumentInfoText(PMString());
    EXPECT_EQ("No product document is open.", U8(panel.Text(kDocumentInfoTextWidgetID)));
}

// The product's name shows twice, in the product group and in the order
// group, each under a label of its own in both locales.
TEST_F(MetaDataTreeViewTest, ProductAndOrderGroupsEachShowTheProductName) {
    const DocumentMetaDataLists::List cip4 = {{WideString("kDoc_Product Name"), WideString("Card")}};
    const DocumentMetaDataLists::List order = {{WideString("kOrder_Product Name"), WideString("Card")}};
    DocumentMetaDataLists lists;
    lists.CIP4 = &cip4;
    lists.Order = &order;
    const struct {
        PMLocaleId locale;
        const char *product, *productName, *order, *orderedProduct;
    } cases[] = {{PMLocaleId::kEnglish, "Product", "Product Name", "Order", "Ordered Product"},
                 {PMLocaleId::kKorean, "상품", "상품명", "주문", "주문 상품명"}};
    for (const auto& c : cases) {
        // The locale is switched before the tree is filled again, so each pass checks rows made
        // under its own language.
        WLocaleSetting::SetLocale(c.locale);
        Fill(lists);
        TreeScript tree(Tree());
        tree.Expand(RowNamed(tree, c.product));
        tree.Expand(RowNamed(tree, c.order));
        // Looked up after both groups are open: with the product group at row 0, opening it moves
        // the order group from row 1 to row 2.
        const int32 product = RowNamed(tree, c.product), group = RowNamed(tree, c.order);
        ASSERT_GE(product, 0);
        ASSERT_GE(group, 0);
        EXPECT_EQ(c.productName, U8(tree.Text(product + 1, kMetaDataTreeNameWidgetID)));
        EXPECT_EQ(c.orderedProduct, U8(tree.Text(group + 1, kMetaDataTreeNameWidgetID)));
        EXPECT_EQ("Card", U8(tree.Text(group + 1, kMetaDataTreeValueWidgetID)));
        // Two groups with one entry each.
        EXPECT_EQ(4, tree.RowCount());
    }
    // The locale is global to the process, and other tests compare English texts.
    WLocaleSetting::SetLocale(PMLocaleId::kEnglish);
}

TEST_F(MetaDataTreeViewTest, CopyPutsTheSelectedRowsValueOnTheClipboard) {
    // The Korean part checks that text beyond ASCII reaches the clipboard intact.
    const DocumentMetaDataLists::List spot = {{WideString("01_Gold"), WideString("871C 금색")}};
    DocumentMetaDataLists lists;
    lists.SpotColor = &spot;
    Fill(lists);
    TreeScript tree(Tree());
    ClipboardHarness::SetText("earlier");
    CopyMetaDataValueToClipboard();  // nothing selected
    EXPECT_EQ("earlier", ClipboardHarness::Text());
    tree.Expand(0);
    tree.SelectRows({1});
    CopyMetaDataValueToClipboard();
    EXPECT_EQ("871C 금색", ClipboardHarness::Text());
    // Unlike an empty selection, which leaves the clipboard alone, a selected group row replaces
    // its text with "".
    tree.SelectRows({0});  // a group row has no value
    CopyMetaDataValueToClipboard();
    EXPECT_EQ("", ClipboardHarness::Text());
    EXPECT_EQ(ClipboardHarness::Acquired(), ClipboardHarness::Released());

    ClipboardHarness::SetText("kept");
    ClipboardHarness::SetUnavailable(true);
    // A row with a value is selected, so only the unavailable clipboard can keep "kept" in place.
    tree.SelectRows({1});
    CopyMetaDataValueToClipboard();
    EXPECT_EQ("kept", ClipboardHarness::Text());
}

}  // namespace
