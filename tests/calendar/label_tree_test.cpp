// The label catalogue tree as the user meets it in the calendar panel: the
// rows it shows for the base plug-in's catalogue, and a double-click on an
// element labelling the selected frame or text, with the element's pairs
// stored on the item beside the pairs that were there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "CalendarLabelElementTreeView.h"
#include "DocHarness.h"
#include "DovaroCalendarPanelObserver.h"
#include "DovaroUserLabelInfo.h"
#include "FacadeFixture.h"
#include "FileUtils.h"
#include "IDovaroLabelSuite.h"
#include "MemoryStream.h"
#include "PanelHarness.h"
#include "Selection.h"
#include "TempFolder.h"
#include "TestSelections.h"
#include "TreeScript.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
const char* const kCatalogue = R"({"label": "Calendar", "tag": "calendar", "type": "group", "tags": [
  {"label": "Year", "tag": "year", "db": "year_db", "type": "text", "tags": null},
  {"label": "Month", "tag": "month", "db": "month_db", "type": "group", "tags": [
    {"label": "Day", "tag": "day", "db": "day_db", "type": "text", "tags": null},
    {"label": "Both", "tag": "both", "type": "textimage", "tags": null}]},
  {"label": "Photo", "tag": "photo", "db": "photo_db", "type": "image", "tags": null},
  {"label": "Misc", "tag": "misc", "type": "shape", "tags": null},
  {"label": "Void", "tag": "xnullx", "type": "text", "tags": null},
  {"label": "Untagged", "tag": "", "type": "text", "tags": null}]})";

enum Row { kYear, kMonth, kPhoto, kMisc, kVoid, kUntagged };

// A panel that holds the tree and the label text box, as the calendar panel
// does, with the calendar's own classes, strings and row view.
std::string MakeResources(const TempFolder& folder) {
    const std::string source = DOVARO_SOURCE_DIR "/resources/";
    for (const char* plugin : {"base", "calendar"}) {
        FileUtils::CreateFolderIfNeeded(folder.File(plugin));
        for (const char* file : {"classes.json", "strings.en.json", "strings.ko.json"}) {
            std::ifstream in(source + plugin + "/" + file, std::ios::binary);
            if (in) std::ofstream(folder.Path() + plugin + "/" + file, std::ios::binary) << in.rdbuf();
        }
    }
    nlohmann::json views = nlohmann::json::parse(std::ifstream(source + "calendar/views.json"));
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& view : views["views"])
        if (view["id"] == kCalendarLabelElementRowRsrcID) kept.push_back(view);
    kept.push_back(nlohmann::json::parse(R"({"id": 1699, "widget": {"kind": "palette", "id": "0x1BF500", "children": [
        {"kind": "treeview", "class": "kCalendarLabelElementTreeViewBoss", "id": "0x1BF502", "frame": [0, 0, 220, 300]},
        {"kind": "statictext", "id": "0x1BF508", "frame": [0, 310, 220, 330]}]}})"));
    std::ofstream(folder.Path() + "calendar/views.json") << nlohmann::json{{"views", kept}}.dump(1);
    return folder.Path();
}

// The base plug-in's settings name the catalogue; set before the host loads it.
struct CatalogueSettings {
    explicit CatalogueSettings(const TempFolder& home) : catalogue(home.Path() + "catalogue.json") {
        std::ofstream(catalogue) << kCatalogue;
        std::ofstream(home.Path() + "settings.json")
            << nlohmann::json{{"calendarLabelCatalogueFile", catalogue}}.dump();
        UseHome(home);
    }
    ~CatalogueSettings() { LeaveHome(); }
    std::string catalogue;
};

HostOptions Options(const std::string& resources) {
    HostOptions o;
    o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
    o.inProcessPlugins.push_back(facadetest::CalendarPlugIn());
    o.resourceFolder = resources;
    return o;
}

