// The label catalogue model: loading, lazy reading of children, labels as
// keys (the first node of a label answers), and texts cut to 99 bytes of the
// platform code page without splitting a character.
#include <gtest/gtest.h>

#include <string>

#include "LabelElementDataModelCore.h"

namespace {

const PMString kFixture(DOVARO_SOURCE_DIR "/tests/fixtures/label_catalogue.json");

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// A catalogue text (UTF-8) in the platform code page, as loading keeps it.
std::string Platform(const std::string& utf8) { return PMString(utf8).GetPlatformString(); }

TEST(LabelElementDataModel, LoadsTheRootAndItsChildren) {
    LabelElementDataModelCore model;
    model.LoadLabelCatalogue(kFixture);

    EXPECT_EQ(PMString("Calendar"), model.GetRootLabel());
    EXPECT_EQ(PMString("calendar"), model.GetRootTag());
    EXPECT_EQ(PMString("cal"), model.GetRootDb());
    EXPECT_EQ(PMString("group"), model.GetRootType());
    EXPECT_EQ(PMString("r0"), model.GetRootReserved1());

    // The element with an empty label is left out with everything below it.
    const LabelElementDataNode* root = model.GetNode("Calendar");
    ASSERT_NE(nullptr, root);
    ASSERT_EQ(4, root->GetChildCount());
    EXPECT_EQ(PMString("Year"), root->GetChild(0)->label);
    EXPECT_EQ(PMString("Month"), root->GetChild(1)->label);
    EXPECT_EQ(PMString("Year"), root->GetChild(2)->label);
    EXPECT_EQ(PMString("음력"), root->GetChild(3)->label);
    EXPECT_EQ(PMString("윤달"), model.GetChildReserved1("Calendar", 3));
    EXPECT_EQ(nullptr, model.GetNode("Orphan"));
    EXPECT_EQ(nullptr, model.GetNode(""));

    // A null 'tags' leaves no query to read; an array is read by its query.
    EXPECT_EQ(PMString(""), model.GetNode("Year")->tagsPath);
    EXPECT_EQ(PMString("{'tags'[2{'tags'"), model.GetNode("Month")->tagsPath);
    EXPECT_EQ(PMString(""), model.GetParentLabel("Calendar"));
    EXPECT_EQ(PMString("Calendar"), model.GetParentLabel("Month"));
    EXPECT_EQ(PMString("group"), model.GetParentType("Year"));
    EXPECT_EQ(PMString(""), model.GetParentLabel("Nowhere"));
}

TEST(LabelElementDataModel, ReadsChildrenWhenFirstAskedFor) {
    LabelElementDataModelCore model;
    model.LoadLabelCatalogue(kFixture);
    EXPECT_EQ(nullptr, model.GetNode("Day"));

    EXPECT_EQ(2, model.GetChildCount("Month"));
    EXPECT_EQ(PMString("Picture"), model.GetChildLabel("Month", 1));
    EXPECT_EQ(PMString("image"), model.GetChildType("Month", 1));
    ASSERT_NE(nullptr, model.GetNode("Day"));
    EXPECT_EQ(PMString("{'tags'[2{'tags'[0{'tags'"), model.GetNode("Day")->tagsPath);
    EXPECT_EQ(nullptr, model.GetNode("Holiday"));

    // A child operation reads the children itself; the new nodes know their parent.
    EXPECT_EQ(PMString("holiday"), model.GetChildTag("Day", 0));
    EXPECT_EQ(PMString("Day"), model.GetParentLabel("Holiday"));
    EXPECT_EQ(PMString("day_db"), model.GetParentDb("Holiday"));
    EXPECT_EQ(0, model.GetChildCount("Holiday"));
    EXPECT_EQ(0, model.GetChildCount("Nowhere"));
    EXPECT_EQ(PMString(""), model.GetChildLabel("Nowhere", 0));
    EXPECT_EQ(PMString(""), model.GetChildLabel("Month", 2));
}

TEST(LabelElementDataModel, FirstNodeOfALabelAnswersForIt) {
    LabelElementDataModelCore model;
    model.LoadLabelCatalogue(kFixture);

    // Both Year elements are listed, but the label reaches the first, which
    // has no children; the second's children are never read.
    EXPECT_EQ(PMString("year2"), model.GetChildTag("Calendar", 2));
    EXPECT_EQ(PMString("year"), model.GetNode("Year")->tag);
    EXPECT_EQ(0, model.GetChildCount("Year"));
    EXPECT_EQ(nullptr, model.GetNode("Second"));

    EXPECT_EQ(0, model.FindChildIndex("Calendar", "Year"));
    EXPECT_EQ(1, model.FindChildIndex("Calendar", "Month"));
    EXPECT_EQ(-1, model.FindChildIndex("Calendar", "Day"));
    EXPECT_EQ(-1, model.FindChildIndex("Nowhere", "Year"));
}

TEST(LabelElementDataModel, EmptyPathMissingFileAndEmptyTextLeaveTheModelEmpty) {
    for (const char* path : {"", DOVARO_SOURCE_DIR "/tests/fixtures/no_such_catalogue.json"}) {
        LabelElementDataModelCore model;
        model.LoadLabelCatalogue(kFixture);
        ASSERT_EQ(PMString("Calendar"), model.GetRootLabel());
        model.LoadLabelCatalogue(PMString(path));
        EXPECT_EQ(PMString(""), model.GetRootLabel()) << path;
        EXPECT_EQ(0, model.GetChildCount("Calendar")) << path;
        EXPECT_EQ(nullptr, model.GetNode("Year")) << path;
    }
    LabelElementDataModelCore model;
    model.LoadCatalogueText("");
    EXPECT_EQ(nullptr, model.GetNode(""));
}

TEST(LabelElementDataModel, RootWithoutALabelKeepsItsChildrenUnderTheEmptyKey) {
    LabelElementDataModelCore model;
    model.LoadCatalogueText(R"({"tag": "t", "tags": [{"label": "A"}, {"label": "B", "tags": [{"label": "C"}]}]})");
    EXPECT_EQ(PMString(""), model.GetRootLabel());
    EXPECT_EQ(2, model.GetChildCount(""));
    EXPECT_EQ(PMString("B"), model.GetChildLabel("", 1));
    // A missing 'tags' member keeps its query, which selects nothing.
    EXPECT_EQ(PMString("{'tags'[0{'tags'"), model.GetNode("A")->tagsPath);
    EXPECT_EQ(0, model.GetChildCount("A"));
    EXPECT_EQ(1, model.GetChildCount("B"));
}

struct CutCase {
    const char* name;
    std::string label;     // UTF-8
    std::string expected;  // UTF-8
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class LabelElementValueCut : public ::testing::TestWithParam<CutCase> {};

// CP949 gives Hangul two bytes each: 60 of them are 120 bytes, and the 50th
// would be cut in half at 99 bytes.
TEST_P(LabelElementValueCut, KeepsWholeCharactersOfAtMost99Bytes) {
    const CutCase& c = GetParam();
    LabelElementDataModelCore model;
    model.LoadCatalogueText(
        Platform(R"({"label": "root", "tags": [{"label": ")" + c.label + R"(", "tag": ")" + c.label + R"("}]})"));
    const PMString expected(c.expected);
    EXPECT_EQ(expected, model.GetChildLabel("root", 0));
    EXPECT_EQ(expected, model.GetChildTag("root", 0));
    EXPECT_LE(expected.GetPlatformString().size(), 99u);
    // The cut text is the element's key.
    ASSERT_NE(nullptr, model.GetNode(expected));
    EXPECT_EQ(PMString("root"), model.GetParentLabel(expected));
}

INSTANTIATE_TEST_SUITE_P(Table, LabelElementValueCut,
                         ::testing::Values(CutCase{"Ascii99", Repeat("a", 99), Repeat("a", 99)},
                                           CutCase{"Ascii120", Repeat("a", 120), Repeat("a", 99)},
                                           CutCase{"HangulCutInside", Repeat("가", 60), Repeat("가", 49)},
                                           CutCase{"HangulCutBetween", "a" + Repeat("가", 60), "a" + Repeat("가", 49)},
                                           CutCase{"HangulFits", Repeat("가", 49) + "b", Repeat("가", 49) + "b"}),
                         [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST(LabelElementDataNode, EqualityLeavesOutTheTagsPath) {
    LabelElementDataNode parent;
    LabelElementDataNode a;
    a.label = "A";
    a.parent = &parent;
    LabelElementDataNode child;
    child.label = "C";
    a.AddChild(child);

    LabelElementDataNode b(a);
    b.tagsPath = "{'tags'[0{'tags'";
    EXPECT_TRUE(a == b);
    b.reserved1 = "x";
    EXPECT_FALSE(a == b);
    b = a;
    b.parent = nil;
    EXPECT_FALSE(a == b);
    b = a;
    b.GetChild(0)->tag = "t";
    EXPECT_FALSE(a == b);
}

}  // namespace
