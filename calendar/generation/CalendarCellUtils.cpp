/*
 * Changes and reads the cells of a calendar table: insets, placement, contents, merging, and the
 * font, colour and alignment of the text. Cell attributes go as one override list through
 * ITableCommands over a grid area. Text attributes go through SnpTextModelHelper over the range
 * that LocateCellText finds, on the character strand for font and colour and on the paragraph
 * strand for alignment. The void operations return silently when the cell or an interface is not
 * there, so a caller learns nothing of a failure. Applying a font may also add a calendar swatch
 * to the document.
 */
#include "CalendarCellUtils.h"

#include <boost/shared_ptr.hpp>

#include "CalendarCellReaders.h"
#include "Documents.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "SnpTextModelHelper.h"
#include "WorkspaceFonts.h"

namespace {

// Every cell attribute operation: one list of the given real attributes, or
// of the one integer attribute, applied over the area.
void ApplyCellRealAttributes(ITableModel* table, const GridArea& area, const ClassID* classes, const PMReal* values,
                             int32 count) {
    InterfacePtr<ITableCommands> commands(table, UseDefaultIID());
    if (!commands) return;
    AttributeBossList list;
    for (int32 i = 0; i < count; ++i) {
        InterfacePtr<ITableAttrRealNumber> attr(
            static_cast<ITableAttrRealNumber*>(CreateObject(classes[i], IID_ITABLEATTRREALNUMBER)));
        // An attribute that cannot be created is left out; the remaining ones are still applied.
        if (!attr) continue;
        attr->Set(values[i]);
        list.ApplyAttribute(attr, kInvalidClass);
    }
    commands->ApplyCellOverrides(area, &list);
}

// The bottom and right bounds are exclusive: cell (2, 3) becomes the area 2, 3, 4, 5 cut down to
// rows 2 to 3 and columns 3 to 4, which holds just that cell.
GridArea OneCell(const GridAddress& cell) { return GridArea(cell.row, cell.col, cell.row + 1, cell.col + 1); }

// The walk of ClearCellIfFilled and GetCellTextColorUID: the cells in the
// table's order up to the first invalid row or column; true when cell is
// one of them.
bool WalkReaches(ITableModel* table, const GridAddress& cell) {
    for (ITableModel::const_iterator it = table->begin(), end = table->end(); it != end; ++it) {
        if (!table->IsValidRow(it->row) || !table->IsValidColumn(it->col)) return false;
        if (*it == cell) return true;
    }
    return false;
}

// Both font operations; faceNameForm picks the family's face-name form.
void ApplyCellFontWith(ITableModel* table, const GridAddress& cell, const PMString& fontName, const PMString& faceName,
                       const PMReal& size, const PMReal& xScale, const PMReal& yScale, int32 colourKind,
                       bool secondFaceForm) {
    CellTextLocation text;
    if (!LocateCellText(table, cell, text)) return;
    boost::shared_ptr<AttributeBossList> list(new AttributeBossList);

    IDataBase* db = GetDataBase(text.model);
    // The document is the root object of the database that holds the text, so no document has to
    // be passed in.
    InterfacePtr<IDocument> document(db, db ? db->GetRootUID() : kInvalidUID, UseDefaultIID());
    if (!document) return;
    InterfacePtr<IDocFontMgr> fonts(document->GetDocWorkSpace(), UseDefaultIID());
    if (!fonts) return;
    const UID family = fonts->GetFontFamilyUID(fontName, faceName, 1);

    InterfacePtr<ITextAttrUID> familyAttr(CreateUIDTextAttribute(kTextAttrFontUIDBoss));
    if (familyAttr) {
        // A family the document does not know would turn the text's font
        // into nothing; the text keeps its font instead.
        if (family != kInvalidUID) {
            familyAttr->SetUIDData(family);
            list->ApplyAttribute(familyAttr, kInvalidClass);
        }
        InterfacePtr<ITextAttrUID> colourAttr(CreateUIDTextAttribute(kTextAttrColorBoss));
        PMString swatch;
        PMReal c, m, y, k;
        // A colour kind outside 0 to 2 leaves the text colour alone. For a valid kind the swatch
        // must exist before its UID can be set, so it is created here if needed.
        if (colourAttr && GetCalendarSwatch(colourKind, swatch, c, m, y, k)) {
            UID colour = FindOrCreateCMYKSwatch(swatch, c, m, y, k, document);
            if (colour != kInvalidUID) {
                colourAttr->SetUIDData(colour);
                list->ApplyAttribute(colourAttr, kInvalidClass);
            }
        }
        InterfacePtr<IFontFamily> fontFamily(db, family, UseDefaultIID());
        if (fontFamily) {
            const int32 faces = fontFamily->GetNumFaces(0);
            for (int32 i = 0; i < faces; ++i) {
                PMString name = secondFaceForm ? fontFamily->GetDisplayFaceName(i) : fontFamily->GetFaceName(i);
                // The comparison ignores case, so "bold" finds "Bold". The family's own spelling
                // is what gets applied, and the first match ends the search; without a match no
                // face is set.
                if (name.Compare(kFalse, faceName) == 0) {
                    InterfacePtr<ITextAttrString> faceAttr(CreateStringTextAttribute(kTextAttrFontStyleBoss));
                    if (faceAttr) {
                        faceAttr->SetString(name, 0);
                        list->ApplyAttribute(faceAttr, kInvalidClass);
                    }
                    break;
                }
            }
        }
    }
    const struct {
        ClassID cls;
        PMReal value;
    } reals[] = {{kTextAttrPointSizeBoss, size}, {kTextAttrXScaleBoss, xScale}, {kTextAttrYScaleBoss, yScale}};
    for (const auto& r : reals) {
        // A size or scale of zero or less means "leave as it is". With size 12 and both scales 0,
        // only the point size is overridden.
        if (!IsGreaterWithTolerance(r.value, 0)) continue;
        InterfacePtr<ITextAttrRealNumber> attr(CreateRealTextAttribute(r.cls));
        if (!attr) continue;
        attr->SetRealNumber(r.value);
        list->ApplyAttribute(attr, kInvalidClass);
    }
    // One call applies all collected attributes together, over the whole span of the cell's text.
    SnpTextModelHelper().ApplyOverrides(text.model, text.start, text.span, list, kCharAttrStrandBoss);
}

}  // namespace

