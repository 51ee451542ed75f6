// The menu-board label dialog: its run utility and data, the controller (name,
// position, size, colours) and the observer (content, kind and parent).
#include "DovaroPanelHelpers.h"
#include "MenuPanLabelDialog.h"

#include <map>

#include "CAlert.h"
#include "DovaroLabelPrefix.h"
#include "IDovaroUtils.h"
#include "LabelDialogFields.h"
#include "PlugIn.h"
#include "Widgets.h"

namespace {

// Has to equal the number of entries LabelFields::FillPositions puts in the list.
// ApplyDialogFields accepts the indexes 0 to 3 on the strength of it.
constexpr int32 kPositionCount = 4;

// Works on a copy, so the caller's text keeps its own setting. Names and contents are data, and
// the mark keeps them from being looked up as string keys.
PMString Untranslatable(const PMString& text) {
    PMString t(text);
    t.SetTranslatable(kFalse);
    return t;
}

// The alert is modal, so ValidateDialogFields returns the rejected field after the user has closed
// it.
void ShowOKAlert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

IControlView* FindWidget(IPanelControlData* panel, const WidgetID& id) {
    return panel ? panel->FindWidget(id, 9999) : nil;
}

void EnableWidget(IPanelControlData* panel, const WidgetID& id, bool enable) {
    if (IControlView* view = FindWidget(panel, id)) view->Enable(enable ? kTrue : kFalse);
}

// The text of a drop-down's selected entry, "" when none is selected.
PMString SelectedEntry(IPanelControlData* panel, const WidgetID& id) {
    // One widget carries both interfaces: the controller gives the index and the string list gives
    // the text for it. Without either one the result is empty.
    InterfacePtr<IStringListControlData> entries(QueryWidget<IStringListControlData>(panel, id));
    InterfacePtr<IDropDownListController> list(QueryWidget<IDropDownListController>(panel, id));
    if (!entries || !list) return PMString();
    const int32 selected = list->GetSelected();
    return selected >= 0 && selected < entries->Length() ? entries->GetString(selected) : PMString();
}

// Links the object a menu belongs to with the name shown for it. Iteration, and so the order of
// the list entries, follows the UIDRef keys and not the names.
typedef std::map<UIDRef, PMString> MenuMap;

// The list shows the map's names in map order, the first selected; an empty
// map leaves it empty.
void FillList(IPanelControlData* panel, const WidgetID& id, const MenuMap& names) {
    InterfacePtr<IStringListControlData> entries(QueryWidget<IStringListControlData>(panel, id));
    InterfacePtr<IDropDownListController> list(QueryWidget<IDropDownListController>(panel, id));
    // Entries are appended to what the list holds, so callers run ClearList first. The test for an
    // empty map also prevents selecting entry 0 of an empty list.
    if (!entries || !list || names.empty()) return;
    for (const auto& n : names)
        entries->AddString(Untranslatable(n.second), IStringListControlData::kEnd, kFalse, kFalse);
    list->Select(0, kTrue, kFalse);
}

void ClearList(IPanelControlData* panel, const WidgetID& id) {
    InterfacePtr<IStringListControlData> entries(QueryWidget<IStringListControlData>(panel, id));
    if (entries) entries->Clear(kFalse, kFalse);
}

// The first key whose name is the text; false when none is.
bool FindByName(const MenuMap& names, const PMString& name, UIDRef& key) {
    for (const auto& n : names)
        if (n.second == name) {
            key = n.first;
            return true;
        }
    // The key is left untouched on this path. StoreKindAndContent relies on that to keep the
    // existing parent, and ShowMenusOf to keep its null group.
    return false;
}

// Pairs a kind's button with the text that stands for the kind in the record, used for matching
// menuType and for writing menuProperty.
struct Kind {
    WidgetID button;
    const char* name;
};
// The order carries meaning: SetUpKinds and StoreKindAndContent treat index 0 as the group menu, 1
// as the menu and 2 to 4 as kinds below a menu, and loop up to 5. Reordering or adding a row means
// changing those tests too.
const Kind kKinds[] = {{kMenuPanLabelGroupMenuKindWidgetID, "groupmenu"},
                       {kMenuPanLabelMenuKindWidgetID, "menu"},
                       {kMenuPanLabelPriceKindWidgetID, "price"},
                       {kMenuPanLabelIntroKindWidgetID, "intro"},
                       {kMenuPanLabelImageKindWidgetID, "image"}};

}  // namespace

