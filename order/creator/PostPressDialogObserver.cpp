/*
 * Runs the post-press dialog on the PostPressInfo held by the dialog's data interface. AutoAttach
 * subscribes to the two option pop-ups and the corner boxes, then FillDialog puts the widgets in
 * their starting state. Each later change arrives in Update, which shows the extra widgets that
 * suit the group's name and lets a new first option reset the corners. Only the OK button leads to
 * StoreChoice, which writes the widgets back into the data; until then the data is only read.
 * Changes made in code may notify too, so Update can be entered again while a method here is still
 * setting widgets.
 */
#include "DovaroPanelHelpers.h"
#include "PostPressDialogObserver.h"

#include "DovaroOrderID.h"
#include "GlobalOrder.h"
#include "IPostPressDialogData.h"
#include "OrderDialog.h"
#include "PlugIn.h"
#include "ProductLookups.h"

namespace {

const WidgetID kNumberWidgets[] = {kPostPressNumber1LabelWidgetID, kPostPressNumber1WidgetID,
                                   kPostPressNumber2LabelWidgetID, kPostPressNumber2WidgetID};
// The position in this array is the bit number in a corner mask, both in SetCorners and in
// StoreChoice. Reordering the entries would change the meaning of every stored CornerMask.
const WidgetID kCornerWidgets[] = {kPostPressCorner1WidgetID, kPostPressCorner2WidgetID, kPostPressCorner3WidgetID,
                                   kPostPressCorner4WidgetID};

// The view is enabled even when it is hidden, so showing it later is enough to make it usable. A
// widget the panel does not have is skipped.
void ShowWidget(IPanelControlData* panel, const WidgetID& id, bool16 show) {
    IControlView* view = panel->FindWidget(id, 9999);
    if (!view) return;
    if (show)
        view->Show();
    else
        view->Hide();
    view->Enable();
}

// The corner boxes are set with notification, as a user's click would be.
void SetCorners(IPanelControlData* panel, int32 mask) {
    // Bit i belongs to box i: a mask of 0x3 selects the first two boxes and deselects the last
    // two. Boxes outside the mask are cleared explicitly, so nothing remains of an earlier
    // selection.
    for (int32 i = 0; i < 4; ++i) {
        InterfacePtr<ITriStateControlData> box(panel->FindWidget(kCornerWidgets[i], 9999), IID_ITRISTATECONTROLDATA);
        if (!box) continue;
        if (mask & (1 << i))
            box->Select(kTrue, kTrue);
        else
            box->Deselect(kTrue, kTrue);
    }
}

void SetText(IPanelControlData* panel, const WidgetID& id, const PMString& text, bool16 notify) {
    InterfacePtr<ITextControlData> data(panel->FindWidget(id, 9999), IID_ITEXTCONTROLDATA);
    if (data) data->SetString(text, kTrue, notify);
}

// A missing widget reads as empty text, just like an empty field.
PMString GetText(IPanelControlData* panel, const WidgetID& id) {
    InterfacePtr<ITextControlData> data(panel->FindWidget(id, 9999), IID_ITEXTCONTROLDATA);
    return data ? data->GetString() : PMString();
}

// Both ends are included, so the IDs from first to last must be consecutive. The members use
// begin() of these sets without a check, which needs last to be no smaller than first.
std::set<WidgetID> WidgetRange(const WidgetID& first, const WidgetID& last) {
    std::set<WidgetID> ids;
    for (uint32 id = first.Get(); id <= last.Get(); ++id)
        ids.insert(WidgetID(id));
    return ids;
}

}  // namespace

PostPressExtraWidgets PostPressExtraWidgetsFor(const PMString& groupName) {
    if (groupName.Contains(PMString("박")) || groupName.Contains(PMString("형압")))
        return PostPressExtraWidgets::kNumbers;
    if (groupName.Contains(PMString("귀도리"))) return PostPressExtraWidgets::kCorners;
    return PostPressExtraWidgets::kNone;
}

int32 RoundingCornerMask(const PMString& optionText) {
    // The masks fill from bit 0 upwards, so a three-corner option gives 0x7 and leaves the fourth
    // box clear. The keys are translated on each call because the option text is compared with the
    // translated words, not with the keys.
    const struct {
        const char* key;
        int32 mask;
    } rows[] = {
        {"0xeC400kPostPress4RoundingStringKey", 0xF},
        {"0xeC400kPostPress3RoundingStringKey", 0x7},
        {"0xeC400kPostPress2RoundingStringKey", 0x3},
        {"0xeC400kPostPress1RoundingStringKey", 0x1},
    };
    for (const auto& row : rows) {
        PMString translation(row.key);
        translation.Translate();
        if (optionText.Contains(translation)) return row.mask;
    }
    return 0;
}

// The two numbers are replaced together or not at all: "12" with "0" leaves both old values in
// place. What is stored is the text as typed, not the number parsed from it.
void StorePostPressNumbers(PostPressInfo& info, const PMString& number1, const PMString& number2) {
    if (number1.GetAsNumber() <= 0 || number2.GetAsNumber() <= 0) return;
    info.Number1 = number1;
    info.Number2 = number2;
}