void SetCellAreaInsets(ITableModel* table, const GridArea& area, const PMReal& inset) {
    SetCellAreaInsetsEach(table, area, inset, inset, inset, inset);
}

void SetCellAreaInsetsEach(ITableModel* table, const GridArea& area, const PMReal& first, const PMReal& second,
                           const PMReal& third, const PMReal& fourth) {
    // This order gives the four parameters their meaning: first is left, second top, third right,
    // fourth bottom. The values array must stay in step with it.
    const ClassID classes[] = {kCellAttrLeftInsetBoss, kCellAttrTopInsetBoss, kCellAttrRightInsetBoss,
                               kCellAttrBottomInsetBoss};
    const PMReal values[] = {first, second, third, fourth};
    ApplyCellRealAttributes(table, area, classes, values, 4);
}

// The value goes into the attribute as given, without a range check.
void SetCellTextPlacement(ITableModel* table, const GridAddress& cell, int32 value) {
    InterfacePtr<ITableCommands> commands(table, UseDefaultIID());
    if (!commands) return;
    AttributeBossList list;
    InterfacePtr<ITableAttrInt32> attr(
        static_cast<ITableAttrInt32*>(CreateObject(kCellAttrTextPlacementBoss, IID_ITABLEATTRINT32)));
    if (attr) {
        attr->Set(value);
        list.ApplyAttribute(attr, kInvalidClass);
    }
    commands->ApplyCellOverrides(OneCell(cell), &list);
}

void SetCellText(ITableModel* table, int32 row, int32 column, const WideString& text) {
    // An address outside the grid is ignored, so no command is issued for it.
    if (!table || !table->IsValidGridAddress(GridAddress(row, column))) return;
    InterfacePtr<ITableCommands> commands(table, UseDefaultIID());
    if (commands) commands->SetCellText(text, GridAddress(row, column));
}

void ClearCellArea(ITableModel* table, const GridArea& area) {
    InterfacePtr<ITableCommands> commands(table, UseDefaultIID());
    if (commands) commands->ClearContent(area);
}

void MergeCellArea(ITableModel* table, const GridArea& area) {
    // Any answer other than 1 leaves the cells unmerged.
    if (!table || table->CanMerge(area) != 1) return;
    InterfacePtr<ITableCommands> commands(table, UseDefaultIID());
    if (commands) commands->MergeCells(area);
}

void ClearCellIfFilled(ITableModel* table, const GridAddress& cell) {
    if (!table || !WalkReaches(table, cell)) return;
    PMString text(GetCellText(table, cell));
    // Marks the text as plain data, so that it is not treated as a key for string translation.
    text.SetTranslatable(kFalse);
    // A cell's text includes its closing character, so an empty cell counts 1 and is skipped,
    // while a cell holding "7" counts 2 and is cleared.
    if (WideString(text).CharCount() > 1) ClearCellArea(table, OneCell(cell));
}

void ApplyCellFont(ITableModel* table, const GridAddress& cell, const PMString& fontName, const PMString& faceName,
                   const PMReal& size, const PMReal& xScale, const PMReal& yScale, int32 colourKind) {
    ApplyCellFontWith(table, cell, fontName, faceName, size, xScale, yScale, colourKind, false);
}

// Differs from ApplyCellFont only in matching faceName against the family's display face names, so
// the choice depends on which form the caller's name has.
void ApplyCellFontAlt(ITableModel* table, const GridAddress& cell, const PMString& fontName, const PMString& faceName,
                      const PMReal& size, const PMReal& xScale, const PMReal& yScale, int32 colourKind) {
    ApplyCellFontWith(table, cell, fontName, faceName, size, xScale, yScale, colourKind, true);
}

