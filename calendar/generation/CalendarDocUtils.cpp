/*
 * Builds and changes what a calendar stands on: layers, documents, pages, frames, their text and
 * the tables inside them, through host commands and utility interfaces. The usual path runs from a
 * frame through its hierarchy child or text content to the story behind it, and from the story to
 * its tables. Tables are inserted at a text position and looked up again there, and the sizing,
 * stroke and inset functions then work on the table model. Functions returning int32 give 0 for
 * success, those returning a reference give a null one on failure, and the void ones just stop
 * when an interface is absent. Nothing is kept between calls.
 */
#include "CalendarDocUtils.h"

#include <algorithm>
#include <boost/shared_ptr.hpp>

#include "CalendarCellReaders.h"
#include "CalendarCellUtils.h"
#include "CalendarVeliModel.h"
#include "Commands.h"
#include "Documents.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "Preferences.h"
#include "SDKLayoutHelper.h"
#include "SnpTextModelHelper.h"
#include "Swatches.h"
#include "TextAttributes.h"

namespace {

// The end row and column are the counts, one past the last index: a table of 6 rows and 7 columns
// gives 0, 0, 6, 7. The table must not be nil; callers check that first.
GridArea WholeTable(ITableModel* table) {
    return GridArea(0, 0, table->GetTotalRows().count, table->GetTotalCols().count);
}

// The cell walk of the table lookups: the table's order, up to the first
// invalid row or column.
template <class F>
void WalkCells(ITableModel* table, F f) {
    // The end is taken once before the first step, so f may read cells but must not add or remove
    // rows or columns.
    for (ITableModel::const_iterator it = table->begin(), end = table->end(); it != end; ++it) {
        // This ends the whole walk, whereas a return inside f only passes on to the next cell.
        if (!table->IsValidRow(it->row) || !table->IsValidColumn(it->col)) return;
        f(*it);
    }
}

// Shared by the clearing and the setting of strokes, which differ only in weight and tint: 0 and 0
// clear, a weight with tint 100 draws. One call covers the whole table, so strokes given earlier
// to single cells are overwritten; cell-specific strokes have to come afterwards.
void ApplyCellStrokes(ITableModel* table, const PMReal& weight, const PMReal& tint) {
    if (!table) return;
    InterfacePtr<ITableCommands> commands(table, UseDefaultIID());
    if (!commands) return;
    CellStrokeData strokes;
    strokes.sides = 0x3F;
    strokes.attributeMask = 13;
    strokes.weight = weight;
    strokes.color = kInvalidUID;
    strokes.tint = tint;
    strokes.overprint = 0;
    strokes.gapColor = kInvalidUID;
    strokes.gapTint = 100.0;
    strokes.gapOverprint = 0;
    strokes.strokeType = kSolidStrokeTypeBoss;
    strokes.lastUID = kInvalidUID;
    commands->ApplyCellStrokes(WholeTable(table), strokes);
}

// Row or column sizing: size(i) for every index, through the table
// commands queried afresh each time; nothing for an empty table or one
// without geometry.
template <class F>
void SizeRows(ITableModel* table, F size) {
    // The size function gets the row count along with the index, so that a formula can share a
    // remainder among the later rows. The geometry is asked for only as a condition and is not
    // read here.
    if (!table) return;
    const int32 rows = table->GetTotalRows().count;
    InterfacePtr<ITableGeometry> geometry(table, UseDefaultIID());
    if (rows < 1 || !geometry) return;
    for (int32 i = 0; i < rows; ++i) {
        InterfacePtr<ITableCommands> commands(table, UseDefaultIID());
        if (commands) commands->ResizeRows(RowRange(i, 1), size(i, rows));
    }
}

// The column counterpart of SizeRows, with the same conditions; size receives the column index and
// the column count.
template <class F>
void SizeColumns(ITableModel* table, F size) {
    if (!table) return;
    const int32 cols = table->GetTotalCols().count;
    InterfacePtr<ITableGeometry> geometry(table, UseDefaultIID());
    if (cols < 1 || !geometry) return;
    for (int32 i = 0; i < cols; ++i) {
        InterfacePtr<ITableCommands> commands(table, UseDefaultIID());
        if (commands) commands->ResizeCols(ColRange(i, 1), size(i, cols));
    }
}

// The text model of the story behind a frame's text-frame object.
ITextModel* QueryStoryOfTextFrameItem(IDataBase* db, const IPMUnknown* textFrameItem) {
    InterfacePtr<ITextFrameItem> textFrame(textFrameItem, UseDefaultIID());
    if (!textFrame) return nil;
    // The caller owns the returned reference; the callers here hand it straight to an
    // InterfacePtr, which releases it. The database must be the one the text frame lives in, since
    // the story is found by UID.
    return static_cast<ITextModel*>(db->Instantiate(textFrame->GetTextModelUID(), IID_ITEXTMODEL));
}

// The tables of a frame's story: hierarchy child 0 → text frame → story.
void CollectFrameTables(IDataBase* db, UID frame, K2Vector<UIDRef>& tables) {
    // Tables are appended, so the caller's list keeps what it had, and a frame without children or
    // without a story adds nothing. Only the first child is followed.
    InterfacePtr<IHierarchy> hierarchy(db, frame, UseDefaultIID());
    if (!hierarchy || hierarchy->GetChildCount() <= 0) return;
    InterfacePtr<IHierarchy> child(hierarchy->QueryChild(0));
    if (!child) return;
    InterfacePtr<ITextModel> model(QueryStoryOfTextFrameItem(db, child));
    if (!model) return;
    CollectStoryTables(GetUIDRef(model), tables);
}

// Makes the frame a text frame if needed, finds its story, and puts a table of the generator's row
// and column counts at the story's end. The bounds give only the cell sizes, not a position.
UIDRef InsertTableInFrame(const UIDRef& frame, const PMRect& bounds, const CalendarVeliModel& generator,
                          bool fullRows) {
    IDataBase* db = frame.GetDataBase();
    if (!db) return UIDRef::gNull;
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    // Only a text frame has a story to take the table. The command's result is not read: if there
    // is still no text content afterwards, the lookups below return the null reference.
    if (types && !types->IsTextFrame(frame)) {
        InterfacePtr<ICommand> convert(CmdUtils::CreateCommand(kConvertToTextFrameCmdBoss));
        if (convert) {
            convert->SetItemList(UIDList(frame));
            CmdUtils::ProcessCommand(convert);
        }
    }
    InterfacePtr<IGraphicFrameData> frameData(frame, UseDefaultIID());
    if (!frameData) return UIDRef::gNull;
    InterfacePtr<IContentItem> content(db, frameData->GetTextContentUID(), UseDefaultIID());
    if (!content) return UIDRef::gNull;
    InterfacePtr<ITextModel> model(QueryStoryOfTextFrameItem(db, content));
    if (!model) return UIDRef::gNull;

    const int32 rows = generator.GetRowCount(), cols = generator.GetColumnCount();
    if (rows < 1 || cols < 1) return UIDRef::gNull;  // no table to size
    // Each row gives up 1 unless fullRows is set. With bounds 700 high and 7 rows, a row is 700 /
    // 7 - 1 = 99, or 100 with full rows; the first case leaves 7 of the height free.
    const PMReal rowHeight = bounds.Height() / rows - (fullRows ? 0.0 : 1.0);
    const PMReal colWidth = bounds.Width() / cols;
    // A story ends with a closing paragraph mark that must stay last, so the table goes before it:
    // an otherwise empty story has length 1, which gives position 0.
    const TextIndex position = model->TotalLength() - 1;
    InterfacePtr<ITableUtils> tableUtils(UtilsBoss::QueryUtils<ITableUtils>());
    if (!tableUtils) return UIDRef::gNull;
    tableUtils->InsertTable(model, position, 0, rows, cols, rowHeight, colWidth, kTableClassB665, 0, kInvalidUID);
    // Looking the table up at the position it was inserted at is also the test of whether the
    // insertion worked.
    InterfacePtr<ITableModel> table(tableUtils->QueryTableModelAt(model, position));
    return table ? GetUIDRef(table) : UIDRef::gNull;
}

// The row argument counts only when oneRow is true; otherwise the whole table is read. Texts are
// appended in the order of the walk.
void CollectCellTexts(const UIDRef& tableRef, int32 row, bool oneRow, K2Vector<PMString>& texts) {
    InterfacePtr<ITableModel> table(tableRef, UseDefaultIID());
    if (!table) return;
    WalkCells(table.get(), [&](const GridAddress& cell) {
        if (oneRow && cell.row != row) return;
        PMString text(GetCellText(table, cell));
        text.SetTranslatable(kFalse);
        // Texts of one character or none are left out, so the list can be shorter than the number
        // of cells and its index says nothing about the column. Each kept text ends with a comma,
        // "ABC" becoming "ABC,", which lets callers simply join them.
        if (WideString(text).CharCount() > 1) {
            text.Append(",");
            texts.push_back(text);
        }
    });
}

}  // namespace

