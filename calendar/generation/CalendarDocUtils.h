// Document utilities of the calendar generator: the calendar swatches,
// layers, documents and pages, frames and their text, tables in frames and
// in cells, table preparation and sizing, cell texts, and the tables of a
// frame's story. Each commits its own host commands and shows no message.
#pragma once

#include "InterfacePtr.h"
#include "K2Vector.h"
#include "PMRect.h"
#include "PMString.h"
#include "Tables.h"
#include "TextModel.h"
#include "UIDRef.h"

class CalendarVeliModel;
class IDataBase;
class IDocument;
class ILayerList;
class PMPageSize;

// The three calendar swatches by colour kind 0 (black), 1 (red), 2 (blue).
// false for any other kind. The name is decoded from its stored Korean
// code page bytes.
bool16 GetCalendarSwatch(int32 colourKind, PMString& name, PMReal& c, PMReal& m, PMReal& y, PMReal& k);

// Swatches, layers, documents, pages.
UID FindOrCreateCMYKSwatch(const PMString& name, const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k,
                           IDocument* document);
UID FindOrCreateLayer(IDocument* document, ILayerList* layerList, const PMString& name, int32 flag);
int32 CreateAndOpenDocument(int32 uiFlags, const PMReal& width, const PMReal& height, int32 pageCount,
                            int32 pagesPerSpread);
int32 GetPageSetupFlag(int16& flag, IDocument* document);
int32 AddPagesToSpread(const UIDRef& spread, int16 count, int16 position, const PMPageSize& pageSize, int16 flag);

// Frames and their text.
int32 CreateFreeRectFrame(IDataBase* database, UIDRef& frame, const PMReal& width, const PMReal& height);
int32 ConvertFrameContent(const UIDRef& item);
int32 InsertInlineFrame(const UIDRef& story, TextIndex index, const UIDRef& frame);
void InsertFrameInCell(ITableModel* table, const GridAddress& cell, const PMReal& height, const PMReal& width);
void SetFrameText(const UIDRef& frame, const PMString& text);
void RecomposeStory(const UIDRef& story);

// Tables.
UIDRef InsertGridTable(const UIDRef& frame, const PMRect& bounds, const CalendarVeliModel& generator);
UIDRef InsertGridTableFullRows(const UIDRef& frame, const PMRect& bounds, const CalendarVeliModel& generator);
UIDRef InsertTableInCell(ITableModel* table, const GridAddress& cell, int32 rows, int32 columns,
                         const PMReal& rowHeight, const PMReal& columnWidth);
void ApplyTableRealAttributes(ITableModel* table, const PMReal& value);
void ClearTableCellStrokes(ITableModel* table);
void SetTableCellStrokes(ITableModel* table, const PMReal& weight);
void SetTableCellInsets(ITableModel* table, const PMReal& inset);
void SetRowHeightsSplitRest(ITableModel* table, const PMReal& total, const PMReal& first, const PMReal& second);
void SetRowHeightsFirstOther(ITableModel* table, const PMReal& first, const PMReal& other);
void SetColumnWidthsTwoThenRest(ITableModel* table, const PMReal& total, const PMReal& first, const PMReal& second);
void SetColumnWidthsCentred(ITableModel* table, const PMReal& total, const PMReal& first, const PMReal& second);
void SetColumnWidthsRestFirst(ITableModel* table, const PMReal& total, const PMReal& first, const PMReal& second);
void ScaleRowHeights(ITableModel* table, const PMReal& factor);
PMReal GetFirstColumnHeight(ITableModel* table);

// Cell texts.
// Locating a cell's text: its story's text model (one reference, through
// model), its text start and span. false when a piece is missing.
bool16 LocateCellText(ITableModel* table, const GridAddress& cell, ITextModel*& model, TextIndex& start, int32& span);
// The same with the text model held for the caller.
struct CellTextLocation {
    InterfacePtr<ITextModel> model;
    TextIndex start = 0;
    int32 span = 0;
};
bool16 LocateCellText(ITableModel* table, const GridAddress& cell, CellTextLocation& location);
WideString GetCellText(ITableModel* table, const GridAddress& cell);
WideString CollectTextRange(const TextIterator& from, const TextIterator& to);
void CollectTableTexts(const UIDRef& table, K2Vector<PMString>& texts);
void CollectRowTexts(const UIDRef& table, int32 row, K2Vector<PMString>& texts);

// Tables of stories and frames, in story order.
void CollectStoryTables(const UIDRef& story, K2Vector<UIDRef>& tables);
UIDRef GetFrameFirstTable(IDataBase* database, UID frame);
UIDRef GetFrameFirstTableSize(IDataBase* database, UID frame, int32& rows, int32& columns);
bool16 FrameHasTable(IDataBase* database, UID frame);
bool16 FrameHasThreeTables(IDataBase* database, UID frame);
void CollectFrameExtraTables(IDataBase* database, UID frame, K2Vector<UIDRef>& tables);
