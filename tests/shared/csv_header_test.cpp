// The part of the CSV reader that every plug-in shares: header line, cell
// text and file names. This program links no calendar code, so the shared
// part must stand on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodePage.h"
#include "DovaroCSVFileHelper.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"
#include "TempFolder.h"
#include "TestTexts.h"

namespace {

// The header stops right after its CR, so a row reader of any plug-in starts
// at the LF that follows.
TEST(CSVSharedPart, HeaderLineStopsAfterItsCRAndNamesComeFromTheFile) {
    TempFolder temp;
    IDFile file = temp.File("Merge_2024.data.csv");
    const std::string hangul = Ansi("이름");
    WriteBytes(file, hangul + ",ADDRESS,\r\nrow,1\r\n");
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamRead(file));
    ASSERT_TRUE(stream);

    DovaroCSVFileHelper csv;
    EXPECT_EQ(csv.ReadHeaderRow(stream), 3);
    EXPECT_EQ(Utf8(csv.fHeader), (std::vector<std::string>{"이름", "ADDRESS", ""}));
    uchar next = 0;
    stream->XferByte(next);
    EXPECT_EQ(next, '\n');
    EXPECT_EQ(csv.ReadHeaderRow(nil), 0);

    csv.SetFileNames(file);
    EXPECT_EQ(csv.fFileName.GetUTF8String(), "Merge_2024.data.csv");
    EXPECT_EQ(csv.fBaseName.GetUTF8String(), "Merge");
    EXPECT_TRUE(csv.fCells.empty());
    EXPECT_TRUE(csv.fFirstColumn.empty());
}

}  // namespace