void ApplyCellTextColorUID(ITableModel* table, const GridAddress& cell, UID colour) {
    CellTextLocation text;
    if (!LocateCellText(table, cell, text)) return;
    boost::shared_ptr<AttributeBossList> list(new AttributeBossList);
    InterfacePtr<ITextAttrUID> attr(CreateUIDTextAttribute(kTextAttrColorBoss));
    // An invalid UID leaves the list empty, so no colour override is set.
    if (attr && colour != kInvalidUID) {
        attr->SetUIDData(colour);
        list->ApplyAttribute(attr, kInvalidClass);
    }
    SnpTextModelHelper().ApplyOverrides(text.model, text.start, text.span, list, kCharAttrStrandBoss);
}

void ApplyCellAlignment(ITableModel* table, const GridAddress& cell, int32 alignment) {
    // 10 is applied as 9; other values pass through unchanged.
    const int32 value = alignment == 10 ? 9 : alignment;
    boost::shared_ptr<AttributeBossList> list(new AttributeBossList);
    InterfacePtr<IAttrReport> attr(CreateEnumTextAttribute(kTextAttrAlignmentBoss, value));
    if (attr) list->ApplyAttribute(attr, kInvalidClass);
    CellTextLocation text;
    if (!LocateCellText(table, cell, text)) return;
    // Alignment belongs to paragraphs, hence the paragraph strand here instead of the character
    // strand used for fonts.
    SnpTextModelHelper().ApplyOverrides(text.model, text.start, text.span, list, kParaAttrStrandBoss);
}

// A cell that cannot be located and a cell with nothing but its closing character both give a
// default range, so callers test IsValid before using the result. A valid range includes the
// closing character.
InDesign::TextRange GetCellTextRange(ITableModel* table, const GridAddress& cell) {
    CellTextLocation text;
    if (!LocateCellText(table, cell, text)) return InDesign::TextRange();
    const WideString content =
        CollectTextRange(TextIterator(text.model, text.start), TextIterator(text.model, text.start + text.span));
    if (content.CharCount() <= 1) return InDesign::TextRange();
    return InDesign::TextRange(text.model, RangeData(text.start, text.start + text.span));
}

// kInvalidUID stands for several cases alike: the walk does not reach the cell, the cell is empty,
// or no colour can be read.
UID GetCellTextColorUID(ITableModel* table, const GridAddress& cell) {
    UID result = kInvalidUID;
    if (!table || !WalkReaches(table, cell)) return result;
    InDesign::TextRange range = GetCellTextRange(table, cell);
    if (range.IsValid() && range.Length() > 0) {
        UID uid = kInvalidUID;
        if (GetTextAttributeUID(range, kTextAttrColorBoss, uid) == 0 && uid != kInvalidUID) result = uid;
    }
    return result;
}

// Returns 0 on success and 1 on failure, and writes uid only on success.
int32 GetTextAttributeUID(const InDesign::TextRange& range, ClassID attributeClass, UID& uid) {
    if (!range.IsValid()) return 1;
    InterfacePtr<ITextModel> model(range.QueryModel());
    if (!model) return 1;
    RangeData clipped = range.GetRange();
    // Keeps the query within the model's text, even if the range reaches past its current end.
    clipped.ClipTo(RangeData(0, model->TotalLength()), kTrue);
    InterfacePtr<ITextAttributeRuns> runs(model, UseDefaultIID());
    if (!runs) return 1;
    InterfacePtr<IPMUnknown> attr(runs->QueryAttributeAt(clipped, attributeClass));
    InterfacePtr<ITextAttrUID> value(attr, UseDefaultIID());
    // This one test covers both a missing attribute and one that carries no UID.
    if (!value) return 1;
    uid = value->GetUIDData();
    return 0;
}

// The margin keeps rounding noise from counting as a difference: 0.000000005 is not greater than
// 0, but 0.001 is.
bool16 IsGreaterWithTolerance(const PMReal& a, const PMReal& b) { return a > b + 1e-8; }

// The new object comes with a reference that the caller must hold, as the InterfacePtr at each use
// here does. The cast relies on the requested interface ID matching the type.
ITextAttrUID* CreateUIDTextAttribute(ClassID attributeClass) {
    return static_cast<ITextAttrUID*>(CreateObject(attributeClass, IID_ITEXTATTRUID));
}

ITextAttrString* CreateStringTextAttribute(ClassID attributeClass) {
    return static_cast<ITextAttrString*>(CreateObject(attributeClass, IID_ITEXTATTRSTRING));
}

ITextAttrRealNumber* CreateRealTextAttribute(ClassID attributeClass) {
    return static_cast<ITextAttrRealNumber*>(CreateObject(attributeClass, IID_ITEXTATTRREALNUMBER));
}

IAttrReport* CreateEnumTextAttribute(ClassID attributeClass, int32 value) {
    InterfacePtr<ITextAttrEnum> attr(static_cast<ITextAttrEnum*>(CreateObject(attributeClass, IID_ITEXTATTRENUM)));
    if (!attr) return nil;
    attr->SetEnum(value);
    // The query adds a reference of its own, so the object outlives the local pointer; the caller
    // takes that reference over.
    return static_cast<IAttrReport*>(attr->QueryInterface(IID_IATTRREPORT));
}
