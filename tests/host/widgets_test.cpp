// The widgets beyond texts, buttons and drop-downs: list boxes, counters,
// pictures and picture toggles, the host's font-family and colour drop-downs,
// as the view builder makes them and as the scripted user drives them.
#include <gtest/gtest.h>

#include <fstream>

#include "DialogScript.h"
#include "DocHarness.h"
#include "FileUtils.h"
#include "FontCatalogue.h"
#include "RunDialogUtils.h"
#include "Swatches.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

constexpr uint32 kPlugin = 0x7E0000;
// The same numbers stand as hex strings in the views.json text in Options; change both together,
// or the lookups no longer find their widgets.
constexpr WidgetID kRows{0x7E0201}, kOneRow{0x7E0202}, kCounter{0x7E0203}, kToggle{0x7E0204};
constexpr WidgetID kPicture{0x7E0205}, kFamilies{0x7E0206}, kColors{0x7E0207}, kNumber{0x7E0208};

// One line per notification, as hex "widget change protocol". The fixture's constructor empties
// it, so each test starts with no lines.
std::vector<std::string> gLog;

// Records what the dialog's observer hears. The class entry in classes.json binds it to the dialog
// under IID 0x11A, so the dialog in views.json must name that class for anything to be logged.
class WidgetLogObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;
    void AutoAttach() override {
        // The base call matters to the logs: they expect a line for the OK button 0x602, which is
        // not among the widgets attached below. The toggle and the number box are not attached
        // here either, and the expected logs hold no lines for them.
        CDialogObserver::AutoAttach();
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        AttachToWidget(kRows, IID_ITREEVIEWCONTROLLER, panel);
        AttachToWidget(kOneRow, IID_ITREEVIEWCONTROLLER, panel);
        AttachToWidget(kCounter, IID_ICOUNTERCONTROLDATA, panel);
        AttachToWidget(kColors, IID_ISTRINGLISTCONTROLDATA, panel);
    }
    // Mirrors AutoAttach with the same widget and protocol pairs, in the opposite order to the
    // base class: own widgets first, then the base. A widget added to one method needs its line in
    // the other.
    void AutoDetach() override {
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        DetachFromWidget(kRows, IID_ITREEVIEWCONTROLLER, panel);
        DetachFromWidget(kOneRow, IID_ITREEVIEWCONTROLLER, panel);
        DetachFromWidget(kCounter, IID_ICOUNTERCONTROLDATA, panel);
        DetachFromWidget(kColors, IID_ISTRINGLISTCONTROLDATA, panel);
        CDialogObserver::AutoDetach();
    }
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        // The subject is the widget that changed, so its control view gives the ID that starts the
        // line.
        InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
        // Three 32-bit values take at most 8 hex digits each, so with two spaces and the NUL a
        // line needs 27 bytes at most.
        char line[64];
        std::snprintf(line, sizeof line, "%X %X %X", view->GetWidgetID().Get(), change.Get(), protocol.Get());
        gLog.push_back(line);
    }
};
CREATE_PMINTERFACE(WidgetLogObserver, ImplementationID(0x7E0010));

// The short name "wdg" is also the resource subfolder that Options creates and fills.
PlugIn gWidgetsPlugIn(PluginID(kPlugin), "Widgets", "wdg");

class WidgetsTest : public ::testing::Test {
protected:
    // Runs in the constructor's initializer list, before the host exists, because the class and
    // view files must be on disk when the host is made.
    static HostOptions Options(const TempFolder& resources) {
        FileUtils::CreateFolderIfNeeded(resources.File("wdg"));
        // The stream is a temporary, so it is closed and its text written out at the end of this
        // statement.
        std::ofstream(resources.Path() + "wdg/classes.json") << R"({"classes": [
            {"id": "0x7E0100", "name": "kWidgetsDialogBoss", "parent": "kDialogBoss", "interfaces": [
              {"iid": "0x11A", "impl": "0x7E0010"}]}]})";
        std::ofstream(resources.Path() + "wdg/views.json") << R"({"views": [{"id": 7, "widget": {
            "kind": "dialog", "class": "kWidgetsDialogBoss", "children": [
              {"kind": "listbox", "id": "0x7E0201", "multiple": true, "entries": ["a", "b", "c"]},
              {"kind": "listbox", "id": "0x7E0202", "entries": ["x", "y"], "selected": 1},
              {"kind": "counter", "id": "0x7E0203", "min": 1, "max": 12, "value": 5},
              {"kind": "picturetoggle", "id": "0x7E0204", "pictureOff": 1602, "pictureOn": 1603, "checked": true},
              {"kind": "picture", "id": "0x7E0205", "picture": 1601},
              {"kind": "fontfamilies", "id": "0x7E0206"},
              {"kind": "colors", "id": "0x7E0207"},
              {"kind": "numberbox", "id": "0x7E0208", "min": 1, "max": 99, "text": "12"},
              {"kind": "button", "id": "0x602", "text": "OK"}]}}]})";
        return TestHost::InProcess(&gWidgetsPlugIn, resources.Path());
    }
    WidgetsTest() : fHost(Options(fResources)) { gLog.clear(); }
    ~WidgetsTest() override {
        FontCatalogue::Reset();
        DocHarness::CloseAllDocuments();
    }
    // Queues the script first, then opens dialog 7 and waits, so the script has run by the time
    // the log is compared. The assertion returns from Run alone; the calling test carries on after
    // it.
    void Run(ScriptedUser::DialogAction script) {
        ScriptedUser::QueueDialog(PluginID(kPlugin), 7, std::move(script));
        IDialog* dialog = CreateRunDialog(PluginID(kPlugin), 7);
        ASSERT_TRUE(dialog);
        dialog->Open();
        dialog->WaitForDialog();
    }
    // Must stay declared before fHost: members are built in this order, and fHost's initializer
    // writes into this folder. It is also destroyed after the host.
    TempFolder fResources;
    TestHost fHost;
};

