// The CSV reader: header and data rows, row shapes, file names, failures,
// long cells and a file that ends right after ','.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CodePage.h"
#include "DovaroCSVFileHelper.h"
#include "DovaroCalendarID.h"
#include "FileSwitches.h"
#include "TempFolder.h"
#include "TestTexts.h"

namespace {

typedef std::vector<std::string> Texts;

class CSVReaderTest : public ::testing::Test {
protected:
    // The switches are shared by the whole test program, so they are reset on both sides of a
    // test. TearDown also runs after a failed ASSERT, which keeps a switch set by a broken test
    // from reaching the next one.
    void SetUp() override { ResetFileSwitches(); }
    void TearDown() override { ResetFileSwitches(); }

    // The helper belongs to the caller, because the failure tests also check what a failed read
    // left in it. Those tests set their switch before calling, so it is already on while the file
    // is written.
    ErrorCode Read(const std::string& bytes, DovaroCSVFileHelper& csv) {
        IDFile file = fTemp.File("table.csv");
        WriteBytes(file, bytes);
        return csv.ReadFile(file);
    }
    TempFolder fTemp;
};

TEST_F(CSVReaderTest, RowsComeOutWithTheHeadersColumnCount) {
    struct Case {
        const char* what;
        std::string bytes;
        Texts header, cells, firstColumn;
    };
    // Expected cells are one flat list, row after row. With three columns, "a,b" becomes a, b,
    // "####", and the next row starts at index 3. A final ',' at the end of the file opens one
    // more, empty cell if a column is free: "a,b," gives a, b, "" under three columns, adds "####"
    // under four, and loses the extra cell under two. Lines end at CR, not LF: an LF stays inside
    // a header cell but is dropped from a data cell.
    const Case cases[] = {
        {"empty file", "", {}, {}, {}},
        {"header only", "NAME,WIDTH,HEIGHT\r\n", {"NAME", "WIDTH", "HEIGHT"}, {}, {}},
        {"short row filled, next row unchanged",
         "A,B,C\r\na,b\r\nc,d,e\r\n",
         {"A", "B", "C"},
         {"a", "b", "####", "c", "d", "e"},
         {"a", "c"}},
        {"long row cut, next row clean", "A,B\r\na,b,x,y\r\nc,d\r\n", {"A", "B"}, {"a", "b", "c", "d"}, {"a", "c"}},
        {"last row without line end",
         "A,B,C\r\na,b,c\r\nd,e",
         {"A", "B", "C"},
         {"a", "b", "c", "d", "e", "####"},
         {"a", "d"}},
        {"empty line between rows",
         "A,B,C\r\na,b,c\r\n\r\nd,e,f\r\n",
         {"A", "B", "C"},
         {"a", "b", "c", "", "####", "####", "d", "e", "f"},
         {"a", "", "d"}},
        {"empty cells kept", "A,B,C\r\n,,\r\n", {"A", "B", "C"}, {"", "", ""}, {""}},
        {"LF-only line ends make one header line", "A,B\nc,d\n", {"A", "B\nc"}, {}, {}},
        {"header cell without CR before the end is not stored", "A,B", {"A"}, {}, {}},
        {"quotes are ordinary bytes", "A,B\r\n\"x,y\",z\r\n", {"A", "B"}, {"\"x", "y\""}, {"\"x"}},
        {"nothing is trimmed", "A,B\r\n a , b \r\n", {"A", "B"}, {" a ", " b "}, {" a "}},
        {"ends after ',' with room: empty last cell", "A,B,C\r\na,b,", {"A", "B", "C"}, {"a", "b", ""}, {"a"}},
        {"ends after ',' short of columns: filled",
         "A,B,C,D\r\na,b,",
         {"A", "B", "C", "D"},
         {"a", "b", "", "####"},
         {"a"}},
        {"ends after ',' past the columns", "A,B\r\na,b,", {"A", "B"}, {"a", "b"}, {"a"}},
        {"ends after a lone ','", "A,B\r\n,", {"A", "B"}, {"", ""}, {""}},
        {"LF inside a data cell is skipped", "A,B\r\na\nb,\nc\n\r\n", {"A", "B"}, {"ab", "c"}, {"ab"}},
        {"Hangul in the code page",
         "A,B\r\n" + Ansi("설날") + "," + Ansi("추석") + "\r\n",
         {"A", "B"},
         {"설날", "추석"},
         {"설날"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DovaroCSVFileHelper csv;
        EXPECT_EQ(Read(c.bytes, csv), 0);
        EXPECT_EQ(Utf8(csv.fHeader), c.header);
        EXPECT_EQ(Utf8(csv.fCells), c.cells);
        EXPECT_EQ(Utf8(csv.fFirstColumn), c.firstColumn);
        // The rule callers index by: one first-column entry per row and a full set of cells for
        // each, so cell c of row r is at r * columns + c. It also holds with no rows, where both
        // sides are 0.
        EXPECT_EQ(csv.fCells.size(), csv.fFirstColumn.size() * csv.fHeader.size());
    }
}

// What did not come whole is counted, so that a reader can tell the user:
// rows short of cells, a last row without its line end, and a header cut
// before its line end. A header without rows is whole.
TEST_F(CSVReaderTest, RowsThatDidNotComeWholeAreCounted) {
    // A row counts once however many things are wrong with it: the final "c" is both short and
    // without a line end, yet gives 1. "a," does fill both columns, the second with an empty cell,
    // but still lacks its line end. A row that is too long counts as whole, and an empty file
    // counts as a cut header.
    const struct {
        const char* bytes;
        int32 incomplete;
    } cases[] = {
        {"A,B\r\n", 0},
        {"A,B\r\na,b\r\nc,d\r\n", 0},
        {"A,B\r\na,b,x\r\n", 0},
        {"A,B,C\r\na,b\r\nc\r\nd,e,f\r\n", 2},
        {"A,B\r\na,b\r\nc,d", 1},
        {"A,B\r\na,b\r\nc", 1},
        {"A,B\r\na,", 1},
        {"A,B", 1},
        {"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        DovaroCSVFileHelper csv;
        EXPECT_EQ(Read(c.bytes, csv), 0);
        EXPECT_EQ(csv.fIncompleteRows, c.incomplete);
    }
}

TEST_F(CSVReaderTest, CellsLongerThanTheFieldBufferAreKeptWhole) {
    // The Hangul cell takes two bytes a character, so a split between the two bytes of one
    // character would garble it, which the ASCII cell could not reveal. The short row after them
    // would show any leftovers of the long cells.
    const std::string ascii(5000, 'x');
    std::string hangul;  // 3000 characters, 6000 code page bytes
    for (int i = 0; i < 3000; ++i)
        hangul += "가";
    const std::string header(3000, 'H');
    DovaroCSVFileHelper csv;
    ASSERT_EQ(Read(header + ",B,C\r\n" + ascii + "," + Ansi(hangul.c_str()) + ",z\r\nq,r,s\r\n", csv), 0);
    EXPECT_EQ(Utf8(csv.fHeader), (Texts{header, "B", "C"}));
    EXPECT_EQ(Utf8(csv.fCells), (Texts{ascii, hangul, "z", "q", "r", "s"}));
    EXPECT_EQ(Utf8(csv.fFirstColumn), (Texts{ascii, "q"}));
}

// The rows are read in blocks: cells that straddle a block boundary, with or
// without an LF inside, come out as in a file of one block.
TEST_F(CSVReaderTest, CellsAcrossReadBlocksComeOutWhole) {
    std::string bytes = "KEY,VALUE,MORE\r\n";
    Texts cells, firstColumn;
    for (int i = 0; bytes.size() < 100000; ++i) {
        const std::string key = "k" + std::to_string(i);
        // Lengths run from 0 to 52 and every seventh row adds a 3000-byte cell, so block
        // boundaries fall at varying places within rows. Every third value is split by an LF: row
        // 3 is written as "k3,d", LF, "dd,3" and must come back as "ddd".
        const std::string value(size_t(i % 53), char('a' + i % 26));
        const std::string more = i % 7 == 0 ? std::string(3000, 'm') : std::to_string(i);
        bytes += key + "," + value.substr(0, value.size() / 2) + (i % 3 == 0 ? "\n" : "") +
                 value.substr(value.size() / 2) + "," + more + "\r\n";
        // The expected value is the one without the LF, as the reader drops an LF inside a data
        // cell.
        cells.insert(cells.end(), {key, value, more});
        firstColumn.push_back(key);
    }
    DovaroCSVFileHelper csv;
    ASSERT_EQ(Read(bytes, csv), 0);
    EXPECT_EQ(Utf8(csv.fHeader), (Texts{"KEY", "VALUE", "MORE"}));
    EXPECT_EQ(Utf8(csv.fFirstColumn), firstColumn);
    EXPECT_TRUE(Utf8(csv.fCells) == cells);  // not printed: 100 kB of cells
}

TEST_F(CSVReaderTest, FileNames) {
    struct Case {
        const char* name;
        const char* base;
    };
    // The base name ends at the first '_' or '.', so "a.b_c.csv" gives "a". A separator in first
    // place does not cut, as that would leave nothing: "_x_y.csv" loses only its extension, and
    // ".hidden.csv" stays whole.
    const Case cases[] = {
        {"Holiday.csv", "Holiday"},     {"Holiday_2014.csv", "Holiday"}, {"a.b_c.csv", "a"},
        {"noextension", "noextension"}, {".hidden.csv", ".hidden.csv"},  {"_x_y.csv", "_x_y"},
        {"Word_Two", "Word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IDFile file = fTemp.File(c.name);
        WriteBytes(file, "KEY,VALUE\r\n");
        DovaroCSVFileHelper csv;
        ASSERT_EQ(csv.ReadFile(file), 0);
        EXPECT_EQ(csv.fFileName.GetUTF8String(), c.name);
        // A translatable PMString may be looked up in the string tables when it is shown; a file
        // name has to appear as it is.
        EXPECT_FALSE(csv.fFileName.IsTranslatable());
        EXPECT_EQ(csv.fBaseName.GetUTF8String(), c.base);
    }
}

TEST_F(CSVReaderTest, FileThatCannotBeOpenedLeavesEverythingEmpty) {
    // Two ways to fail on opening: here the file is not there, below it exists but the open is
    // refused. Neither may leave even the file name behind.
    DovaroCSVFileHelper missing;
    EXPECT_EQ(missing.ReadFile(fTemp.File("missing.csv")), kDovaroCalendarCSVReadError);
    EXPECT_EQ(kDovaroCalendarCSVReadError, 0x1BF502);

    FileSwitches().failReadCreate = true;
    DovaroCSVFileHelper refused;
    EXPECT_EQ(Read("A,B\r\na,b\r\n", refused), kDovaroCalendarCSVReadError);
    for (const DovaroCSVFileHelper* csv : {&missing, &refused}) {
        EXPECT_TRUE(csv->fHeader.empty());
        EXPECT_TRUE(csv->fCells.empty());
        EXPECT_TRUE(csv->fFirstColumn.empty());
        EXPECT_TRUE(csv->fFileName.IsEmpty());
        EXPECT_TRUE(csv->fBaseName.IsEmpty());
    }
}

TEST_F(CSVReaderTest, StreamThatDoesNotReachItsEndIsAnErrorButKeepsWhatWasRead) {
    // Every byte arrives here, but the stream never reports its end, so the read counts as failed
    // although the table looks complete. Callers have to go by the returned code, not by whether
    // there are cells.
    FileSwitches().readNeverAtEnd = true;
    DovaroCSVFileHelper csv;
    EXPECT_EQ(Read("A,B\r\na,b\r\n", csv), kDovaroCalendarCSVReadError);
    EXPECT_EQ(Utf8(csv.fHeader), (Texts{"A", "B"}));
    EXPECT_EQ(Utf8(csv.fCells), (Texts{"a", "b"}));
    EXPECT_EQ(csv.fFileName.GetUTF8String(), "table.csv");

    // Without this reset the first switch would still be on and could cause the error by itself,
    // so the second case would prove nothing.
    ResetFileSwitches();
    // The header line "A,B" with its CR and LF takes 5 bytes, so 8 bytes end right after "abc".
    // The header was complete before the failure and must be kept.
    FileSwitches().failAfterBytes = 8;  // fails inside the first data row
    DovaroCSVFileHelper cut;
    EXPECT_EQ(Read("A,B\r\nabc,def\r\n", cut), kDovaroCalendarCSVReadError);
    EXPECT_EQ(Utf8(cut.fHeader), (Texts{"A", "B"}));
}

}  // namespace
