// Writing texts to streams in the ANSI code page.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "AnsiTextWriter.h"
#include "InterfacePtr.h"
#include "StreamUtil.h"
#include "TempFolder.h"

namespace {

TEST(WriteAnsiStringTest, WritesCodePageBytesWithCRLFLineEnds) {
    struct Case {
        const char* text;
        std::string bytes;
    };
    const Case cases[] = {
        {"a\nb", "a\r\nb"},           {"", ""}, {"x\r\ny", "x\r\r\ny"},  // a CR already there stays
        {"가,1\n", "\xB0\xA1,1\r\n"},  // a Hangul syllable: its two code page bytes, high byte first
        {"\xE2\x82\xAC", "\xA2\xE6"},  // the euro sign of CP949
        {"\xF0\x9F\x98\x80", "??"},    // outside the code page: '?' for each UTF-16 unit
    };
    TempFolder temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        IDFile file = temp.File("out.csv");
        {
            InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamWrite(file));
            ASSERT_TRUE(stream);
            WriteAnsiString(PMString(c.text), stream);
            WriteAnsiString(PMString(c.text), nil);  // no stream: nothing happens
            stream->Close();
        }
        EXPECT_EQ(ReadBytes(file), c.bytes);
    }
}

}  // namespace