PostPressDialogObserver::PostPressDialogObserver(IPMUnknown* boss)
    : CDialogObserver(boss),
      NameWidgets(WidgetRange(kPostPressNameWidgetID, kPostPressLastNameWidgetID)),
      Option1Widgets(WidgetRange(kPostPressOption1WidgetID, kPostPressLastOption1WidgetID)),
      Option2Widgets(WidgetRange(kPostPressOption2WidgetID, kPostPressLastOption2WidgetID)) {}

// Tells whether this panel has the post-press widgets; AutoAttach and AutoDetach use the same test
// so that their subscriptions match.
bool PostPressDialogObserver::HasNameWidget() const {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    return panel && panel->FindWidget(kPostPressNameWidgetID, 9999);
}

// The subscriptions come before FillDialog, so the corner boxes it sets with notification already
// reach Update. That is harmless to the corners, because UpdateCorners reacts only to the first
// option pop-up.
void PostPressDialogObserver::AutoAttach() {
    CDialogObserver::AutoAttach();
    if (HasNameWidget()) {
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        AttachToWidget(*Option1Widgets.begin(), IID_ISTRINGLISTCONTROLDATA, panel);
        AttachToWidget(*Option2Widgets.begin(), IID_ISTRINGLISTCONTROLDATA, panel);
        for (const WidgetID& id : kCornerWidgets)
            AttachToWidget(id, IID_ITRISTATECONTROLDATA, panel);
    }
    FillDialog();
}

// Undoes AutoAttach in reverse, with the base class last, and must name the same widgets and
// protocols as were attached there.
void PostPressDialogObserver::AutoDetach() {
    if (HasNameWidget()) {
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        DetachFromWidget(*Option1Widgets.begin(), IID_ISTRINGLISTCONTROLDATA, panel);
        DetachFromWidget(*Option2Widgets.begin(), IID_ISTRINGLISTCONTROLDATA, panel);
        for (const WidgetID& id : kCornerWidgets)
            DetachFromWidget(id, IID_ITRISTATECONTROLDATA, panel);
        RoundingText.clear();
    }
    CDialogObserver::AutoDetach();
}

void PostPressDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                     void* changedBy) {
    CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
    InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IPostPressDialogData> data(this, IID_IPOSTPRESSDIALOGDATA);
    if (!view || !panel || !controller || !data) return;
    // This is a copy, so the group's name stays the same for the rest of the call even if the data
    // is set meanwhile.
    const PostPressInfo info = data->GetData();
    const WidgetID changed = view->GetWidgetID();
    // Cancel leaves before anything is stored; the cancelled flag itself is set by the dialog's
    // controller.
    if (changed == kCancelButton_WidgetID && theChange == kTrueStateMessage) return;
    if (changed == kOKButtonWidgetID && theChange == kTrueStateMessage) {
        StoreChoice();
        return;
    }
    if (!panel->FindWidget(kPostPressNameWidgetID, 9999)) return;
    // This runs for every other change too, and only changes visibility: the texts and box states
    // are kept.
    ShowExtraWidgets(panel, info.Name);
    if (PostPressExtraWidgetsFor(info.Name) == PostPressExtraWidgets::kCorners) UpdateCorners(changed);
}

void PostPressDialogObserver::ShowExtraWidgets(IPanelControlData* panel, const PMString& groupName) {
    for (const WidgetID& id : kNumberWidgets)
        ShowWidget(panel, id, kFalse);
    for (const WidgetID& id : kCornerWidgets)
        ShowWidget(panel, id, kFalse);
    switch (PostPressExtraWidgetsFor(groupName)) {
        case PostPressExtraWidgets::kNumbers:
            for (const WidgetID& id : kNumberWidgets)
                ShowWidget(panel, id, kTrue);
            break;
        case PostPressExtraWidgets::kCorners:
            for (const WidgetID& id : kCornerWidgets)
                ShowWidget(panel, id, kTrue);
            break;
        case PostPressExtraWidgets::kNone:
            break;
    }
}

// A new choice in the first pop-up sets the four corners again; a box the
// user clicks afterwards keeps its state.
void PostPressDialogObserver::UpdateCorners(const WidgetID& changed) {
    // This test also ends the recursion. SetCorners notifies for the boxes, those changes come
    // back through Update with a corner's ID, and they stop here instead of setting the corners
    // again.
    if (changed != *Option1Widgets.begin()) return;
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    if (!panel) return;
    // Cleared first, so that an earlier option's text cannot decide the corners if no selection is
    // read.
    RoundingText.clear();
    GetDropDownSelection(this, *Option1Widgets.begin(), &RoundingText);
    SetCorners(panel, RoundingCornerMask(RoundingText));
}

