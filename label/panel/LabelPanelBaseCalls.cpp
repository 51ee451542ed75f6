/*
 * Carries out the panel's commands by handing them to the base plug-in's utilities or to the label
 * suite of the current selection. The front document, the selection and the utilities are looked
 * up anew on each call, so no state is kept between commands. A handler that misses an interface
 * it needs returns without a message. The handlers are reached through the action component's
 * table, which the initialiser at the end fills with their addresses.
 */
#include "LabelPanelBaseCalls.h"

#include "Documents.h"
#include "DovaroLabelPrefix.h"
#include "DovaroLabelActionComponent.h"
#include "IDovaroLabelSuite.h"
#include "IDovaroLabelUtils.h"
#include "IDovaroUtils.h"
#include "LabelCatalogueApply.h"
#include "ObjectModel.h"
#include "Panels.h"
#include "Selection.h"
#include "Widgets.h"

namespace {

// The widget that is reset before the label list changes.
constexpr WidgetID kLabelListResetWidgetID{0x1BFB05};
// The host's panel shown after the labels went to their layer.
constexpr WidgetID kLayersPanelWidgetID{0x4801};

// Goes from the context utilities to the active context to its document, passing nil along when a
// step fails. The pointer comes with a reference, which the callers hand to an InterfacePtr to
// release.
IDocument* QueryFrontDocument() {
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> object(contexts ? contexts->QueryActiveContext() : nil);
    InterfacePtr<IActiveContext> context(object.get(), IID_IACTIVECONTEXT);
    return context ? static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT)) : nil;
}

// The suite is queried on the selection manager of the active context, so its calls act on what is
// selected at that moment. The caller owns the returned reference, as with the front document.
IDovaroLabelSuite* QuerySelectionLabelSuite() {
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> object(contexts ? contexts->QueryActiveContext() : nil);
    InterfacePtr<IActiveContext> context(object.get(), IID_IACTIVECONTEXT);
    InterfacePtr<IPMUnknown> selection(context ? context->QueryContextInterface(IID_ISELECTIONMANAGER) : nil);
    return selection ? static_cast<IDovaroLabelSuite*>(selection->QueryInterface(IID_IDOVAROLABELSUITE)) : nil;
}

// Keeps the order of the list, because callers read the prompt's answer as a position in it.
K2Vector<PMString> Keys(std::initializer_list<const char*> keys) {
    K2Vector<PMString> choices;
    for (const char* key : keys)
        choices.push_back(PMString(key));
    return choices;
}

// Asks first whether the panel is shown, so a panel already open is left as it is.
void ShowLayersPanel() {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nil);
    InterfacePtr<IPanelMgr> panels(application.get(), IID_IPANELMGR);
    if (panels && !panels->IsPanelWithWidgetIDShown(kLayersPanelWidgetID))
        panels->ShowPanelByWidgetID(kLayersPanelWidgetID);
}

}  // namespace

// The document and the controls are only preconditions here: neither is used after the check, but
// without them the user is not prompted.
void AssignLabelLayer(IPMUnknown* panel) {
    InterfacePtr<IDocument> document(QueryFrontDocument());
    InterfacePtr<IPanelControlData> controls(panel, IID_IPANELCONTROLDATA);
    InterfacePtr<IDovaroLabelUtils> prompt(UtilsBoss::QueryUtils<IDovaroLabelUtils>());
    if (!document || !controls || !prompt) return;
    const int32 index = prompt->PromptChoice(
        PMString("0x1bfb00kDovaroLabelUtilLayerParameterKey"),
        Keys({"0x1bfb00kDovaroLabelUtilLayerVariableDataKey", "0x1bfb00kDovaroLabelUtilLayerPrintKey",
              "0x1bfb00kDovaroLabelUtilLayerWebKey", "0x1bfb00kDovaroLabelUtilLayerAllKey"}),
        0);
    // A cancelled prompt is told by this flag, so it is asked before the index is used.
    if (prompt->IsCancelled()) return;
    // The words stand in the same order as the keys above: index 2, the web key, gives "web". A
    // new choice needs an entry in both lists and a higher bound in the range check.
    const char* const words[] = {"variabledata", "print", "web", "all"};
    if (index < 0 || index > 3) return;
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    // Only a result of 0 brings up the layers panel; any other result ends the command without a
    // message.
    if (utils && utils->AssignLabelLayer(PMString(words[index])) == 0) ShowLayersPanel();
}

