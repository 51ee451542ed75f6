// The record choices typed into the data-merge dialog: range texts, the
// record numbers they give, and the numbers as the user types them.
#include <gtest/gtest.h>

#include <vector>

#include "DataMergeRanges.h"

namespace {

TEST(MergeRanges, RangeTextsForTwentyRecords) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"1-5, 8,10-12", true},
        {"1,,3", true},
        {"2--4", true},
        {"20", true},
        {"0", false},
        {"5-3", false},
        {"1-", false},
        {"-3", false},
        {",1", false},
        {"1,", false},
        {"21", false},
        {"1-2-3", false},
        {"   ", false},  // a part with no number reads as 0
        {"", false},
        {"x", false},
        // Numbers past int32 are refused, not wrapped into range.
        {"4294967297", false},
        {"1-4294967300", false},
        {"99999999999999999999", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.accepted, ParseRecordRanges(20, PMString(c.text)) == kTrue) << '"' << c.text << '"';
}

TEST(MergeRanges, AppendedNumbersKeepTheirFirstOrderWithoutRepeats) {
    struct Case {
        const char* text;
        std::vector<int32> start;
        std::vector<int32> expected;
    };
    const Case cases[] = {
        {"3-5,4-6", {}, {3, 4, 5, 6}},
        {"5,1-2,5", {}, {5, 1, 2}},
        {"2--4, 7", {}, {2, 3, 4, 7}},
        {"1-3", {2, 9}, {2, 9, 1, 3}},
    };
    for (const Case& c : cases) {
        DovaroDataMergeInfo info;
        info.recordNumbers.assign(c.start.begin(), c.start.end());
        AppendRecordRanges(info, PMString(c.text));
        EXPECT_EQ(c.expected, std::vector<int32>(info.recordNumbers.begin(), info.recordNumbers.end())) << c.text;
    }
}

TEST(MergeRanges, TypedNumbersReadLikeAtoiButRefuseOverflow) {
    EXPECT_EQ(12, ReadRecordNumber(PMString("12ab")));
    EXPECT_EQ(7, ReadRecordNumber(PMString(" +7")));
    EXPECT_EQ(0, ReadRecordNumber(PMString("abc")));
    EXPECT_EQ(2147483647, ReadRecordNumber(PMString("2147483647")));
    EXPECT_EQ(-1, ReadRecordNumber(PMString("2147483648")));
}

}  // namespace
