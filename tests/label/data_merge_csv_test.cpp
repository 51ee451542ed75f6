// The label plug-in's data file: how its rows are read (quoting, short and
// long rows, line ends, long cells), and what choosing, reloading and
// removing a file leave behind, including the files that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DovaroDataMergeCSVFileHelper.h"
#include "DovaroDataMergeSource.h"
#include "DovaroLabelID.h"
#include "FileSwitches.h"
#include "HostRecorder.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "TestTexts.h"

namespace {

// Writes small files to a temporary folder, reads them with the CSV helper and then with the data
// source built on it, and checks cells, position and alerts. AlertKeys empties the host's list as
// it reads it, so each check sees only the alerts raised since the previous one; a test that skips
// a check would pass its alerts on to the next. FileSwitches makes reads fail on purpose and has
// to be reset after each use.
std::vector<std::string> AlertKeys() {
    std::vector<std::string> keys;
    for (const AlertRecord& a : HostRecorder::Alerts())
        keys.push_back(a.message.GetUTF8String());
    HostRecorder::Alerts().clear();
    return keys;
}

const std::vector<std::string> kReadFailed{"0x1bfb00kDovaroCSVReadFailedKey"};

TEST(DataMergeCSV, RowsAreReadCellByCellUnderTheHeader) {
    const std::string longCell(5000, 'x');
    // The cells of all records stand in one flat list, row after row, and the header is not among
    // them.
    struct Case {
        const char* name;
        std::string bytes;
        int32 records;
        std::vector<std::string> cells;
    };
    // Quotes are dropped wherever they stand, and a doubled quote leaves none: "p""q" reads pq. A
    // cell the row does not reach is filled with ####, while one that is there but empty stays
    // empty, as after the comma in the row "1,". If the file has a CR, only CR ends a row, even
    // inside quotes, and an LF is skipped, so 1, LF, 2 reads 12. Without any CR the LF ends the
    // lines. Empty lines give no record.
    const std::vector<Case> cases = {
        {"quoted comma", "a,b,c\r\n1,\"x,y\",3\r\n", 1, {"1", "x,y", "3"}},
        {"quotes inside a cell and doubled quotes", "a,b\r\nx\"y,\"p\"\"q\"\r\n", 1, {"xy", "pq"}},
        {"short row filled", "a,b,c,d\r\n1,2\r\n", 1, {"1", "2", "####", "####"}},
        {"long row cut, next row clean", "a,b\r\n1,2,3,4\r\n5,6\r\n", 2, {"1", "2", "5", "6"}},
        {"no final line end", "a,b\r\n1,2\r\n3,4", 2, {"1", "2", "3", "4"}},
        {"last row ends after a comma", "a,b\r\n1,", 1, {"1", ""}},
        {"empty lines at the end", "a,b\r\n1,2\r\n\r\n\r\n", 1, {"1", "2"}},
        {"one column", "name\r\nAnn\r\n\r\nBob\r\n", 2, {"Ann", "Bob"}},
        {"CR ends a row inside quotes", "a,b\r\n\"1,2\r\n3,4\r\n", 2, {"1,2", "####", "3", "4"}},
        {"LF alone does not end a row", "a,b\r\n1\n2,3\r\n", 1, {"12", "3"}},
        {"fully quoted row with an empty cell",
         "name,company,badge\r\n\"Kim\",\"\",\"DV-0001\"\r\n\"Lee\",\"Dovaro\",\"\"\r\n",
         2,
         {"Kim", "", "DV-0001", "Lee", "Dovaro", ""}},
        {"two quotes before text keep the cell quoted", "a,b\r\n\"\"x,y\r\n", 1, {"x,y", "####"}},
        {"no CR at all: LF ends the lines", "a,b\n1,2\n\n\"x\",\"\"\n3", 3, {"1", "2", "x", "", "3", "####"}},
        {"CR alone ends the lines", "a,b\r1,2\r3,4", 2, {"1", "2", "3", "4"}},
        {"header only", "a,b\r\n", 0, {}},
        {"header without line end has no columns", "a,b", 0, {}},
        {"cell longer than the buffer kept whole", "a\r\n" + longCell + "\r\n", 1, {longCell}},
        {"Korean cells",
         Ansi("이름,주소") + "\r\n" + Ansi("홍길동,\"서울, 한국\"") + "\r\n",
         1,
         {"홍길동", "서울, 한국"}},
    };
    TempFolder temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IDFile file = temp.File("data.csv");
        WriteBytes(file, c.bytes);
        DovaroDataMergeCSVFileHelper csv;
        EXPECT_EQ(csv.ReadFile(file), kSuccess);
        EXPECT_EQ(csv.RecordCount(), c.records);
        EXPECT_EQ(Utf8(csv.fCells), c.cells);
        // Filling short rows and cutting long ones keeps the list a full rectangle, which is what
        // lets a cell be found by record and column.
        EXPECT_EQ(csv.fCells.size(), size_t(csv.RecordCount()) * size_t(csv.ColumnCount()));
        if (c.records > 0) {
            EXPECT_EQ(csv.fFirstColumn[0], csv.fCells[0]);
        }
    }
}