class LabelTreeTest : public ::testing::Test {
protected:
    LabelTreeTest() : fSettings(fHome), fHost(Options(MakeResources(fResources))) {
        fDoc = DocHarness::MakeDocument();
        DocHarness::ItemSpec text;
        text.labels = {{"DovaroCalendarLabelMonth", "3"}, {"OtherPlugin", "keep"}};
        fText = DocHarness::AddItem(fDoc, text);
    }

    static IControlView* PanelWidget(const WidgetID& id) {
        InterfacePtr<IPanelControlData> panel(PanelHarness::Panel(kCalendarPanelWidgetID), IID_IPANELCONTROLDATA);
        return panel ? panel->FindWidget(id) : nil;
    }
    TreeScript Tree() const { return TreeScript(PanelWidget(kCalendarLabelTreeWidgetID)); }
    static PMString LabelBox() {
        InterfacePtr<ITextControlData> box(PanelWidget(kCalendarLabelTextWidgetID), IID_ITEXTCONTROLDATA);
        return box->GetString();
    }
    void SelectItems(const std::vector<UID>& items) { SelectPageItems(fDoc, items); }
    void SelectText(UID frame) { SelectTextRange(fDoc, frame, 0, 1); }
    Pairs ItemPairs(UID item) { return DocHarness::Model(fDoc)->items[item].labels; }
    static std::vector<std::string> AlertKeys() {
        std::vector<std::string> keys;
        for (const AlertRecord& a : HostRecorder::Alerts())
            keys.push_back(a.message.GetUTF8String());
        return keys;
    }
    static Pairs ElementPairs(const std::string& label, const std::string& tag, const std::string& db,
                              const std::string& type, bool autoSized, UID item) {
        Pairs p = {{"DovaroLabel_Name", "Label-" + label},
                   {"DovaroLabel_Tag", tag},
                   {"DovaroLabel_Db", db},
                   {"DovaroLabel_Type", type},
                   {"DovaroLabel", "kTrue"}};
        if (autoSized) p.push_back({"DovaroLabel_AutoSized", "kTrue"});
        p.push_back({"DovaroLabel_OrgSelfUID", std::to_string(int32(item))});
        return p;
    }

    TempFolder fHome, fResources;
    CatalogueSettings fSettings;
    TestHost fHost;
    IDocument* fDoc = nil;
    UID fText = kInvalidUID;
};

// Leaves read "label : tag" with the icon of their type after the expander;
// groups read "label(n)" with the expander and no icon. Each widget starts 2
// points after the one before it, the expander at the node's indent.
TEST_F(LabelTreeTest, RowsShowTheCatalogueElements) {
    ASSERT_TRUE(fHost.Session().LoadErrors().empty()) << TestHost::Join(fHost.Session().LoadErrors());
    PanelHarness::Show(kCalendarPanelWidgetID);
    TreeScript tree = Tree();
    ASSERT_EQ(tree.RowCount(), 6);
    tree.Expand(kMonth);
    ASSERT_EQ(tree.RowCount(), 8);
    struct Expected {
        int32 row;
        const char* text;
        RsrcID icon;  // -1: no icon shown
        PMReal indent;
    };
    const Expected rows[] = {{0, "Year : year", 1602, 0},  {1, "Month(2)", -1, 0},        {2, "Day : day", 1602, 20},
                             {3, "Both : both", 1602, 20}, {4, "Photo : photo", 1603, 0}, {5, "Misc : misc", 0, 0}};
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.text);
        EXPECT_EQ(tree.Text(e.row, kCalendarLabelElementNameWidgetID), PMString(e.text));
        IControlView* expander = tree.Widget(e.row, kTreeNodeExpanderWidgetID);
        IControlView* icon = tree.Widget(e.row, kCalendarLabelElementIconWidgetID);
        IControlView* name = tree.Widget(e.row, kCalendarLabelElementNameWidgetID);
        EXPECT_EQ(expander->IsVisible(), e.icon < 0);
        EXPECT_EQ(expander->GetFrame().Left(), e.indent);
        EXPECT_EQ(expander->GetFrame().Width(), 16);
        EXPECT_EQ(icon->IsVisible(), e.icon >= 0);
        if (e.icon >= 0) {
            EXPECT_EQ(icon->GetRsrcID(), RsrcID(e.icon));
            EXPECT_EQ(icon->GetRsrcPluginID(), kDovaroCalendarPluginID);
            EXPECT_EQ(icon->GetFrame().Left(), expander->GetFrame().Right() + 2);
            EXPECT_EQ(name->GetFrame().Left(), icon->GetFrame().Right() + 2);
        } else {
            EXPECT_EQ(name->GetFrame().Left(), expander->GetFrame().Right() + 2);
        }
    }

    // The row handler hands clicks to the host's row handling: they select.
    tree.Click(kPhoto + 2);
    ASSERT_EQ(tree.Selected().size(), 1u);
    EXPECT_EQ(tree.Selected()[0], CalendarLabelElementNodeID::Create("Photo", "photo", "photo_db", "image", ""));

    // The catalogue is read again each time the panel is shown.
    PanelHarness::Hide(kCalendarPanelWidgetID);
    std::ofstream(fSettings.catalogue) << R"({"label": "Root", "tags": [{"label": "Only", "tag": "o", "tags": null}]})";
    PanelHarness::Show(kCalendarPanelWidgetID);
    ASSERT_EQ(tree.RowCount(), 1);
    EXPECT_EQ(tree.Text(0, kCalendarLabelElementNameWidgetID), PMString("Only : o"));
}