// --- run utility and data ----------------------------------------------------

typedef RunDialogUtils<IMenuPanLabelDialogRunUtils, IMenuPanLabelDialogData, DovaroMenuPanLabelInfo,
                       kDovaroLabelPluginID.Get(), kMenuPanLabelDialogRsrcID>
    MenuPanLabelDialogRunUtils;
// The controller and the observer both query this interface on their own object, so the record it
// holds is how they share the label.
typedef RunDialogData<IMenuPanLabelDialogData, DovaroMenuPanLabelInfo> MenuPanLabelDialogData;

// --- controller --------------------------------------------------------------

class DovaroMenuPanLabelDialogController : public RunDialogController<IMenuPanLabelDialogData> {
public:
    using RunDialogController::RunDialogController;

    // Fills the size and the two colours. The name, content, position and kinds are filled by the
    // observer in WidgetsAttached, so a new field belongs in one of the two places.
    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IMenuPanLabelDialogData> data(this, IMenuPanLabelDialogData::kDefaultIID);
        if (!data) return;
        data->SetCancelled(kFalse);
        const DovaroMenuPanLabelInfo record = *data->GetInfo();
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        LabelFields::FillSizes(panel.get(), kMenuPanLabelSizeWidgetID, record.labelSize);
        SetUpColors(kMenuPanLabelColor1WidgetID, record.colorUID1);
        SetUpColors(kMenuPanLabelColor2WidgetID, record.colorUID2);
    }

    // Returning a widget's ID rejects the input and points to that field; kDefaultWidgetId accepts
    // it. The name is checked first, so when both fields are empty the user sees just the alert
    // about the name.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        if (GetTextControlData(kMenuPanLabelNameWidgetID).IsEmpty()) {
            ShowOKAlert("0x1bfb00kDovaroLabelInvalidUserLabelTextKey");
            return kMenuPanLabelNameWidgetID;
        }
        if (GetTextControlData(kMenuPanLabelContentWidgetID).IsEmpty()) {
            ShowOKAlert("0x1bfb00kDovaroLabelInvalidUserLabelDataTextKey");
            return kMenuPanLabelContentWidgetID;
        }
        return kDefaultWidgetId;
    }

    // A position outside the four (none chosen) leaves the record as it
    // was: the label must never be placed at a position that does not exist.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<IMenuPanLabelDialogData> data(this, IMenuPanLabelDialogData::kDefaultIID);
        if (!data) return;
        // Changes a fresh copy and writes it back whole. StoreKindAndContent does the same with
        // other fields, so neither undoes the other's values, whichever runs first. A record
        // cached from an earlier moment would break this.
        DovaroMenuPanLabelInfo record = *data->GetInfo();
        record.labelText = DovaroLabelPrefix::With(GetTextControlData(kMenuPanLabelNameWidgetID));
        InterfacePtr<IDropDownListController> position(QueryDropDownController(kMenuPanLabelPositionWidgetID));
        const int32 index = position ? position->GetSelected() : -1;
        // With nothing selected the index is -1 and the function ends here. Since SetInfo is not
        // reached, the label text set above is dropped along with the size and colours.
        if (index < 0 || index >= kPositionCount) return;
        record.position = index;
        InterfacePtr<IStringListControlData> sizes(QueryListControlDataInterface(kMenuPanLabelSizeWidgetID));
        InterfacePtr<IDropDownListController> size(QueryDropDownController(kMenuPanLabelSizeWidgetID));
        // Reads the number from the entry's text, so the entry "7" gives 7 although its index is
        // 4. Without a valid selection the record keeps its size.
        if (sizes && size && size->GetSelected() >= 0 && size->GetSelected() < sizes->Length())
            record.labelSize = sizes->GetString(size->GetSelected()).GetAsNumber();
        record.colorUID1 = SelectedColor(kMenuPanLabelColor1WidgetID, record.colorUID1);
        record.colorUID2 = SelectedColor(kMenuPanLabelColor2WidgetID, record.colorUID2);
        // Both flags are set to 0 whatever the record came with; the dialog code here offers no
        // field for them.
        record.multiline = 0;
        record.csvUsage = 0;
        data->SetInfo(record);
    }

