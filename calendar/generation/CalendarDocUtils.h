// Document utilities of the calendar generator: layers, documents and pages,
// frames and their text, tables in frames and in cells, table preparation and
// sizing, the texts of whole tables and rows, and the tables of a frame's
// story (the swatches and cell texts are in CalendarCellReaders.h). Each
// commits its own host commands and shows no message.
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

// Layers, documents, pages.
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

// Cell texts of whole tables and rows.
void CollectTableTexts(const UIDRef& table, K2Vector<PMString>& texts);
void CollectRowTexts(const UIDRef& table, int32 row, K2Vector<PMString>& texts);

// Tables of stories and frames, in story order.
void CollectStoryTables(const UIDRef& story, K2Vector<UIDRef>& tables);
UIDRef GetFrameFirstTable(IDataBase* database, UID frame);
UIDRef GetFrameFirstTableSize(IDataBase* database, UID frame, int32& rows, int32& columns);
bool16 FrameHasTable(IDataBase* database, UID frame);
bool16 FrameHasThreeTables(IDataBase* database, UID frame);
void CollectFrameExtraTables(IDataBase* database, UID frame, K2Vector<UIDRef>& tables);
