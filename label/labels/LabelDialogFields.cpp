/*
 * Moves values between dialog widgets and plain data for the label dialogs. Each widget helper
 * looks its widget up by ID on the given panel and, when the widget or interface is missing, does
 * nothing or returns a neutral value such as -1, 0 or kInvalidUID. The fill functions load a list
 * first and then select an entry, and the matching readers fetch the choice later. The remaining
 * helpers parse numbers, show an alert, reach the label suite through the active context and
 * update the label panel. No state is kept between calls.
 */
#include "LabelDialogFields.h"

#include "CAlert.h"
#include "CatalogueLabelTargets.h"
#include "Documents.h"
#include "DovaroLabelID.h"
#include "IDovaroLabelSuite.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "Selection.h"
#include "Swatches.h"
#include "Widgets.h"

namespace LabelFields {

namespace {

template <class I>
InterfacePtr<I> WidgetData(IPanelControlData* panel, const WidgetID& id) {
    // A nil panel or a missing widget leads to an empty InterfacePtr, so callers need to test just
    // the interface they asked for.
    IControlView* view = panel ? panel->FindWidget(id, 9999) : nil;
    return InterfacePtr<I>(view, I::kDefaultIID);
}

const char* const kPositionKeys[] = {
    "0x1bfb00kDovaroLabelPosition1StaticTextKey", "0x1bfb00kDovaroLabelPosition2StaticTextKey",
    "0x1bfb00kDovaroLabelPosition3StaticTextKey", "0x1bfb00kDovaroLabelPosition4StaticTextKey"};

}  // namespace

void FillPositions(IPanelControlData* panel, const WidgetID& list, K2Vector<PMString>& names, int32 position) {
    // The names are filled before the widgets are looked up, so the caller gets the four texts
    // even when the list is missing.
    names.clear();
    for (const char* key : kPositionKeys)
        names.push_back(PMString(key, PMString::kTranslateDuringCall));
    InterfacePtr<IStringListControlData> entries(WidgetData<IStringListControlData>(panel, list));
    InterfacePtr<IDropDownListController> choice(WidgetData<IDropDownListController>(panel, list));
    if (!entries || !choice) return;
    entries->Clear(kFalse, kFalse);
    for (const PMString& name : names) {
        // The entry is a copy because its text is already translated: marking it untranslatable
        // stops a second lookup and leaves the text in names as it was.
        PMString entry(name);
        entry.SetTranslatable(kFalse);
        entries->AddString(entry, IStringListControlData::kEnd, kFalse, kFalse);
    }
    // With four names, position 3 selects the last entry, while -1 or 4 falls back to entry 0.
    const bool known = position >= 0 && position < int32(names.size());
    choice->Select(known ? position : 0, kTrue, kFalse);
}

void FillSizes(IPanelControlData* panel, const WidgetID& list, int32 size) {
    InterfacePtr<IStringListControlData> entries(WidgetData<IStringListControlData>(panel, list));
    InterfacePtr<IDropDownListController> choice(WidgetData<IDropDownListController>(panel, list));
    if (!entries || !choice) return;
    entries->Clear(kFalse, kFalse);
    // Entry index and size differ by 3: size 8 sits at index 5 and size 15 at index 12.
    // SelectedSize therefore reads the entry's text instead of its index.
    for (int32 n = 3; n <= 15; ++n) {
        PMString entry;
        entry.AppendNumber(n);
        entry.SetTranslatable(kFalse);
        entries->AddString(entry, IStringListControlData::kEnd, kFalse, kFalse);
    }
    PMString wanted;
    wanted.AppendNumber(size);
    const int32 at = entries->GetIndex(wanted);
    choice->Select(at >= 0 ? at : 0, kTrue, kFalse);
}

int32 SelectedIndex(IPanelControlData* panel, const WidgetID& list) {
    InterfacePtr<IDropDownListController> choice(WidgetData<IDropDownListController>(panel, list));
    return choice ? choice->GetSelected() : -1;
}

int32 SelectedSize(IPanelControlData* panel, const WidgetID& list) {
    InterfacePtr<IStringListControlData> entries(WidgetData<IStringListControlData>(panel, list));
    const int32 at = SelectedIndex(panel, list);
    // The index is checked against the list length before the text is fetched, so an empty list or
    // no selection gives 0, a value the list itself does not offer.
    if (!entries || at < 0 || at >= entries->Length()) return 0;
    return entries->GetString(at).GetAsNumber();
}

void SetUpColorList(IPanelControlData* panel, const WidgetID& list, UID color) {
    InterfacePtr<IColorListControlData> colors(WidgetData<IColorListControlData>(panel, list));
    if (!colors) return;
    // The refill comes first so that color is looked up among the current entries.
    colors->Refill(kFalse);
    colors->SelectUID(color, kTrue, kFalse);
}

UID SelectedColor(IPanelControlData* panel, const WidgetID& list) {
    InterfacePtr<IColorListControlData> colors(WidgetData<IColorListControlData>(panel, list));
    return colors ? colors->GetSelectedUID() : kInvalidUID;
}

void SetChecked(IPanelControlData* panel, const WidgetID& box, bool checked) {
    InterfacePtr<ITriStateControlData> state(WidgetData<ITriStateControlData>(panel, box));
    if (!state) return;
    if (checked)
        state->Select(kTrue, kFalse);
    else
        state->Deselect(kTrue, kFalse);
}

bool IsChecked(IPanelControlData* panel, const WidgetID& box) {
    InterfacePtr<ITriStateControlData> state(WidgetData<ITriStateControlData>(panel, box));
    return state && state->IsSelected();
}

void EnableWidget(IPanelControlData* panel, const WidgetID& id, bool enable) {
    IControlView* view = panel ? panel->FindWidget(id, 9999) : nil;
    if (view) view->Enable(enable ? kTrue : kFalse, kTrue);
}

bool ReadPositiveNumber(const PMString& text, int32& number) {
    int32 error = 0;
    const int32 value = text.GetAsNumber(&error);
    // "12" is accepted as 12; "0", "-4" or text that reports a conversion error returns false and
    // leaves number untouched.
    if (error != 0 || value < 1) return false;
    number = value;
    return true;
}

void ShowOKAlert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

IDovaroLabelSuite* QuerySelectionLabelSuite(bool& reached, IDocument** document) {
    // Cleared first so that each early return below reports false. Once it is true, a nil result
    // means that the selection has no label suite.
    reached = false;
    InterfacePtr<IContextUtils> contextUtils(UtilsBoss::QueryUtils<IContextUtils>());
    if (!contextUtils) return nil;
    InterfacePtr<IPMUnknown> contextObject(contextUtils->QueryActiveContext());
    InterfacePtr<IActiveContext> context(contextObject.get(), IID_IACTIVECONTEXT);
    if (!context) return nil;
    InterfacePtr<IDocument> doc(static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT)));
    InterfacePtr<IPMUnknown> selection(context->QueryContextInterface(IID_ISELECTIONMANAGER));
    if (!doc || !selection) return nil;
    reached = true;
    // Written just on this path; after an early return the caller's pointer still holds its old
    // value.
    if (document) *document = doc.get();
    // The queried pointer is not wrapped in an InterfacePtr, so its reference passes to the
    // caller, who has to release it.
    return static_cast<IDovaroLabelSuite*>(selection->QueryInterface(IID_IDOVAROLABELSUITE));
}

UID DefaultLabelColor(IDocument* document, int32 index) { return CatalogueLabel::ColorUID(index, document); }

IPanelControlData* PanelContainer(IPMUnknown* panel) {
    InterfacePtr<IPanelControlData> container(panel, IID_IPANELCONTROLDATA);
    return container.get();
}

bool ShowLabelInPanel(IPanelControlData* panel, const PMString& stored) {
    InterfacePtr<ITextControlData> field(WidgetData<ITextControlData>(panel, kLabelPanelLabelNameWidgetID));
    if (!field) return false;
    field->SetString(DovaroLabelPrefix::Without(stored), kTrue, kTrue);
    return true;
}

}  // namespace LabelFields
