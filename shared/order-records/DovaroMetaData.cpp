/*
 * Gives the order record and its two list element types their construction and copying, adds
 * by-value accessors over the record's public texts, and pairs each text's name with a pointer to
 * its member. Accessors, direct access and the table all reach the same storage, with no checking
 * or conversion on the way. The table covers texts only, so code that walks it must handle the two
 * lists, IsModifyMode and the two int16 members itself.
 */
#include "DovaroMetaData.h"

// Out of line so that every library holding an order description shares
// one definition of its construction, copies and destruction. Copies are
// deep: the lists hold their elements by value.
PostPressMetaData::PostPressMetaData() = default;
PostPressMetaData::PostPressMetaData(const PostPressMetaData& other) = default;
PostPressMetaData& PostPressMetaData::operator=(const PostPressMetaData& other) = default;
PostPressMetaData::~PostPressMetaData() = default;

NCRPaperMetaData::NCRPaperMetaData() = default;
NCRPaperMetaData::NCRPaperMetaData(const NCRPaperMetaData& other) = default;
NCRPaperMetaData& NCRPaperMetaData::operator=(const NCRPaperMetaData& other) = default;
NCRPaperMetaData::~NCRPaperMetaData() = default;

// The header's member initialisers supply the starting values, so a new record is not all empty:
// DocumentPageNum, for one, starts as "1".
DovaroMetaData::DovaroMetaData() = default;
// A member added to the class is copied here without an edit, whereas kDovaroMetaDataTexts needs a
// new entry for each added text.
DovaroMetaData::DovaroMetaData(const DovaroMetaData& other) = default;
// Member-wise: a record assigned to itself stays as it is.
DovaroMetaData& DovaroMetaData::operator=(const DovaroMetaData& other) = default;
DovaroMetaData::~DovaroMetaData() = default;

// The getters return copies, so a result stays usable after the record changes, and editing it
// leaves the record alone.
PMString DovaroMetaData::GetCategory1() const { return Category1; }
PMString DovaroMetaData::GetCategory2() const { return Category2; }
PMString DovaroMetaData::GetCategory3() const { return Category3; }
PMString DovaroMetaData::GetProductCode() const { return ProductCode; }
void DovaroMetaData::SetProductCode(PMString code) { ProductCode = code; }
PMString DovaroMetaData::GetProductName() const { return ProductName; }
void DovaroMetaData::SetProductName(PMString name) { ProductName = name; }
PMString DovaroMetaData::GetProductDescription() const { return ProductDescription; }
// The size stays text: a caller that calculates with it must convert it and allow for an empty
// one.
PMString DovaroMetaData::GetPaperWidth() const { return PaperWidth; }
PMString DovaroMetaData::GetPaperHeight() const { return PaperHeight; }
// Reads BleedTop alone; a top bleed held in Reserved10 is not consulted.
PMString DovaroMetaData::GetBleedTop() const { return BleedTop; }
PMString DovaroMetaData::GetBleedBottom() const { return BleedBottom; }
PMString DovaroMetaData::GetBleedInside() const { return BleedInside; }
PMString DovaroMetaData::GetBleedOutside() const { return BleedOutside; }
PMString DovaroMetaData::GetPrintingType() const { return PrintingType; }
// Changes the code only; the text in PrintingType stays as it was, so the caller must keep the two
// in step.
void DovaroMetaData::SetPrintingTypeCode(PMString code) { PrintingTypeCode = code; }
PMString DovaroMetaData::GetPrintingColors() const { return PrintingColors; }
void DovaroMetaData::SetPrintingColorsCode(PMString code) { PrintingColorsCode = code; }
PMString DovaroMetaData::GetPrintingSpot() const { return PrintingSpot; }
void DovaroMetaData::SetPrintingSpot(PMString spot) { PrintingSpot = spot; }
void DovaroMetaData::SetPrintingSpotCode(PMString code) { PrintingSpotCode = code; }
PMString DovaroMetaData::GetPaper() const { return Paper; }
void DovaroMetaData::SetPaperCode(PMString code) { PaperCode = code; }
PMString DovaroMetaData::GetPaperColor() const { return PaperColor; }
void DovaroMetaData::SetPaperColorCode(PMString code) { PaperColorCode = code; }
PMString DovaroMetaData::GetPaperWeight() const { return PaperWeight; }
void DovaroMetaData::SetPaperWeight(PMString weight) { PaperWeight = weight; }
void DovaroMetaData::SetDocumentModifiedDate(PMString date) { DocumentModifiedDate = date; }
// An untouched record gives "1=N", so test for exactly "Y" rather than for anything other than
// "N".
PMString DovaroMetaData::GetNCRPaperDifferOption() const { return NCRPaperDifferOption; }
// Empty until an answer is stored, which is neither "Y" nor "N".
PMString DovaroMetaData::GetNCRSummary() const { return NCRSummary; }

