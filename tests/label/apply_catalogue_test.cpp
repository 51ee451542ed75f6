// Labelling page items by double-clicking the label panel's element tree, as
// a template author does: the checks and their alerts, the user-label and
// menu-board label paths, the frame label of a frame selection, CSV columns,
// and the tree's reload.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "ApplyFixture.h"
#include "DovaroDataMergeCSVFileHelper.h"
#include "DovaroLabelPrefix.h"
#include "IDovaroLabelSuite.h"
#include "ILabelElementDataModel.h"
#include "LabelGlobal.h"
#include "PageItemLabelWriters.h"
#include "Selection.h"
#include "Translation.h"

using namespace applytest;

namespace {

class UserLabelStandIn : public FakeRunDialogUtils<IUserLabelDialogRunUtilsT<0x1BFB06>, DovaroUserLabelInfo> {
public:
    using FakeRunDialogUtils::FakeRunDialogUtils;
};
CREATE_PMINTERFACE(UserLabelStandIn, kUserLabelStandInImpl);
class MenuLabelStandIn : public FakeRunDialogUtils<IMenuPanLabelDialogRunUtils, DovaroMenuPanLabelInfo> {
public:
    using FakeRunDialogUtils::FakeRunDialogUtils;
};
CREATE_PMINTERFACE(MenuLabelStandIn, kMenuLabelStandInImpl);

const char* const kCatalogue = R"({"label": "Root", "tag": "root", "type": "group", "tags": [
  {"label": "Name", "tag": "name", "db": "name_db", "type": "text", "tags": null},
  {"label": "Photo", "tag": "photo", "db": "photo_db", "type": "image", "tags": null},
  {"label": "Code", "tag": "qr", "db": "code_db", "type": "qrcode", "reserved1": "https://x", "tags": null},
  {"label": "Price", "tag": "price", "db": "menu_price", "type": "text", "tags": null},
  {"label": "Group", "tag": "null", "db": "g", "type": "group", "tags": null}]})";
enum Row { kName, kPhoto, kCode, kPrice, kGroup };

class ApplyCatalogueTest : public ::testing::Test {
protected:
    explicit ApplyCatalogueTest(bool withNameField = true) : fHost(Options(MakeResources(fResources, withNameField))) {
        UserLabelAnswers::Reset();
        MenuLabelAnswers::Reset();
        TheGlobalLabel().SetMenuPanLabelingMode(0);
        TheGlobalLabel().SetCSVReader(nullptr);
        fDoc = DocHarness::MakeDocument();
        DocHarness::ItemSpec text;
        text.labels = {{"DovaroCalendarLabel", "kTrue"}, {"DovaroLabel_Name", "Label-Old"}, {"Other", "keep"}};
        fText = DocHarness::AddItem(fDoc, text);
        DocHarness::ItemSpec graphic;
        graphic.kind = hostdoc::ItemKind::kGraphicFrame;
        fGraphic = DocHarness::AddItem(fDoc, graphic);
        std::ofstream(fHome.Path() + "catalogue.json") << kCatalogue;
        PanelHarness::Show(kDovaroLabelPanelWidgetID);
        LoadCatalogue();
    }
    ~ApplyCatalogueTest() override {
        TheGlobalLabel().SetCSVReader(nullptr);
        TheGlobalLabel().SetMenuPanLabelingMode(0);
    }

    static IControlView* PanelWidget(const WidgetID& id) {
        InterfacePtr<IPanelControlData> panel(PanelHarness::Panel(kDovaroLabelPanelWidgetID), IID_IPANELCONTROLDATA);
        return panel ? panel->FindWidget(id) : nil;
    }
    void LoadCatalogue() {
        InterfacePtr<ILabelElementDataModel> model(PanelWidget(kLabelElementTreeWidgetID), UseDefaultIID());
        model->LoadLabelCatalogue(PMString(fHome.Path() + "catalogue.json"));
        InterfacePtr<ITreeViewMgr> tree(PanelWidget(kLabelElementTreeWidgetID), IID_ITREEVIEWMGR);
        tree->ClearTree(kFalse);
        tree->ChangeRoot(kTrue);
    }
    TreeScript Tree() const { return TreeScript(PanelWidget(kLabelElementTreeWidgetID)); }
    static PMString NameField() {
        InterfacePtr<ITextControlData> field(PanelWidget(kLabelNameFieldWidgetID), IID_ITEXTCONTROLDATA);
        return field ? field->GetString() : PMString("(none)");
    }
    // One frame picked with the direct-selection tool: the item path.
    void PickDirectly(UID item) {
        DocHarness::SelectionSpec s;
        s.kind = DocHarness::SelectionSpec::Kind::kPageItems;
        s.items = {item};
        s.direct = true;
        DocHarness::SetSelection(fDoc, s);
    }
    void SelectFrames(const std::vector<UID>& items) {
        DocHarness::SelectionSpec s;
        s.kind = DocHarness::SelectionSpec::Kind::kPageItems;
        s.items = items;
        DocHarness::SetSelection(fDoc, s);
    }
    Pairs ItemPairs(UID item) { return DocHarness::Model(fDoc)->items[item].labels; }
    const hostdoc::ItemTag& Tag(UID item) { return DocHarness::Model(fDoc)->items[item].tag; }
    static Pairs Texts(const LabelPairList& pairs) {
        Pairs texts;
        for (const LabelPair& p : pairs)
            texts.emplace_back(p.Key().GetUTF8String(), p.Value().GetUTF8String());
        return texts;
    }
    Pairs OthersAnd(const LabelPairList& written) {
        Pairs p = {{"DovaroCalendarLabel", "kTrue"}, {"Other", "keep"}};
        for (const auto& w : Texts(written))
            p.push_back(w);
        return p;
    }

