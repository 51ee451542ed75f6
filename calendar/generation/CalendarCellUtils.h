// Cell text and attribute utilities of the calendar generator: each styles
// or fills one cell (or area) of a calendar table through the host's table
// commands, attribute objects and SnpTextModelHelper, commits its own host
// commands and opens no command sequence.
#pragma once

#include "PMString.h"
#include "Tables.h"
#include "TextAttributes.h"
#include "TextModel.h"

// Cell attributes.
void SetCellAreaInsets(ITableModel* table, const GridArea& area, const PMReal& inset);
void SetCellAreaInsetsEach(ITableModel* table, const GridArea& area, const PMReal& first, const PMReal& second,
                           const PMReal& third, const PMReal& fourth);
void SetCellTextPlacement(ITableModel* table, const GridAddress& cell, int32 value);

// Texts and merges.
void SetCellText(ITableModel* table, int32 row, int32 column, const WideString& text);
void ClearCellArea(ITableModel* table, const GridArea& area);
void MergeCellArea(ITableModel* table, const GridArea& area);
// Clears the cell when its text is longer than one character.
void ClearCellIfFilled(ITableModel* table, const GridAddress& cell);

// Character and paragraph attributes over the cell's whole text. The face
// is matched (not case-sensitive) against the family's first face-name form
// by ApplyCellFont and the second by ApplyCellFontAlt. Colour kind 0, 1, 2:
// the black, red and blue calendar swatch; any other kind no colour.
void ApplyCellFont(ITableModel* table, const GridAddress& cell, const PMString& fontName, const PMString& faceName,
                   const PMReal& size, const PMReal& xScale, const PMReal& yScale, int32 colourKind);
void ApplyCellFontAlt(ITableModel* table, const GridAddress& cell, const PMString& fontName, const PMString& faceName,
                      const PMReal& size, const PMReal& xScale, const PMReal& yScale, int32 colourKind);
void ApplyCellTextColorUID(ITableModel* table, const GridAddress& cell, UID colour);
void ApplyCellAlignment(ITableModel* table, const GridAddress& cell, int32 alignment);

// Reading.
InDesign::TextRange GetCellTextRange(ITableModel* table, const GridAddress& cell);
UID GetCellTextColorUID(ITableModel* table, const GridAddress& cell);
// 0 when a UID was read into uid, 1 otherwise (uid unchanged).
int32 GetTextAttributeUID(const InDesign::TextRange& range, ClassID attributeClass, UID& uid);

bool16 IsGreaterWithTolerance(const PMReal& a, const PMReal& b);

// Attribute objects (one reference each), or nil.
ITextAttrUID* CreateUIDTextAttribute(ClassID attributeClass);
ITextAttrString* CreateStringTextAttribute(ClassID attributeClass);
ITextAttrRealNumber* CreateRealTextAttribute(ClassID attributeClass);
IAttrReport* CreateEnumTextAttribute(ClassID attributeClass, int32 value);
