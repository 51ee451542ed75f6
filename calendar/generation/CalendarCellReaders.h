// The calendar swatches and the texts of table cells: the lookups that both
// the cell utilities and the document utilities of the calendar generator
// build on. FindOrCreateCMYKSwatch commits its own host commands; the others
// only read.
#pragma once

#include "InterfacePtr.h"
#include "PMString.h"
#include "Tables.h"
#include "TextModel.h"

class IDocument;

// The three calendar swatches by colour kind 0 (black), 1 (red), 2 (blue).
// false for any other kind. The name is decoded from its stored Korean
// code page bytes.
bool16 GetCalendarSwatch(int32 colourKind, PMString& name, PMReal& c, PMReal& m, PMReal& y, PMReal& k);

// The swatch of that name in the document, made with these components when
// it has none.
UID FindOrCreateCMYKSwatch(const PMString& name, const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k,
                           IDocument* document);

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