private:
    void SetUpColors(const WidgetID& id, UID selected) {
        InterfacePtr<IColorListControlData> colors(FindDialogWidget(id), IID_ICOLORLISTCONTROLDATA);
        if (!colors) return;
        // Refilled before the selection, so that the colour is looked up among the current
        // entries.
        colors->Refill(kTrue);
        colors->SelectUID(selected, kTrue, kFalse);
    }
    UID SelectedColor(const WidgetID& id, UID current) {
        InterfacePtr<IColorListControlData> colors(FindDialogWidget(id), IID_ICOLORLISTCONTROLDATA);
        // Falls back to the record's own colour when the widget is missing, unlike
        // LabelFields::SelectedColor, which then gives kInvalidUID.
        return colors ? colors->GetSelectedUID() : current;
    }
};

// --- observer ----------------------------------------------------------------

class DovaroMenuPanLabelDialogObserver : public WidgetTableDialogObserver<CDialogObserver> {
public:
    using WidgetTableDialogObserver::WidgetTableDialogObserver;

    // The list is built on the first call and shared by later ones, so the returned reference
    // stays valid. The menu list is left out because its selection is read just once, when the
    // dialog is confirmed.
    const AttachedWidgetList& AttachedWidgets() const override {
        static const AttachedWidgetList widgets = [] {
            AttachedWidgetList list;
            for (const Kind& k : kKinds)
                list.emplace_back(k.button, IID_ITRISTATECONTROLDATA);
            list.emplace_back(kMenuPanLabelGroupListWidgetID, IID_ISTRINGLISTCONTROLDATA);
            return list;
        }();
        return widgets;
    }

    void WidgetsAttached(IPanelControlData* panel) override {
        InterfacePtr<IMenuPanLabelDialogData> data(this, IMenuPanLabelDialogData::kDefaultIID);
        if (!data) return;
        // A copy, so the three steps below work from the same proposed label.
        const DovaroMenuPanLabelInfo record = *data->GetInfo();
        ShowFields(panel, record);
        FillLists(panel);
        SetUpKinds(panel, record.menuType);
    }

    void AutoDetach() override {
        WidgetTableDialogObserver::AutoDetach();
        // The two menu maps are not cleared here; FillLists empties them before it fills them
        // again.
        fPositionNames.clear();
    }

    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        // The base class handles the message first, and the dialog's own reactions follow even
        // when it is one of the base class's buttons.
        CDialogObserver::Update(change, subject, protocol, changedBy);
        InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        if (!view || !panel) return;
        const WidgetID widget = view->GetWidgetID();
        if (widget == kOKButtonWidgetID) {
            // The button can send other changes too; the record is written just for the one that
            // reports it as pressed.
            if (change == kTrueStateMessage) StoreKindAndContent(panel);
        } else if (widget == kMenuPanLabelGroupListWidgetID) {
            ShowMenusOf(panel, SelectedEntry(panel, kMenuPanLabelGroupListWidgetID));
        } else {
            // For a kind button, kTrueStateMessage counts as switched on and any other change as
            // switched off.
            for (const Kind& k : kKinds)
                if (widget == k.button) KindChanged(panel, widget, change == kTrueStateMessage);
        }
    }

