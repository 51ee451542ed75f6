// The (column, cell) pairs the merge, the record preview and the record list
// are built from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataMergeRecords.h"
#include "DovaroDataMergeCSVFileHelper.h"

namespace {

// Hands readers built in memory to BuildRecordKeyValues and compares the pairs as flat name=value
// texts. Reader takes the cells row by row and copies the first cell of each row into the first
// column, which needs a header with at least one name if there are cells. The last argument of the
// call chooses the records: -1 takes all, and a position counted from 0 takes that one.
DovaroDataMergeCSVFileHelper Reader(const std::vector<std::string>& header, const std::vector<std::string>& cells) {
    DovaroDataMergeCSVFileHelper reader;
    for (const auto& h : header)
        reader.fHeader.push_back(WideString(PMString(h.c_str())));
    for (size_t i = 0; i < cells.size(); ++i) {
        reader.fCells.push_back(WideString(PMString(cells[i].c_str())));
        if (i % header.size() == 0) reader.fFirstColumn.push_back(WideString(PMString(cells[i].c_str())));
    }
    return reader;
}

std::vector<std::string> Flat(const DovaroDataMergeInfo::RecordValues& pairs) {
    std::vector<std::string> out;
    for (const auto& p : pairs)
        out.push_back(p.Key().GetUTF8String() + "=" + p.Value().GetUTF8String());
    return out;
}

TEST(DataMergeRecords, AllRecordsAreKeyedByPositionWithTheTreesColumnNames) {
    const auto reader =
        Reader({"@photo", "#code", "name", "a@b"}, {"p1.png", "Q1", "김민수", "x", "p2.png", "Q2", "Lee", "y"});
    DovaroDataMergeInfo info;
    info.recordValues[7] = {};  // earlier entries of the same positions are replaced, others stay
    info.recordValues[1] = {KeyValuePair<PMString, PMString>(PMString("old"), PMString("old"))};
    BuildRecordKeyValues(&reader, info, -1);
    EXPECT_EQ(info.recordCount, 2);
    // A leading @ or # is cut from the column name. In a@b the sign stands further in, and still
    // it is the first character that goes, leaving @b.
    EXPECT_EQ(Flat(info.recordValues[0]), (std::vector<std::string>{"photo=p1.png", "code=Q1", "name=김민수", "@b=x"}));
    EXPECT_EQ(Flat(info.recordValues[1]), (std::vector<std::string>{"photo=p2.png", "code=Q2", "name=Lee", "@b=y"}));
    // The sign sets the type wherever it stands in the name, so a@b is an image column too.
    EXPECT_EQ(DataMergeColumnType(WideString(PMString("a@b"))).GetUTF8String(), "image");
    EXPECT_EQ(DataMergeColumnType(WideString(PMString("#code"))).GetUTF8String(), "qrcode");
    EXPECT_EQ(DataMergeColumnType(WideString(PMString("name"))).GetUTF8String(), "text");
}

TEST(DataMergeRecords, OneRecordIsEntryZeroAndAPositionPastTheEndLeavesNoEntry) {
    const auto reader = Reader({"name", "city"}, {"Kim", "Seoul", "Lee", "Busan"});
    DovaroDataMergeInfo one;
    // Position 1 is the second record, Lee, yet it is stored under entry 0.
    BuildRecordKeyValues(&reader, one, 1);
    EXPECT_EQ(one.recordCount, 1);
    ASSERT_EQ(one.recordValues.size(), 1u);
    EXPECT_EQ(Flat(one.recordValues[0]), (std::vector<std::string>{"name=Lee", "city=Busan"}));

    DovaroDataMergeInfo past;
    BuildRecordKeyValues(&reader, past, 2);
    // The count is 1 even though no entry was made, so a caller has to look for the entry and not
    // rely on the count.
    EXPECT_EQ(past.recordCount, 1);
    EXPECT_TRUE(past.recordValues.empty());

    // A header without data rows, and no reader at all, read nothing.
    const auto empty = Reader({"name"}, {});
    DovaroDataMergeInfo none;
    BuildRecordKeyValues(&empty, none, 0);
    EXPECT_TRUE(none.recordValues.empty());
    DovaroDataMergeInfo untouched;
    untouched.recordCount = 9;
    // Without a reader the call leaves the info as it was, and the 9 set above shows that not even
    // the count is reset.
    BuildRecordKeyValues(nullptr, untouched, -1);
    EXPECT_EQ(untouched.recordCount, 9);
}

}  // namespace
