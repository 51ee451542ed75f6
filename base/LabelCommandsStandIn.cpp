/*
 * Serves the label commands for a session whose results are read back from the transcript. The
 * layer assignment does real work unless a result is scripted for it: it narrows the selection to
 * labelled items, finds or creates the named layer, then moves the items there with commands. The
 * other two entry points touch no document and leave only a note, one of them also returning a
 * result that a script may replace.
 */
#include "LabelCommandsStandIn.h"

#include <algorithm>
#include <vector>

#include "BaseLabels.h"
#include "Commands.h"
#include "Documents.h"
#include "HostTrace.h"
#include "LabelStore.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "Selection.h"
#include "TextModel.h"

namespace {

// Counts an item as labelled when its stored pairs parse to a frame label or at least one text
// label; pairs that yield neither don't count, nor does an item without a label store.
bool IsLabelled(IDataBase* db, UID item) {
    InterfacePtr<IHierarchy> hierarchy(db, item, UseDefaultIID());
    InterfacePtr<ILabelStore> store(hierarchy.get(), IID_ILABELSTORE);
    if (!store) return false;
    LabelPairList pairs;
    store->GetAllLabels(pairs);
    const BaseLabels::ItemLabels labels = BaseLabels::Read(pairs);
    return labels.hasFrameLabel || !labels.textLabels.empty();
}

// The labelled items of the selection: its page items, or the frame of its
// text.
std::vector<UID> LabelledSelection(IPMUnknown* selection, IDataBase* db) {
    std::vector<UID> items;
    InterfacePtr<ISuiteIntegrator> integrator(selection, IID_ISUITEINTEGRATOR);
    if (!integrator) return items;
    K2Vector<IPMUnknown*> parts;
    integrator->GetConcreteSuites(IID_ILAYOUTTARGET, parts);
    for (IPMUnknown* part : parts) {
        const UIDList list = static_cast<const ILayoutTarget*>(part)->GetUIDList(1, 0);
        for (int32 i = 0; i < list.Length(); ++i)
            items.push_back(list[i]);
        // The vector holds plain pointers, so the reference on each part is given back by hand
        // once its items are copied.
        part->Release();
    }
    // The same vector serves the second query, so the layout parts, already released, must be
    // dropped first.
    parts.clear();
    integrator->GetConcreteSuites(IID_ITEXTTARGET, parts);
    for (IPMUnknown* part : parts) {
        const UID frame = static_cast<const ITextTarget*>(part)->GetFrameUID();
        if (frame != kInvalidUID) items.push_back(frame);
        part->Release();
    }
    // Keeps first-seen order and drops repeats: with 5 and 9 labelled and 7 not, 5, 7, 9, 5
    // becomes 5, 9.
    std::vector<UID> labelled;
    for (UID item : items)
        if (IsLabelled(db, item) && std::find(labelled.begin(), labelled.end(), item) == labelled.end())
            labelled.push_back(item);
    return labelled;
}

// Returns kInvalidUID on any failure. An existing layer is reused, so a second call with the same
// name adds none.
UID FindOrMakeLayer(IDocument* document, const PMString& name) {
    InterfacePtr<ILayerList> layers(document, IID_ILAYERLIST);
    if (!layers) return kInvalidUID;
    const UID found = layers->FindByName(name);
    if (found != kInvalidUID) return found;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewLayerCmdBoss));
    InterfacePtr<ILayerCmdData> data(command.get(), IID_ILAYERCMDDATA);
    if (!data) return kInvalidUID;
    data->Set(UIDRef(::GetDataBase(document), ::GetUID(document)), name, kTrue, kFalse, kFalse, kFalse, kInvalidUID,
              kFalse, kFalse);
    // The new layer's UID is read from the command's item list, so an empty list counts as failure
    // even after a successful run.
    if (CmdUtils::ProcessCommand(command) != kSuccess || command->GetItemList()->IsEmpty()) return kInvalidUID;
    return (*command->GetItemList())[0];
}

}  // namespace

int32 AssignLabelLayerStandIn(const PMString& word) {
    int scripted = 0;
    // A scripted result returns before the document or selection is queried, so nothing is moved.
    if (HostTrace::ScriptedResult("AssignLabelLayer", scripted)) {
        HostTrace::Note("base: AssignLabelLayer " + word.GetUTF8String() + " -> " + std::to_string(scripted));
        return scripted;
    }
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> object(contexts ? contexts->QueryActiveContext() : nil);
    InterfacePtr<IActiveContext> context(object.get(), IID_IACTIVECONTEXT);
    InterfacePtr<IDocument> document(context ? static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT))
                                             : nil);
    InterfacePtr<IPMUnknown> selection(context ? context->QueryContextInterface(IID_ISELECTIONMANAGER) : nil);
    // Stays a failure unless the move command itself succeeds.
    int32 result = kFailure;
    std::vector<UID> items;
    if (document && selection) items = LabelledSelection(selection, ::GetDataBase(document));
    // Checked before the layer is looked up, so a selection without labelled items never creates
    // an empty layer.
    if (!items.empty()) {
        ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
        const UID layer = sequence ? FindOrMakeLayer(document, word) : kInvalidUID;
        if (layer != kInvalidUID) {
            InterfacePtr<ICommand> move(CmdUtils::CreateCommand(kMoveToLayerCmdBoss));
            InterfacePtr<IUIDData> target(move.get(), IID_IUIDDATA);
            if (target) {
                target->Set(::GetDataBase(document), layer);
                UIDList list(::GetDataBase(document));
                for (UID item : items)
                    list.Append(item);
                move->SetItemList(list);
                if (CmdUtils::ProcessCommand(move) == kSuccess) result = kSuccess;
            }
        }
        CmdUtils::EndCommandSequence(sequence);
    }
    // The count is of labelled items found, not moved: "3 items -> 1" means three were found and
    // the move failed.
    HostTrace::Note("base: AssignLabelLayer " + word.GetUTF8String() + " " + std::to_string(items.size()) +
                    " items -> " + std::to_string(result));
    return result;
}

void RecordTextFitting(int32 choice) { HostTrace::Note("base: FitTextAutomatically " + std::to_string(choice)); }

int32 RunLabelCommandStandIn(const char* operation) {
    // Success stands unless a script for this operation overwrites it.
    int result = kSuccess;
    HostTrace::ScriptedResult(operation, result);
    HostTrace::Note(std::string("base: ") + operation + " -> " + std::to_string(result));
    return result;
}