TEST_F(WidgetsTest, ListBoxesSelectOneOrSeveralRowsAndNotifyOnTheTreeProtocol) {
    Run([](DialogScript& d) {
        EXPECT_EQ(d.SelectedRows(kOneRow), std::vector<int32>{1});  // from the resource, nobody told
        EXPECT_TRUE(d.SelectedRows(kRows).empty());
        // Row 2 comes first and stays first: the selection keeps the order given, not the order of
        // the list.
        d.SelectRows(kRows, {2, 0, 2, 9});  // a repeat and a row outside the list are dropped
        EXPECT_EQ(d.SelectedRows(kRows), (std::vector<int32>{2, 0}));
        d.SelectRows(kOneRow, {0, 1});  // a single-selection list keeps the first
        EXPECT_EQ(d.SelectedRows(kOneRow), std::vector<int32>{0});
        d.SelectRows(kOneRow, {});
        EXPECT_EQ(d.SelectedRows(kOneRow), std::vector<int32>{});

        // Code selects without notifying unless asked; removed rows leave the selection.
        InterfacePtr<IListBoxController> rows(d.Widget(kRows), IID_ILISTBOXCONTROLLER);
        InterfacePtr<IStringListControlData> entries(d.Widget(kRows), IID_ISTRINGLISTCONTROLDATA);
        rows->SelectRows(K2Vector<int32>{0, 2}, kTrue, kFalse);
        // Rows 0 and 2 are selected; removing row 2 ("c") leaves just row 0.
        entries->RemoveString(2, kTrue, kFalse);
        EXPECT_EQ(rows->GetSelected(), 0);
        EXPECT_EQ(d.SelectedRows(kRows), std::vector<int32>{0});

        // The list's own string data is a separate copy the editors change.
        InterfacePtr<IListStringData> strings(d.Widget(kRows), IID_ILISTSTRINGDATA);
        K2Vector<PMString> copy = strings->GetStringList();
        // Empty although the box was built with three entries: the resource's entries do not show
        // up in this list.
        EXPECT_TRUE(copy.empty());
        copy.push_back(PMString("kept"));
        strings->SetStringList(copy);
        EXPECT_EQ(strings->GetStringList().size(), 1u);
        d.OK();
    });
    // One line for each scripted SelectRows call, including the one that clears the selection,
    // then OK. The selection and removal made by code passed kFalse for notify and add nothing.
    const std::vector<std::string> expected = {"7E0201 76B 66A", "7E0202 76B 66A", "7E0202 76B 66A", "602 768 602"};
    EXPECT_EQ(gLog, expected);
}

TEST_F(WidgetsTest, CountersClampAndNumberBoxesCheckTheirRange) {
    Run([](DialogScript& d) {
        EXPECT_EQ(d.Value(kCounter), 5);
        // The counter runs from 1 to 12, so 40 becomes 12 and -3 becomes 1; each of the two calls
        // is logged once.
        d.SetValue(kCounter, 40);
        EXPECT_EQ(d.Value(kCounter), 12);
        d.SetValue(kCounter, -3);
        EXPECT_EQ(d.Value(kCounter), 1);
        InterfacePtr<ICounterControlData> counter(d.Widget(kCounter), IID_ICOUNTERCONTROLDATA);
        counter->SetValue(7, kTrue, kFalse);  // code, without notify
        EXPECT_EQ(counter->GetMinimum(), 1);
        EXPECT_EQ(counter->GetMaximum(), 12);

        InterfacePtr<ITextValue> number(d.Widget(kNumber), IID_ITEXTVALUE);
        EXPECT_TRUE(number->IsInRange());
        // The range is 1 to 99: "0" and "100" fall just outside it, and text that is no number, or
        // no text, counts as out of range too. Typing does not correct the text, it only changes
        // what IsInRange answers.
        for (const char* text : {"0", "100", "abc", ""}) {
            d.Type(kNumber, PMString(text));
            EXPECT_FALSE(number->IsInRange()) << text;
        }
        // A number box keeps the fraction; it is not rounded to a whole number.
        d.SetValue(kNumber, 11.8);
        EXPECT_EQ(d.Text(kNumber), PMString("11.8"));
        EXPECT_DOUBLE_EQ(d.Value(kNumber), 11.8);
        EXPECT_TRUE(number->IsInRange());
        d.SetValue(kToggle, 1);  // no counter: refused
        d.OK();
    });
    const std::vector<std::string> expected = {"7E0203 76A 60E", "7E0203 76A 60E", "602 768 602"};
    EXPECT_EQ(gLog, expected);
    // Stops here if nothing was recorded, since the next line reads the first entry.
    ASSERT_EQ(HostRecorder::Failures().size(), 1u);
    EXPECT_EQ(HostRecorder::Failures()[0], "setting the value of widget 0x7E0204 is no counter or number box");
    // The refusal was provoked on purpose, so it is taken off the recorder's list once checked.
    HostRecorder::Failures().clear();
}

