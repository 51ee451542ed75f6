// The pairs a catalogue label writes on a page item, and how they join the
// item's other pairs: the catalogue's keys are replaced as one set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageItemLabelPairs.h"

namespace {

typedef std::vector<std::pair<std::string, std::string>> Pairs;

Pairs Texts(const LabelPairList& pairs) {
    Pairs texts;
    for (const LabelPair& pair : pairs)
        texts.emplace_back(pair.Key().GetUTF8String(), pair.Value().GetUTF8String());
    return texts;
}

LabelPairList List(const Pairs& texts) {
    LabelPairList pairs;
    for (const auto& text : texts)
        pairs.push_back(LabelPair(PMString(text.first), PMString(text.second)));
    return pairs;
}

TEST(PageItemLabelPairs, WritesTheElementInOrder) {
    EXPECT_EQ((Pairs{{"DovaroLabel_Name", "Label-Year"},
                     {"DovaroLabel_Tag", "year"},
                     {"DovaroLabel_Db", "year_db"},
                     {"DovaroLabel_Type", "text"},
                     {"DovaroLabel", "kTrue"},
                     {"DovaroLabel_AutoSized", "kTrue"},
                     {"DovaroLabel_OrgSelfUID", "123"}}),
              Texts(MakePageItemLabelPairs("Label-Year", "year", "year_db", "text", kTrue, 123)));
    // Without the auto-sized mark; UIDs are written as signed 32-bit numbers.
    EXPECT_EQ((Pairs{{"DovaroLabel_Name", "Label-X"},
                     {"DovaroLabel_Tag", ""},
                     {"DovaroLabel_Db", ""},
                     {"DovaroLabel_Type", "image"},
                     {"DovaroLabel", "kTrue"},
                     {"DovaroLabel_OrgSelfUID", "-2147483648"}}),
              Texts(MakePageItemLabelPairs("Label-X", "", "", "image", kFalse, 0x80000000u)));
}

TEST(PageItemLabelPairs, ReplacesTheCatalogueKeysAsOneSetAndKeepsTheRest) {
    const LabelPairList written = MakePageItemLabelPairs("Label-Day", "day", "", "text", kFalse, 7);
    const Pairs current = {{"DovaroCalendarLabel", "kTrue"},
                           {"DovaroLabel_Name", "Label-Old"},
                           {"DovaroCalendar_AnnotationType", "0x1bf500kMonthKey"},
                           {"DovaroLabel_AutoSized", "kTrue"},
                           {"Foreign", "kept"},
                           {"DovaroLabel_Tag", "old"}};

    const LabelPairList once = MergePageItemLabelPairs(List(current), written);
    // The stale auto-sized mark of the earlier label goes with its set.
    Pairs expected = {{"DovaroCalendarLabel", "kTrue"},
                      {"DovaroCalendar_AnnotationType", "0x1bf500kMonthKey"},
                      {"Foreign", "kept"}};
    for (const auto& pair : Texts(written))
        expected.push_back(pair);
    EXPECT_EQ(expected, Texts(once));
    // Writing the same label again changes nothing.
    EXPECT_EQ(expected, Texts(MergePageItemLabelPairs(once, written)));
    EXPECT_EQ(Texts(written), Texts(MergePageItemLabelPairs(LabelPairList(), written)));
}

}  // namespace