// The hierarchy the tree walks: parents by label, the root without one, and
// children found by label. Node IDs order by their five texts in turn.
TEST_F(LabelTreeTest, AdapterAndNodeIDsNameElementsByTheirTexts) {
    PanelHarness::Show(kCalendarPanelWidgetID);
    InterfacePtr<ITreeViewHierarchyAdapter> adapter(PanelWidget(kCalendarLabelTreeWidgetID), UseDefaultIID());
    ASSERT_TRUE(adapter);
    const NodeID root = adapter->GetRootNode();
    EXPECT_EQ(root, CalendarLabelElementNodeID::Create("Calendar", "calendar", "", "group", ""));
    EXPECT_FALSE(adapter->GetParentNode(root).IsValid());
    const NodeID month = adapter->GetNthChild(root, 1);
    const NodeID day = adapter->GetNthChild(month, 0);
    EXPECT_EQ(day, CalendarLabelElementNodeID::Create("Day", "day", "day_db", "text", ""));
    EXPECT_EQ(adapter->GetParentNode(day), month);
    EXPECT_EQ(adapter->GetParentNode(month), root);
    EXPECT_EQ(adapter->GetChildIndex(month, adapter->GetNthChild(month, 1)), 1);
    EXPECT_EQ(adapter->GetChildIndex(root, day), -1);
    EXPECT_EQ(adapter->GetNumChildren(IntNodeID::Create(0)), 0);
    EXPECT_EQ(adapter->GetGenericNodeID(), CalendarLabelElementNodeID::Create());

    const NodeID a = CalendarLabelElementNodeID::Create("L", "t", "d", "x", "1");
    const NodeID b = CalendarLabelElementNodeID::Create("L", "t", "d", "x", "2");
    EXPECT_EQ(a.Compare(b), -1);
    EXPECT_EQ(b.Compare(a), 1);
    InterfacePtr<MemoryStream> writer(MemoryStream::NewWriter());
    a.Get()->Write(writer);
    InterfacePtr<MemoryStream> reader(MemoryStream::NewReader(writer->Bytes()));
    CalendarLabelElementNodeID read;
    read.Read(reader);
    EXPECT_EQ(read.Compare(a.Get()), 0);
}