// Every run starts from the first entries, empty number fields and, for a
// corner rounding, all four corners: the choice handed in is not shown.
void PostPressDialogObserver::FillDialog() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IPostPressDialogData> data(this, IID_IPOSTPRESSDIALOGDATA);
    if (!panel || !controller || !data) return;
    const PostPressInfo info = data->GetData();
    SetText(panel, kPostPressNameWidgetID, Untranslated(info.Name), kTrue);

    // Only the first name row is used; further rows are hidden with their
    // parents.
    bool first = true;
    // The set is walked in ascending ID order, so the row shown is the lowest ID whose view and
    // parent both exist. Rows lacking either do not count as the first.
    for (const WidgetID& id : NameWidgets) {
        IControlView* view = panel->FindWidget(id, 9999);
        if (!view) continue;
        InterfacePtr<IWidgetParent> up(view, IID_IWIDGETPARENT);
        InterfacePtr<IControlView> parent(up ? static_cast<IControlView*>(up->QueryParentFor(IID_ICONTROLVIEW)) : nil);
        if (!parent) continue;
        if (first) {
            parent->Show();
            parent->Enable();
            view->Show();
            view->Enable();
            first = false;
        } else {
            parent->Hide();
            parent->Enable();
            view->Hide();
        }
    }

    IControlView* option1 = panel->FindWidget(*Option1Widgets.begin(), 9999);
    InterfacePtr<IStringListControlData> list1(option1, IID_ISTRINGLISTCONTROLDATA);
    if (!list1) return;
    // The pop-up is cleared, filled and selected without notification, so Update does not see the
    // half-filled list.
    list1->Clear(kTrue, kFalse);
    // The item is looked up by the group's code, while the extra widgets go by its name. Without
    // an item the first pop-up stays empty and the filling ends here.
    const ProductPostPressItem* item = FindProductMap4Item(TheGlobalOrder().CurrentProduct.get(), info.Code);
    if (!item) return;
    // Empty entries are left out, so a position in the pop-up need not match one in Options.
    // StoreChoice therefore takes the selected text, not its index.
    for (const auto& option : item->Options)
        if (option.second)
            list1->AddString(Untranslated(option.second->Name), IStringListControlData::kEnd, kTrue, kFalse);
    InterfacePtr<IDropDownListController> choice1(option1, IID_IDROPDOWNLISTCONTROLLER);
    if (!choice1) return;
    // Selecting quietly keeps UpdateCorners from running for the first entry, so the corners come
    // from the fixed mask at the end of this method.
    choice1->Select(0, kTrue, kFalse);

    IControlView* option2 = panel->FindWidget(*Option2Widgets.begin(), 9999);
    InterfacePtr<IStringListControlData> list2(option2, IID_ISTRINGLISTCONTROLDATA);
    if (!list2) return;
    list2->Clear(kTrue, kFalse);
    const K2Vector<PMString> values = item->GetValues();
    for (const PMString& value : values)
        list2->AddString(Untranslated(value), IStringListControlData::kEnd, kTrue, kFalse);
    if (!values.empty()) {
        InterfacePtr<IDropDownListController> choice2(option2, IID_IDROPDOWNLISTCONTROLLER);
        if (!choice2) return;
        choice2->Select(0, kTrue, kFalse);
    }

    SetText(panel, kPostPressNumber1WidgetID, PMString(), kFalse);
    SetText(panel, kPostPressNumber2WidgetID, PMString(), kFalse);
    ShowExtraWidgets(panel, info.Name);
    // 0xF is 1 + 2 + 4 + 8, all four boxes, whatever number of corners the first option's text
    // names.
    if (PostPressExtraWidgetsFor(info.Name) == PostPressExtraWidgets::kCorners) SetCorners(panel, 0xF);
}

void PostPressDialogObserver::StoreChoice() {
    InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IPostPressDialogData> data(this, IID_IPOSTPRESSDIALOGDATA);
    if (!panel || !controller || !data) return;
    // The edit starts from a copy of the current choice, so fields without a widget to read, such
    // as the code and the name, survive the write-back.
    PostPressInfo info = data->GetData();
    info.Option1.clear();
    info.Option2.clear();
    GetDropDownSelection(this, *Option1Widgets.begin(), &info.Option1);
    GetDropDownSelection(this, *Option2Widgets.begin(), &info.Option2);
    // FillDialog emptied both fields, so pressing OK without typing keeps the numbers the choice
    // came with.
    StorePostPressNumbers(info, GetText(panel, kPostPressNumber1WidgetID), GetText(panel, kPostPressNumber2WidgetID));
    int32 mask = 0;
    // The mask is built from nothing, the reverse of SetCorners: the first and third boxes
    // selected give 1 | 4 = 5. A missing box, or one in any state but selected, leaves its bit at
    // 0.
    for (int32 i = 0; i < 4; ++i) {
        InterfacePtr<ITriStateControlData> box(panel->FindWidget(kCornerWidgets[i], 9999), IID_ITRISTATECONTROLDATA);
        if (box && box->GetState() == ITriStateControlData::kSelected) mask |= 1 << i;
    }
    info.CornerMask = mask;
    data->SetData(info);
}

CREATE_PMINTERFACE(PostPressDialogObserver, kPostPressDialogObserverImpl);