// --- layers, documents, pages ----------------------------------------------

UID FindOrCreateLayer(IDocument* document, ILayerList* layerList, const PMString& name, int32 flag) {
    if (!document || !layerList) return kInvalidUID;
    // A layer already bearing the name is returned as it is; flag matters only when a new layer is
    // made.
    UID layer = layerList->FindByName(name);
    if (layer != kInvalidUID) return layer;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewLayerCmdBoss));
    if (!command) return kInvalidUID;
    InterfacePtr<ILayerCmdData> data(command, UseDefaultIID());
    if (!data) return kInvalidUID;
    data->Set(GetUIDRef(document), name, bool16(flag), 0, 1, 0, kInvalidUID, 1, 1);
    data->SetFirstOption(1);
    data->SetSecondOption(0);
    if (CmdUtils::ProcessCommand(command) != kSuccess) return kInvalidUID;
    // The processed command leaves the new layer in its item list, so the UID can be read only
    // after ProcessCommand has succeeded.
    return command->GetItemList() ? command->GetItemList()->At(0) : kInvalidUID;
}

// Returns 1 when no document was made, otherwise the result of opening its window. A failure can
// therefore also mean that the document exists but has no window.
int32 CreateAndOpenDocument(int32 uiFlags, const PMReal& width, const PMReal& height, int32 pageCount,
                            int32 pagesPerSpread) {
    SDKLayoutHelper helper;
    InterfacePtr<IDocument> document(helper.CreateDocument(uiFlags, width, height, pageCount, pagesPerSpread, 0));
    if (!document) return 1;
    return helper.OpenLayoutWindow(GetUIDRef(document));
}