private:
    void ShowFields(IPanelControlData* panel, const DovaroMenuPanLabelInfo& record) {
        InterfacePtr<ITextControlData> name(QueryWidget<ITextControlData>(panel, kMenuPanLabelNameWidgetID));
        if (name) name->SetString(DovaroLabelPrefix::Without(record.labelText), kTrue, kFalse);
        // A label that is not user-defined shows its name but does not let it be edited.
        // ApplyDialogFields still reads the name back from the disabled field.
        EnableWidget(panel, kMenuPanLabelNameWidgetID, record.userDefined != 0);
        InterfacePtr<ITextControlData> content(QueryWidget<ITextControlData>(panel, kMenuPanLabelContentWidgetID));
        if (content) content->SetString(Untranslatable(record.menuContent), kTrue, kFalse);

        LabelFields::FillPositions(panel, kMenuPanLabelPositionWidgetID, fPositionNames, record.position);
    }

    void FillLists(IPanelControlData* panel) {
        // The list and its map are emptied and filled together, because FindByName later turns the
        // list's text back into a key through the map.
        ClearList(panel, kMenuPanLabelGroupListWidgetID);
        fGroupMenus.clear();
        if (InterfacePtr<IDovaroUtils> utils{UtilsBoss::QueryUtils<IDovaroUtils>()})
            utils->GetMenuPanGroupMenus(&fGroupMenus);
        FillList(panel, kMenuPanLabelGroupListWidgetID, fGroupMenus);
        ClearList(panel, kMenuPanLabelMenuListWidgetID);
        fMenus.clear();
        // FillList selects the first group without sending a change, so Update does not load its
        // menus. They are fetched here for the map's first key, which is the entry selected, or
        // for gNull when there is no group.
        const UIDRef first = fGroupMenus.empty() ? UIDRef::gNull : fGroupMenus.begin()->first;
        if (InterfacePtr<IDovaroUtils> utils{UtilsBoss::QueryUtils<IDovaroUtils>()})
            utils->GetMenuPanMenus(first, &fMenus);
        FillList(panel, kMenuPanLabelMenuListWidgetID, fMenus);
    }

    void ShowMenusOf(IPanelControlData* panel, const PMString& groupName) {
        ClearList(panel, kMenuPanLabelMenuListWidgetID);
        // Stays gNull when the name is not found, for example when no group is selected.
        UIDRef group = UIDRef::gNull;
        FindByName(fGroupMenus, groupName, group);
        fMenus.clear();
        if (InterfacePtr<IDovaroUtils> utils{UtilsBoss::QueryUtils<IDovaroUtils>()})
            utils->GetMenuPanMenus(group, &fMenus);
        FillList(panel, kMenuPanLabelMenuListWidgetID, fMenus);
    }

    // Which kind the proposed type starts with, and what the user may change.
    void SetUpKinds(IPanelControlData* panel, const PMString& menuType) {
        // Puts the five buttons into a known state, visible, enabled and not selected, because the
        // steps after the match just select one button and disable others.
        for (const Kind& k : kKinds) {
            if (IControlView* view = FindWidget(panel, k.button)) {
                view->Show();
                view->Enable();
            }
            InterfacePtr<ITriStateControlData> state(QueryWidget<ITriStateControlData>(panel, k.button));
            if (state) state->Deselect(kTrue, kFalse);
        }
        // Both lists start disabled. They are enabled at the end for a price, an introduction or
        // an image, and later by KindChanged.
        for (const WidgetID& list : {kMenuPanLabelGroupListWidgetID, kMenuPanLabelMenuListWidgetID}) {
            if (IControlView* view = FindWidget(panel, list)) {
                view->Show();
                view->Disable();
            }
        }
        int32 kind = -1;
        for (int32 i = 0; i < 5; ++i)
            if (menuType == PMString(kKinds[i].name)) kind = i;
        // An unknown type such as "no" leaves no button selected and nothing to choose, so
        // StoreKindAndContent will store "no" as the kind.
        if (kind < 0) {
            for (const Kind& k : kKinds)
                EnableWidget(panel, k.button, false);
            return;
        }
        InterfacePtr<ITriStateControlData> state(QueryWidget<ITriStateControlData>(panel, kKinds[kind].button));
        // The second argument suppresses the change message, so KindChanged does not run and the
        // enabled states have to be set below.
        if (state) state->Select(kTrue, kFalse);
        // The group menu and the menu stand alone; a price, introduction or
        // image may still become one of the kinds before it in the row.
        for (int32 i = 0; i < 5; ++i) {
            // For "menu" (kind 1) the indexes 0, 2, 3 and 4 are disabled. For "intro" (kind 3)
            // just index 4, the image, is disabled, and 0 to 3 stay open.
            const bool disabled = kind <= 1 ? i != kind : i > kind;
            if (disabled) EnableWidget(panel, kKinds[i].button, false);
        }
        // These kinds need a menu as parent; the group list is enabled with the menu list because
        // it decides which menus are offered.
        if (kind >= 2) {
            EnableWidget(panel, kMenuPanLabelGroupListWidgetID, true);
            EnableWidget(panel, kMenuPanLabelMenuListWidgetID, true);
        }
    }

    // Sets the lists to suit the kind. Group menu on disables both lists, and off enables both.
    // Menu on enables the group list alone, and off disables both. For the other three kinds both
    // lists are enabled whether the button goes on or off.
    void KindChanged(IPanelControlData* panel, const WidgetID& button, bool on) {
        bool groupList = true, menuList = true;
        if (button == kMenuPanLabelGroupMenuKindWidgetID) {
            groupList = menuList = !on;
        } else if (button == kMenuPanLabelMenuKindWidgetID) {
            groupList = on;
            menuList = false;
        }
        EnableWidget(panel, kMenuPanLabelGroupListWidgetID, groupList);
        EnableWidget(panel, kMenuPanLabelMenuListWidgetID, menuList);
        // The other four buttons are enabled exactly when this one is off, so the user has to
        // switch a kind off before choosing another.
        for (const Kind& k : kKinds)
            if (k.button != button) EnableWidget(panel, k.button, !on);
    }

    // The content, the chosen kind ("no" when none) and the parent the kind
    // needs: the group menu of a menu, the menu of a price, introduction or
    // image. A parent whose name is not in the lists keeps the one the
    // label came with.
    void StoreKindAndContent(IPanelControlData* panel) {
        InterfacePtr<IMenuPanLabelDialogData> data(this, IMenuPanLabelDialogData::kDefaultIID);
        if (!data) return;
        DovaroMenuPanLabelInfo record = *data->GetInfo();
        InterfacePtr<ITextControlData> content(QueryWidget<ITextControlData>(panel, kMenuPanLabelContentWidgetID));
        if (content) record.menuContent = Untranslatable(content->GetString());
        // Set before the loop, so it remains when no button is found selected.
        record.menuProperty = Untranslatable(PMString("no"));
        for (int32 i = 0; i < 5; ++i) {
            InterfacePtr<ITriStateControlData> state(QueryWidget<ITriStateControlData>(panel, kKinds[i].button));
            if (!state || !state->IsSelected()) continue;
            record.menuProperty = Untranslatable(PMString(kKinds[i].name));
            // A group menu (index 0) has no parent to look up, so parentRef stays as it came. A
            // "menu" is looked up among the groups, and a "price" (index 2) among the menus.
            if (i == 1)
                FindByName(fGroupMenus, SelectedEntry(panel, kMenuPanLabelGroupListWidgetID), record.parentRef);
            else if (i >= 2)
                FindByName(fMenus, SelectedEntry(panel, kMenuPanLabelMenuListWidgetID), record.parentRef);
        }
        data->SetInfo(record);
    }

    // Receives the translated position texts from FillPositions; the position itself is read back
    // as an index by the controller.
    K2Vector<PMString> fPositionNames;
    // Has to match the entries of the group list, since the selected text is looked up here.
    MenuMap fGroupMenus;
    // Holds the menus of the group currently shown and is replaced when the group selection
    // changes, so a menu of another group cannot be found in it.
    MenuMap fMenus;
};

// These lines bind each class to the implementation ID by which the host creates it; a class
// without such a line could not be created by the host.
CREATE_PMINTERFACE(MenuPanLabelDialogRunUtils, kMenuPanLabelDialogRunUtilsImpl);
CREATE_PMINTERFACE(MenuPanLabelDialogData, kMenuPanLabelDialogDataImpl);
CREATE_PMINTERFACE(DovaroMenuPanLabelDialogController, kDovaroMenuPanLabelDialogControllerImpl);
CREATE_PMINTERFACE(DovaroMenuPanLabelDialogObserver, kDovaroMenuPanLabelDialogObserverImpl);
