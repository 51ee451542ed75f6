/*
 * Copies records member by member between the product's types and the order description's,
 * returning new values and leaving the source unchanged.
 */
#include "OrderRecordCopies.h"

PostPressMetaData PostPressEntryFromChoice(const PostPressInfo& choice) {
    PostPressMetaData entry;
    entry.PostPressKey = choice.Code;
    // Name and Option1 land in the two columns that ApplyPostPressSwatches compares with swatch
    // names.
    entry.PostPressColumn1 = choice.Name;
    entry.PostPressColumn2 = choice.Option1;
    entry.PostPressColumn3 = choice.Option2;
    entry.PostPressNumber = choice.CornerMask;
    entry.PostPressText5 = choice.Number1;
    entry.PostPressText6 = choice.Number2;
    return entry;
}

namespace {
// The eleven members the two sheet records share.
template <class To, class From>
void CopySheet(To& to, const From& from) {
    // One template serves both directions, so these members need the same names in both records. A
    // member added to both must be added here too, or it is lost in each copy.
    to.Use = from.Use;
    to.Sheet = from.Sheet;
    to.Paper = from.Paper;
    to.PaperCode = from.PaperCode;
    to.PaperColor = from.PaperColor;
    to.PaperColorCode = from.PaperColorCode;
    to.PaperWeight = from.PaperWeight;
    to.PrintingColors = from.PrintingColors;
    to.PrintingColorsCode = from.PrintingColorsCode;
    to.PrintingSpot = from.PrintingSpot;
    to.PrintingSpotCode = from.PrintingSpotCode;
}
}  // namespace

NCRPaperMetaData NCRSheetEntryFromSheet(const NCRPaperQX& sheet) {
    NCRPaperMetaData entry;
    CopySheet(entry, sheet);
    return entry;
}

NCRPaperQX NCRSheetFromSheetEntry(const NCRPaperMetaData& entry) {
    NCRPaperQX sheet;
    CopySheet(sheet, entry);
    return sheet;
}