// On failure the result is 1 and flag keeps the caller's value, so it should be set beforehand if
// it is read regardless.
int32 GetPageSetupFlag(int16& flag, IDocument* document) {
    if (!document) return 1;
    InterfacePtr<IPageSetupFlagPrefs> prefs(QueryPreferences<IPageSetupFlagPrefs>(document));
    if (!prefs) return 1;
    flag = prefs->GetFlag();
    return 0;
}

int32 AddPagesToSpread(const UIDRef& spread, int16 count, int16 position, const PMPageSize& pageSize, int16 flag) {
    // Callers give the position as the last page's index in the document;
    // in a document of several spreads that lies past the end of this
    // spread, where the pages belong at its end.
    InterfacePtr<ISpread> spreadPages(spread, UseDefaultIID());
    // With position 5 and a spread of 2 pages, min(5, 1) gives 1, the spread's last page; position
    // 0 stays 0. If the spread cannot be read or has no pages, the position is passed on as given.
    if (spreadPages && spreadPages->GetNumPages() > 0)
        position = int16(std::min<int32>(position, spreadPages->GetNumPages() - 1));
    const PMPoint size = pageSize.OutputDimensions();
    const PMRect page(0, 0, size.X(), size.Y());
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewPageCmdBoss));
    if (!command) return 1;
    InterfacePtr<INewPageCmdData> data(command, UseDefaultIID());
    InterfacePtr<IBoolData> boolData(command, UseDefaultIID());
    if (!data || !boolData) return 1;
    // The command takes one page rectangle per new page, hence a list of count equal rectangles. A
    // negative count gives an empty list instead of wrapping round to a huge size.
    data->Set(spread, count, position, K2Vector<PMRect>(size_t(count > 0 ? count : 0), page), 0, kPMPageSizeDefine);
    boolData->Set(flag);
    return CmdUtils::ProcessCommand(command);
}

// --- frames and their text ---------------------------------------------------

int32 CreateFreeRectFrame(IDataBase* database, UIDRef& frame, const PMReal& width, const PMReal& height) {
    // The parent has an invalid UID, so the frame belongs to no layer or spread until it is
    // anchored somewhere, as InsertFrameInCell does.
    frame = SDKLayoutHelper().CreateRectangleFrame(UIDRef(database, kInvalidUID), PMRect(0, 0, width, height));
    return frame.GetDataBase() && frame.GetUID() != kInvalidUID ? 0 : 1;
}

