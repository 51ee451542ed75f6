/*
 * Supplies the lookups that cell formatting builds on: the colour behind a colour kind, the UID of
 * a swatch in a document, and the stretch of text that belongs to one table cell. A colour takes
 * two steps, GetCalendarSwatch for the name and components, then FindOrCreateCMYKSwatch for the
 * UID, and only the second touches the document. A cell's text is reached from grid address to
 * grid ID to story thread, which gives a start and span in the table's text model. That model is
 * reference counted, so each caller must know who holds the reference.
 */
#include "CalendarCellReaders.h"

#include "Commands.h"
#include "Documents.h"
#include "ObjectModel.h"
#include "Swatches.h"

namespace {

// The calendar swatches, their names in the Korean code page (as the
// plug-in has always stored them) and their components.
struct CalendarSwatch {
    const char* name;
    // Fractions from 0 to 1, while the names give percentages: M=96 is stored as 0.96.
    PMReal c, m, y, k;
};
const CalendarSwatch kCalendarSwatches[] = {
    {"[\xB5\xB5\xB9\xD9\xB7\xCE] C=0 M=0 Y=0 K=100", 0, 0, 0, 1},
    {"[\xB5\xB5\xB9\xD9\xB7\xCE] C=0 M=96 Y=95 K=0", 0, 0.96, 0.95, 0},
    {"[\xB5\xB5\xB9\xD9\xB7\xCE] C=92 M=75 Y=0 K=0", 0.92, 0.75, 0, 0},
};

}  // namespace

// --- the calendar swatches ------------------------------------------------------

bool16 GetCalendarSwatch(int32 colourKind, PMString& name, PMReal& c, PMReal& m, PMReal& y, PMReal& k) {
    // The bound is written out, so it must change together with the table. On kFalse the output
    // arguments keep their old values.
    if (colourKind < 0 || colourKind > 2) return kFalse;
    const CalendarSwatch& s = kCalendarSwatches[colourKind];
    name.SetCString(s.name, -1);
    c = s.c;
    m = s.m;
    y = s.y;
    k = s.k;
    return kTrue;
}

UID FindOrCreateCMYKSwatch(const PMString& name, const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k,
                           IDocument* document) {
    UID result = kInvalidUID;
    if (!document) return result;
    InterfacePtr<ISwatchList> swatches(document->GetDocWorkSpace(), UseDefaultIID());
    if (!swatches) return result;
    UIDRef found = swatches->FindSwatch(name);
    // The name alone decides: an existing swatch is used as it is, even if its components differ
    // from the ones passed in.
    if (found.GetDataBase() && found.GetUID() != kInvalidUID) return found.GetUID();

    const UIDRef listRef = GetUIDRef(swatches);
    InterfacePtr<ICommand> newColour(CmdUtils::CreateCommand(kNewColorCmdBoss));
    if (!newColour) return result;
    InterfacePtr<IUIDData> listData(newColour, UseDefaultIID());
    InterfacePtr<IRenderingObject> rendering(newColour, UseDefaultIID());
    InterfacePtr<IColorData> colour(newColour, UseDefaultIID());
    InterfacePtr<IColorOverrides> overrides(newColour, UseDefaultIID());
    if (listData) listData->Set(listRef);
    if (rendering) rendering->SetSwatchName(name, kTrue, kTrue, kFalse);
    if (colour) colour->SetColorData(kPMCsCalCMYK, {c, m, y, k});
    if (overrides) overrides->Set(0);
    if (CmdUtils::ProcessCommand(newColour) != kSuccess) return result;
    result = newColour->GetItemList() ? newColour->GetItemList()->At(0) : kInvalidUID;

    InterfacePtr<ICommand> add(CmdUtils::CreateCommand(kAddSwatchCmdBoss));
    if (!add) return result;
    add->SetName(PMString("Add Swatch"));
    InterfacePtr<IUIDData> addList(add, UseDefaultIID());
    if (addList) addList->Set(listRef);
    add->SetItemList(UIDList(listRef.GetDataBase(), result));
    // The name is looked up again after the add, and the UID found in the list takes precedence.
    // If the add fails, the UID from the first command is still returned.
    if (CmdUtils::ProcessCommand(add) == kSuccess) {
        UIDRef added = swatches->FindSwatch(name);
        if (added.GetDataBase() && added.GetUID() != kInvalidUID) result = added.GetUID();
    }
    return result;
}

// --- cell texts ----------------------------------------------------------------

bool16 LocateCellText(ITableModel* table, const GridAddress& cell, ITextModel*& model, TextIndex& start, int32& span) {
    // Cleared first, so that every kFalse return leaves the caller without a reference to release.
    model = nil;
    if (!table) return kFalse;
    const GridID id = table->GetGridID(cell);
    if (id == kInvalidGridID) return kFalse;
    InterfacePtr<ITableTextContainer> container(table, UseDefaultIID());
    InterfacePtr<ITextStoryThreadDict> threads(table, UseDefaultIID());
    if (!container || !threads) return kFalse;
    InterfacePtr<ITextModel> text(container->QueryTextModel());
    InterfacePtr<ITextStoryThread> thread(threads->QueryThread(id));
    if (!text || !thread) return kFalse;
    start = thread->GetTextStart(&span);
    // Gives up the local hold without releasing it; the caller now owns that reference.
    model = text.forget();
    return kTrue;
}

bool16 LocateCellText(ITableModel* table, const GridAddress& cell, CellTextLocation& location) {
    ITextModel* model = nil;
    if (!LocateCellText(table, cell, model, location.start, location.span)) return kFalse;
    location.model.reset(model);
    return kTrue;
}

WideString GetCellText(ITableModel* table, const GridAddress& cell) {
    CellTextLocation text;
    if (!LocateCellText(table, cell, text)) return WideString();
    return CollectTextRange(TextIterator(text.model, text.start), TextIterator(text.model, text.start + text.span));
}

WideString CollectTextRange(const TextIterator& from, const TextIterator& to) {
    WideString text;
    // The end is exclusive: positions 10 to 13 collect 10, 11 and 12. An end at or before the
    // start gives an empty text.
    for (TextIterator it = from; it.Position() < to.Position(); ++it)
        text.AppendUTF32TextChar(*it);
    return text;
}