// Entry i is text i + 1 of the header's count: index 8 is PaperHeight (text 9) and index 35 is
// NCRPaperDifferOption (text 36). The int16 members take no index. The size 37 also stands in the
// header's extern declaration, so change both together; with fewer entries than the size, the rest
// would hold a null name and a null member pointer.
const std::pair<const char*, PMString DovaroMetaData::*> kDovaroMetaDataTexts[37] = {
    {"Category1", &DovaroMetaData::Category1},
    {"Category2", &DovaroMetaData::Category2},
    {"Category3", &DovaroMetaData::Category3},
    {"ProductCode", &DovaroMetaData::ProductCode},
    {"ProductName", &DovaroMetaData::ProductName},
    {"ProductDescription", &DovaroMetaData::ProductDescription},
    {"Reserved7", &DovaroMetaData::Reserved7},
    {"PaperWidth", &DovaroMetaData::PaperWidth},
    {"PaperHeight", &DovaroMetaData::PaperHeight},
    {"Reserved10", &DovaroMetaData::Reserved10},
    {"BleedTop", &DovaroMetaData::BleedTop},
    {"BleedBottom", &DovaroMetaData::BleedBottom},
    {"BleedInside", &DovaroMetaData::BleedInside},
    {"BleedOutside", &DovaroMetaData::BleedOutside},
    {"PrintingType", &DovaroMetaData::PrintingType},
    {"PrintingTypeCode", &DovaroMetaData::PrintingTypeCode},
    {"PrintingColors", &DovaroMetaData::PrintingColors},
    {"PrintingColorsCode", &DovaroMetaData::PrintingColorsCode},
    {"PrintingSpot", &DovaroMetaData::PrintingSpot},
    {"PrintingSpotCode", &DovaroMetaData::PrintingSpotCode},
    {"PrintingUnit", &DovaroMetaData::PrintingUnit},
    {"PrintingUnitCode", &DovaroMetaData::PrintingUnitCode},
    {"OrderVolumePerUnit", &DovaroMetaData::OrderVolumePerUnit},
    {"Paper", &DovaroMetaData::Paper},
    {"PaperCode", &DovaroMetaData::PaperCode},
    {"PaperColor", &DovaroMetaData::PaperColor},
    {"PaperColorCode", &DovaroMetaData::PaperColorCode},
    {"PaperWeight", &DovaroMetaData::PaperWeight},
    {"DocumentPageNum", &DovaroMetaData::DocumentPageNum},
    {"DocumentPrint", &DovaroMetaData::DocumentPrint},
    {"DocumentCreateDate", &DovaroMetaData::DocumentCreateDate},
    {"DocumentModifiedDate", &DovaroMetaData::DocumentModifiedDate},
    {"JobCount", &DovaroMetaData::JobCount},
    {"JobIUPages", &DovaroMetaData::JobIUPages},
    {"NCRPaperUsed", &DovaroMetaData::NCRPaperUsed},
    {"NCRPaperDifferOption", &DovaroMetaData::NCRPaperDifferOption},
    {"NCRSummary", &DovaroMetaData::NCRSummary},
};