    TempFolder fHome, fResources;
    TestHost fHost;
    IDocument* fDoc = nil;
    UID fText = kInvalidUID, fGraphic = kInvalidUID;
};

// The main path: the user-label dialog proposes the element's name; the
// visible label takes the name (not an edit of it) with the look the dialog
// chose, the field shows the bare name and the item's pairs replace only
// the label plug-in's own, once however often the element is applied.
TEST_F(ApplyCatalogueTest, ElementOnAPickedItemGoesThroughTheUserLabelDialog) {
    PickDirectly(fText);
    UserLabelAnswers::Answer() = [](DovaroUserLabelInfo& r) {
        r.labelText = PMString("Label-Edited");
        r.secondNumber = 9;  // size
        r.firstNumber = 2;   // position
        r.thirdNumber = 1;   // multiline
        return true;
    };
    TreeScript tree = Tree();
    tree.DoubleClick(kName);
    EXPECT_TRUE(AlertKeys().empty());
    // The host's own row handling got the click too: the row is selected.
    ASSERT_EQ(tree.Selected().size(), 1u);
    EXPECT_EQ(tree.Selected()[0], tree.NodeAt(kName));
    ASSERT_EQ(UserLabelAnswers::Given().size(), 1u);
    const DovaroUserLabelInfo& given = UserLabelAnswers::Given()[0];
    EXPECT_EQ(given.labelText, PMString("Label-Name"));
    EXPECT_EQ(given.secondText, PMString("name"));
    EXPECT_EQ(given.firstShort, 0);
    EXPECT_NE(given.firstUID, kInvalidUID);  // the document's colours replace missing ones
    EXPECT_NE(given.secondUID, kInvalidUID);
    EXPECT_NE(given.firstUID, given.secondUID);

    const hostdoc::ItemTag& tag = Tag(fText);
    EXPECT_EQ(tag.text, "Label-Name");
    EXPECT_EQ(tag.size, 9);
    EXPECT_EQ(tag.flag, 1);
    EXPECT_EQ(tag.position, 2);
    EXPECT_EQ(tag.index, 0);
    EXPECT_EQ(tag.colour, given.firstUID);
    EXPECT_EQ(tag.secondColour, given.secondUID);
    EXPECT_EQ(NameField(), PMString("Name"));
    const Pairs expected = OthersAnd(MakeUserLabelPairs("Label-Name", "name", "name_db", "text", fText, 1, 1));
    EXPECT_EQ(ItemPairs(fText), expected);
    EXPECT_EQ(DocHarness::RefreshCount(), 1);

    Tree().DoubleClick(kName);
    EXPECT_EQ(ItemPairs(fText), expected);
}

