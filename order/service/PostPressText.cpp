/*
 * Builds a readable colour text for post-press entries from the swatch each one names. The
 * one-argument overload only hands over the global swatch list; the other finds the swatch and
 * writes the entry in place from its kind, colour space and values.
 */
#include "PostPressText.h"

#include <cmath>

#include "DovaroSwatchQXList.h"
#include "GlobalOrder.h"

namespace {

PMString Translated(const char* key) {
    PMString text(key);
    text.Translate();
    return text;
}

bool SameName(const PMString& a, const PMString& b) { return a.Compare(kFalse, b) == 0; }

// Swatches are tried in the container's order and the first whose name equals either column wins.
// The list keeps ownership of the result.
const DovaroSwatchQXItem* MatchingSwatch(const DovaroSwatchQXList& swatches, const PostPressMetaData& entry) {
    for (const auto& s : swatches.Swatches) {
        if (!s.second) continue;
        if (SameName(s.second->Name, entry.PostPressColumn1) || SameName(s.second->Name, entry.PostPressColumn2))
            return s.second.get();
    }
    return nullptr;
}

}  // namespace

void BuildPostPressText(DovaroMetaData& description) {
    BuildPostPressText(description, TheGlobalOrder().SwatchList.get());
}

void BuildPostPressText(DovaroMetaData& description, const DovaroSwatchQXList* swatches) {
    if (description.PostPressList.empty() || !swatches || swatches->Swatches.empty()) return;
    for (PostPressMetaData& entry : description.PostPressList) {
        const DovaroSwatchQXItem* swatch = MatchingSwatch(*swatches, entry);
        if (!swatch) continue;
        PMString text;
        if (swatch->Kind.Contains("Process"))
            text.Append(Translated("0xeC400kPostPressColorProcessTextKey"));
        else if (swatch->Kind.Contains("Spot"))
            text.Append(Translated("0xeC400kPostPressColorSpotTextKey"));
        text.Append(", ");
        text.Append(swatch->ColorSpace);
        if (!swatch->Values.empty()) {
            text.Append(" [ ");
            for (size_t i = 0; i < swatch->Values.size(); ++i) {
                // Adding 0.5 before the floor rounds to the nearest whole percent: 0.256 gives
                // 25.6, then 26.1, then 26.
                text.AppendNumber(int32(std::floor(swatch->Values[i] * 100 + 0.5)));
                // The last value closes the bracket, so 0 and 0.5 become " [ 0, 50 ]".
                text.Append(i + 1 < swatch->Values.size() ? ", " : " ]");
            }
        }
        text.SetTranslatable(kFalse);
        entry.PostPressColorText = text;
    }
}
