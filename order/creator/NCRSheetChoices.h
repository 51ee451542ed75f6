// The NCR dialog's plain parts: the one table of its five sheets (their
// widgets, the block of nine choice strings each has, the word that picks
// the sheet's papers and the key of its record), the name comparison every
// list uses, and the building of the sheet records with the page count.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "HostTypes.h"
#include "NCRPaperQX.h"
#include "PMString.h"

class IPMUnknown;

// The nine choice strings of a sheet, in this order.
enum NCRSheetField {
    kNCRPaper = 0,
    kNCRPaperCode,
    kNCRPaperColor,
    kNCRPaperColorCode,
    kNCRPaperWeight,
    kNCRPrintingColors,
    kNCRPrintingColorsCode,
    kNCRPrintingSpot,
    kNCRPrintingSpotCode,
    kNCRSheetFieldCount
};

constexpr int32 kNCRSheetCount = 5;
// Nine strings per sheet, the sheets in table order.
typedef std::array<PMString, kNCRSheetFieldCount * kNCRSheetCount> NCRSheetStrings;

struct NCRSheetDescriptor {
    const char* key;  // the sheet's name and its key in the product's NCR sheet map
    // A paper is offered for the sheet when its name holds this word: the print
    // service's own name of the sheet (상지, 중지, 하지), which it uses
    // whatever language the user reads; the dialog's labels are translated.
    const char* filter;
    bool middle;  // a middle sheet may go without a paper
    int32 first;  // its first string in NCRSheetStrings
    WidgetID paper, paperColor, weight, printingColors, spot;

    int32 At(NCRSheetField field) const { return first + int32(field); }
    std::array<WidgetID, 5> Widgets() const { return {paper, paperColor, weight, printingColors, spot}; }
};

// Upper, Lower, Middle1, Middle2, Middle3: the order of the strings, of the
// fills and of the observer's attachments.
const std::array<NCRSheetDescriptor, kNCRSheetCount>& NCRSheetTable();
// The sheet one of whose five drop-downs is id, or nil.
const NCRSheetDescriptor* FindNCRSheetOfWidget(const WidgetID& id);

// Names from the product record compare without regard to letter case.
bool SameNCRName(const PMString& a, const PMString& b);
// The text of a string key, translated.
PMString NCRText(const char* key);
// The entry that stands for no paper, translated.
PMString NCRNoPaperText();

// Replaces sheets with the five records the strings describe and gives the
// page count: 1 per sheet in the form and 1 more for a double-sided one
// ("양면" in its printing colours). A middle sheet whose paper is noPaper is
// not in the form: Use "N" and PaperCode "none", its other texts kept.
int32 StoreNCRSheetRecords(const NCRSheetStrings& strings, const PMString& noPaper,
                           std::map<PMString, std::unique_ptr<NCRPaperQX>>& sheets);

// The paper drop-down (Upper first, then Lower) that still stands on the
// no-paper entry in the dialog, or kDefaultWidgetId when both have a paper or
// the dialog has no panel. The middle sheets may go without one.
WidgetID FindUnchosenNCRPaper(IPMUnknown* dialog);