// Each refusal tells the user why (or, for a group row, nothing) and leaves
// the item as it was: no dialog, no visible label, no pairs, no redraw.
TEST_F(ApplyCatalogueTest, RefusedElementsAndItemsChangeNothing) {
    DocHarness::ItemSpec special;
    special.cls = ClassID(0x1702);
    const UID refusedClass = DocHarness::AddItem(fDoc, special);
    const UID inGroup = DocHarness::AddItem(fDoc, DocHarness::ItemSpec());
    DocHarness::GroupItems(fDoc, {inGroup, DocHarness::AddItem(fDoc, DocHarness::ItemSpec())});
    struct Case {
        const char* what;
        UID item;
        int32 row;
        const char* alert;  // nil: none
    };
    const Case cases[] = {
        {"group row", fText, kGroup, nil},
        {"menu element outside menu-board labelling", fText, kPrice, "0x1bfb00kDovaroChangeLabelingMenuPanMenuKey"},
        {"item inside a group", inGroup, kName, "0x1bfb00kDovaroGroupLabelStringKey"},
        {"refused item class", refusedClass, kName, "0x1bfb00kDovaroFrameInvalidKey"},
        {"text element on an empty graphic frame", fGraphic, kName, "0x1bfb00kDovaroFrameTypeInvalidKey"},
        {"image element on a text frame", fText, kPhoto, "0x1bfb00kDovaroFrameTypeInvalidKey"},
        {"QR code element on a text frame", fText, kCode, "0x1bfb00kDovaroFrameTypeInvalidKey"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostRecorder::Alerts().clear();
        const Pairs before = ItemPairs(c.item);
        PickDirectly(c.item);
        Tree().DoubleClick(c.row);
        EXPECT_EQ(AlertKeys(), c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{});
        EXPECT_TRUE(UserLabelAnswers::Given().empty());
        EXPECT_EQ(ItemPairs(c.item), before);
        EXPECT_FALSE(Tag(c.item).present);
        EXPECT_EQ(DocHarness::RefreshCount(), 0);
    }
}

// A cancelled dialog and a visible label the base plug-in refuses stop
// before the pairs.
TEST_F(ApplyCatalogueTest, CancelOrRefusedVisibleLabelWritesNoPairs) {
    const Pairs before = ItemPairs(fGraphic);
    PickDirectly(fGraphic);
    UserLabelAnswers::Answer() = [](DovaroUserLabelInfo&) { return false; };
    Tree().DoubleClick(kPhoto);
    EXPECT_FALSE(Tag(fGraphic).present);

    UserLabelAnswers::Reset();
    HostRecorder::ScriptResult("SetPageItemLabel", 1);
    Tree().DoubleClick(kPhoto);
    HostRecorder::ClearResult("SetPageItemLabel");
    EXPECT_EQ(UserLabelAnswers::Given().size(), 1u);
    EXPECT_EQ(ItemPairs(fGraphic), before);
    EXPECT_EQ(NameField(), PMString(""));
    EXPECT_EQ(DocHarness::RefreshCount(), 0);

    // A QR code the base plug-in cannot insert: the visible label stays, the
    // pairs are not written.
    HostRecorder::ScriptResult("InsertQRCode", 1);
    Tree().DoubleClick(kCode);
    HostRecorder::ClearResult("InsertQRCode");
    EXPECT_TRUE(Tag(fGraphic).present);
    EXPECT_EQ(ItemPairs(fGraphic), before);
}

// Menu-board labelling: every catalogue element applied to an item goes
// through the menu-board label dialog, whose edited name, content, kind and
// parent make the label; a frame selection still gets the user label.
TEST_F(ApplyCatalogueTest, MenuBoardModeUsesTheMenuBoardDialogForItems) {
    TheGlobalLabel().SetMenuPanLabelingMode(1);
    const UIDRef parent(::GetDataBase(fDoc), fGraphic);
    MenuLabelAnswers::Answer() = [parent](DovaroMenuPanLabelInfo& r) {
        r.labelText = PMString("Label-Coffee");
        r.position = 1;
        r.menuContent = PMString("Coffee");
        r.menuProperty = PMString("menu");
        r.parentRef = parent;
        r.multiline = 0;
        r.csvUsage = 0;
        return true;
    };
    PickDirectly(fText);
    Tree().DoubleClick(kName);  // no "menu" in its db: in this mode it is a menu-board label too
    EXPECT_TRUE(UserLabelAnswers::Given().empty());
    ASSERT_EQ(MenuLabelAnswers::Given().size(), 1u);
    const DovaroMenuPanLabelInfo& given = MenuLabelAnswers::Given()[0];
    EXPECT_EQ(given.labelText, PMString("Label-Name"));
    EXPECT_EQ(given.menuType, PMString("name"));
    EXPECT_EQ(given.userDefined, 0);
    EXPECT_NE(given.colorUID1, kInvalidUID);
    EXPECT_EQ(Tag(fText).text, "Label-Coffee");
    EXPECT_EQ(Tag(fText).position, 1);
    EXPECT_EQ(NameField(), PMString("Coffee"));
    EXPECT_EQ(ItemPairs(fText), OthersAnd(MakeMenuLabelPairs("Label-Coffee", "name", "name_db", "text", fText, 0, 0,
                                                             fGraphic, "Coffee", "menu")));

    // Whole frames selected: the user-label dialog and the base plug-in's
    // frame label, for a menu element as for any other.
    SelectFrames({fGraphic});
    Tree().DoubleClick(kPrice);
    ASSERT_EQ(UserLabelAnswers::Given().size(), 1u);
    EXPECT_EQ(UserLabelAnswers::Given()[0].labelText, PMString("Label-Price"));
    EXPECT_EQ(MenuLabelAnswers::Given().size(), 1u);
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> object(contexts->QueryActiveContext());
    InterfacePtr<IActiveContext> context(object.get(), IID_IACTIVECONTEXT);
    InterfacePtr<IPMUnknown> selection(context->QueryContextInterface(IID_ISELECTIONMANAGER));
    InterfacePtr<IDovaroLabelSuite> suite(selection.get(), IID_IDOVAROLABELSUITE);
    DovaroUserLabelInfo applied;
    suite->GetUserLabel(applied);
    EXPECT_EQ(applied.labelText, PMString("Label-Price"));
}

// With a CSV data source the tree shows its columns; a column is applied
// through the user-label dialog in either mode, as a CSV-used single-line
// label without tag or db.
TEST_F(ApplyCatalogueTest, CSVColumnsReplaceTheCatalogueAndIgnoreTheMode) {
    const IDFile csv = fHome.File("data.csv");
    std::ofstream(csv.GetPath()) << "name,#code\r\nKim,123\r\n";
    auto reader = std::make_unique<DovaroDataMergeCSVFileHelper>();
    ASSERT_EQ(reader->ReadFile(csv), kSuccess);
    TheGlobalLabel().SetCSVReader(std::move(reader));
    TheGlobalLabel().SetCSVPath(FileUtils::SysFileToPMString(csv));
    PanelHarness::Hide(kDovaroLabelPanelWidgetID);
    PanelHarness::Show(kDovaroLabelPanelWidgetID);
    TreeScript tree = Tree();
    ASSERT_EQ(tree.RowCount(), 2);

    TheGlobalLabel().SetMenuPanLabelingMode(1);
    PickDirectly(fText);
    tree.DoubleClick(0);
    ASSERT_EQ(UserLabelAnswers::Given().size(), 1u);
    EXPECT_EQ(UserLabelAnswers::Given()[0].thirdNumber, 0);   // multiline
    EXPECT_EQ(UserLabelAnswers::Given()[0].fourthNumber, 1);  // CSV usage
    EXPECT_TRUE(MenuLabelAnswers::Given().empty());
    EXPECT_EQ(ItemPairs(fText), OthersAnd(MakeUserLabelPairs("Label-name", "", "", "text", fText, 0, 1)));
}

class ApplyWithoutNameFieldTest : public ApplyCatalogueTest {
protected:
    ApplyWithoutNameFieldTest() : ApplyCatalogueTest(false) {}
};

// The field only shows the name: without it the pairs are written all the
// same.
TEST_F(ApplyWithoutNameFieldTest, PairsAreWrittenWithoutTheNameField) {
    PickDirectly(fText);
    Tree().DoubleClick(kName);
    EXPECT_EQ(ItemPairs(fText), OthersAnd(MakeUserLabelPairs("Label-Name", "name", "name_db", "text", fText, 0, 1)));
}

TEST(ApplyCatalogueTexts, QRCodeTextsAndShownNames) {
    PMString tag, reserved1;
    EXPECT_TRUE(QRCodeTexts(true, tag, reserved1));
    EXPECT_EQ(tag, PMString("plaintext"));
    EXPECT_EQ(reserved1, PMString("insert data"));
    tag = PMString();
    reserved1 = PMString();
    EXPECT_FALSE(QRCodeTexts(false, tag, reserved1));
    reserved1 = PMString("https://x");
    EXPECT_TRUE(QRCodeTexts(false, tag, reserved1));
    EXPECT_EQ(tag, PMString());

    // Only a name that starts with the translated prefix loses it.
    Translation::SetOverride([](const std::u16string& key, std::u16string& text) {
        text = key == u"0x1bfb00kDovaroLabelPrefixStaticTextKey" ? u"Label-" : key;
        return true;
    });
    EXPECT_EQ(DovaroLabelPrefix::Without("Label-Price"), PMString("Price"));
    EXPECT_EQ(DovaroLabelPrefix::Without("Menu board"), PMString("Menu board"));
    EXPECT_EQ(DovaroLabelPrefix::Without("Menu Label-Price"), PMString("Menu Label-Price"));
    Translation::SetOverride(nullptr);
}

}  // namespace
