// The pairs the label plug-in writes on a labelled page item: their order and
// values, and that a write replaces only the plug-in's own pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocHarness.h"
#include "ObjectModel.h"
#include "PageItemLabelWriters.h"
#include "PageItems.h"
#include "TestHost.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Runs the writers on an item whose own label pairs are mixed with pairs of other plug-ins, and
// compares the complete pair list, order included. Kept names the pairs that must survive and
// KeptAnd puts the newly written set behind them, so a writer passes only if it takes out its old
// pairs and appends the new ones. Within a test each write starts from what the one before it left
// on the item. The last test checks the pair list on its own, without a document.
class LabelWritersTest : public ::testing::Test {
protected:
    LabelWritersTest() {
        fDoc = DocHarness::MakeDocument();
        DocHarness::ItemSpec spec;
        // Own and foreign pairs alternate, so removing one connected block would not pass. Two
        // foreign keys also begin with Dovaro, which rules out telling them apart by that word
        // alone.
        spec.labels = {{"DovaroCalendarLabel", "kTrue"},
                       {"DovaroLabel_Name", "Label-Old"},
                       {"DovaroCalendar_AnnotationType", "0x1bf500kMonthKey"},
                       {"LabelNumbering_StartNumber", "9"},
                       {"MenuLabel_Content", "old"},
                       {"Foreign", "kept"}};
        fItem = DocHarness::AddItem(fDoc, spec);
    }
    UIDRef Item() const { return UIDRef(::GetDataBase(fDoc), fItem); }
    IHierarchy* QueryItem() const { return InterfacePtr<IHierarchy>(Item(), UseDefaultIID()).forget(); }
    Pairs ItemPairs() const { return DocHarness::Model(fDoc)->items[fItem].labels; }
    static Pairs Kept() {
        return {{"DovaroCalendarLabel", "kTrue"},
                {"DovaroCalendar_AnnotationType", "0x1bf500kMonthKey"},
                {"Foreign", "kept"}};
    }
    Pairs KeptAnd(const Pairs& written) const {
        Pairs p = Kept();
        p.insert(p.end(), written.begin(), written.end());
        return p;
    }
    std::string Uid() const { return std::to_string(int32(fItem)); }

    TestHost fHost;
    IDocument* fDoc = nil;
    UID fItem = kInvalidUID;
};

// Each writer leaves the other plug-ins' pairs in place and its own in the
// order the base plug-in reads them; writing again leaves one set.
TEST_F(LabelWritersTest, WritersReplaceOnlyTheirOwnPairs) {
    // The numbering and menu-board pairs the item started with are missing here as well: writing a
    // user label clears the pairs of the other two label kinds too.
    const Pairs user = {
        {"DovaroLabel_Name", "Label-Name"}, {"DovaroLabel_Tag", "name"},      {"DovaroLabel_Db", "name_db"},
        {"DovaroLabel_Type", "text"},       {"DovaroLabel", "true"},          {"DovaroLabel_OrgSelfUID", Uid()},
        {"DovaroLabel_Multiline", "true"},  {"DovaroLabel_CSVUsage", "false"}};
    // The second pass meets the pairs of the first and would show them twice if the writer only
    // appended.
    for (int pass = 0; pass < 2; ++pass) {
        // The last two numbers become the multiline and CSV flags: 2 is written as true and -1 as
        // false.
        WriteUserLabelKeys(QueryItem(), Item(), "Label-Name", "name", "name_db", "text", 2, -1);
        EXPECT_EQ(ItemPairs(), KeptAnd(user));
    }

    // The start number is handed over as text, so 007 keeps its zeros. The flags 0 and 1 come out
    // as false and true, and the final 1 as the same-number flag.
    WriteNumberingLabelKeys(Item(), "Label-No", "Numbering", "Numbering", "text", 0, 1, "007", 1);
    EXPECT_EQ(ItemPairs(), KeptAnd({{"DovaroLabel_Name", "Label-No"},
                                    {"DovaroLabel_Tag", "Numbering"},
                                    {"DovaroLabel_Db", "Numbering"},
                                    {"DovaroLabel_Type", "text"},
                                    {"DovaroLabel", "true"},
                                    {"DovaroLabel_OrgSelfUID", Uid()},
                                    {"DovaroLabel_Multiline", "false"},
                                    {"DovaroLabel_CSVUsage", "true"},
                                    {"LabelNumbering", "true"},
                                    {"LabelNumbering_StartNumber", "007"},
                                    {"LabelNumbering_SameNumber", "true"}}));

    // A menu-board label without parent names the invalid UID; its item UID
    // comes after the two flags.
    WriteMenuLabelKeys(QueryItem(), Item(), "Label-Menu", "menu1", "menu_db", "text", 1, 0, UIDRef::gNull, "Coffee",
                       "3000");
    // The numbering pairs of the previous write are gone, although a menu-board label writes none
    // of those keys itself.
    EXPECT_EQ(ItemPairs(), KeptAnd({{"DovaroLabel_Name", "Label-Menu"},
                                    {"DovaroLabel_Tag", "menu1"},
                                    {"DovaroLabel_Db", "menu_db"},
                                    {"DovaroLabel_Type", "text"},
                                    {"DovaroLabel", "true"},
                                    {"DovaroLabel_Multiline", "true"},
                                    {"DovaroLabel_CSVUsage", "false"},
                                    {"DovaroLabel_OrgSelfUID", Uid()},
                                    {"MenuLabel_ParentOrgUID", std::to_string(int32(kInvalidUID))},
                                    {"MenuLabel_Content", "Coffee"},
                                    {"MenuLabel_Property", "3000"}}));
}

TEST_F(LabelWritersTest, MissingItemWritesNothing) {
    const Pairs before = ItemPairs();
    // The item reference is valid here and only the hierarchy is nil; that alone is enough to stop
    // the write.
    WriteUserLabelKeys(nil, Item(), "Label-Name", "name", "", "text", 0, 0);
    // This writer takes no hierarchy, so the missing item is given as a UID that the document does
    // not hold.
    WriteNumberingLabelKeys(UIDRef(::GetDataBase(fDoc), UID(99999)), "Label-No", "Numbering", "Numbering", "text", 0, 0,
                            "1", 0);
    EXPECT_EQ(ItemPairs(), before);
    EXPECT_TRUE(DocHarness::ScriptCalls().empty());
}

TEST(LabelWriterPairs, UIDsAreSignedDecimalAndFlagsAreThresholds) {
    // UID 0x80000000 has only the top bit set, which as a signed 32-bit number reads -2147483648.
    // The flags 0 and 7 land at positions 5 and 6, ahead of the item's UID at 7 and the parent's
    // at 8.
    const LabelPairList pairs = MakeMenuLabelPairs("n", "t", "d", "x", UID(0x80000000u), 0, 7, UID(123), "", "");
    EXPECT_EQ(pairs[5].Value(), PMString("false"));
    EXPECT_EQ(pairs[6].Value(), PMString("true"));
    EXPECT_EQ(pairs[7].Value(), PMString("-2147483648"));
    EXPECT_EQ(pairs[8].Value(), PMString("123"));
    // The two keys share their beginning and end, so the check has to look at more than either.
    EXPECT_FALSE(IsLabelPlugInKey("DovaroCalendarLabel"));
    EXPECT_TRUE(IsLabelPlugInKey("DovaroLabel"));
}

}  // namespace