TEST(DataMergeCSV, HeaderKeepsQuotesAndCellsAreReachedByRecordAndColumn) {
    TempFolder temp;
    const IDFile file = temp.File("Badges_2027.csv");
    WriteBytes(file, "NAME,\"QR\"\r\nAnn,a1\r\nBob,b2\r\n");
    DovaroDataMergeCSVFileHelper csv;
    ASSERT_EQ(csv.ReadFile(file), kSuccess);
    // Header cells keep their quotes while data cells lose them, so a lookup by column name has to
    // include them.
    EXPECT_EQ(Utf8(csv.fHeader), (std::vector<std::string>{"NAME", "\"QR\""}));
    // The base name ends before the underscore: Badges_2027.csv gives Badges.
    EXPECT_EQ(csv.fBaseName.GetUTF8String(), "Badges");
    EXPECT_EQ(csv.ColumnIndex(WideString("\"QR\"")), 1);
    EXPECT_EQ(csv.ColumnIndex(WideString("name")), -1);
    ASSERT_TRUE(csv.Cell(1, 1));
    EXPECT_EQ(csv.Cell(1, 1)->GetUTF8String(), "b2");
    // Each pair is one step outside the two records and two columns. Record 0, column 2 would
    // otherwise land on place 2 of the flat list, which is Bob in the next row.
    for (auto [record, column] : {std::pair{2, 0}, {-1, 0}, {0, 2}, {0, -1}})
        EXPECT_EQ(csv.Cell(record, column), nullptr) << record << "," << column;
}