int32 ConvertFrameContent(const UIDRef& item) {
    InterfacePtr<IFrameContentUtils> conversion(UtilsBoss::QueryUtils<IFrameContentUtils>());
    if (!conversion) return 1;
    // An item that cannot be converted counts as success and is left unchanged, so 0 does not
    // prove that a conversion took place.
    if (!conversion->CanConvertItem(item)) return 0;
    return conversion->ConvertItems(UIDList(item), 0, 0);
}

// Works in two steps whose order matters: first a placeholder character is inserted at index, then
// the frame is anchored to that character. The anchor command needs the character to be there
// already, so a failed insertion ends the function.
int32 InsertInlineFrame(const UIDRef& story, TextIndex index, const UIDRef& frame) {
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    InterfacePtr<IGeometry> geometry(frame, UseDefaultIID());
    if (!model || !geometry) return 1;
    InterfacePtr<ITextModelCmds> textCommands(model, UseDefaultIID());
    if (!textCommands) return 1;
    WideString anchor;
    anchor.Append(char16_t(kTextChar_ObjectReplacementCharacter));
    InterfacePtr<ICommand> insert(textCommands->InsertCmd(index, anchor, 0));
    ErrorCode result = CmdUtils::ProcessCommand(insert);
    if (result != kSuccess) return result;
    InterfacePtr<ICommand> anchorCommand(CmdUtils::CreateCommand(kInlineAnchorCmdBoss));
    if (!anchorCommand) return 1;
    InterfacePtr<IRangeData> range(anchorCommand, UseDefaultIID());
    InterfacePtr<IUIDData> frameData(anchorCommand, UseDefaultIID());
    // The same index as the insertion, so the range points at the placeholder just added.
    if (range) range->Set(index, index, 0);
    if (frameData) frameData->Set(frame);
    anchorCommand->SetItemList(UIDList(story));
    return CmdUtils::ProcessCommand(anchorCommand);
}

// Height comes before width here, the reverse of CreateFreeRectFrame, so the two are swapped in
// the call below. The frame is created in the database of the cell's story, as the anchoring needs
// both together, and goes in at the start of the cell's text.
void InsertFrameInCell(ITableModel* table, const GridAddress& cell, const PMReal& height, const PMReal& width) {
    CellTextLocation text;
    if (!LocateCellText(table, cell, text)) return;
    UIDRef frame;
    if (CreateFreeRectFrame(GetDataBase(text.model), frame, width, height) != 0) return;
    if (ConvertFrameContent(frame) != 0) return;
    InsertInlineFrame(GetUIDRef(text.model), text.start, frame);
}

void SetFrameText(const UIDRef& frame, const PMString& text) {
    InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
    if (!hierarchy) return;
    InterfacePtr<IFrameLinkUID> link(frame, UseDefaultIID());
    // A frame whose link UID is valid keeps its text; only frames without such a link are
    // rewritten.
    if (link && link->GetLinkUID() != kInvalidUID) return;
    InterfacePtr<IHierarchy> child(hierarchy->QueryChild(0));
    if (!child) return;
    InterfacePtr<ITextModel> model(QueryStoryOfTextFrameItem(frame.GetDataBase(), child));
    if (!model) return;
    SnpTextModelHelper helper;
    const int32 length = model->TotalLength();
    // The closing paragraph mark is not deleted: a story of "abc" has length 4, and the range 0 to
    // 3 removes just the letters. With length 1 there is nothing to delete.
    if (length - 1 > 0) helper.DeleteText(model, RangeData(0, length - 1));
    helper.InsertText(model, 0, boost::shared_ptr<WideString>(new WideString(text)));
    RecomposeStory(GetUIDRef(model));
}

void RecomposeStory(const UIDRef& story) {
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    if (!model) return;
    InterfacePtr<IFrameList> frames(model->QueryFrameList());
    // An index of -1 means that no frame is damaged, so an up-to-date story costs no
    // recomposition.
    if (!frames || frames->GetFirstDamagedFrameIndex() == -1) return;
    InterfacePtr<IFrameListComposer> composer(frames, UseDefaultIID());
    if (composer) composer->RecomposeThruLastFrame();
}

// --- tables ------------------------------------------------------------------

UIDRef InsertGridTable(const UIDRef& frame, const PMRect& bounds, const CalendarVeliModel& generator) {
    return InsertTableInFrame(frame, bounds, generator, false);
}

UIDRef InsertGridTableFullRows(const UIDRef& frame, const PMRect& bounds, const CalendarVeliModel& generator) {
    return InsertTableInFrame(frame, bounds, generator, true);
}

