// The creator's post-press section: one check box per post-press group of
// the product, the post-press dialog run when a box is turned on, the
// removal question when it is turned off, and the list of the choices made.
#include "CAlert.h"
#include "CreatorChoiceRecords.h"
#include "CreatorPrintWidgets.h"
#include "DovaroOrderID.h"
#include "DovaroXCreatorDialogObserver.h"
#include "GlobalOrder.h"
#include "IDovaroCreatorData.h"
#include "IDovaroUtils.h"
#include "IPostPressDialogUtil.h"
#include "ISubject.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "ProductLookups.h"
#include "TreeViews.h"

using namespace creatorwidgets;

namespace {

// The box IDs run on from the first one, so group 3 is the first ID plus 3. Callers keep group
// from 0 to kPostPressBoxCount - 1; beyond that the ID would be some other widget's.
WidgetID BoxOfGroup(int32 group) { return WidgetID(kCreatorFirstPostPressBoxWidgetID.Get() + group); }

// A box that is not enabled is still shown, only greyed; hiding is left to LabelPostPressBoxes.
void ShowBox(IControlView* box, bool enabled) {
    if (!box) return;
    box->Show();
    if (enabled)
        box->Enable();
    else
        box->Disable();
}

// Captions the boxes with the groups, in order, and hides the boxes past
// them. Boxes are unchecked quietly: an unchecked box here is no user's
// removal of a choice. Gives where the choices list starts: 10 below the
// last box shown.
PMReal LabelPostPressBoxes(IPanelControlData* panel, const K2Vector<PMString>& groups) {
    const int32 count = int32(groups.size());
    PMRect last;
    int32 i = 0;
    for (int32 id : TheGlobalOrder().PostPressCheckBoxIDs) {
        if (i >= kPostPressBoxCount) break;
        IControlView* box = Find(panel, WidgetID(id));
        if (!box) continue;
        // With 3 groups, boxes 0 to 2 get captions and box 3 onwards are hidden.
        if (i > count - 1) {
            SetText(panel, WidgetID(id), PMString("N/A"));
            SetBoxQuietly(panel, WidgetID(id), false);
            box->Disable();
            box->Hide();
        } else {
            ShowBox(box, true);
            SetText(panel, WidgetID(id), groups[size_t(i)]);
            // Only shown boxes move this, so with 3 groups the list starts 10 below the third box,
            // however many hidden ones follow.
            last = box->GetFrame();
        }
        ++i;
    }
    return last.Bottom() + 10.0;
}

// The product's groups as far as boxes go.
K2Vector<PMString> PostPressGroups(const ProductItemQX* product) {
    K2Vector<PMString> groups;
    ListProductMap4Groups(product, groups);
    return groups;
}

// Every group the product's post-press items name gets its box shown and
// enabled.
void EnableOfferedBoxes(IPanelControlData* panel, const ProductItemQX* product) {
    // Goes from the items' codes to group numbers, leaving null items out. The product is used
    // unchecked, so callers must pass one that is not null.
    K2Vector<PMString> codes;
    for (const auto& item : product->PostPressItems)
        if (item.second) codes.push_back(item.second->Code);
    K2Vector<int32> groups;
    ListProductMap4GroupsFiltered(product, codes, groups);
    // A group number can lie outside the boxes the dialog has, and such a group is passed over.
    for (int32 group : groups)
        if (group >= 0 && group < kPostPressBoxCount) ShowBox(Find(panel, BoxOfGroup(group)), true);
}

// The position in PostPressCheckBoxIDs serves the on and off handlers as the group number; -1
// means the widget is no post-press box.
int32 BoxPosition(const WidgetID& box) {
    int32 position = 0;
    for (int32 id : TheGlobalOrder().PostPressCheckBoxIDs) {
        if (uint32(id) == box.Get()) return position;
        ++position;
    }
    return -1;
}

}  // namespace

void DovaroXCreatorDialogObserver::PlacePostPressList(PMReal top) {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    IControlView* pane = Find(panel.get(), kCreatorPostPressPaneWidgetID);
    IControlView* lead = Find(panel.get(), kCreatorPostPressHeaderWidgetID);
    IControlView* list = Find(panel.get(), kCreatorPostPressListWidgetID);
    if (!pane || !lead || !list) return;
    // The header keeps its left, right and height and only moves to the new top.
    const PMRect b = lead->GetFrame();
    const PMRect placed(b.Left(), top, b.Right(), top + b.Height());
    lead->SetFrame(placed);
    lead->Invalidate();
    // The list takes what is left below the header: with top 200 and a header 20 high it starts at
    // 226, and in a pane 400 high it ends at 394.
    const PMRect c = list->GetFrame();
    list->SetFrame(PMRect(c.Left(), placed.Bottom() + 6.0, c.Right(), pane->GetFrame().Height() - 6.0));
    list->Invalidate();
}