// A text selection names its frame: the frame gets the visible label, the
// panel shows the element's label and the element's pairs (without
// "DovaroLabel_AutoSized") join the pairs the frame had; a second element
// replaces the first one's pairs.
TEST_F(LabelTreeTest, DoubleClickLabelsTheSelectedItemAndKeepsItsOtherPairs) {
    PanelHarness::Show(kCalendarPanelWidgetID);
    SelectText(fText);
    TreeScript tree = Tree();
    tree.DoubleClick(kYear);
    EXPECT_TRUE(AlertKeys().empty());
    EXPECT_EQ(LabelBox(), PMString("Year"));
    Pairs expected = {{"DovaroCalendarLabelMonth", "3"}, {"OtherPlugin", "keep"}};
    for (const auto& p : ElementPairs("Year", "year", "year_db", "text", false, fText))
        expected.push_back(p);
    EXPECT_EQ(ItemPairs(fText), expected);
    const hostdoc::ItemTag& tag = DocHarness::Model(fDoc)->items[fText].tag;
    EXPECT_EQ(tag.text, "Label-Year");
    EXPECT_EQ(tag.size, 6);
    EXPECT_EQ(tag.flag, 1);
    EXPECT_EQ(tag.position, 0);
    EXPECT_EQ(tag.index, 0);
    EXPECT_NE(tag.colour, kInvalidUID);
    EXPECT_NE(tag.secondColour, kInvalidUID);
    EXPECT_NE(tag.colour, tag.secondColour);
    EXPECT_EQ(DocHarness::RefreshCount(), 1);

    tree.Expand(kMonth);
    tree.DoubleClick(2);  // Day
    expected.resize(2);
    for (const auto& p : ElementPairs("Day", "day", "day_db", "text", false, fText))
        expected.push_back(p);
    EXPECT_EQ(ItemPairs(fText), expected);
    EXPECT_EQ(LabelBox(), PMString("Day"));
    EXPECT_EQ(DocHarness::RefreshCount(), 2);
}

// Whole frames selected: the base plug-in labels them with a user label of
// the element, and the element's pairs, "DovaroLabel_AutoSized" among them,
// go on the frame it reports, after the pairs already there (the base
// plug-in's own label too). A frame already labelled is refused; labelled
// again through its text, it loses the frame label's auto-sized mark.
TEST_F(LabelTreeTest, DoubleClickOnSelectedFramesAppliesAFrameLabel) {
    PanelHarness::Show(kCalendarPanelWidgetID);
    SelectItems({fText});
    TreeScript tree = Tree();
    tree.DoubleClick(kMonth);  // a group with a tag is an element too; the click still opens it
    EXPECT_EQ(tree.RowCount(), 8);
    EXPECT_TRUE(AlertKeys().empty());
    const Pairs pairs = ItemPairs(fText);
    ASSERT_EQ(pairs.size(), 10u);
    EXPECT_EQ(pairs[0], Pairs::value_type("DovaroCalendarLabelMonth", "3"));
    EXPECT_EQ(pairs[1], Pairs::value_type("OtherPlugin", "keep"));
    EXPECT_EQ(Pairs(pairs.begin() + 3, pairs.end()), ElementPairs("Month", "month", "month_db", "group", true, fText));
    EXPECT_EQ(DocHarness::RefreshCount(), 1);
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> object(contexts->QueryActiveContext());
    InterfacePtr<IActiveContext> context(object.get(), IID_IACTIVECONTEXT);
    InterfacePtr<IPMUnknown> selection(context->QueryContextInterface(IID_ISELECTIONMANAGER));
    InterfacePtr<IDovaroLabelSuite> suite(selection.get(), IID_IDOVAROLABELSUITE);
    DovaroUserLabelInfo info;
    suite->GetUserLabel(info);
    EXPECT_EQ(info.labelText, PMString("Label-Month"));
    EXPECT_EQ(suite->CountFrameLabels(), 1);

    tree.DoubleClick(kYear);
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0x1bf500kDovaroAlreadyFrameCalendarLabelAppliedKey"});
    EXPECT_EQ(ItemPairs(fText), pairs);
    EXPECT_EQ(DocHarness::RefreshCount(), 1);

    // Re-labelled through its text, the frame takes the new element's set
    // whole: the earlier auto-sized mark does not stay behind.
    SelectText(fText);
    tree.DoubleClick(kYear);
    Pairs relabelled(pairs.begin(), pairs.begin() + 3);
    for (const auto& p : ElementPairs("Year", "year", "year_db", "text", false, fText))
        relabelled.push_back(p);
    EXPECT_EQ(ItemPairs(fText), relabelled);
}

