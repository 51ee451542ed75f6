/*
 * Keeps the post-press choices and NCR sheets of a product in step with the document description
 * they are stored in. The restore functions copy description entries into the product's maps,
 * which own the records, and leave a record already there untouched. Other functions find or
 * remove a choice, build the NCR summary text, and write or reset the NCR fields of the
 * description. Pointers handed out point into those maps and last only until the entry is removed.
 */
#include "CreatorChoiceRecords.h"

#include "CreatorWidgets.h"
#include "OrderRecordCopies.h"

namespace {
// The key is translated on its own, before it is joined to other text, because the joined text is
// no longer a key.
PMString Translated(const char* key) {
    PMString text(key);
    text.Translate();
    return text;
}
}  // namespace

bool IsNCRProduct(const ProductItemQX* product) {
    return product && product->ProductCode.Compare(kFalse, PMString(kNCRProductCode)) == 0;
}

PostPressInfo* InsertPostPressChoice(ProductItemQX& product, const PostPressInfo& choice) {
    // The lookup creates an empty slot for a new code, which is filled at once with a copy of
    // choice. For a known code the stored record wins and choice is ignored.
    auto& kept = product.PostPressChoices[choice.Code];
    if (!kept) kept = std::make_unique<PostPressInfo>(choice);
    return kept.get();
}

bool RemovePostPressChoice(ProductItemQX* product, PMString code) {
    if (!product) return false;
    auto& choices = product->PostPressChoices;
    // The map is searched entry by entry because the codes are compared without regard to letter
    // case, which a key lookup need not do. The return right after erase matters, as the iterator
    // is no longer valid.
    for (auto it = choices.begin(); it != choices.end(); ++it) {
        if (it->second && it->second->Code.Compare(kFalse, code) == 0) {
            choices.erase(it);
            return true;
        }
    }
    return false;
}

// Rows count along the map's own iteration order, so row 2 is the third entry. Adding or removing
// a choice can shift the rows; a row past the end gives nil.
const PostPressInfo* PostPressChoiceOfRow(const ProductItemQX* product, int32 row) {
    if (!product || row < 0) return nullptr;
    for (const auto& entry : product->PostPressChoices)
        if (row-- == 0) return entry.second.get();
    return nullptr;
}

// The entry's general-purpose columns get their meaning here; code that writes such entries has to
// use the same assignment, or restored choices get mixed-up fields.
PostPressInfo PostPressChoiceFromEntry(const PostPressMetaData& entry) {
    PostPressInfo choice;
    choice.Code = entry.PostPressKey;
    choice.Name = entry.PostPressColumn1;
    choice.Option1 = entry.PostPressColumn2;
    choice.Option2 = entry.PostPressColumn3;
    choice.CornerMask = entry.PostPressNumber;
    choice.Number1 = entry.PostPressText5;
    choice.Number2 = entry.PostPressText6;
    return choice;
}

void RestorePostPressChoices(const DovaroMetaData& description, ProductItemQX& product) {
    // Of several entries with the same key the first one stays, since later inserts find the slot
    // taken.
    for (const PostPressMetaData& entry : description.PostPressList)
        InsertPostPressChoice(product, PostPressChoiceFromEntry(entry));
}

int32 FindPostPressEntryByName(const DovaroMetaData& description, const PMString& groupName) {
    // Column 1 is the text that PostPressChoiceFromEntry takes as the choice's name. The first
    // match counts, and -1 means none.
    for (size_t i = 0; i < description.PostPressList.size(); ++i)
        if (description.PostPressList[i].PostPressColumn1.Compare(kFalse, groupName) == 0) return int32(i);
    return -1;
}

void RestoreNCRSheetsFromDescription(const DovaroMetaData& description, ProductItemQX& product) {
    for (const NCRPaperMetaData& entry : description.NCRPaperList) {
        // The sheet name is the key, and NCRSummaryText finds only the names in its own table,
        // such as "Upper" or "Middle1".
        auto& kept = product.NCRSheets[entry.Sheet];
        if (!kept) kept = std::make_unique<NCRPaperQX>(NCRSheetFromSheetEntry(entry));
    }
}

PMString NCRSummaryText(const ProductItemQX* product, const PMString& differOption) {
    struct Sheet {
        const char* name;
        const char* labelKey;
        const char* number;
    };
    // This table fixes the order of the lines, whatever order the map has. The three middle sheets
    // share one label and are told apart by the number added after it.
    static const Sheet kSheets[] = {{"Upper", "0xeC400kUpperPaperTextKey", ""},
                                    {"Lower", "0xeC400kLowerPaperTextKey", ""},
                                    {"Middle1", "0xeC400kMiddlePaperTextKey", "1"},
                                    {"Middle2", "0xeC400kMiddlePaperTextKey", "2"},
                                    {"Middle3", "0xeC400kMiddlePaperTextKey", "3"}};
    PMString summary;
    for (const Sheet& s : kSheets) {
        // Without a product the sheet lines are left out, but the closing option line is still
        // added.
        if (!product) break;
        const auto found = product->NCRSheets.find(PMString(s.name));
        if (found == product->NCRSheets.end() || !found->second) continue;
        const NCRPaperQX& sheet = *found->second;
        summary += Translated(s.labelKey);
        summary += s.number;
        summary += ": ";
        summary += sheet.Paper + " " + sheet.PaperColor + " " + sheet.PaperWeight + "\r\n";
        summary += "           ";
        summary += sheet.PrintingColors + " " + sheet.PrintingSpot + "\r\n";
    }
    summary +=
        Translated(differOption.Compare(kFalse, PMString("Y")) == 0 ? "0xeC400kNCRPaperDifferOptionCheckStaticKey"
                                                                    : "0xeC400kNCRPaperSampeOptionCheckStaticKey");
    // The parts are already translated, so the finished text must not be translated again.
    return Untranslatable(summary);
}

void ApplyNCRAnswer(DovaroMetaData& description, const NCRPaperInfo& answer) {
    // The creator's own names for these texts differ from the members': its
    // "used" gate is text 36 and its different-papers answer text 37.
    description.NCRPaperDifferOption = "Y";
    description.DocumentPageNum = PMString::AsNumber(answer.PageCount);
    // This member takes the answer's option here, not the text built by NCRSummaryText.
    description.NCRSummary = answer.DifferOption;
}

bool DropNCRSheets(ProductItemQX& product, DovaroMetaData& description) {
    // With no sheets the description stays untouched, and false tells the caller that nothing
    // changed.
    if (product.NCRSheets.empty()) return false;
    product.NCRSheets.clear();
    description.NCRPaperDifferOption = "1=N";
    description.NCRSummary = "";
    description.DocumentPageNum = "1";
    // The stored list has to go as well, or RestoreNCRSheetsFromDescription would bring the
    // dropped sheets back.
    description.NCRPaperList.clear();
    return true;
}
