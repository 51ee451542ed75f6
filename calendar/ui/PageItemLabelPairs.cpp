/*
 * Builds the label pairs that mark a page item and joins them to the pairs it already holds. Both
 * functions only return lists, so storing the result is left to the caller. The key names are
 * spelled out in each function, so a new key has to be added in both.
 */
#include "PageItemLabelPairs.h"

#include <algorithm>
#include <iterator>

namespace {

// Marking both texts as not translatable keeps them from being looked up in the string tables. The
// value is copied first because the caller's is const.
void AppendPair(LabelPairList& pairs, const char* key, const PMString& value) {
    PMString k(key);
    k.SetTranslatable(kFalse);
    PMString v(value);
    v.SetTranslatable(kFalse);
    pairs.push_back(LabelPair(k, v));
}

}  // namespace

LabelPairList MakePageItemLabelPairs(const PMString& labelText, const PMString& tag, const PMString& db,
                                     const PMString& type, bool16 autoSized, UID item) {
    LabelPairList pairs;
    AppendPair(pairs, "DovaroLabel_Name", labelText);
    AppendPair(pairs, "DovaroLabel_Tag", tag);
    AppendPair(pairs, "DovaroLabel_Db", db);
    AppendPair(pairs, "DovaroLabel_Type", type);
    AppendPair(pairs, "DovaroLabel", PMString("kTrue"));
    // When false the key is left out, not written as "kFalse"; the merge then removes an earlier
    // one.
    if (autoSized) AppendPair(pairs, "DovaroLabel_AutoSized", PMString("kTrue"));
    // Stored UIDs are read back as 32-bit signed numbers.
    AppendPair(pairs, "DovaroLabel_OrgSelfUID", PMString::AsNumber(int32(item)));
    return pairs;
}

LabelPairList MergePageItemLabelPairs(const LabelPairList& current, const LabelPairList& written) {
    // The catalogue's keys are one set: a key of the set that is not written
    // now must not survive from an earlier label.
    static const char* const kCatalogueKeys[] = {"DovaroLabel_Name", "DovaroLabel_Tag",       "DovaroLabel_Db",
                                                 "DovaroLabel_Type", "DovaroLabel",           "DovaroLabel_AutoSized",
                                                 "DovaroLabel_OrgSelfUID"};
    LabelPairList merged;
    for (const LabelPair& pair : current) {
        // The first test also covers written keys outside the catalogue. With current A,
        // DovaroLabel_AutoSized, B and written holding only DovaroLabel, the result is A, B,
        // DovaroLabel.
        const bool replaced =
            std::any_of(written.begin(), written.end(), [&pair](const LabelPair& w) { return w.Key() == pair.Key(); }) ||
            std::any_of(std::begin(kCatalogueKeys), std::end(kCatalogueKeys),
                        [&pair](const char* key) { return pair.Key() == PMString(key); });
        if (!replaced) merged.push_back(pair);
    }
    // Written's pairs are not compared with each other, so its keys must already be distinct.
    merged.insert(merged.end(), written.begin(), written.end());
    return merged;
}