// Works like the layer command, but also needs a selection that offers the label suite.
void FitLabelTextAutomatically(IPMUnknown* panel) {
    InterfacePtr<IDocument> document(QueryFrontDocument());
    InterfacePtr<IPanelControlData> controls(panel, IID_IPANELCONTROLDATA);
    InterfacePtr<IDovaroLabelSuite> suite(QuerySelectionLabelSuite());
    InterfacePtr<IDovaroLabelUtils> prompt(UtilsBoss::QueryUtils<IDovaroLabelUtils>());
    if (!document || !controls || !suite || !prompt) return;
    const int32 index = prompt->PromptChoice(
        PMString("0x1bfb00kDovaroAutoTextFittingParameterKey"),
        Keys({"0x1bfb00kDovaroAutoTextFittingScaleShiringKey", "0x1bfb00kDovaroAutoTextFittingAllScaleKey"}), 0);
    if (prompt->IsCancelled()) return;
    // The index goes to the suite unmapped, 0 for the first key and 1 for the second, so
    // reordering the keys would change what a choice does.
    suite->FitTextAutomatically(index);
}

// When the selection has no label texts, this returns before touching the field, which then keeps
// its former text.
void ShowSelectionLabels(IPMUnknown* panel) {
    InterfacePtr<IDovaroLabelSuite> suite(QuerySelectionLabelSuite());
    if (!suite || !suite->HasLabelTexts()) return;
    K2Vector<WideString> labels;
    suite->GetLabelTexts(labels);
    InterfacePtr<IPanelControlData> controls(panel, IID_IPANELCONTROLDATA);
    if (!controls) return;
    InterfacePtr<ITextControlData> field(controls->FindWidget(kLabelNameFieldWidgetID, 9999), IID_ITEXTCONTROLDATA);
    InterfacePtr<ICounterControlData> reset(controls->FindWidget(kLabelListResetWidgetID, 9999),
                                            IID_ICOUNTERCONTROLDATA);
    if (!field || !reset) return;
    // Writes back the value the counter already has: the point is the redraw and the change notice
    // asked for by the two flags. It comes before the field gets its new text.
    reset->SetValue(reset->GetValue(), kTrue, kTrue);
    PMString text;
    // Each label loses its prefix and ends with a line break, so the labels A and B give "A", a
    // break, "B" and a final break.
    for (const WideString& label : labels) {
        text.Append(DovaroLabelPrefix::Without(PMString(label)));
        text.Append(u'\n');
    }
    text.SetTranslatable(kFalse);
    field->SetString(text, kTrue, kTrue);
}

void RemoveSelectionLabels(IPMUnknown* panel) {
    InterfacePtr<IPanelControlData> controls(panel, IID_IPANELCONTROLDATA);
    InterfacePtr<IDocument> document(QueryFrontDocument());
    InterfacePtr<IDovaroLabelSuite> suite(QuerySelectionLabelSuite());
    if (!controls || !document || !suite) return;
    // The labels are cleared before the field is looked up, so they are removed even when the
    // panel has no such field.
    suite->ClearLabels();
    InterfacePtr<ITextControlData> field(controls->FindWidget(kLabelNameFieldWidgetID, 9999), IID_ITEXTCONTROLDATA);
    if (field) {
        PMString empty;
        empty.SetTranslatable(kFalse);
        field->SetString(empty, kTrue, kTrue);
    }
}

void RunLabelCommandButton(IPMUnknown* panel, WidgetID button) {
    InterfacePtr<IPanelControlData> controls(panel, IID_IPANELCONTROLDATA);
    // The B command is the one button that runs without the panel's controls; the other two are
    // dropped when the container is missing. A button ID matching none of the three does nothing.
    if (!controls && button != kLabelCommandBButtonWidgetID) return;
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    if (!utils) return;
    if (button == kLabelCommandAButtonWidgetID)
        utils->RunLabelCommandA();
    else if (button == kLabelCommandButtonWidgetID)
        utils->NotifyPanelButton(1);
    else if (button == kLabelCommandBButtonWidgetID)
        utils->RunLabelCommandB();
}

namespace {

// The constant exists to run this lambda during static initialisation, before the panel can call a
// handler. The table is taken by reference so that the assignments reach the shared one, and only
// this group's entries are set, since the template upload adds its own.
const bool kRegistered = [] {
    DovaroLabelActionHandlers& handlers = LabelActionHandlers();
    handlers.assignLabelLayer = &AssignLabelLayer;
    handlers.fitLabelTextAutomatically = &FitLabelTextAutomatically;
    handlers.showSelectionLabels = &ShowSelectionLabels;
    handlers.removeSelectionLabels = &RemoveSelectionLabels;
    handlers.runCommandButton = &RunLabelCommandButton;
    return true;
}();

}  // namespace
