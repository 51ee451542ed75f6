// The order description and its sheets: defaults, the place of every text,
// deep copies, and the copies between the product's records and the
// description's, which go by member name.
#include <gtest/gtest.h>

#include <vector>

#include "DovaroMetaData.h"
#include "OrderRecordCopies.h"

namespace {

// Every text of the record, in the order the base plug-in reads them.
std::vector<PMString*> Texts(DovaroMetaData& m) {
    // The pointers lead into the record passed in and are valid only while it lives. Index i is
    // text i + 1, and the tests rely on these positions, so a new member must be entered at its
    // declared place. The flag, the two short numbers and the lists are not texts and are compared
    // separately.
    return {&m.Category1,       &m.Category2,          &m.Category3,          &m.ProductCode,
            &m.ProductName,     &m.ProductDescription, &m.Reserved7,          &m.PaperWidth,
            &m.PaperHeight,     &m.Reserved10,         &m.BleedTop,           &m.BleedBottom,
            &m.BleedInside,     &m.BleedOutside,       &m.PrintingType,       &m.PrintingTypeCode,
            &m.PrintingColors,  &m.PrintingColorsCode, &m.PrintingSpot,       &m.PrintingSpotCode,
            &m.PrintingUnit,    &m.PrintingUnitCode,   &m.OrderVolumePerUnit, &m.Paper,
            &m.PaperCode,       &m.PaperColor,         &m.PaperColorCode,     &m.PaperWeight,
            &m.DocumentPageNum, &m.DocumentPrint,      &m.DocumentCreateDate, &m.DocumentModifiedDate,
            &m.JobCount,        &m.JobIUPages,         &m.NCRPaperUsed,       &m.NCRPaperDifferOption,
            &m.NCRSummary};
}

// The const_cast only lets Texts() serve const records too; the values are copied out and the
// record is not written to.
std::vector<PMString> Values(const DovaroMetaData& m) {
    std::vector<PMString> v;
    for (PMString* t : Texts(const_cast<DovaroMetaData&>(m)))
        v.push_back(*t);
    return v;
}

std::vector<PMString> SheetTexts(const NCRPaperMetaData& s) {
    return {s.Use,
            s.Sheet,
            s.Paper,
            s.PaperCode,
            s.PaperColor,
            s.PaperColorCode,
            s.PaperWeight,
            s.PrintingColors,
            s.PrintingColorsCode,
            s.PrintingSpot,
            s.PrintingSpotCode,
            s.Reserved12};
}

// The number is turned into text so that a whole entry can be compared as one list; 9 becomes "9".
std::vector<PMString> EntryTexts(const PostPressMetaData& e) {
    return {e.PostPressKey,     e.PostPressColumn1,   e.PostPressColumn2,
            e.PostPressColumn3, e.PostPressColorText, PMString::AsNumber(e.PostPressNumber),
            e.PostPressText5,   e.PostPressText6};
}

// Each text gets its own value, "t1" to "t37", so a copy that swaps two members fails as surely as
// one that drops a member.
DovaroMetaData Filled() {
    DovaroMetaData m;
    int n = 1;
    for (PMString* t : Texts(m))
        *t = PMString("t" + std::to_string(n++));
    m.IsModifyMode = kTrue;
    m.ReservedNumber1 = 11;
    m.ReservedNumber2 = 22;
    // Three entries with the keys "pp0" to "pp2" and the numbers 5 to 7; the columns stay empty,
    // which the deep copy test relies on for PostPressColumn2.
    for (int i = 0; i < 3; ++i) {
        PostPressMetaData e;
        e.PostPressKey = PMString("pp" + std::to_string(i));
        e.PostPressColorText = "colour";
        e.PostPressNumber = i + 5;
        e.PostPressText6 = "six";
        m.PostPressList.push_back(e);
    }
    for (const char* sheet : {"Upper", "Lower"}) {
        NCRPaperMetaData s;
        s.Use = "Y";
        s.Sheet = sheet;
        s.PrintingSpotCode = "S1";
        s.Reserved12 = "r";
        m.NCRPaperList.push_back(s);
    }
    return m;
}

// The sizes are asserted before the lists are indexed together. A mismatch ends this helper but
// not the calling test.
void ExpectSame(const DovaroMetaData& a, const DovaroMetaData& b) {
    EXPECT_EQ(Values(a), Values(b));
    EXPECT_EQ(a.IsModifyMode, b.IsModifyMode);
    EXPECT_EQ(a.ReservedNumber1, b.ReservedNumber1);
    EXPECT_EQ(a.ReservedNumber2, b.ReservedNumber2);
    ASSERT_EQ(a.PostPressList.size(), b.PostPressList.size());
    for (size_t i = 0; i < a.PostPressList.size(); ++i)
        EXPECT_EQ(EntryTexts(a.PostPressList[i]), EntryTexts(b.PostPressList[i]));
    ASSERT_EQ(a.NCRPaperList.size(), b.NCRPaperList.size());
    for (size_t i = 0; i < a.NCRPaperList.size(); ++i)
        EXPECT_EQ(SheetTexts(a.NCRPaperList[i]), SheetTexts(b.NCRPaperList[i]));
}

TEST(OrderDescription, TextsStandInTheirPlacesWithTheirDefaults) {
    DovaroMetaData m;
    const std::vector<PMString*> texts = Texts(m);
    // Everything below indexes up to 36, so a wrong count has to stop the test here.
    ASSERT_EQ(texts.size(), 37u);
    // Declaration order: each listed text lies behind the one before it.
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_LT(reinterpret_cast<char*>(texts[i - 1]), reinterpret_cast<char*>(texts[i])) << "text " << i + 1;
    // The two short numbers stand behind texts 9 and 30.
    EXPECT_LT(reinterpret_cast<char*>(texts[8]), reinterpret_cast<char*>(&m.ReservedNumber1));
    // The numbers are missing from the list, so their places are checked against the neighbouring
    // texts: the first between texts 9 and 10, the second between 30 and 31.
    EXPECT_LT(reinterpret_cast<char*>(&m.ReservedNumber1), reinterpret_cast<char*>(texts[9]));
    EXPECT_LT(reinterpret_cast<char*>(texts[29]), reinterpret_cast<char*>(&m.ReservedNumber2));
    EXPECT_LT(reinterpret_cast<char*>(&m.ReservedNumber2), reinterpret_cast<char*>(texts[30]));
    // The NCR texts by position: 35 carried, 36 the gate, 37 the answer.
    EXPECT_EQ(texts[34], &m.NCRPaperUsed);
    EXPECT_EQ(texts[35], &m.NCRPaperDifferOption);
    EXPECT_EQ(texts[36], &m.NCRSummary);

    for (size_t i = 0; i < texts.size(); ++i) {
        const int position = int(i) + 1;
        // By position, "1" is the default of DocumentPageNum (29), JobIUPages (34) and
        // NCRPaperUsed (35), and "1=N" that of NCRPaperDifferOption (36). The other texts start
        // empty.
        const char* expected = position == 29 || position == 34 || position == 35 ? "1" : position == 36 ? "1=N" : "";
        EXPECT_EQ(*texts[i], PMString(expected)) << "text " << position;
    }
    EXPECT_EQ(m.IsModifyMode, kFalse);
    EXPECT_EQ(m.ReservedNumber1, 0);
    EXPECT_EQ(m.ReservedNumber2, 0);
    EXPECT_TRUE(m.PostPressList.empty());
    EXPECT_TRUE(m.NCRPaperList.empty());
    EXPECT_EQ(m.GetNCRPaperDifferOption(), PMString("1=N"));
    EXPECT_EQ(m.GetNCRSummary(), PMString(""));

    const PostPressMetaData e;
    // The sixth value is the number 0 in text form, which is why it is not empty like the rest.
    EXPECT_EQ(EntryTexts(e), std::vector<PMString>({"", "", "", "", "", "0", "", ""}));
    EXPECT_EQ(SheetTexts(NCRPaperMetaData()), std::vector<PMString>(12, PMString("")));
}

TEST(OrderDescription, CopiesAreDeepAndKeepEveryMember) {
    // Const, so the changes below can reach the source only through storage shared with the copy.
    const DovaroMetaData source = Filled();
    DovaroMetaData copy(source);
    ExpectSame(copy, source);
    copy.PostPressList[1].PostPressColumn2 = "changed";
    copy.NCRPaperList[0].Use = "N";
    *Texts(copy)[20] = "changed";
    EXPECT_EQ(source.PostPressList[1].PostPressColumn2, PMString(""));
    EXPECT_EQ(source.NCRPaperList[0].Use, PMString("Y"));
    // Index 20 is text 21, PrintingUnit, which Filled() set to "t21".
    EXPECT_EQ(source.PrintingUnit, PMString("t21"));

    // Built empty first, so that the next line runs the assignment operator and not the copy
    // constructor.
    DovaroMetaData assigned;
    assigned = source;
    ExpectSame(assigned, source);
    // A second name for the same object: assigning it to itself must not empty the lists or texts
    // it is about to read.
    DovaroMetaData& self = assigned;
    assigned = self;
    ExpectSame(assigned, source);
}

TEST(OrderDescription, SheetsAndChoicesAreCopiedByName) {
    NCRPaperQX sheet;
    sheet.Use = "Y";
    sheet.Sheet = "Middle1";
    sheet.Paper = "P";
    sheet.PaperCode = "PC";
    sheet.PaperColor = "C";
    sheet.PaperColorCode = "CC";
    sheet.PaperWeight = "80";
    sheet.PrintingColors = "양면 4도";
    sheet.PrintingColorsCode = "K4";
    sheet.PrintingSpot = "S";
    sheet.PrintingSpotCode = "SC";
    // Each field has a different value, so a crossed pair such as a text and its code would show.
    // The twelfth text, Reserved12, stays empty.
    const NCRPaperMetaData entry = NCRSheetEntryFromSheet(sheet);
    EXPECT_EQ(SheetTexts(entry),
              std::vector<PMString>({"Y", "Middle1", "P", "PC", "C", "CC", "80", "양면 4도", "K4", "S", "SC", ""}));
    const NCRPaperQX back = NCRSheetFromSheetEntry(entry);
    // The way back is checked by converting once more, because SheetTexts() takes only the
    // description's sheet type.
    EXPECT_EQ(SheetTexts(NCRSheetEntryFromSheet(back)), SheetTexts(entry));
    // A new product sheet starts with "N", whereas a new description sheet starts with an empty
    // Use.
    EXPECT_EQ(NCRPaperQX().Use, PMString("N"));

    // GroupIndex 4 appears nowhere in the entry, while CornerMask 9 arrives as PostPressNumber.
    // The two options fill columns 2 and 3, the two numbers fill texts 5 and 6, and the colour
    // text stays empty.
    PostPressInfo choice;
    choice.Code = "FOIL";
    choice.Name = "Gold foil";
    choice.GroupIndex = 4;
    choice.Option1 = "Gold";
    choice.Option2 = "Front";
    choice.CornerMask = 9;
    choice.Number1 = "30";
    choice.Number2 = "40";
    EXPECT_EQ(EntryTexts(PostPressEntryFromChoice(choice)),
              std::vector<PMString>({"FOIL", "Gold foil", "Gold", "Front", "", "9", "30", "40"}));
}

}  // namespace