// Elements that are not applied and items that refuse an element: nothing
// is written, the panel's text box and the document stay as they were.
TEST_F(LabelTreeTest, RefusedElementsAndItemsLeaveTheItemAsItWas) {
    DocHarness::ItemSpec refusedClass;
    refusedClass.cls = ClassID(0x1702);
    const UID special = DocHarness::AddItem(fDoc, refusedClass);
    DocHarness::ItemSpec grouped;
    const UID inGroup = DocHarness::AddItem(fDoc, grouped);
    const UID other = DocHarness::AddItem(fDoc, grouped);
    DocHarness::GroupItems(fDoc, {inGroup, other});
    const UID textLabelled = DocHarness::AddItem(fDoc, grouped);
    PanelHarness::Show(kCalendarPanelWidgetID);
    SelectText(textLabelled);
    {
        InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
        InterfacePtr<IPMUnknown> object(contexts->QueryActiveContext());
        InterfacePtr<IActiveContext> context(object.get(), IID_IACTIVECONTEXT);
        InterfacePtr<IPMUnknown> selection(context->QueryContextInterface(IID_ISELECTIONMANAGER));
        InterfacePtr<IDovaroLabelSuite> suite(selection.get(), IID_IDOVAROLABELSUITE);
        DovaroUserLabelInfo info;
        info.labelText = PMString("Label-Mine");
        UIDRef item = UIDRef::gNull;
        ASSERT_EQ(suite->ApplyUserLabel(info, item), kTrue);
    }

    struct Case {
        const char* what;
        UID item;
        bool text;  // a text selection in the item, else the item selected
        int32 row;
        const char* alert;  // nil: no alert
    };
    const Case cases[] = {
        {"tag containing null", fText, true, kVoid, nil},
        {"empty tag", fText, true, kUntagged, nil},
        {"item inside a group", inGroup, false, kYear, "0x1bf500kDovaroInvalidGroupLabelInsertKey"},
        {"text already labelled", textLabelled, true, kYear, "0x1bf500kDovaroAlreadyTextCalendarLabelAppliedKey"},
        {"refused item class", special, true, kYear, "0x1bf500kDovaroCalendarFrameInvalidKey"},
        {"image element on a text frame", fText, true, kPhoto, "0x1bf500kDovaroCalendarFrameTypeInvalidKey"},
    };
    TreeScript tree = Tree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HostRecorder::Alerts().clear();
        const Pairs before = ItemPairs(c.item);
        if (c.text)
            SelectText(c.item);
        else
            SelectItems({c.item});
        tree.DoubleClick(c.row);
        EXPECT_EQ(AlertKeys(), c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{});
        EXPECT_EQ(ItemPairs(c.item), before);
        EXPECT_FALSE(DocHarness::Model(fDoc)->items[c.item].tag.present);
        EXPECT_EQ(LabelBox(), PMString(""));
        EXPECT_EQ(DocHarness::RefreshCount(), 0);
    }
}

TEST(LabelTreeRows, TextsAndIcons) {
    EXPECT_EQ(CalendarLabelElementRowText("Month", "m", 3), PMString("Month(3)"));
    EXPECT_EQ(CalendarLabelElementRowText("Year", "year", 0), PMString("Year : year"));
    EXPECT_EQ(CalendarLabelElementIconRsrcID("imagetext"), kCalendarLabelElementTextIconRsrcID);
    EXPECT_EQ(CalendarLabelElementIconRsrcID("Text"), 0);  // the tests are case-sensitive
}

}  // namespace