TEST(DataMergeSource, ChooseReloadAndRemove) {
    TestHost host;
    TempFolder temp;
    const IDFile first = temp.File("prices.csv");
    WriteBytes(first, "ITEM,PRICE\r\ntea,3\r\ncake,5\r\n");
    DovaroDataMergeSource source;
    EXPECT_EQ(source.SourceText("Labels").GetUTF8String(), "Labels");
    // Nothing has been chosen yet, so there is no file to read again.
    EXPECT_FALSE(source.Reload());

    ASSERT_TRUE(source.Choose(first));
    EXPECT_EQ(source.Path().GetUTF8String(), first.GetPath());
    // The folder is kept without a slash at its end, and the temporary path has one.
    EXPECT_EQ(source.Folder().GetUTF8String() + "/", temp.Path());
    EXPECT_EQ(source.SourceText("Labels").GetUTF8String(), "prices.csv Labels");
    EXPECT_EQ(source.PositionText().GetUTF8String(), "1 of 2");
    ASSERT_TRUE(source.CurrentCell(1));
    EXPECT_EQ(source.CurrentCell(1)->GetUTF8String(), "3");

    // Reload reads the file again: the count is what the file holds now,
    // the record position stays within it.
    source.SetRecordIndex(2);
    // The position now stands on the second of two records, and the shorter file leaves only one,
    // so it has to move back to 1.
    WriteBytes(first, "ITEM,PRICE\r\ntea,4\r\n");
    ASSERT_TRUE(source.Reload());
    EXPECT_EQ(source.Reader()->RecordCount(), 1);
    EXPECT_EQ(source.PositionText().GetUTF8String(), "1 of 1");
    ASSERT_TRUE(source.CurrentCell(1));
    EXPECT_EQ(source.CurrentCell(1)->GetUTF8String(), "4");
    WriteBytes(first, "ITEM,PRICE\r\n");
    ASSERT_TRUE(source.Reload());
    // Without records the position stays at 1 and the count is 0, so there is no current cell to
    // return.
    EXPECT_EQ(source.PositionText().GetUTF8String(), "1 of 0");
    EXPECT_EQ(source.CurrentCell(0), nullptr);
    EXPECT_TRUE(AlertKeys().empty());

    source.Remove();
    EXPECT_FALSE(source.IsLoaded());
    EXPECT_TRUE(source.Path().IsEmpty());
    EXPECT_TRUE(source.Folder().IsEmpty());
    // Positions count from 1 while a file is loaded; 0 goes with having none.
    EXPECT_EQ(source.RecordIndex(), 0);
    EXPECT_EQ(source.RecordCount(), 0);
    EXPECT_EQ(source.CurrentCell(0), nullptr);
    EXPECT_EQ(source.SourceText("Labels").GetUTF8String(), "Labels");
}

// A file that cannot be opened keeps the previous data file and is alerted;
// one that fails part-way keeps its complete rows and is alerted too.
TEST(DataMergeSource, UnreadableFilesAreAlerted) {
    TestHost host;
    TempFolder temp;
    const IDFile good = temp.File("good.csv");
    WriteBytes(good, "A,B\r\n1,2\r\n3,4\r\n");
    DovaroDataMergeSource source;

    EXPECT_FALSE(source.Choose(temp.File("missing.csv")));
    EXPECT_EQ(AlertKeys(), kReadFailed);
    EXPECT_FALSE(source.IsLoaded());

    ASSERT_TRUE(source.Choose(good));
    // Moves off the first record, so that a failed load which reset the position would show.
    source.SetRecordIndex(2);
    for (const char* step : {"choose", "reload"}) {
        SCOPED_TRACE(step);
        FileSwitches().failReadCreate = true;
        EXPECT_FALSE(std::string(step) == "choose" ? source.Choose(temp.File("other.csv")) : source.Reload());
        FileSwitches().failReadCreate = false;
        EXPECT_EQ(AlertKeys(), kReadFailed);
        EXPECT_EQ(source.Path().GetUTF8String(), good.GetPath());
        // The old rows are still there, so a failed load must not clear the reader before the new
        // file is open.
        EXPECT_EQ(source.Reader()->RecordCount(), 2);
        EXPECT_EQ(source.RecordIndex(), 2);
    }

    // Fails inside the second row: the first row stays, the broken one goes.
    FileSwitches().failAfterBytes = int64(std::string("A,B\r\n1,2\r\n3").size());
    const IDFile other = temp.File("other.csv");
    WriteBytes(other, "A,B\r\n1,2\r\n3,4\r\n");
    // The read breaks off after 11 bytes: 5 for the header line, 5 for the first row and the 3
    // that begins the second. Choose still returns true and takes the new path, so the alert is
    // the only sign that rows are missing.
    EXPECT_TRUE(source.Choose(other));
    FileSwitches().failAfterBytes = -1;
    EXPECT_EQ(AlertKeys(), kReadFailed);
    EXPECT_EQ(source.Path().GetUTF8String(), other.GetPath());
    EXPECT_EQ(Utf8(source.Reader()->fCells), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(source.PositionText().GetUTF8String(), "1 of 1");
}

}  // namespace