// The new table goes in at the start of the cell's text. It is returned without visible strokes
// and with zero insets, so callers must set any strokes or insets of their own after this call.
UIDRef InsertTableInCell(ITableModel* table, const GridAddress& cell, int32 rows, int32 columns,
                         const PMReal& rowHeight, const PMReal& columnWidth) {
    CellTextLocation text;
    if (!LocateCellText(table, cell, text)) return UIDRef::gNull;
    InterfacePtr<ITableUtils> tableUtils(UtilsBoss::QueryUtils<ITableUtils>());
    if (!tableUtils) return UIDRef::gNull;
    tableUtils->InsertTable(text.model, text.start, 0, rows, columns, rowHeight, columnWidth, kTableClassB665, 0,
                            kInvalidUID);
    InterfacePtr<ITableModel> inner(tableUtils->QueryTableModelAt(text.model, text.start));
    if (!inner) return UIDRef::gNull;
    ClearTableCellStrokes(inner);
    SetTableCellInsets(inner, 0);
    return GetUIDRef(inner);
}

void ApplyTableRealAttributes(ITableModel* table, const PMReal& value) {
    InterfacePtr<ITableCommands> commands(table, UseDefaultIID());
    if (!commands) return;
    // Two of the four attributes are set to 0 and the other two to value.
    const struct {
        ClassID cls;
        PMReal value;
    } attrs[] = {
        {kTableAttrB653Boss, 0}, {kTableAttrB659Boss, value}, {kTableAttrB656Boss, 0}, {kTableAttrB65CBoss, value}};
    // The list lives across the loop and grows: the first pass applies one attribute, the fourth
    // all four. Repeating earlier ones sets the same values again, and an attribute that could not
    // be created is skipped.
    AttributeBossList list;
    for (const auto& a : attrs) {
        InterfacePtr<ITableAttrRealNumber> attr(
            static_cast<ITableAttrRealNumber*>(CreateObject(a.cls, IID_ITABLEATTRREALNUMBER)));
        if (!attr) continue;
        attr->Set(a.value);
        list.ApplyAttribute(attr, kInvalidClass);
        commands->ApplyTableOverrides(&list);
    }
}

void ClearTableCellStrokes(ITableModel* table) { ApplyCellStrokes(table, 0, 0); }

void SetTableCellStrokes(ITableModel* table, const PMReal& weight) { ApplyCellStrokes(table, weight, 100.0); }

void SetTableCellInsets(ITableModel* table, const PMReal& inset) {
    if (table) SetCellAreaInsets(table, WholeTable(table), inset);
}

// The rows after the second share what is left, less 1. With total 300, first 30, second 20 and 7
// rows, rest is 250 and each of the five others gets (250 - 1) / 5 = 49.8. The division is reached
// only from the third row on, so a table of one or two rows never divides by zero.
void SetRowHeightsSplitRest(ITableModel* table, const PMReal& total, const PMReal& first, const PMReal& second) {
    const PMReal rest = total - (first + second);
    SizeRows(table, [&](int32 i, int32 rows) -> PMReal {
        return i == 0 ? first : i == 1 ? second : (rest - 1.0) / (rows - 2);
    });
}

void SetRowHeightsFirstOther(ITableModel* table, const PMReal& first, const PMReal& other) {
    SizeRows(table, [&](int32 i, int32) -> PMReal { return i == 0 ? first : other; });
}

// The rest is not divided: each column from the third on gets all of it. The widths add up to
// total with exactly three columns, for example 700 as 100, 200 and 400.
void SetColumnWidthsTwoThenRest(ITableModel* table, const PMReal& total, const PMReal& first, const PMReal& second) {
    const PMReal rest = total - (first + second);
    SizeColumns(table, [&](int32 i, int32) -> PMReal { return i == 0 ? first : i == 1 ? second : rest; });
}

// The first column and those from the fourth on get half the rest each, so four columns fill
// total: 700 with 100 and 200 gives 200, 100, 200, 200.
void SetColumnWidthsCentred(ITableModel* table, const PMReal& total, const PMReal& first, const PMReal& second) {
    const PMReal rest = total - (first + second);
    SizeColumns(table, [&](int32 i, int32) -> PMReal { return i == 1 ? first : i == 2 ? second : rest * 0.5; });
}

