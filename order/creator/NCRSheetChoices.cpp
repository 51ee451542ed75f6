/*
 * Describes the five NCR sheets in one table and turns the dialog's flat array of choice strings
 * into sheet records and a page count. Each table row carries the offset of its sheet's strings,
 * so StoreNCRSheetRecords can walk the rows without knowing any sheet by name. The no-paper entry
 * is recognised by its translated text, both there and in FindUnchosenNCRPaper, which looks at the
 * drop-downs themselves. The table is the only state kept here, and it is constant.
 */
#include "NCRSheetChoices.h"

#include "DovaroOrderID.h"
#include "InterfacePtr.h"
#include "OrderDialog.h"
#include "ProductItemQX.h"
#include "Widgets.h"

namespace {

constexpr const char* kDoubleSided = "양면";

// Turns a sheet's index into the offset of its block of nine strings. Middle1 has index 2, so its
// block starts at 18 and its spot code, field 8, is string 26. Indexes must be distinct and below
// kNCRSheetCount, or sheets would share strings or read past the array.
NCRSheetDescriptor Sheet(const char* key, const char* filter, bool middle, int32 index, WidgetID paper,
                         WidgetID paperColor, WidgetID weight, WidgetID printingColors, WidgetID spot) {
    return {key, filter, middle, index * kNCRSheetFieldCount, paper, paperColor, weight, printingColors, spot};
}

}  // namespace

const std::array<NCRSheetDescriptor, kNCRSheetCount>& NCRSheetTable() {
    // Built on the first call and kept until the program ends, so pointers from
    // FindNCRSheetOfWidget stay valid.
    static const std::array<NCRSheetDescriptor, kNCRSheetCount> table = {
        Sheet("Upper", "상지", false, 0, kNCRUpperPaperWidgetID, kNCRUpperPaperColorWidgetID, kNCRUpperWeightWidgetID,
              kNCRUpperPrintingColorsWidgetID, kNCRUpperSpotWidgetID),
        Sheet("Lower", "하지", false, 1, kNCRLowerPaperWidgetID, kNCRLowerPaperColorWidgetID, kNCRLowerWeightWidgetID,
              kNCRLowerPrintingColorsWidgetID, kNCRLowerSpotWidgetID),
        Sheet("Middle1", "중지", true, 2, kNCRMiddle1PaperWidgetID, kNCRMiddle1PaperColorWidgetID,
              kNCRMiddle1WeightWidgetID, kNCRMiddle1PrintingColorsWidgetID, kNCRMiddle1SpotWidgetID),
        Sheet("Middle2", "중지", true, 3, kNCRMiddle2PaperWidgetID, kNCRMiddle2PaperColorWidgetID,
              kNCRMiddle2WeightWidgetID, kNCRMiddle2PrintingColorsWidgetID, kNCRMiddle2SpotWidgetID),
        Sheet("Middle3", "중지", true, 4, kNCRMiddle3PaperWidgetID, kNCRMiddle3PaperColorWidgetID,
              kNCRMiddle3WeightWidgetID, kNCRMiddle3PrintingColorsWidgetID, kNCRMiddle3SpotWidgetID),
    };
    return table;
}

const NCRSheetDescriptor* FindNCRSheetOfWidget(const WidgetID& id) {
    for (const NCRSheetDescriptor& sheet : NCRSheetTable())
        for (const WidgetID& w : sheet.Widgets())
            if (w == id) return &sheet;
    return nil;
}

bool SameNCRName(const PMString& a, const PMString& b) { return a.Compare(kFalse, b) == 0; }

PMString NCRText(const char* key) {
    PMString text(key, PMString::kTranslateDuringCall);
    // The text is already translated here; the flag keeps it from being taken for a key again.
    text.SetTranslatable(kFalse);
    return text;
}

PMString NCRNoPaperText() { return NCRText("0xeC400kUnSelectedTextKey"); }

int32 StoreNCRSheetRecords(const NCRSheetStrings& strings, const PMString& noPaper,
                           std::map<PMString, std::unique_ptr<NCRPaperQX>>& sheets) {
    // Destroys the old records, so no pointer to one may be used after this call.
    sheets.clear();
    int32 pages = 0;
    for (const NCRSheetDescriptor& sheet : NCRSheetTable()) {
        auto record = std::make_unique<NCRPaperQX>();
        record->Use = "Y";
        record->Sheet = sheet.key;
        record->Paper = strings[size_t(sheet.At(kNCRPaper))];
        record->PaperCode = strings[size_t(sheet.At(kNCRPaperCode))];
        record->PaperColor = strings[size_t(sheet.At(kNCRPaperColor))];
        record->PaperColorCode = strings[size_t(sheet.At(kNCRPaperColorCode))];
        record->PaperWeight = strings[size_t(sheet.At(kNCRPaperWeight))];
        record->PrintingColors = strings[size_t(sheet.At(kNCRPrintingColors))];
        record->PrintingColorsCode = strings[size_t(sheet.At(kNCRPrintingColorsCode))];
        record->PrintingSpot = strings[size_t(sheet.At(kNCRPrintingSpot))];
        record->PrintingSpotCode = strings[size_t(sheet.At(kNCRPrintingSpotCode))];
        // A middle sheet without paper adds no pages, whatever its printing colours say. With
        // Upper double-sided, Lower single-sided, Middle1 double-sided and the other two without
        // paper, the count is 2 + 1 + 2 = 5.
        if (sheet.middle && SameNCRName(record->Paper, noPaper)) {
            record->Use = "N";
            record->PaperCode = "none";
        } else {
            pages += record->PrintingColors.Contains(kDoubleSided) ? 2 : 1;
        }
        // The map takes ownership and record is empty afterwards, so it must be filled and counted
        // first.
        sheets[PMString(sheet.key)] = std::move(record);
    }
    return pages;
}

WidgetID FindUnchosenNCRPaper(IPMUnknown* dialog) {
    InterfacePtr<IPanelControlData> panel(dialog, IID_IPANELCONTROLDATA);
    if (!panel) return kDefaultWidgetId;
    const PMString noPaper = NCRNoPaperText();
    for (const WidgetID& id : {kNCRUpperPaperWidgetID, kNCRLowerPaperWidgetID}) {
        PMString chosen;
        GetDropDownSelection(dialog, id, &chosen);
        // The match is on the displayed text, so the drop-down's entry must read the same as
        // NCRNoPaperText, apart from letter case.
        if (SameNCRName(chosen, noPaper)) return id;
    }
    return kDefaultWidgetId;
}