void DovaroXCreatorDialogObserver::ResetPostPressBoxes() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller) return;
    // A product can have more groups than there are boxes, so the count is capped to keep
    // BoxOfGroup within its range.
    const int32 count = std::min<int32>(int32(PostPressGroups(fChoices.Product).size()), kPostPressBoxCount);
    for (int32 i = 0; i < count; ++i) {
        SetBoxQuietly(panel.get(), BoxOfGroup(i), false);
        ShowBox(Find(panel.get(), BoxOfGroup(i)), false);
    }
}

void DovaroXCreatorDialogObserver::LayoutPostPressBoxes() {
    if (!fChoices.Product) return;
    ResetPostPressBoxes();
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller) return;
    // The boxes are labelled before the list is placed, because the list's top comes from the last
    // box shown.
    PlacePostPressList(LabelPostPressBoxes(panel.get(), PostPressGroups(fChoices.Product)));
    if (const ProductItemQX* product = TheGlobalOrder().CurrentProduct.get()) EnableOfferedBoxes(panel.get(), product);
}

// Runs after the user has turned the box on. The group's item gives the dialog its starting code
// and name, and the choice is stored only when the dialog is confirmed.
void DovaroXCreatorDialogObserver::OnPostPressBoxOn(const WidgetID& box) {
    if (!fChoices.Product) return;
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller || !Find(panel.get(), box)) return;
    const int32 group = BoxPosition(box);
    const ProductPostPressItem* item = ListProductMap4GroupItems(fChoices.Product, group);
    if (!item) return;
    InterfacePtr<IPostPressDialogUtil> run(UtilsBoss::QueryUtils<IPostPressDialogUtil>());
    if (!run) return;
    PostPressInfo start;
    start.Code = item->Code;
    start.Name = item->Name;
    start.GroupIndex = group;
    run->SetInfo(start);
    run->RunDialog();
    if (run->IsCancelled()) {
        // The box is already on, so a cancelled dialog has to turn it off again, quietly, or
        // OnPostPressBoxOff would ask about removing a choice that was never made.
        SetBoxQuietly(panel.get(), box, false, false);
        return;
    }
    // A code already stored keeps its old choice, so a new answer counts only once the old one is
    // removed, which OnPostPressBoxOff does by the item's code.
    InsertPostPressChoice(*fChoices.Product, run->GetInfo());
    RefreshPostPressList();
}

void DovaroXCreatorDialogObserver::OnPostPressBoxOff(const WidgetID& box) {
    if (!fChoices.Product) return;
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    if (!panel || !controller || !Find(panel.get(), box)) return;
    const int32 group = BoxPosition(box);
    // The answer 1 is the first button, Yes. Any other answer turns the box back on, quietly,
    // since a notified change would open the post-press dialog again.
    if (CAlert::ModalAlert(PMString("0xeC400kRemovePostpressMsgKey"), PMString("Yes"), PMString("No"), PMString(), 1,
                           2) != 1) {
        SetBoxQuietly(panel.get(), box, true, false);
        return;
    }
    const ProductPostPressItem* item = ListProductMap4GroupItems(fChoices.Product, group);
    if (!item) return;
    {
        // This removal goes by the item's name, the one from the product below by its code. The
        // second runs even when the utility is not available.
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        if (utils) utils->RemovePostPress(item->Name);
    }
    RemovePostPressChoice(fChoices.Product, item->Code);
    RefreshPostPressList();
}

// The tree is rebuilt from its root instead of being changed row by row, so callers update the
// product's choices first and call this last.
void DovaroXCreatorDialogObserver::RefreshPostPressList() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<ITreeViewMgr> tree(Find(panel.get(), kCreatorPostPressListWidgetID), IID_ITREEVIEWMGR);
    if (!tree) return;
    tree->ClearTree(kFalse);
    tree->ChangeRoot(kTrue);
}

// Brings the section in line with the stored description: boxes captioned and the list placed,
// boxes checked by group name, then the choices copied into the product and the list redrawn.
void DovaroXCreatorDialogObserver::FillPostPressList() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!panel || !controller || !data) return;
    const DovaroMetaData d = data->GetData();
    ProductItemQX* product = TheGlobalOrder().CurrentProduct.get();
    if (!product) return;
    const K2Vector<PMString> groups = PostPressGroups(product);
    PlacePostPressList(LabelPostPressBoxes(panel.get(), groups));
    for (int32 i = 0; i < int32(groups.size()) && i < kPostPressBoxCount; ++i) {
        // Each box is cleared first, so a check left from before does not survive for a group
        // without an entry. Checking is quiet as well, or every restored choice would open its
        // dialog.
        SetBoxQuietly(panel.get(), BoxOfGroup(i), false);
        if (FindPostPressEntryByName(d, groups[size_t(i)]) >= 0) SetBoxQuietly(panel.get(), BoxOfGroup(i), true, false);
    }
    EnableOfferedBoxes(panel.get(), product);
    // The choices must be in the product before the list is refreshed. Those already there under
    // the same code are kept.
    RestorePostPressChoices(d, *product);
    RefreshPostPressList();
}
