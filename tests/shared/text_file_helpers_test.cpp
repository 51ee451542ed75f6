// Text file helpers: a narrow line with CR LF, a whole UTF-8 file, and the
// rewrite of a data file through a temporary file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "FileSwitches.h"
#include "FileUtils.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"
#include "TempFolder.h"
#include "TextFileHelpers.h"

namespace {

// Entries of a folder besides "." and "..".
K2Vector<PMString> Entries(const std::string& folder) {
    K2Vector<PMString> names, out;
    FileUtils::GetFolderEntries(IDFile(folder), names);
    for (const PMString& n : names)
        if (n != PMString(".") && n != PMString("..")) out.push_back(n);
    return out;
}

class TextFileHelpersTest : public ::testing::Test {
protected:
    // The switches are shared by all tests, so they are reset before and after each one; a failure
    // armed in one test must not reach the next.
    void SetUp() override { ResetFileSwitches(); }
    void TearDown() override { ResetFileSwitches(); }
    TempFolder fTemp;
};

TEST_F(TextFileHelpersTest, WriteTextLineAddsCRLF) {
    IDFile file = fTemp.File("line.txt");
    {
        InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamWrite(file));
        ASSERT_TRUE(stream);
        // Line breaks inside the text pass through unchanged and one CR LF is added at the end.
        // The empty line adds just its CR LF, and the nil stream is ignored, which gives the bytes
        // expected below.
        WriteTextLine(stream, "{\r\n}");
        WriteTextLine(stream, "");
        WriteTextLine(nil, "ignored");
        stream->Close();
    }
    EXPECT_EQ(ReadBytes(file), "{\r\n}\r\n\r\n");
}

TEST_F(TextFileHelpersTest, ReadUtf8TextFileAppendsTheWholeFile) {
    IDFile file = fTemp.File("text.json");
    // Long enough that a reader that stopped after a first small block would lose part of the
    // text.
    std::string big(100000, 'x');
    WriteBytes(file,
               "\xEF\xBB\xBF"
               "달력 " +
                   big);
    PMString text("before:");
    ASSERT_TRUE(ReadUtf8TextFile(file, text));
    EXPECT_EQ(text.GetUTF8String(),
              "before:\xEF\xBB\xBF"
              "달력 " +
                  big);  // the byte-order mark stays

    PMString unchanged("kept");
    EXPECT_FALSE(ReadUtf8TextFile(fTemp.File("missing.json"), unchanged));
    // The file exists this time, so the failure comes from the switch alone. Both failed reads
    // must leave the caller's text as it was.
    FileSwitches().failReadLazyCreate = true;
    EXPECT_FALSE(ReadUtf8TextFile(file, unchanged));
    EXPECT_EQ(unchanged.GetUTF8String(), "kept");
}

TEST_F(TextFileHelpersTest, WriteFileReplacingReplacesTheFileWhole) {
    IDFile file = fTemp.File("data.csv");
    auto body = [](IPMStream* stream) {
        WriteTextLine(stream, "NEW");
        // The result of the body decides the rewrite: kTrue lets the new file take the old one's
        // place, kFalse gives it up.
        return kTrue;
    };
    EXPECT_EQ(WriteFileReplacing(file, body), kSuccess);  // made when missing
    EXPECT_EQ(ReadBytes(file), "NEW\r\n");
    // These 28 bytes are longer than the 5 of the new text, so writing over the old file without
    // cutting it would leave a tail.
    WriteBytes(file, "OLD CONTENT THAT IS LONGER\r\n");
    EXPECT_EQ(WriteFileReplacing(file, body), kSuccess);
    EXPECT_EQ(ReadBytes(file), "NEW\r\n");
    EXPECT_EQ(Entries(fTemp.Path()).size(), 1u);
}

// Each rewrite writes a temporary file of its own: a rewrite of the same file
// that starts while another is writing spoils neither, and a file beside it
// that bears a name like a temporary one is left alone.
TEST_F(TextFileHelpersTest, RewritesUseTemporaryFilesOfTheirOwn) {
    IDFile file = fTemp.File("data.csv");
    WriteBytes(fTemp.File("data.csv.tmp"), "NOT OURS");
    ErrorCode inner = kFailure;
    ErrorCode outer = WriteFileReplacing(file, [&](IPMStream* stream) {
        WriteTextLine(stream, "OUTER");
        // The inner rewrite starts and ends while the outer stream is still open. With one shared
        // temporary file, the two texts would mix.
        inner = WriteFileReplacing(file, [](IPMStream* s) {
            WriteTextLine(s, "INNER, LONGER THAN THE OUTER TEXT");
            return kTrue;
        });
        EXPECT_EQ(ReadBytes(file), "INNER, LONGER THAN THE OUTER TEXT\r\n");
        return kTrue;
    });
    EXPECT_EQ(inner, kSuccess);
    EXPECT_EQ(outer, kSuccess);
    // The outer rewrite finishes last, so its text replaces the complete inner one.
    EXPECT_EQ(ReadBytes(file), "OUTER\r\n");
    EXPECT_EQ(ReadBytes(fTemp.File("data.csv.tmp")), "NOT OURS");
    EXPECT_EQ(Entries(fTemp.Path()).size(), 2u);
}

TEST_F(TextFileHelpersTest, FailedRewriteKeepsTheOldFileAndRemovesTheTemporaryOne) {
    struct Case {
        const char* what;
        void (*arrange)();
        bool16 bodyResult;
        // False only where the stream cannot be made, since the body must not be called without
        // one.
        bool bodyRuns;
    };
    const Case cases[] = {
        {"stream cannot be made", [] { FileSwitches().failWriteCreate = true; }, kTrue, false},
        {"write fails mid-way", [] { FileSwitches().failAfterBytes = 3; }, kTrue, true},
        {"rename fails", [] { FileSwitches().failReplace = true; }, kTrue, true},
        {"body gives up", [] {}, kFalse, true},
    };
    const std::string old = "OLD\r\nROWS\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetFileSwitches();
        IDFile file = fTemp.File("data.csv");
        WriteBytes(file, old);
        // Armed only after the old content has been written, so the failure hits the rewrite and
        // not the set-up.
        c.arrange();
        bool called = false;
        ErrorCode result = WriteFileReplacing(file, [&](IPMStream* stream) {
            called = true;
            // With its CR LF this makes 24 bytes, well past the limit of 3 in the mid-way case.
            // The body still returns kTrue there, so the rewrite has to notice the failed write by
            // itself.
            WriteTextLine(stream, "A MUCH LONGER NEW TEXT");
            return c.bodyResult;
        });
        ResetFileSwitches();
        EXPECT_EQ(result, kFailure);
        EXPECT_EQ(ReadBytes(file), old);
        K2Vector<PMString> entries = Entries(fTemp.Path());
        // An ASSERT, because the next line reads the first entry. More than one entry would mean
        // that the temporary file was left behind.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].GetUTF8String(), "data.csv");
        EXPECT_EQ(called, c.bodyRuns);
    }
}

}  // namespace