TEST_F(WidgetsTest, PicturesShowTheirResourceAndTogglesTheirStatesPicture) {
    Run([](DialogScript& d) {
        EXPECT_EQ(d.Picture(kPicture), 1601);
        EXPECT_EQ(d.Picture(kToggle), 1603);  // on, from the resource
        // Both pictures can be read whatever the state; the state only decides which one is shown,
        // here 1603 because the resource has the toggle checked.
        InterfacePtr<IPictureControlData> pictures(d.Widget(kToggle), IID_IPICTURECONTROLDATA);
        InterfacePtr<IBooleanControlData> state(d.Widget(kToggle), IID_IBOOLEANCONTROLDATA);
        EXPECT_EQ(pictures->GetUnselectedPicture(), 1602);
        EXPECT_EQ(pictures->GetSelectedPicture(), 1603);
        EXPECT_TRUE(state->IsSelected());
        d.OK();
    });
}

TEST_F(WidgetsTest, FontFamiliesComeFromTheCatalogueWhenTheDialogIsBuilt) {
    // Must come before Run, as the drop-down is filled while the dialog is built. Beta has two
    // faces but is listed once, and families keep the order of first appearance, not the alphabet:
    // Beta 0, Alpha 1.
    FontCatalogue::SetFaces({{"Beta", "Regular"}, {"Alpha", "Regular"}, {"Beta", "Bold"}});
    Run([](DialogScript& d) {
        EXPECT_EQ(d.Entries(kFamilies), (std::vector<PMString>{PMString("Beta"), PMString("Alpha")}));
        EXPECT_EQ(d.Selected(kFamilies), -1);
        InterfacePtr<ITextControlData> text(d.Widget(kFamilies), IID_ITEXTCONTROLDATA);
        // Setting the text to a listed family also selects it, which moves the selection from -1
        // to 1.
        text->SetString(PMString("Alpha"), kTrue, kFalse);
        EXPECT_EQ(d.Selected(kFamilies), 1);
        d.OK();
    });
}

TEST_F(WidgetsTest, ColorDropDownListsTheFrontDocumentsSwatchesBySelectedUID) {
    Run([](DialogScript& d) {  // no document: no colours
        InterfacePtr<IColorListControlData> colors(d.Widget(kColors), IID_ICOLORLISTCONTROLDATA);
        EXPECT_EQ(colors->Length(), 0);
        EXPECT_EQ(colors->GetSelectedUID(), kInvalidUID);
        d.OK();
    });
    // The document has to exist before the second dialog is built, for its swatches to be listed.
    IDocument* doc = DocHarness::MakeDocument();
    InterfacePtr<ISwatchUtils> utils(UtilsBoss::QueryUtils<ISwatchUtils>());
    const UID four = utils->GetColorByIndex(4, doc).GetUID();
    const UID eight = utils->GetColorByIndex(8, doc).GetUID();
    // Drops the OK line that the first dialog left, so the comparison at the end covers the second
    // run alone.
    gLog.clear();
    Run([&](DialogScript& d) {
        InterfacePtr<IColorListControlData> colors(d.Widget(kColors), IID_ICOLORLISTCONTROLDATA);
        const std::vector<PMString> names = d.Entries(kColors);
        // A failed assertion here leaves the script only, before d.OK() is reached.
        ASSERT_EQ(int32(names.size()), colors->Length());
        ASSERT_GE(names.size(), 2u);
        // Counted from the end, so the check does not depend on how many entries come before these
        // two.
        EXPECT_EQ(names[names.size() - 2], PMString("Colour 4"));
        EXPECT_EQ(names.back(), PMString("Colour 8"));
        colors->SelectUID(eight);
        EXPECT_EQ(colors->GetSelectedUID(), eight);
        EXPECT_EQ(d.Text(kColors), PMString("Colour 8"));
        colors->SelectUID(0x7FFFFF);  // unknown: the first entry
        EXPECT_EQ(d.Selected(kColors), 0);
        // The second entry from the end is "Colour 4", so the selected UID must become four.
        d.Pick(kColors, int32(names.size()) - 2);  // the user picks: observers hear it
        EXPECT_EQ(colors->GetSelectedUID(), four);
        d.OK();
    });
    // Only the user's pick is logged for the colour list; the two SelectUID calls change the
    // selection without a line.
    const std::vector<std::string> expected = {"7E0207 F11 637", "602 768 602"};
    EXPECT_EQ(gLog, expected);
}

}  // namespace
