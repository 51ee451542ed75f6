// The session of the label plug-in's label tests: the base plug-in loaded
// from its library, the label plug-in linked into the test with its
// resources, one document with two frames, and a stand-in of the label
// panel's widget container holding the field that shows the applied label.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogScript.h"
#include "DocHarness.h"
#include "DovaroLabelID.h"
#include "HostRecorder.h"
#include "LabelGlobal.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "ScriptedUser.h"
#include "Swatches.h"
#include "TestHost.h"
#include "TestSelections.h"
#include "Widgets.h"

namespace labeltest {

// Runs the base plug-in's library and the linked-in label plug-in in one host, and gives each test
// a new document with one item and a panel holding just the label-name box. A test selects the
// item or a text range in it, queues dialog scripts, and afterwards reads the item's label pairs,
// the box's text and the recorded alerts. The labelling mode sits in a global that outlives a
// test, so the fixture sets it to 0 at both ends.
inline IPlugIn* LabelPlugIn() {
    static PlugIn plugIn(kDovaroLabelPluginID, "DovaroLabel", "label");
    return &plugIn;
}

inline HostOptions Options() {
    HostOptions o;
    o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
    o.inProcessPlugins.push_back(LabelPlugIn());
    o.resourceFolder = DOVARO_SOURCE_DIR "/resources";
    return o;
}

class LabelDialogTest : public ::testing::Test {
protected:
    LabelDialogTest() : fHost(Options()) {
        // A load error is recorded as a non-fatal failure, so the constructor still builds the
        // document and panel and the test body can run.
        for (const std::string& error : fHost.Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
        TheGlobalLabel().SetMenuPanLabelingMode(0);
        fDoc = DocHarness::MakeDocument();
        fFrame = DocHarness::AddItem(fDoc, DocHarness::ItemSpec());
        fPanel.reset(static_cast<IPanelControlData*>(CreateObject(kGenericPanelWidgetBoss, IID_IPANELCONTROLDATA)));
        InterfacePtr<IControlView> box(static_cast<IControlView*>(CreateObject(kEditBoxWidgetBoss, IID_ICONTROLVIEW)));
        // PanelBox finds the box by this ID, so it must be set before SetPanelText is first called
        // below.
        box->SetWidgetID(kLabelPanelLabelNameWidgetID);
        fPanel->AddWidget(box.get());
        // A known starting text lets a test tell a box that was left alone ("before") from one
        // that was written or emptied.
        SetPanelText("before");
    }
    ~LabelDialogTest() override {
        fPanel.reset();
        TheGlobalLabel().SetMenuPanLabelingMode(0);
    }

    void SelectFrame() { SelectPageItems(fDoc, {fFrame}); }
    void SelectText(int32 start, int32 end) { SelectTextRange(fDoc, fFrame, start, end); }

    InterfacePtr<ITextControlData> PanelBox() {
        return InterfacePtr<ITextControlData>(fPanel->FindWidget(kLabelPanelLabelNameWidgetID), IID_ITEXTCONTROLDATA);
    }
    void SetPanelText(const char* text) { PanelBox()->SetString(PMString(text), kFalse, kFalse); }
    std::string PanelText() { return PanelBox()->GetString().GetUTF8String(); }

    // The label pairs of an item (UTF-8).
    std::vector<std::pair<std::string, std::string>> Labels(UID item) {
        return DocHarness::Model(fDoc)->items[item].labels;
    }
    // The first pair with the key wins, so a duplicate further on stays hidden; use Labels to
    // check for one. A missing key gives "(none)", which differs from a key stored with an empty
    // value.
    std::string Label(UID item, const std::string& key) {
        for (const auto& pair : Labels(item))
            if (pair.first == key) return pair.second;
        return "(none)";
    }

    UID Color(int32 index) {
        InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
        return swatches->GetColorByIndex(index, fDoc).GetUID();
    }

    static void Queue(RsrcID dialog, ScriptedUser::DialogAction script) {
        ScriptedUser::QueueDialog(kDovaroLabelPluginID, dialog, std::move(script));
    }
    // The keys of the alerts shown since the last call.
    static std::vector<std::string> AlertKeys() {
        std::vector<std::string> keys;
        for (const AlertRecord& a : HostRecorder::Alerts())
            keys.push_back(a.message.GetUTF8String());
        HostRecorder::Alerts().clear();
        return keys;
    }
    static std::vector<std::string> Keys(std::initializer_list<const char*> keys) {
        return std::vector<std::string>(keys.begin(), keys.end());
    }
    // Leaves a drop-down list without a selection.
    static void Unselect(DialogScript& d, const WidgetID& list) {
        InterfacePtr<IDropDownListController> choice(d.Widget(list), IID_IDROPDOWNLISTCONTROLLER);
        choice->Deselect(kTrue, kTrue);
    }
    static UID SelectedColor(DialogScript& d, const WidgetID& list) {
        InterfacePtr<IColorListControlData> colors(d.Widget(list), IID_ICOLORLISTCONTROLDATA);
        return colors->GetSelectedUID();
    }
    static void PickColor(DialogScript& d, const WidgetID& list, UID color) {
        InterfacePtr<IColorListControlData> colors(d.Widget(list), IID_ICOLORLISTCONTROLDATA);
        // The list is searched by UID because Pick takes a row index. A colour that is not in the
        // list picks nothing and reports no failure.
        for (int32 i = 0; i < colors->Length(); ++i)
            if (colors->GetNthUID(i) == color) d.Pick(list, i);
    }

    // Declared first so that the host is built before the other members and destroyed after them.
    TestHost fHost;
    IDocument* fDoc = nil;
    UID fFrame = kInvalidUID;
    InterfacePtr<IPanelControlData> fPanel;
};

}  // namespace labeltest
