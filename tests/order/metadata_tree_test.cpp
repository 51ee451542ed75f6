// The order panel's metadata tree without the host's tree view: the key
// tables, the records made from a document's five lists, the model that
// makes nodes from them, and the row's display name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentMetaDataTree.h"
#include "MetaDataTreeModel.h"
#include "TestTexts.h"

namespace {

// Checks the path from a document's lists to the rows a user reads. Raw list keys lose their
// prefix and are translated, each entry becomes a flat record of parent key, own key and value,
// and the model links the records into nodes that are looked up by key. Stored keys may carry
// extra text that keeps equal labels apart and in order, so rows are compared by display name,
// while lookups need the stored key. The filling tests run the whole path; the model tests insert
// records by hand to pin down ordering and parent matching.
typedef DocumentMetaDataLists::List List;

// Every translated key stays its own string key (no string tables loaded),
// so the expected keys below are the string keys themselves.
const PMString kRoot("0xeC400kDovaroOrderTreeRootKey");
// The group constants serve twice: as the text a group row shows and as the key under which the
// model finds that group's children.
const PMString kCIP4("0xeC400kCIP4MetaDataKey");
const PMString kPostPress("0xeC400kPostPressMetaDataKey");
const PMString kOrder("0xeC400kOrderMetaDataKey");
const PMString kShortURL("0xeC400kShortURLMetaDataKey");
const PMString kSpot("0xeC400kSpotColorMetaDataKey");

// The two translators have separate tables: Count is left alone by the CIP4 one and found by the
// order one, and Category1 the other way round. Matching ignores case but trims nothing, so
// "Category1 " with its trailing space stays as it is.
TEST(MetaDataKeyTables, AliasesMatchWholeKeysIgnoringCase) {
    struct Case {
        bool cip4;
        const char* key;
        const char* translated;
    };
    const Case cases[] = {
        {true, "Category1", "0xeC400kMetaDataCategory1Key"},
        {true, "MAIN CATEGORY", "0xeC400kMetaDataCategory1Key"},
        {true, "카테고리1", "0xeC400kMetaDataCategory1Key"},
        {true, "trim height", "0xeC400kMetaDataPaperHeightKey"},
        {true, "Paper NCR DifferOption", "0xeC400kMetaDataNCRPaperDifferOptionKey"},
        {true, "Upper Use", "0xeC400kMetaDataUpperNCRUseKey"},
        {true, "Middle2 Printing Spot", "0xeC400kMetaDataMiddle2NCRPrintingSpotKey"},
        {true, "Middle1 Printing Colors Code", "0xeC400kMetaDataMiddle1NCRPrintingColorsTestCodeKey"},
        {true, "Middle2 Printing Colors Code", "0xeC400kMetaDataMiddle2NCRPrintingColorsCodeKey"},
        {true, "Middle3 Printing Spot Code", "0xeC400kMetaDataMiddle3NCRPrintingSpotCodeKey"},
        {true, "Category", "Category"},  // no prefix match
        {true, "Category1 ", "Category1 "},
        {true, "Count", "Count"},  // an order field only
        {false, "count", "0xeC400kMetaDataOrderCountKey"},
        {false, "주문 날짜", "0xeC400kMetaDataOrderDateKey"},
        {false, "Category1", "Category1"},
    };
    // The translators change the string in place, so each case needs a fresh PMString.
    for (const Case& c : cases) {
        PMString key(c.key);
        if (c.cip4)
            TranslateCIP4MetaDataKey(key);
        else
            TranslateOrderMetaDataKey(key);
        EXPECT_EQ(c.translated, U8(key)) << c.key;
        // This holds for keys without an alias too: "Category" comes back unchanged but marked as
        // not translatable, so a name from the service is not looked up in the string tables
        // later.
        EXPECT_FALSE(key.IsTranslatable()) << c.key;
    }
}

// The tree's rows below a key, each as "name=value" with the name as the row
// shows it, expanding as the host would.
std::vector<std::string> Children(MetaDataTreeModelCore& model, const PMString& key) {
    // The model is asked by parent key and child index. Only the name passes through
    // MetaDataDisplayName, so two rows with different stored keys can read the same here.
    std::vector<std::string> rows;
    for (int32 i = 0, n = model.GetChildCount(key); i < n; ++i)
        rows.push_back(U8(MetaDataDisplayName(model.GetChildName(key, i))) + "=" + U8(model.GetChildValue(key, i)));
    return rows;
}

// The key of the first child of key that shows as name; empty when none does.
PMString ChildKey(MetaDataTreeModelCore& model, const PMString& key, const char* name) {
    // Needed because an entry's label is not always its key: GetChildCount and GetParentName want
    // the stored key. With several children of one label the first in row order is returned.
    for (int32 i = 0, n = model.GetChildCount(key); i < n; ++i)
        if (U8(MetaDataDisplayName(model.GetChildName(key, i))) == name) return model.GetChildName(key, i);
    return PMString();
}

MetaDataTreeModelCore& Built(MetaDataTreeModelCore& model, const DocumentMetaDataLists& lists) {
    // BuildTree takes a raw pointer, so release() ends the test's ownership; the records must not
    // be used or deleted here afterwards.
    model.BuildTree(MakeDocumentMetaDataTreeInfo(lists).release());
    return model;
}

TEST(MetaDataTreeFilling, SectionsGiveGroupsAndTheirEntries) {
    // Category1 and Main Category are aliases of one label, so both rows read the same and differ
    // only in value. A record set that took the label alone as key would refuse the second.
    const List cip4 = {{WideString("kDoc_Category1"), WideString("Cards")},
                       {WideString("kDoc_Main Category"), WideString("second")},  // same label: both stay
                       {WideString("kDoc_Novelty"), WideString("n")},
                       {WideString("kDoc_Upper Paper Code"), WideString("P1")}};
    const List order = {{WideString("kOrder_Count"), WideString("500")},
                        {WideString("kOrder_Product Name"), WideString("Card")}};
    // Spot colour names have no prefix to drop: the leading 01_ is part of the name and is shown.
    const List spot = {{WideString("01_Gold"), WideString("871C")}};
    const List empty;
    DocumentMetaDataLists lists;
    lists.CIP4 = &cip4;
    lists.Order = &order;
    lists.SpotColor = &spot;
    lists.PostPress = &empty;  // an empty list adds no group
    MetaDataTreeModelCore model;
    Built(model, lists);
    EXPECT_EQ(kRoot, model.GetRootName());
    EXPECT_EQ((std::vector<std::string>{U8(kCIP4) + "=", U8(kOrder) + "=", U8(kSpot) + "="}), Children(model, kRoot));
    // Rows follow the translated keys, not the list's: Novelty has no alias and comes last,
    // because "N" sorts after the "0" that starts the string keys.
    EXPECT_EQ((std::vector<std::string>{"0xeC400kMetaDataCategory1Key=Cards", "0xeC400kMetaDataCategory1Key=second",
                                        "0xeC400kMetaDataUpperNCRPaperCodeKey=P1", "Novelty=n"}),
              Children(model, kCIP4));
    EXPECT_EQ(
        (std::vector<std::string>{"0xeC400kMetaDataOrderCountKey=500", "0xeC400kMetaDataOrderProductNameKey=Card"}),
        Children(model, kOrder));
    EXPECT_EQ((std::vector<std::string>{"01_Gold=871C"}), Children(model, kSpot));
    // The parent of an entry is its group's key; the root has no parent and gives an empty string.
    EXPECT_EQ(U8(kCIP4), U8(model.GetParentName(ChildKey(model, kCIP4, "Novelty"))));
    EXPECT_EQ("", U8(model.GetParentName(kRoot)));
}

TEST(MetaDataTreeFilling, WithoutListsOnlyTheRoot) {
    MetaDataTreeModelCore model;
    // A default set of lists still yields the root record, without which the model would be empty.
    Built(model, DocumentMetaDataLists());
    EXPECT_EQ(kRoot, model.GetRootName());
    EXPECT_EQ(0, model.GetChildCount(kRoot));
}

// A CIP4 label and an order label with one text: each shows in its group.
TEST(MetaDataTreeFilling, ClashingLabelsKeepBothRecords) {
    const List cip4 = {{WideString("kDoc_Novelty"), WideString("cip4")}};
    const List order = {{WideString("kOrder_Novelty"), WideString("order")}};
    DocumentMetaDataLists lists;
    lists.CIP4 = &cip4;
    lists.Order = &order;
    MetaDataTreeModelCore model;
    Built(model, lists);
    EXPECT_EQ((std::vector<std::string>{"Novelty=cip4"}), Children(model, kCIP4));
    EXPECT_EQ((std::vector<std::string>{"Novelty=order"}), Children(model, kOrder));
}

// Entries named like a group, letter case aside or not, stay in their own
// group as leaves, and the group keeps its own entries: the names come from
// the service (a spot colour, a post-press option), the groups' labels from
// the string tables.
TEST(MetaDataTreeFilling, EntriesNamedLikeAGroupNeitherMoveNorLoseEntries) {
    const std::string spotGroup = U8(kSpot);
    // Once kDoc_ is dropped, this entry's label is exactly the spot colour group's key, though it
    // belongs under the CIP4 group.
    const List cip4 = {{WideString(("kDoc_" + spotGroup).c_str()), WideString("cip4")}};
    const List spot = {{WideString(spotGroup.c_str()), WideString("exact")},
                       {WideString("0XEC400KSPOTCOLORMETADATAKEY"), WideString("caseless")},
                       {WideString("Gold"), WideString("871C")}};
    DocumentMetaDataLists lists;
    lists.CIP4 = &cip4;
    lists.SpotColor = &spot;
    MetaDataTreeModelCore model;
    Built(model, lists);
    EXPECT_EQ((std::vector<std::string>{U8(kCIP4) + "=", spotGroup + "="}), Children(model, kRoot));
    EXPECT_EQ((std::vector<std::string>{spotGroup + "=cip4"}), Children(model, kCIP4));
    // Row order is case-sensitive: "0X" sorts before "0x", and both before "Gold".
    EXPECT_EQ((std::vector<std::string>{"0XEC400KSPOTCOLORMETADATAKEY=caseless", spotGroup + "=exact", "Gold=871C"}),
              Children(model, kSpot));
    // A leaf must have no children even when its label equals a group's key apart from case;
    // otherwise Gold could end up under the caseless entry instead of the group.
    for (const char* name : {"0XEC400KSPOTCOLORMETADATAKEY", "Gold"}) {
        const PMString key = ChildKey(model, kSpot, name);
        EXPECT_EQ(0, model.GetChildCount(key)) << name;
        EXPECT_EQ(U8(kSpot), U8(model.GetParentName(key))) << name;
    }
    EXPECT_EQ(0, model.GetChildCount(ChildKey(model, kCIP4, spotGroup.c_str())));
}

// Keys as the base plug-in writes them: run and entry numbers in front.
List PostPressList(const std::vector<const char*>& titles, int32 entries) {
    List list;
    for (int32 i = 0; i < entries; ++i) {
        char key[64];
        // Six entries make one run, both numbers counting from one: i = 7 gives item 2, entry 2,
        // so the key is "02_02_kPostPress_Field2" and the value "v7". The first entry of a run
        // carries the title instead, so titles needs one element for every run begun.
        const int32 item = i / 6 + 1, entry = i % 6 + 1;
        std::snprintf(key, sizeof key, "%02d_%02d_kPostPress_Field%d", item, entry, entry);
        const std::string value = entry == 1 ? titles[size_t(item - 1)] : "v" + std::to_string(i);
        list[WideString(key)] = WideString(value.c_str());
    }
    return list;
}

TEST(MetaDataTreeFilling, PostPressRunsOfSixWithDistinctItemsForOneTitle) {
    // 13 entries make two full runs and a third holding only its title, which is why three titles
    // are passed.
    const List postPress = PostPressList({"Coating", "Coating", "Folding"}, 13);
    DocumentMetaDataLists lists;
    lists.PostPress = &postPress;
    MetaDataTreeModelCore model;
    Built(model, lists);
    EXPECT_EQ((std::vector<std::string>{"Coating=", "Coating=", "Folding="}), Children(model, kPostPress));
    EXPECT_EQ(U8(ChildKey(model, kPostPress, "Folding")), "003_kPostPress_Folding");
    // The title entry becomes the item row, leaving five of the six as children: i = 7 to 11,
    // Field2 to Field6. The three-digit run number in the key keeps the two Coating items apart.
    const std::vector<std::string> second = Children(model, PMString("002_kPostPress_Coating"));
    ASSERT_EQ(5u, second.size());
    EXPECT_EQ("Field2=v7", second.front());
    EXPECT_EQ("Field6=v11", second.back());
    EXPECT_EQ(5u, Children(model, PMString("001_kPostPress_Coating")).size());
    EXPECT_TRUE(Children(model, PMString("003_kPostPress_Folding")).empty());  // a run of one
    EXPECT_EQ("Coating", U8(MetaDataDisplayName(PMString("002_kPostPress_Coating"))));
}

TEST(MetaDataTreeFilling, ShortURLRunsOfThreeNumberedFromOne) {
    // Unlike a post-press run, the first entry stays a child, and the item is named by its number.
    // The fourth entry opens run 2, which is kept though incomplete.
    const List shortURL = {{WideString("01_01_kShortURL_Name"), WideString("flyer")},
                           {WideString("01_02_kShortURL_URL"), WideString("https://s.example/a")},
                           {WideString("01_03_kShortURL_Date"), WideString("2027-01-02")},
                           {WideString("02_01_kShortURL_Name"), WideString("card")}};
    DocumentMetaDataLists lists;
    lists.ShortURL = &shortURL;
    MetaDataTreeModelCore model;
    Built(model, lists);
    EXPECT_EQ((std::vector<std::string>{"1=", "2="}), Children(model, kShortURL));
    // Name, URL, Date is not alphabetical: the order comes from the entry numbers in the stored
    // keys, not from the shown names.
    EXPECT_EQ((std::vector<std::string>{"Name=flyer", "URL=https://s.example/a", "Date=2027-01-02"}),
              Children(model, PMString("1")));
    EXPECT_EQ((std::vector<std::string>{"Name=card"}), Children(model, PMString("2")));
}

TEST(MetaDataTreeModel, BuildsFromRecordsInKeyOrderWithCaselessParents) {
    auto info = std::make_unique<MetaDataTreeInfo>();
    // Insert takes parent key, own key and value; an empty parent marks the root.
    info->Insert(PMString(), kRoot, PMString());
    info->Insert(kRoot, PMString("Group"), PMString());
    EXPECT_TRUE(info->Insert(PMString("GROUP"), PMString("b"), PMString("2")));
    info->Insert(PMString("group"), PMString("a"), PMString("1"));
    // The repeated key is refused although the parent is spelled differently, and the first value,
    // 1, stays.
    EXPECT_FALSE(info->Insert(PMString("Group"), PMString("a"), PMString("again")));
    MetaDataTreeModelCore model;
    model.BuildTree(info.release());
    // b was inserted before a, so the order comes from the keys and not from insertion.
    EXPECT_EQ((std::vector<std::string>{"a=1", "b=2"}), Children(model, PMString("Group")));
    EXPECT_EQ(1, model.FindChildIndex(PMString("Group"), PMString("b")));
    // Parents are matched ignoring case when the tree is built, but a child's own key must match
    // exactly here. An unknown parent gives -1 as well.
    EXPECT_EQ(-1, model.FindChildIndex(PMString("Group"), PMString("B")));
    EXPECT_EQ(-1, model.FindChildIndex(PMString("nobody"), PMString("b")));
    // The parent's own spelling comes back, not the "group" written in the record.
    EXPECT_EQ("Group", U8(model.GetParentName(PMString("a"))));
    EXPECT_EQ("", U8(model.GetChildName(PMString("Group"), 2)));
    const MetaDataTreeNode* a = model.GetNode(PMString("a"));
    ASSERT_NE(nil, a);
    EXPECT_EQ(model.GetNode(PMString("Group")), a->Parent);
    EXPECT_EQ(model.GetNode(PMString("Group"))->Children[0], *a);

    // No root record: an empty tree.
    auto rootless = std::make_unique<MetaDataTreeInfo>();
    // Nothing has an empty parent here, so Group has nowhere to hang. The rebuild also discards
    // the earlier tree: node a is no longer found.
    rootless->Insert(kRoot, PMString("Group"), PMString());
    model.BuildTree(rootless.release());
    EXPECT_EQ("", U8(model.GetRootName()));
    EXPECT_EQ(0, model.GetChildCount(PMString("Group")));
    EXPECT_EQ(nil, model.GetNode(PMString("a")));
}

// A record hangs under the record whose key is its parent key exactly, and
// only when there is none under the first one equal to it ignoring case; a
// record is never its own child.
TEST(MetaDataTreeModel, ParentsMatchExactlyFirstAndNoRowIsItsOwnChild) {
    // Spot and SPOT are distinct keys. Exact matching has to come first: a caseless search for
    // "Spot" would reach "SPOT" first, as "P" sorts before "p", and SPOT would become its own
    // parent.
    auto info = std::make_unique<MetaDataTreeInfo>();
    info->Insert(PMString(), kRoot, PMString());
    info->Insert(kRoot, PMString("Spot"), PMString());
    info->Insert(PMString("Spot"), PMString("SPOT"), PMString("SC"));
    info->Insert(PMString("Spot"), PMString("Gold"), PMString("SG"));
    info->Insert(PMString("SPOT"), PMString("x"), PMString());
    info->Insert(PMString("spot"), PMString("y"), PMString());  // no "spot": the first caseless key, "SPOT"
    info->Insert(PMString("loop"), PMString("Loop"), PMString());  // only itself to hang under
    MetaDataTreeModelCore model;
    model.BuildTree(info.release());
    EXPECT_EQ((std::vector<std::string>{"Spot="}), Children(model, kRoot));
    EXPECT_EQ((std::vector<std::string>{"Gold=SG", "SPOT=SC"}), Children(model, PMString("Spot")));
    EXPECT_EQ((std::vector<std::string>{"x=", "y="}), Children(model, PMString("SPOT")));
    EXPECT_EQ(0, model.GetChildCount(PMString("x")));
    // Loop's only caseless match is itself, so the record is left out of the tree rather than
    // linked in a circle.
    EXPECT_EQ(nil, model.GetNode(PMString("Loop")));
}

TEST(MetaDataTreeModel, NodeIDsCompareByNameThenValue) {
    const NodeID a = MetaDataTreeNodeID::Create(PMString("a"), PMString("2"));
    EXPECT_EQ(0, a.Compare(MetaDataTreeNodeID::Create(PMString("a"), PMString("2"))));
    // The name decides before the value: a with 2 comes before b with 1. Values count only when
    // the names are equal, as in the next check.
    EXPECT_EQ(-1, a.Compare(MetaDataTreeNodeID::Create(PMString("b"), PMString("1"))));
    EXPECT_EQ(1, a.Compare(MetaDataTreeNodeID::Create(PMString("a"), PMString("1"))));
    EXPECT_EQ(kMetaDataTreeNodeType, a.GetNodeType());
}

TEST(MetaDataTreeModel, DisplayNameDropsTheMarkersAndWhatPrecedesThem) {
    // Only the first kShortURL marker is cut, then a kPostPress marker in what is left:
    // "x_kShortURL_y_kPostPress_z" becomes "y_kPostPress_z", then "z". At the end only the last
    // \x1F and its digits go, so an earlier \x1F stays in the name. The literals are split after
    // \x1F because a hex escape would swallow the digits, or the b, that follow.
    const std::pair<const char*, const char*> cases[] = {
        {"01_02_kShortURL_URL", "URL"},        {"a_kShortURL_b_kShortURL_c", "b_kShortURL_c"},
        {"007_kPostPress_Coating", "Coating"}, {"x_kShortURL_y_kPostPress_z", "z"},
        {"Paper Width", "Paper Width"},        {"kPostPress_", "kPostPress_"},
        {"Gold\x1F" "0000012", "Gold"},       {"a\x1F" "b\x1F" "0000003", "a\x1F" "b"},
        {"0001_2_kShortURL_Address\x1F" "0000007", "Address"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, U8(MetaDataDisplayName(PMString(c.first)))) << c.first;
}

}  // namespace
