// The key tables of the CIP4 and order lists: each row's output string key
// and its aliases (English, then Korean).
#include <string>
#include <vector>

#include "DocumentMetaDataTree.h"

namespace {

// While MakeCIP4Rows is working, key holds only the middle part of the name for its first rows; in
// finished rows it is the full string key.
struct KeyRow {
    std::string key;
    std::vector<std::string> aliases;
};

// Builds 84 rows: 34 written out and 50 made from five sheets with ten fields each.
std::vector<KeyRow> MakeCIP4Rows() {
    std::vector<KeyRow> rows = {
        {"Category1", {"Category1", "Main Category", "카테고리1"}},
        {"Category2", {"Category2", "Sub Category", "카테고리2"}},
        {"Category3", {"Category3", "Third Category", "카테고리3"}},
        {"ProductCode", {"Product Code", "상품 코드"}},
        {"ProductName", {"Product Name", "상품명"}},
        {"ProductDescription", {"Product Description", "설명"}},
        {"PaperWidth", {"Paper Width", "Trim Width", "재단 가로"}},
        {"PaperHeight", {"Paper Height", "Trim Height", "재단 세로"}},
        {"PaperBleedTop", {"Bleed Top", "도련 위"}},
        {"PaperBleedBottom", {"Bleed Bottom", "도련 아래"}},
        {"PaperBleedInside", {"Bleed Inside", "도련 안쪽"}},
        {"PaperBleedOutside", {"Bleed Outside", "도련 바깥쪽"}},
        {"PrintingType", {"Printing Type", "인쇄방식"}},
        {"PrintingTypeCode", {"Printing Type Code", "인쇄방식 코드"}},
        {"PrintingColors", {"Printing Colors", "인쇄도수"}},
        {"PrintingColorsCode", {"Printing Colors Code", "인쇄도수 코드"}},
        {"PrintingSpot", {"Printing Spot", "인쇄색상"}},
        {"PrintingSpotCode", {"Printing Spot Code", "인쇄색상 코드"}},
        {"PrintingUnit", {"Printing Unit", "인쇄단위"}},
        {"PrintingUnitCode", {"Printing Unit Code", "인쇄단위 코드"}},
        {"OrderVolumePerUnit", {"PerVolume", "주문단위 권당 수량"}},
        {"Paper", {"Paper", "용지"}},
        {"PaperCode", {"Paper Code", "용지 코드"}},
        {"PaperColor", {"Paper Color", "색상"}},
        {"PaperColorCode", {"Paper Color Code", "색상 코드"}},
        {"PaperWeight", {"Paper Weight", "용지평량"}},
        {"DocumentPageNum", {"Document Pages", "Document PageNum", "문서페이지수"}},
        {"DocumentPrint", {"Document Print", "문서출력"}},
        {"DocumentCreateDate", {"Document CreateDate", "Create Date"}},
        {"DocumentModifiedDate", {"Document ModifiedDate", "Modified Date"}},
        {"JobCount", {"Job Count"}},
        {"JobIUPages", {"IU Pages"}},
        {"NCRPaperUsed", {"Paper NCR Used"}},
        {"NCRPaperDifferOption", {"Paper NCR DifferOption"}},
    };
    // Wraps the short names, so "PaperWidth" becomes "0xeC400kMetaDataPaperWidthKey". This has to
    // come before the sheet rows are added, as those are pushed with full keys and would get the
    // prefix twice.
    for (KeyRow& row : rows)
        row.key = "0xeC400kMetaData" + row.key + "Key";
    // Ten rows for each NCR sheet: alias "<sheet> <field words>", key
    // "0xeC400kMetaData<sheet>NCR<key part>Key".
    static const char* const kSheets[] = {"Upper", "Lower", "Middle1", "Middle2", "Middle3"};
    // The first text is the alias wording with spaces, the second the part used in the key.
    static const char* const kFields[][2] = {{"Use", "Use"},
                                             {"Paper", "Paper"},
                                             {"Paper Code", "PaperCode"},
                                             {"Paper Color", "PaperColor"},
                                             {"Paper Color Code", "PaperColorCode"},
                                             {"Paper Weight", "PaperWeight"},
                                             {"Printing Colors", "PrintingColors"},
                                             {"Printing Colors Code", "PrintingColorsCode"},
                                             {"Printing Spot", "PrintingSpot"},
                                             {"Printing Spot Code", "PrintingSpotCode"}};
    // For "Upper" and "Paper Code" this gives the alias "Upper Paper Code" and the key
    // "0xeC400kMetaDataUpperNCRPaperCodeKey". These rows have no Korean alias.
    for (const char* sheet : kSheets) {
        for (const auto& field : kFields) {
            // A copy, because one combination replaces it: "Middle1 Printing Colors Code" leads to
            // "0xeC400kMetaDataMiddle1NCRPrintingColorsTestCodeKey", while the other four sheets
            // keep "PrintingColorsCode".
            std::string part = field[1];
            // The one key whose name was fixed differently before the others.
            if (std::string(sheet) == "Middle1" && part == "PrintingColorsCode") part = "PrintingColorsTestCode";
            rows.push_back({"0xeC400kMetaData" + std::string(sheet) + "NCR" + part + "Key",
                            {std::string(sheet) + " " + field[0]}});
        }
    }
    return rows;
}

const std::vector<KeyRow>& CIP4Rows() {
    static const std::vector<KeyRow> rows = MakeCIP4Rows();
    return rows;
}

// Kept apart from the CIP4 rows because the two share aliases with different keys: "Product Name"
// gives "0xeC400kMetaDataOrderProductNameKey" here and "0xeC400kMetaDataProductNameKey" there.
// Merged, the first one found would win for both lists.
const std::vector<KeyRow>& OrderRows() {
    static const std::vector<KeyRow> rows = {
        {"0xeC400kMetaDataOrderSiteNameKey", {"Site Name", "업체이름"}},
        {"0xeC400kMetaDataOrderCategoryNameKey", {"Category Name", "카테고리"}},
        {"0xeC400kMetaDataOrderProductNameKey", {"Product Name", "상품명"}},
        {"0xeC400kMetaDataOrderNameKey", {"Order Name", "주문명"}},
        {"0xeC400kMetaDataOrderPersonNameKey", {"Person Name", "주문자"}},
        {"0xeC400kMetaDataOrderCountKey", {"Count", "주문 수량"}},
        {"0xeC400kMetaDataOrderDateKey", {"Order Date", "주문 날짜"}},
    };
    return rows;
}

// The rows with their aliases as host strings, made once.
struct Table {
    // Flattens the rows to one entry per alias, each with its own copy of the key: the "Category1"
    // row with three aliases becomes three entries that share one key.
    explicit Table(const std::vector<KeyRow>& rows) {
        for (const KeyRow& row : rows)
            for (const std::string& alias : row.aliases)
                aliases.push_back({PMString(alias), row.key});
    }
    std::vector<std::pair<PMString, std::string>> aliases;  // in table order
};

// Searches from the top and replaces key in place at the first match. A text that matches no alias
// keeps its wording.
void Translate(const Table& table, PMString& key) {
    for (const auto& alias : table.aliases) {
        // The length test spares the full comparison for most entries. The comparison ignores
        // letter case, so "paper code" finds "Paper Code".
        if (key.CharCount() == alias.first.CharCount() && key.Compare(kFalse, alias.first) == 0) {
            // The string key is translated while the new string is made, so the caller receives
            // the display text and not the key.
            key = PMString(alias.second.c_str(), PMString::kTranslateDuringCall);
            break;
        }
    }
    // Applies with or without a match: a translated text must not be looked up a second time, and
    // an unknown one is shown as it was given.
    key.SetTranslatable(kFalse);
}

}  // namespace

// The table is built at the first call and reused, so later calls cost only the search.
void TranslateCIP4MetaDataKey(PMString& key) {
    static const Table table(CIP4Rows());
    Translate(table, key);
}

// Same search over the order rows: "Count" is found here but is no alias in the CIP4 table, so the
// caller has to pick the function that fits its list.
void TranslateOrderMetaDataKey(PMString& key) {
    static const Table table(OrderRows());
    Translate(table, key);
}