// The first column takes the rest, the next gets first, and any later one gets second; three
// columns add up to total.
void SetColumnWidthsRestFirst(ITableModel* table, const PMReal& total, const PMReal& first, const PMReal& second) {
    const PMReal rest = total - (first + second);
    SizeColumns(table, [&](int32 i, int32) -> PMReal { return i == 0 ? rest : i == 1 ? first : second; });
}

void ScaleRowHeights(ITableModel* table, const PMReal& factor) {
    if (!table) return;
    InterfacePtr<ITableGeometry> geometry(table, UseDefaultIID());
    if (!geometry) return;
    const int32 rows = table->GetTotalRows().count;
    for (int32 i = 0; i < rows; ++i) {
        InterfacePtr<ITableCommands> commands(table, UseDefaultIID());
        // Each height is read just before its own row is resized, so every row is scaled from its
        // current height. Calls accumulate: 0.5 applied twice leaves a quarter.
        if (commands) commands->ResizeRows(RowRange(i, 1), geometry->GetRowHeights(RowRange(i, 1)) * factor);
    }
}

// Adds up the heights of the cells that start in column 0, which gives the table's height as laid
// out. A nil table or one without geometry gives 0.
PMReal GetFirstColumnHeight(ITableModel* table) {
    PMReal sum = 0;
    if (!table) return sum;
    InterfacePtr<ITableGeometry> geometry(table, UseDefaultIID());
    if (!geometry) return sum;
    WalkCells(table, [&](const GridAddress& cell) {
        if (cell.col == 0) sum += geometry->GetCellBounds(cell).Height();
    });
    return sum;
}

// --- cell texts ----------------------------------------------------------------

void CollectTableTexts(const UIDRef& table, K2Vector<PMString>& texts) { CollectCellTexts(table, 0, false, texts); }

void CollectRowTexts(const UIDRef& table, int32 row, K2Vector<PMString>& texts) {
    CollectCellTexts(table, row, true, texts);
}

// --- tables of stories and frames ---------------------------------------------

void CollectStoryTables(const UIDRef& story, K2Vector<UIDRef>& tables) {
    IDataBase* db = story.GetDataBase();
    if (!db) return;
    InterfacePtr<ITextStoryThreadDictHier> hierarchy(story, UseDefaultIID());
    // The walk starts at the story's own text and moves through its other text threads until the
    // invalid UID. A dictionary that also offers a table model is a table; the main text does not
    // and is passed over. Tables found before an early return stay in the list.
    for (UID uid = story.GetUID(); uid != kInvalidUID;) {
        InterfacePtr<ITextStoryThreadDict> dictionary(db, uid, UseDefaultIID());
        if (!dictionary) return;
        InterfacePtr<ITableModel> table(dictionary, UseDefaultIID());
        if (table) tables.push_back(UIDRef(db, uid));
        if (!hierarchy) return;
        uid = hierarchy->NextUID(uid);
    }
}

UIDRef GetFrameFirstTable(IDataBase* database, UID frame) {
    K2Vector<UIDRef> tables;
    CollectFrameTables(database, frame, tables);
    return tables.empty() ? UIDRef::gNull : tables.front();
}

// Without a table, rows and columns keep the caller's values and the returned reference is null,
// so test the reference before using the counts.
UIDRef GetFrameFirstTableSize(IDataBase* database, UID frame, int32& rows, int32& columns) {
    UIDRef first = GetFrameFirstTable(database, frame);
    InterfacePtr<ITableModel> table(first, UseDefaultIID());
    if (table) {
        rows = table->GetTotalRows().count;
        columns = table->GetTotalCols().count;
    }
    return first;
}

bool16 FrameHasTable(IDataBase* database, UID frame) {
    K2Vector<UIDRef> tables;
    CollectFrameTables(database, frame, tables);
    return !tables.empty();
}

// True for three tables or more, not just for exactly three.
bool16 FrameHasThreeTables(IDataBase* database, UID frame) {
    K2Vector<UIDRef> tables;
    CollectFrameTables(database, frame, tables);
    return tables.size() >= 3;
}

void CollectFrameExtraTables(IDataBase* database, UID frame, K2Vector<UIDRef>& tables) {
    K2Vector<UIDRef> all;
    CollectFrameTables(database, frame, all);
    // Skips the table that GetFrameFirstTable returns and appends the others: three tables add
    // two, one adds none. The size test also keeps begin() + 1 from passing the end of an empty
    // list.
    if (all.size() > 1) tables.insert(tables.end(), all.begin() + 1, all.end());
}
