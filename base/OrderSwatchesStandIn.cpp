/*
 * Makes the maker logo folder and adds CMYK swatches to the document in front. For the swatches,
 * the path runs from the active context to the document, to its workspace and to the swatch list
 * there. A map entry is looked up in that list by name, checked by IsCMYK and then made by
 * AddSwatch. The caller gets no result code for the swatches, so the outcome is found in the
 * transcript.
 */
#include "OrderSwatchesStandIn.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "Commands.h"
#include "Documents.h"
#include "HostTrace.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "Selection.h"
#include "Swatches.h"
#include "UIDList.h"

namespace {

// Gives nil without a context or a document. The pointer carries a reference that the caller must
// release, which ServeApplySwatchMap does by holding it in an InterfacePtr.
IDocument* QueryFront() {
    InterfacePtr<IContextUtils> contextUtils(UtilsBoss::QueryUtils<IContextUtils>());
    if (!contextUtils) return nil;
    InterfacePtr<IPMUnknown> contextObject(contextUtils->QueryActiveContext());
    InterfacePtr<IActiveContext> context(contextObject.get(), IID_IACTIVECONTEXT);
    return context ? static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT)) : nil;
}

// Must pass before AddSwatch is called, which reads Values[0] to Values[3] without checking the
// size.
bool IsCMYK(const DovaroSwatchQXItem& swatch) {
    if (swatch.ColorSpace.Compare(kFalse, PMString("CMYK")) != 0 || swatch.Values.size() != 4) return false;
    // The finite test is needed because a NaN passes both comparisons. Values are fractions: 0,
    // 0.5, 1, 0 is accepted, while 0, 50, 100, 0 is refused.
    for (const PMReal& v : swatch.Values)
        if (!std::isfinite(double(v)) || v < 0 || v > 1) return false;
    return true;
}

// Takes two commands in a fixed order: the first makes the colour, and the second puts the UID it
// produced into the swatch list.
bool AddSwatch(ISwatchList* list, const DovaroSwatchQXItem& swatch) {
    const UIDRef listRef = GetUIDRef(list);
    InterfacePtr<ICommand> newColour(CmdUtils::CreateCommand(kNewColorCmdBoss));
    if (!newColour) return false;
    InterfacePtr<IUIDData> listData(newColour, UseDefaultIID());
    InterfacePtr<IRenderingObject> rendering(newColour, UseDefaultIID());
    InterfacePtr<IColorData> colour(newColour, UseDefaultIID());
    InterfacePtr<IColorOverrides> overrides(newColour, UseDefaultIID());
    // The list, rendering and colour interfaces are required; the overrides are set if the command
    // has them.
    if (!listData || !rendering || !colour) return false;
    listData->Set(listRef);
    rendering->SetSwatchName(swatch.Name, kTrue, kTrue, swatch.Kind.Contains(PMString("Spot")));
    colour->SetColorData(kPMCsCalCMYK, {swatch.Values[0], swatch.Values[1], swatch.Values[2], swatch.Values[3]});
    if (overrides) overrides->Set(0);
    if (CmdUtils::ProcessCommand(newColour) != kSuccess || !newColour->GetItemList()) return false;
    // The item list holds the new colour once the command has succeeded, so it is read after that
    // check.
    const UID made = newColour->GetItemList()->At(0);
    InterfacePtr<ICommand> add(CmdUtils::CreateCommand(kAddSwatchCmdBoss));
    if (!add) return false;
    add->SetName(PMString("Add Swatch"));
    InterfacePtr<IUIDData> addList(add, UseDefaultIID());
    if (addList) addList->Set(listRef);
    add->SetItemList(UIDList(listRef.GetDataBase(), made));
    return CmdUtils::ProcessCommand(add) == kSuccess;
}

}  // namespace

// The folder name is joined without a separator, so cacheFolder has to end with one: "/c/" gives
// "/c/Logos/". An empty cacheFolder gives an empty text and makes nothing. If the folder cannot be
// made, that is noted and the path is returned all the same.
PMString ServeMakerLogoFolder(const BaseSettings& settings) {
    if (settings.cacheFolder.empty()) return PMString();
    const std::string folder = settings.cacheFolder + "Logos/";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) HostTrace::Note("base: GetMakerLogoFolder could not make " + folder);
    return PMString(folder);
}

void ServeApplySwatchMap(std::map<PMString, DovaroSwatchQXItem*>& swatches) {
    InterfacePtr<IDocument> document(QueryFront());
    // Without a document the empty UIDRef yields no list, so the one check below covers both a
    // missing document and a missing swatch list.
    InterfacePtr<ISwatchList> list(document ? document->GetDocWorkSpace() : UIDRef(), UseDefaultIID());
    if (!list) {
        HostTrace::Note("base: ApplySwatchMap without a front document");
        return;
    }
    for (const auto& entry : swatches) {
        const DovaroSwatchQXItem* swatch = entry.second;
        if (!swatch) continue;
        const std::string name = swatch->Name.GetUTF8String();
        // The lookup uses the swatch's own Name, not the map's key, and comes before the CMYK
        // check. A swatch the document already has is therefore kept as it is, even if the
        // service's values differ.
        const UIDRef found = list->FindSwatch(swatch->Name);
        if (found.GetDataBase() && found.GetUID() != kInvalidUID) {
            HostTrace::Note("base: ApplySwatchMap keeps " + name);
        } else if (!IsCMYK(*swatch)) {
            HostTrace::Note("base: ApplySwatchMap skips " + name + ": not four CMYK values");
        } else {
            HostTrace::Note("base: ApplySwatchMap " +
                            std::string(AddSwatch(list.get(), *swatch) ? "added " : "failed ") + name);
        }
    }
}
