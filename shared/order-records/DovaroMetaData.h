// The order description of one product document: category, product, trim
// size and bleeds, printing, order unit, paper, document and NCR settings,
// with the post-press choices and the NCR sheets. It travels by value into
// and out of the product creator and to the base plug-in, which stores it
// with the document and reads it back member by member, so the members keep
// this order, these types and these defaults. Members marked "carried" are
// only constructed, copied and destroyed here; their meaning is the base
// plug-in's.
//
// Counting only the texts, from 1: NCRPaperUsed is text 35,
// NCRPaperDifferOption text 36 and NCRSummary text 37 (after the int16
// members behind texts 9 and 30).
#pragma once

#include <utility>

#include "HostTypes.h"
#include "K2Vector.h"
#include "NCRPaperMetaData.h"
#include "PMString.h"
#include "PostPressMetaData.h"

class DovaroMetaData {
public:
    DovaroMetaData();
    DovaroMetaData(const DovaroMetaData& other);
    DovaroMetaData& operator=(const DovaroMetaData& other);
    virtual ~DovaroMetaData();

    PMString GetCategory1() const;
    PMString GetCategory2() const;
    PMString GetCategory3() const;
    PMString GetProductCode() const;
    void SetProductCode(PMString code);
    PMString GetProductName() const;
    void SetProductName(PMString name);
    PMString GetProductDescription() const;
    PMString GetPaperWidth() const;
    PMString GetPaperHeight() const;
    PMString GetBleedTop() const;
    PMString GetBleedBottom() const;
    PMString GetBleedInside() const;
    PMString GetBleedOutside() const;
    PMString GetPrintingType() const;
    void SetPrintingTypeCode(PMString code);
    PMString GetPrintingColors() const;
    void SetPrintingColorsCode(PMString code);
    PMString GetPrintingSpot() const;
    void SetPrintingSpot(PMString spot);
    void SetPrintingSpotCode(PMString code);
    PMString GetPaper() const;
    void SetPaperCode(PMString code);
    PMString GetPaperColor() const;
    void SetPaperColorCode(PMString code);
    PMString GetPaperWeight() const;
    void SetPaperWeight(PMString weight);
    void SetDocumentModifiedDate(PMString date);
    PMString GetNCRPaperDifferOption() const;
    PMString GetNCRSummary() const;

    K2Vector<PostPressMetaData> PostPressList;  // made from the product's post-press choices
    K2Vector<NCRPaperMetaData> NCRPaperList;    // made from the product's NCR sheets when NCR sheets are in use
    bool16 IsModifyMode = kFalse;               // 1: the creator edits the product of an existing document
    PMString Category1;                         // text 1
    PMString Category2;
    PMString Category3;
    PMString ProductCode;
    PMString ProductName;  // the document's title
    PMString ProductDescription;
    PMString Reserved7;         // carried
    PMString PaperWidth;        // trim size in millimetres, as decimal text
    PMString PaperHeight;       // text 9
    int16 ReservedNumber1 = 0;  // the page setup value of the document the product was made from
    PMString Reserved10;        // text 10: the top bleed, when the bleeds are written back evenly
    PMString BleedTop;          // bleeds in millimetres, as text
    PMString BleedBottom;
    PMString BleedInside;
    PMString BleedOutside;
    PMString PrintingType;  // text 15
    PMString PrintingTypeCode;
    PMString PrintingColors;
    PMString PrintingColorsCode;
    PMString PrintingSpot;
    PMString PrintingSpotCode;
    PMString PrintingUnit;  // the three unit members come from the order before a cart or price request
    PMString PrintingUnitCode;
    PMString OrderVolumePerUnit;
    PMString Paper;  // text 24
    PMString PaperCode;
    PMString PaperColor;
    PMString PaperColorCode;
    PMString PaperWeight;
    PMString DocumentPageNum = "1";  // text 29: the page count, as decimal text
    PMString DocumentPrint;          // text 30, carried
    int16 ReservedNumber2 = 0;       // carried
    PMString DocumentCreateDate;     // carried
    PMString DocumentModifiedDate;   // the base plug-in's date text, set when a product is opened
    PMString JobCount;               // carried
    PMString JobIUPages = "1";       // carried
    PMString NCRPaperUsed = "1";     // text 35, carried: the creator never writes it
    // Text 36 says whether the document is an NCR form: the creator's NCR
    // step sets "Y", and only exactly "Y" makes opening a product rebuild
    // NCRPaperList from the product's sheets. The creator's own code calls
    // this text "NCRPaperUsed"; it is this member, not the one above.
    PMString NCRPaperDifferOption = "1=N";
    // Text 37 holds the creator's different-papers answer, "Y" or "N" (the
    // creator's code calls it "NCRPaperDifferOption"), so GetNCRSummary
    // gives that answer. The summary text the creator builds is shown in
    // its dialog only, never stored here.
    PMString NCRSummary;
};

// The record's 37 texts by their member names, in the record's order (for
// readers and writers that name the texts, such as a description kept as
// JSON or given field by field).
extern const std::pair<const char*, PMString DovaroMetaData::*> kDovaroMetaDataTexts[37];
