/*
 * Runs the path helpers, the folder and file operations and the byte streams on real files, and
 * compares what the calls report with what is then on disk. Switches shared by the whole process
 * make chosen operations fail, so the fixture resets them around a test, and a test sets them
 * before the call or stream they should affect. The stream tests rest on one protocol: a read is
 * tried first, and the state afterwards tells whether its byte counts. Streams are reference
 * counted, and for a writer the last release is also what brings buffered bytes to the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FileSwitches.h"
#include "FileUtils.h"
#include "StreamUtil.h"
#include "TempFolder.h"

namespace {

// The framework builds a new fixture for each test, so fTemp starts as a fresh folder and names
// such as "f.txt" cannot clash between tests.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFileSwitches(); }
    // Runs even when an ASSERT has left the test early, so a switch such as failAfterBytes cannot
    // leak into later tests of the same process.
    void TearDown() override { ResetFileSwitches(); }
    TempFolder fTemp;
};

TEST(FileUtilsTest, PathTexts) {
    // text is the input; path is its normalised form, and the remaining fields are the parts
    // expected from that form. An extension is given without its dot.
    struct Case {
        const char* text;
        const char* path;
        const char* name;
        const char* base;
        const char* ext;
        const char* parent;
    };
    // Both separators become '/', and a run of them becomes one. The last dot splits base from
    // extension, so Holiday_2014.tar.csv gives "Holiday_2014.tar" and "csv", while a leading dot
    // starts no extension. A trailing slash stays in the path but is ignored for name and parent:
    // "/tmp/out/" gives "out" and "/tmp". A bare relative name has an empty parent.
    const Case cases[] = {
        {"/tmp/data//FontStyles\\fontstyles.csv", "/tmp/data/FontStyles/fontstyles.csv", "fontstyles.csv", "fontstyles",
         "csv", "/tmp/data/FontStyles"},
        {"data\\\\Holiday_2014.tar.csv", "data/Holiday_2014.tar.csv", "Holiday_2014.tar.csv", "Holiday_2014.tar", "csv",
         "data"},
        {"/tmp/out/", "/tmp/out/", "out", "out", "", "/tmp"},
        {"/.profile", "/.profile", ".profile", ".profile", "", "/"},
        {"달력.pref", "달력.pref", "달력.pref", "달력", "pref", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        IDFile file = FileUtils::PMStringToSysFile(PMString(c.text));
        EXPECT_EQ(file.GetPath(), c.path);
        EXPECT_EQ(FileUtils::GetFileName(file).GetUTF8String(), c.name);
        EXPECT_EQ(FileUtils::GetBaseFileName(file).GetUTF8String(), c.base);
        EXPECT_EQ(FileUtils::GetExtension(file).GetUTF8String(), c.ext);
        EXPECT_EQ(FileUtils::GetParentDirectory(file).GetPath(), c.parent);
        // Converting back yields the normalised path, not the text that was passed in.
        EXPECT_EQ(FileUtils::SysFileToPMString(file).GetUTF8String(), c.path);
    }
    // GetFileName splits a text that still holds '\'.
    EXPECT_EQ(FileUtils::GetFileName(IDFile("a\\b.csv")).GetUTF8String(), "b.csv");
}

TEST_F(FilesTest, FolderAndFileOperations) {
    // None of the three levels exists yet, so one call has to create the parents as well.
    IDFile nested = fTemp.File("a/b/c");
    EXPECT_EQ(FileUtils::CreateFolderIfNeeded(nested), kSuccess);
    EXPECT_TRUE(FileUtils::IsDirectory(nested));
    EXPECT_EQ(FileUtils::CreateFolderIfNeeded(nested), kSuccess);  // already there

    IDFile src = fTemp.File("a/src.txt"), dst = fTemp.File("a/dst.txt");
    WriteBytes(src, "new");
    // Longer than the source on purpose: a copy that overwrote without truncating would leave "new
    // old".
    WriteBytes(dst, "old old");
    EXPECT_TRUE(FileUtils::CopyFileW(src, dst));
    EXPECT_EQ(ReadBytes(dst), "new");
    EXPECT_FALSE(FileUtils::CopyFileW(src, src));  // onto itself: fails, file intact
    EXPECT_EQ(ReadBytes(src), "new");
    EXPECT_FALSE(FileUtils::CopyFileW(fTemp.File("missing"), dst));

    // Puts different content back, so that "new" below can come from ReplaceFile alone and not
    // from the earlier copy.
    WriteBytes(dst, "old");
    EXPECT_TRUE(FileUtils::ReplaceFile(src, dst));
    EXPECT_FALSE(FileUtils::DoesFileExist(src));
    EXPECT_EQ(ReadBytes(dst), "new");

    // The two dot entries are listed too and come first, so a caller that walks real entries has
    // to skip them. src.txt is absent because ReplaceFile moved it away.
    K2Vector<PMString> names;
    FileUtils::GetFolderEntries(fTemp.File("a"), names);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], PMString("."));
    EXPECT_EQ(names[1], PMString(".."));
    EXPECT_EQ(names[2], PMString("b"));
    EXPECT_EQ(names[3], PMString("dst.txt"));

    EXPECT_FALSE(FileUtils::DeleteFile(fTemp.File("a/b")));  // a folder is no file
    EXPECT_TRUE(FileUtils::DeleteFile(dst));
    EXPECT_FALSE(FileUtils::DeleteFile(dst));
    // The folder still holds b/c, so this has to delete recursively.
    EXPECT_TRUE(FileUtils::DeleteFolder(fTemp.File("a")));
    EXPECT_FALSE(FileUtils::DoesFileExist(fTemp.File("a")));
}

TEST_F(FilesTest, SwitchesFailFileOperations) {
    IDFile file = fTemp.File("f.txt");
    WriteBytes(file, "x");
    FileSwitches().failCreateFolder = true;
    FileSwitches().failCopy = true;
    FileSwitches().failDelete = true;
    FileSwitches().failReplace = true;
    EXPECT_EQ(FileUtils::CreateFolderIfNeeded(fTemp.File("new")), kFailure);
    EXPECT_FALSE(FileUtils::DoesFileExist(fTemp.File("new")));
    EXPECT_FALSE(FileUtils::CopyFileW(file, fTemp.File("g.txt")));
    EXPECT_FALSE(FileUtils::ReplaceFile(file, fTemp.File("g.txt")));
    EXPECT_FALSE(FileUtils::DeleteFile(file));
    // The refused copy, replacement and deletion have left the source in place and created no
    // target.
    EXPECT_TRUE(FileUtils::DoesFileExist(file));
    EXPECT_FALSE(FileUtils::DoesFileExist(fTemp.File("g.txt")));
}

// Reads byte by byte as the CSV reader does: stop when the state is no
// longer good, without using that read's byte.
std::string ReadAll(IPMStream* s) {
    std::string bytes;
    while (true) {
        // A value that no read here delivers at the end, so the check for 0 below proves that the
        // failing read wrote the byte.
        uchar b = 0xFF;
        s->XferByte(b);
        // The state is tested after the read because the last real byte still arrives with a good
        // state. For "Z" the first read gives 'Z' and good, the second gives 0 and end. A failure
        // stops the loop as well, so callers check the state to tell the two apart.
        if (s->GetStreamState() != IPMStream::kStreamStateGood) {
            EXPECT_EQ(b, 0);
            break;
        }
        bytes += char(b);
    }
    return bytes;
}

TEST_F(FilesTest, EndIsReportedOnlyAfterAReadFindsNoByte) {
    IDFile empty = fTemp.File("empty"), one = fTemp.File("one");
    WriteBytes(empty, "");
    WriteBytes(one, "Z");

    IPMStream* s = StreamUtil::CreateFileStreamRead(empty);
    ASSERT_NE(s, nil);
    // Even an empty file opens in the good state; the end is not known until a read has looked for
    // a byte.
    EXPECT_EQ(s->GetStreamState(), IPMStream::kStreamStateGood);
    uchar b = 0xFF;
    EXPECT_EQ(s->XferByte(b), 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(s->GetStreamState(), IPMStream::kStreamStateEOF);
    s->Release();

    // The lazy reader is held to the same rule as the plain one.
    s = StreamUtil::CreateFileStreamReadLazy(one);
    ASSERT_NE(s, nil);
    EXPECT_EQ(s->XferByte(b), 'Z');
    EXPECT_EQ(s->GetStreamState(), IPMStream::kStreamStateGood);
    EXPECT_EQ(s->XferByte(b), 0);
    EXPECT_EQ(s->GetStreamState(), IPMStream::kStreamStateEOF);
    EXPECT_EQ(s->XferByte(b), 0);  // stays at the end
    EXPECT_EQ(s->GetStreamState(), IPMStream::kStreamStateEOF);

    // Seeking to the start reads the file again.
    s->Seek(0, IPMStream::kSeekFromStart);
    EXPECT_EQ(s->GetStreamState(), IPMStream::kStreamStateGood);
    EXPECT_EQ(ReadAll(s), "Z");
    s->Release();
}

TEST_F(FilesTest, ReadsAcrossBufferBoundaries) {
    std::string content;
    // The letters repeat every 26 bytes, which does not divide a power of two, so blocks of such a
    // size that were swapped or read twice would not match.
    for (int i = 0; i < 200000; ++i)
        content += char('a' + i % 26);
    IDFile file = fTemp.File("big");
    WriteBytes(file, content);

    IPMStream* s = StreamUtil::CreateFileStreamRead(file);
    ASSERT_NE(s, nil);
    EXPECT_EQ(ReadAll(s), content);
    // Also leaves the end state reached by ReadAll. The position is 200000 - 3 = 199997.
    s->Seek(-3, IPMStream::kSeekFromEnd);
    EXPECT_EQ(s->Tell(), 199997);
    uchar block[8] = {};
    EXPECT_EQ(s->XferByte(block, 3), 3);  // exactly the rest: no end yet
    EXPECT_EQ(s->GetStreamState(), IPMStream::kStreamStateGood);
    // From 200000 back to 199998, so a request for 8 bytes can get 2.
    s->Seek(-2, IPMStream::kSeekFromCurrent);
    EXPECT_EQ(s->XferByte(block, 8), 2);  // short: the end was found
    EXPECT_EQ(s->GetStreamState(), IPMStream::kStreamStateEOF);
    // Compares just the two bytes delivered; what follows them in block is not part of this read.
    EXPECT_EQ(std::string(block, block + 2), content.substr(199998));
    s->Release();
}

TEST_F(FilesTest, WriteStreamCreatesTruncatesAndCounts) {
    IDFile file = fTemp.File("out.csv");
    WriteBytes(file, "old content that is longer");
    IPMStream* s = StreamUtil::CreateFileStreamWrite(file);
    ASSERT_NE(s, nil);
    EXPECT_TRUE(s->IsWriting());
    // XferByte takes a reference because the same call reads or writes, depending on the stream,
    // so a literal cannot be passed.
    uchar b = 'a';
    s->XferByte(b);
    uchar more[] = {'b', 'c'};
    EXPECT_EQ(s->XferByte(more, 2), 2);
    // Goes out lowest byte first, as 04 03 02 01.
    int32 v = 0x01020304;
    s->XferInt32(v);
    EXPECT_EQ(s->GetStreamState(), IPMStream::kStreamStateGood);

    // A second reference keeps the stream open; the last release closes it.
    IPMUnknown* again = s->QueryInterface(IID_IPMSTREAM);
    EXPECT_EQ(again, s);
    // An unknown interface gives nil and adds no reference, so two releases are still enough to
    // close the file.
    EXPECT_EQ(s->QueryInterface(PMIID(0x1234)), nil);
    s->Release();
    // Empty also shows that the old content was cut when the stream was created, not when it was
    // closed.
    EXPECT_EQ(ReadBytes(file), "");  // still buffered
    again->Release();
    EXPECT_EQ(ReadBytes(file), std::string("abc\x04\x03\x02\x01", 7));

    IPMStream* r = StreamUtil::CreateFileStreamRead(file);
    ASSERT_NE(r, nil);
    // Moves past "abc", so that the integer is read from offset 3 where it was written.
    uchar skip[3];
    r->XferByte(skip, 3);
    int32 back = 0;
    EXPECT_EQ(r->XferInt32(back), 0x01020304);
    EXPECT_EQ(back, 0x01020304);
    r->Release();

    // The writer does not create missing parent folders.
    EXPECT_EQ(StreamUtil::CreateFileStreamWrite(fTemp.File("missing/out.csv")), nil);
    EXPECT_EQ(StreamUtil::CreateFileStreamRead(fTemp.File("missing.csv")), nil);
    EXPECT_EQ(StreamUtil::CreateFileStreamReadLazy(fTemp.File("missing.csv")), nil);
    EXPECT_EQ(StreamUtil::CreateFileStreamRead(IDFile(fTemp.Path())), nil);  // a folder
}

TEST_F(FilesTest, SwitchesFailStreamCreation) {
    IDFile file = fTemp.File("f");
    WriteBytes(file, "x");
    FileSwitches().failReadCreate = true;
    EXPECT_EQ(StreamUtil::CreateFileStreamRead(file), nil);
    // The plain and the lazy reader have separate switches, so this one still opens.
    IPMStream* lazy = StreamUtil::CreateFileStreamReadLazy(file);
    EXPECT_NE(lazy, nil);
    // EXPECT_NE lets the test go on after a nil, so the pointer is checked before its release.
    if (lazy) lazy->Release();
    FileSwitches().failReadLazyCreate = true;
    EXPECT_EQ(StreamUtil::CreateFileStreamReadLazy(file), nil);
    FileSwitches().failWriteCreate = true;
    EXPECT_EQ(StreamUtil::CreateFileStreamWrite(fTemp.File("g")), nil);
    // The refused writer has not left an empty file behind.
    EXPECT_FALSE(FileUtils::DoesFileExist(fTemp.File("g")));
}

TEST_F(FilesTest, FailureInMidStream) {
    IDFile file = fTemp.File("data");
    WriteBytes(file, "abcdef");
    // Counts for each stream on its own: the reader below uses up its 3 bytes, and the writer
    // created later still gets 3.
    FileSwitches().failAfterBytes = 3;

    IPMStream* r = StreamUtil::CreateFileStreamRead(file);
    ASSERT_NE(r, nil);
    EXPECT_EQ(ReadAll(r), "abc");
    EXPECT_EQ(r->GetStreamState(), IPMStream::kStreamStateFailure);
    uchar block[4];
    EXPECT_EQ(r->XferByte(block, 4), 0);
    r->Seek(0, IPMStream::kSeekFromStart);  // a failure stays
    EXPECT_EQ(r->GetStreamState(), IPMStream::kStreamStateFailure);
    r->Release();

    IPMStream* w = StreamUtil::CreateFileStreamWrite(fTemp.File("out"));
    ASSERT_NE(w, nil);
    uchar bytes[] = {'1', '2', '3', '4', '5'};
    // A partial transfer: 3 of the 5 bytes are taken, and the return value says so.
    EXPECT_EQ(w->XferByte(bytes, 5), 3);
    EXPECT_EQ(w->GetStreamState(), IPMStream::kStreamStateFailure);
    uchar b = '6';
    // Tried after the failure; '6' must not turn up in the file, and closing must not clear the
    // state.
    w->XferByte(b);
    w->Close();
    EXPECT_EQ(w->GetStreamState(), IPMStream::kStreamStateFailure);
    w->Release();
    EXPECT_EQ(ReadBytes(fTemp.File("out")), "123");
}

TEST_F(FilesTest, ReadNeverAtEndReportsFailureAtTheEnd) {
    IDFile file = fTemp.File("data");
    WriteBytes(file, "ab");
    FileSwitches().readNeverAtEnd = true;
    IPMStream* r = StreamUtil::CreateFileStreamRead(file);
    ASSERT_NE(r, nil);
    // ReadAll ends here because it stops on any state but good; a loop that waited for the end
    // state alone would run forever.
    EXPECT_EQ(ReadAll(r), "ab");
    EXPECT_EQ(r->GetStreamState(), IPMStream::kStreamStateFailure);
    r->Release();
}

TEST_F(FilesTest, FailedFlushOrWriteAfterCloseMarksFailure) {
    // This Linux device can be opened but refuses written data for lack of space, so the error
    // appears when the buffer is flushed and not at XferByte.
    IPMStream* w = StreamUtil::CreateFileStreamWrite(IDFile("/dev/full"));
    ASSERT_NE(w, nil);
    uchar b = 'x';
    w->XferByte(b);
    EXPECT_EQ(w->GetStreamState(), IPMStream::kStreamStateGood);  // still buffered
    w->Close();
    EXPECT_EQ(w->GetStreamState(), IPMStream::kStreamStateFailure);
    w->Release();

    IDFile file = fTemp.File("closed");
    w = StreamUtil::CreateFileStreamWrite(file);
    ASSERT_NE(w, nil);
    w->Close();
    // A close without trouble leaves the state good, so the failure below comes from the write
    // that follows it.
    EXPECT_EQ(w->GetStreamState(), IPMStream::kStreamStateGood);
    w->XferByte(b);
    EXPECT_EQ(w->GetStreamState(), IPMStream::kStreamStateFailure);
    w->Release();
    EXPECT_EQ(ReadBytes(file), "");
}

}  // namespace
