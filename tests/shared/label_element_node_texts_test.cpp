// The texts of the label tree's node IDs: their order and their stream form.
#include <gtest/gtest.h>

#include <vector>

#include "InterfacePtr.h"
#include "LabelElementNodeTexts.h"
#include "MemoryStream.h"

namespace {

LabelElementNodeTexts Texts(const char* label, const char* tag, const char* db, const char* type,
                            const char* reserved1) {
    return LabelElementNodeTexts(label, tag, db, type, reserved1);
}

// Compare must return exactly -1, 0 or 1 here, not just a value of the right sign.
TEST(LabelElementNodeTexts, FirstDifferenceDecidesTheOrder) {
    struct Case {
        LabelElementNodeTexts a, b;
        int32 expected;
    };
    // An earlier field outweighs all later ones: label A with z everywhere else still sorts before
    // label B with a, and db e sorts after d although type and reserved1 point the other way. In
    // the last row the default-constructed texts are all empty, so only reserved1 differs.
    const Case cases[] = {
        {Texts("A", "t", "d", "y", "r"), Texts("A", "t", "d", "y", "r"), 0},
        {Texts("A", "t", "d", "y", "r1"), Texts("A", "t", "d", "y", "r2"), -1},
        {Texts("A", "t", "d", "y", "r2"), Texts("A", "t", "d", "y", "r1"), 1},
        {Texts("A", "z", "z", "z", "z"), Texts("B", "a", "a", "a", "a"), -1},
        {Texts("A", "t", "e", "a", "a"), Texts("A", "t", "d", "z", "z"), 1},
        {LabelElementNodeTexts(), Texts("", "", "", "", "x"), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.a.Compare(c.b)) << c.a.label.GetUTF8String() << " " << c.a.reserved1.GetUTF8String();
}

TEST(LabelElementNodeTexts, StreamsTheFiveTextsAndRefusesACutStream) {
    const LabelElementNodeTexts written = Texts("음력", "lunar", "", "text", "윤달😀");
    InterfacePtr<MemoryStream> writer(MemoryStream::NewWriter());
    // ReadWrite serves both directions, so it is called on a copy to leave the const original
    // usable for the comparison below.
    LabelElementNodeTexts(written).ReadWrite(writer);

    InterfacePtr<MemoryStream> reader(MemoryStream::NewReader(writer->Bytes()));
    // The old texts show that reading replaces every field, including db, which was written empty.
    LabelElementNodeTexts read = Texts("old", "old", "old", "old", "old");
    read.ReadWrite(reader);
    EXPECT_EQ(0, read.Compare(written));
    EXPECT_EQ(IPMStream::kStreamStateGood, reader->GetStreamState());

    // A stream that ends inside a text gives it empty, and the rest too.
    std::vector<uchar> cut(writer->Bytes().begin(), writer->Bytes().end() - 3);
    // The three missing bytes belong to reserved1, the last text, so the ones before it still
    // arrive whole.
    InterfacePtr<MemoryStream> shortReader(MemoryStream::NewReader(cut));
    LabelElementNodeTexts partial;
    partial.ReadWrite(shortReader);
    EXPECT_EQ(PMString("음력"), partial.label);
    EXPECT_EQ(PMString("text"), partial.type);
    EXPECT_TRUE(partial.reserved1.IsEmpty());

    // A damaged count reads nothing.
    std::vector<uchar> negative = {0xFF, 0xFF, 0xFF, 0xFF, 'a', 0};
    InterfacePtr<MemoryStream> badReader(MemoryStream::NewReader(negative));
    // Starting with a text shows that a failed read clears the string instead of leaving its
    // former content.
    PMString text("kept?");
    text.ReadWrite(badReader);
    EXPECT_TRUE(text.IsEmpty());
}

}  // namespace
