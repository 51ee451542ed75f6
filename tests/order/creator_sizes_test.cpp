// The creator's size cells and field rules: the cells a product and an order
// description give on the print tab, the cell chosen first, the unit added
// once, ids that never collide, and the linked bleeds' writing order.
#include <gtest/gtest.h>

#include "CreatorSizeLists.h"
#include "TestTexts.h"

namespace {

// One bleed text serves three sides, while the outside one is fixed at 4. That way a test notices
// when the outside bleed is mixed up with another side. The key decides the order in which the
// sizes are listed.
void AddSize(ProductItemQX& product, const char* key, const char* w, const char* h, const char* bleed) {
    auto size = std::make_unique<ProductSizeItem>();
    size->Label = PMString(key) + PMString(" label");
    size->Width = PMString(w);
    size->Height = PMString(h);
    size->BleedTop = PMString(bleed);
    size->BleedBottom = PMString(bleed);
    size->BleedInside = PMString(bleed);
    size->BleedOutside = PMString("4");
    product.Sizes[PMString(key)] = std::move(size);
}

// A card product: 90 x 50 and 86 x 52, both 2 mm (outside 4 mm), and a second 90 x 50.
std::unique_ptr<ProductItemQX> Card(const char* code = "BC01") {
    auto product = std::make_unique<ProductItemQX>();
    product->ProductCode = PMString(code);
    AddSize(*product, "S1", "90", "50", "2");
    AddSize(*product, "S2", "86", "52", "2");
    // The same measures as S1 under a later key and with another bleed, so that a search for 90 x
    // 50 shows whether it takes the first match or the last.
    AddSize(*product, "S3", "90", "50", "3");
    return product;
}

// The default bleed of 5mm occurs in no size of Card, so an item that shows it can only have got
// it from the description.
DovaroMetaData Record(const char* w, const char* h, const char* bleed = "5mm") {
    DovaroMetaData record;
    record.PaperWidth = PMString(w);
    record.PaperHeight = PMString(h);
    record.BleedTop = record.BleedBottom = record.BleedInside = record.BleedOutside = PMString(bleed);
    return record;
}

std::vector<std::string> Names(const GlobalOrder& global) {
    std::vector<std::string> names;
    for (const auto& item : global.TemplateItems)
        names.push_back(U8(item->Name));
    return names;
}

// Each test has a GlobalOrder of its own here, not the shared one, and so starts with no template
// ids in use.
class CreatorSizeListsTest : public ::testing::Test {
protected:
    void TearDown() override { fGlobal.ClearTemplateItems(); }
    GlobalOrder fGlobal;
};

TEST(CreatorSizeRules, TheUnitIsAddedOnlyToATextWithoutIt) {
    // Only an ending counts as the unit, in any case. A lone m is not one and becomes mmm, a blank
    // after the unit hides it so that it is added again, and an empty text turns into the bare
    // unit.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"210", "210mm"}, {"210mm", "210mm"}, {"210MM", "210MM"}, {"3 Mm", "3 Mm"},
                 {"m", "mmm"},     {"", "mm"},         {"2mm ", "2mm mm"}};
    for (const auto& c : cases)
        EXPECT_EQ(U8(WithMillimetres(PMString(c.in))), c.out) << c.in;
}

// Each result holds the three other fields, never the source itself. The arrays are compared place
// by place, so the order is part of the rule: an edit of field 2 writes 1 first, then 0, then 3.
TEST(CreatorSizeRules, LinkedBleedsAreCopiedInTheirOrder) {
    using T = std::array<int32, 3>;
    EXPECT_EQ(LinkedBleedTargets(0), (T{1, 2, 3}));
    EXPECT_EQ(LinkedBleedTargets(1), (T{0, 2, 3}));
    EXPECT_EQ(LinkedBleedTargets(2), (T{1, 0, 3}));
    EXPECT_EQ(LinkedBleedTargets(3), (T{2, 1, 0}));
}

TEST_F(CreatorSizeListsTest, IdsAreDrawnAgainUntilUnusedThenTheLowestFreeIsTaken) {
    // Draws that repeat: the second item draws 7 (used), then 9.
    std::vector<int32> draws = {7, 7, 9};
    size_t next = 0;
    // Starts over when the script runs out, so a further draw repeats old numbers and does not
    // read past the end.
    auto scripted = [&] { return draws[next++ % draws.size()]; };
    ASSERT_TRUE(AppendTemplateItem(fGlobal, std::make_unique<TemplateItem>(), scripted));
    ASSERT_TRUE(AppendTemplateItem(fGlobal, std::make_unique<TemplateItem>(), scripted));
    EXPECT_EQ(fGlobal.TemplateItems[0]->Id, 7);
    EXPECT_EQ(fGlobal.TemplateItems[1]->Id, 9);

    // A draw that only ever hits used ids, or out of range ones, ends at the lowest free id.
    auto seven = [] { return 7; };
    ASSERT_TRUE(AppendTemplateItem(fGlobal, std::make_unique<TemplateItem>(), seven));
    // With 7 and 9 taken and a source that gives nothing but 7, drawing has to stop at some point.
    // The fallback counts up from 1, which is still free.
    EXPECT_EQ(fGlobal.TemplateItems[2]->Id, 1);
    auto outside = [] { return 40000; };
    // Now 1, 7 and 9 are taken. A draw above the limit is refused just like a used one, so the
    // fallback gives 2. This call only finds the id and adds no item.
    EXPECT_EQ(DrawTemplateItemId(fGlobal.TemplateItems, outside), 2);

    // Random draws stay in range and distinct.
    fGlobal.ClearTemplateItems();
    std::set<int32> seen;
    // Without a source the function's own random draw is used. With 2000 items repeats are to be
    // expected, and the set below would come out smaller if one slipped through.
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(AppendTemplateItem(fGlobal, std::make_unique<TemplateItem>()));
    for (const auto& item : fGlobal.TemplateItems) {
        EXPECT_GE(item->Id, 1);
        EXPECT_LE(item->Id, kTemplateItemIdLimit);
        seen.insert(item->Id);
    }
    EXPECT_EQ(seen.size(), 2000u);
}

TEST_F(CreatorSizeListsTest, NoItemIsAddedPastTheLastId) {
    // Fills the list by hand with every id from 1 to the limit, so that no free one is left to
    // draw or to fall back on.
    for (int32 id = 1; id <= kTemplateItemIdLimit; ++id) {
        auto item = std::make_unique<TemplateItem>();
        item->Id = id;
        fGlobal.TemplateItems.push_back(std::move(item));
    }
    // Ids start at 1, which leaves 0 free to mean that none could be given. AppendTemplateItem
    // then returns false and the list keeps its length.
    EXPECT_EQ(DrawTemplateItemId(fGlobal.TemplateItems), 0);
    EXPECT_FALSE(AppendTemplateItem(fGlobal, std::make_unique<TemplateItem>()));
    EXPECT_EQ(fGlobal.TemplateItems.size(), size_t(kTemplateItemIdLimit));
}

TEST_F(CreatorSizeListsTest, ARebuildListsTheStandardSizesOrTheDescriptionsOwnSize) {
    const auto card = Card();
    // A new description, and one with a standard size (given with its unit): every size, the first chosen.
    for (const DovaroMetaData& record : {Record("", ""), Record("86mm", "52mm")}) {
        // The second record equals S2 once the unit is set aside, yet the first cell is chosen and
        // not S2's: a rebuild only asks whether the size is a standard one. It also replaces the
        // list, so the second pass gives three items again and not six.
        const SizeListChoice choice = RebuildSizeItems(fGlobal, *card, record);
        EXPECT_TRUE(choice.built);
        EXPECT_FALSE(choice.ownSize);
        EXPECT_EQ(choice.choose, 0);
        // S1 and S3 have the same name and both stay; sizes are not merged by their measures.
        EXPECT_EQ(Names(fGlobal), (std::vector<std::string>{"90mm X 50mm", "86mm X 52mm", "90mm X 50mm"}));
        const TemplateItem& first = *fGlobal.TemplateItems[0];
        EXPECT_EQ(U8(first.Label), "S1 label");
        EXPECT_EQ(U8(first.Width), "90mm");
        EXPECT_EQ(U8(first.BleedTop), "2mm");
        EXPECT_EQ(U8(first.BleedOutside), "4mm");
        EXPECT_EQ(first.Source, 0);
    }
    // A size of its own: one cell, the name as the user wrote it, the unit not doubled.
    const SizeListChoice own = RebuildSizeItems(fGlobal, *card, Record("100mm", "70", "3"));
    EXPECT_TRUE(own.ownSize);
    ASSERT_EQ(fGlobal.TemplateItems.size(), 1u);
    const TemplateItem& item = *fGlobal.TemplateItems[0];
    // The name takes the description's texts as they are, while the fields get the unit where it
    // is missing. Height 70 thus reads 70 in the name and 70mm in the field.
    EXPECT_EQ(U8(item.Name), "100mm X 70");
    EXPECT_EQ(U8(item.Width), "100mm");
    EXPECT_EQ(U8(item.Height), "70mm");
    EXPECT_EQ(U8(item.BleedTop), "3mm");
    // Both sides are compared as displayed, so the check does not depend on the wording of the
    // translation.
    EXPECT_EQ(U8(item.Label.Displayed()), U8(PMString("0xeC400kUserDefineSizeStaticTextKey").Displayed()));
}

TEST_F(CreatorSizeListsTest, StickerProductsGetOneMillimetreBleedsOnlyWhenRebuilt) {
    // The code is matched by its beginning and in any case, so g101x counts as a sticker too.
    for (const char* code : {"G101", "g101x"}) {
        const auto sticker = Card(code);
        RebuildSizeItems(fGlobal, *sticker, Record("", ""));
        // All four sides are overwritten, including the outside one, which the product gives as 4.
        for (const auto& item : fGlobal.TemplateItems)
            for (const PMString* b : {&item->BleedTop, &item->BleedBottom, &item->BleedInside, &item->BleedOutside})
                EXPECT_EQ(U8(*b), "1mm") << code;
        // A restore brings back an order as it was written, so the sticker rule must not touch its
        // 5mm.
        RestoreSizeItems(fGlobal, *sticker, Record("90", "50", "5mm"));
        EXPECT_EQ(U8(fGlobal.TemplateItems[0]->BleedTop), "5mm") << code;
    }
    // "G10" is not the sticker code.
    RebuildSizeItems(fGlobal, *Card("G10"), Record("", ""));
    // Two characters in common are not enough; this product keeps its own 2, with the unit added.
    EXPECT_EQ(U8(fGlobal.TemplateItems[0]->BleedTop), "2mm");
}

TEST_F(CreatorSizeListsTest, ARestoreChoosesTheLastEqualSizeWithTheDescriptionsBleeds) {
    const auto card = Card();
    // A width of 0 or an empty height is no size to restore, and the result says that nothing was
    // built.
    EXPECT_FALSE(RestoreSizeItems(fGlobal, *card, Record("0", "50")).built);
    EXPECT_FALSE(RestoreSizeItems(fGlobal, *card, Record("90", "")).built);

    const SizeListChoice equal = RestoreSizeItems(fGlobal, *card, Record("90mm", "50mm", "3"));
    EXPECT_TRUE(equal.built);
    EXPECT_FALSE(equal.ownSize);
    // Both S1 and S3 measure 90 x 50, at places 0 and 2, and the later one wins. The units in the
    // description do not hinder the match.
    EXPECT_EQ(equal.choose, 2);
    ASSERT_EQ(fGlobal.TemplateItems.size(), 3u);
    // The description's bleed goes into every item, not just the chosen one, and here it stays a
    // plain 3. A rebuild would have made it 3mm.
    EXPECT_EQ(U8(fGlobal.TemplateItems[1]->BleedOutside), "3");

    // No standard size is 120 x 80, so the list shrinks to this one cell, again with its texts
    // left as written.
    const SizeListChoice own = RestoreSizeItems(fGlobal, *card, Record("120", "80", "1.5"));
    EXPECT_TRUE(own.ownSize);
    ASSERT_EQ(fGlobal.TemplateItems.size(), 1u);
    EXPECT_EQ(U8(fGlobal.TemplateItems[0]->Name), "120 X 80");
    EXPECT_EQ(U8(fGlobal.TemplateItems[0]->BleedInside), "1.5");
}

TEST_F(CreatorSizeListsTest, OnlyAStandardSizeDropsTheChosenTemplate) {
    const auto card = Card();
    TemplateItem item;
    // Case and unit are set aside on both sides: 86MM by 52mm equals S2, which is stored as 86 and
    // 52. Width and height both have to agree, so 53mm below is refused.
    item.Width = PMString("86MM");
    item.Height = PMString("52mm");
    EXPECT_TRUE(IsStandardSizeOfProduct(*card, item));
    item.Height = PMString("53mm");
    EXPECT_FALSE(IsStandardSizeOfProduct(*card, item));
}

}  // namespace

// ---------------------------------------------------------------------------
// The size handlers in the creator dialog, driven as a user would.

#include "CreatorSession.h"
#include "ISubject.h"

namespace {

// The reference taken here is released on return. The plain pointer is therefore good only while
// the dialog keeps its observer, that is inside the script, and it is null if the observer is of
// another class.
DovaroXCreatorDialogObserver* Observer(DialogScript& d) {
    InterfacePtr<IObserver> observer = d.Query<IObserver>(IID_IOBSERVER);
    return dynamic_cast<DovaroXCreatorDialogObserver*>(observer.get());
}

// The order fixes the places in every list that SixFields is compared with: width, height, then
// the bleeds top, bottom, inside and outside.
const WidgetID kSix[] = {kCreatorWidthWidgetID,       kCreatorHeightWidgetID,      kCreatorBleedTopWidgetID,
                         kCreatorBleedBottomWidgetID, kCreatorBleedInsideWidgetID, kCreatorBleedOutsideWidgetID};

std::vector<std::string> SixFields(DialogScript& d) {
    std::vector<std::string> texts;
    for (const WidgetID& id : kSix)
        texts.push_back(d.Text(id).GetUTF8String());
    return texts;
}

typedef std::vector<std::string> Texts;

class CreatorSizesTest : public CreatorSession {
protected:
    // The dialog works on the shared global order, so cells left over from an earlier test would
    // be counted in this one.
    void SetUp() override {
        CreatorSession::SetUp();
        TheGlobalOrder().ClearTemplateItems();
    }
    // Undoes SetUp in reverse: the items go first, while the session is still up.
    void TearDown() override {
        TheGlobalOrder().ClearTemplateItems();
        CreatorSession::TearDown();
    }
};

TEST_F(CreatorSizesTest, TheBleedLinkCopiesOnlyTheUsersOwnEdits) {
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        GlobalOrder& global = TheGlobalOrder();
        ASSERT_TRUE(global.CurrentProduct);
        DovaroXCreatorDialogObserver* observer = Observer(d);
        ASSERT_TRUE(observer);
        // A size and a template with four different bleeds keep them, link on.
        TemplateItem size;
        size.Width = PMString("100mm");
        size.Height = PMString("70mm");
        size.BleedTop = PMString("1mm");
        size.BleedBottom = PMString("2mm");
        size.BleedInside = PMString("3mm");
        size.BleedOutside = PMString("4mm");
        // The link is on while these four bleeds are written. Had the writes counted as edits,
        // each would have been copied to the other sides and all four would now be equal.
        observer->ApplySizeItem(&size);
        EXPECT_EQ(SixFields(d), (Texts{"100mm", "70mm", "1mm", "2mm", "3mm", "4mm"}));

        // The user's edit of one bleed reaches the other three.
        d.Type(kCreatorBleedInsideWidgetID, PMString("5"));
        // The typed text is copied just as it stands, without a unit, and width and height are
        // outside the link.
        EXPECT_EQ(SixFields(d), (Texts{"100mm", "70mm", "5", "5", "5", "5"}));
        // The toggle's selected state unlinks the fields; unlinked, they are independent.
        InterfacePtr<IBooleanControlData> toggle(d.Widget(kBleedPictureWidgetID), IID_IBOOLEANCONTROLDATA);
        ASSERT_TRUE(toggle);
        // Clicks until the fields are unlinked and checks after each click that the link is the
        // opposite of the toggle's selected state. The limit of two ends the loop even if the link
        // never goes off, and the assertion after it reports that case.
        for (int clicks = 0; clicks < 2 && observer->BleedLinked; ++clicks) {
            d.Click(kBleedPictureWidgetID);
            EXPECT_EQ(bool(observer->BleedLinked), !toggle->IsSelected());
        }
        ASSERT_FALSE(observer->BleedLinked);
        d.Type(kCreatorBleedTopWidgetID, PMString("6"));
        EXPECT_EQ(SixFields(d), (Texts{"100mm", "70mm", "6", "5", "5", "5"}));
        d.Click(kBleedPictureWidgetID);
        EXPECT_TRUE(observer->BleedLinked);
        d.Cancel();
    }));
}

TEST_F(CreatorSizesTest, ANewProductListsItsSizesAndAPlainTabSwitchKeepsThePostPressChoices) {
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        GlobalOrder& global = TheGlobalOrder();
        ASSERT_TRUE(global.CurrentProduct);
        EXPECT_EQ(Text(d, kCreatorProductCodeWidgetID), "BC01");
        ASSERT_EQ(global.TemplateItems.size(), 2u);
        // A set, because the order of the two sizes is not what this test is about.
        std::set<std::string> names;
        for (const auto& item : global.TemplateItems) {
            names.insert(item->Name.GetUTF8String());
            EXPECT_EQ(item->BleedTop.GetUTF8String(), "2mm");
            EXPECT_EQ(item->Source, 0);
        }
        EXPECT_EQ(names, (std::set<std::string>{"90mm X 50mm", "86mm X 52mm"}));
        EXPECT_EQ(global.CurrentProductTemplate, nullptr);

        // The user's finishes (as the post-press dialog stores them).
        auto choice = std::make_unique<PostPressInfo>();
        choice->Code = PMString("PP1");
        // Put straight into the product, without the dialog. The entry serves as a marker: a tab
        // switch that loaded the product again would lose it.
        global.CurrentProduct->PostPressChoices[PMString("PP1")] = std::move(choice);

        d.Type(kCreatorDocumentTitleWidgetID, PMString("My cards"));
        d.Click(kCreatorSecondTabTitleWidgetID);
        // The second tab changes both what the grid shows and how its cells are laid out: source 0
        // with layout 1 becomes source 1 with layout 3.
        EXPECT_EQ(global.GridSource, 1);
        EXPECT_EQ(global.GridCellLayout, 3);
        // A template shows its name in the title field; the user's title comes back on the print tab.
        ProductTemplateItem* card = global.FindProductTemplateByNumber(1001);
        ASSERT_TRUE(card);
        // Called directly on the observer, so the title field is overwritten without a cell being
        // chosen in the grid. The typed title has to have been kept elsewhere by then.
        Observer(d)->ApplyProductTemplate(card);
        EXPECT_EQ(Text(d, kCreatorDocumentTitleWidgetID), "Card");
        d.Click(kCreatorFirstTabTitleWidgetID);
        EXPECT_EQ(global.GridSource, 0);
        EXPECT_EQ(global.GridCellLayout, 1);
        EXPECT_EQ(Text(d, kCreatorDocumentTitleWidgetID), "My cards");
        // Both the marker and the two size cells are there after going to the second tab and back,
        // so switching tabs is not treated as a change of product.
        EXPECT_EQ(global.CurrentProduct->PostPressChoices.count(PMString("PP1")), 1u);
        ASSERT_EQ(global.TemplateItems.size(), 2u);
        d.Cancel();
    }));
}

TEST_F(CreatorSizesTest, ADescriptionsOwnSizeIsOneCellWithItsUnitOnce) {
    DovaroMetaData description = NewProduct();
    description.PaperWidth = PMString("100mm");
    description.PaperHeight = PMString("70");
    // Two sides carry the unit and two do not. Both kinds must end up with it exactly once: 2mm
    // stays 2mm and 3 becomes 3mm.
    description.BleedTop = description.BleedBottom = PMString("2mm");
    description.BleedInside = description.BleedOutside = PMString("3");
    EXPECT_FALSE(Open(description, [](DialogScript& d) {
        const GlobalOrder& global = TheGlobalOrder();
        ASSERT_EQ(global.TemplateItems.size(), 1u);
        const TemplateItem& own = *global.TemplateItems[0];
        EXPECT_EQ(own.Label.Displayed().GetUTF8String(), "Own size");
        EXPECT_EQ(own.Name.GetUTF8String(), "100mm X 70");
        EXPECT_EQ((Texts{own.Width.GetUTF8String(), own.Height.GetUTF8String(), own.BleedTop.GetUTF8String(),
                         own.BleedOutside.GetUTF8String()}),
                  (Texts{"100mm", "70mm", "2mm", "3mm"}));
        d.Cancel();
    }));
}

TEST_F(CreatorSizesTest, WithoutAProductATabClickChangesNothing) {
    UseMaker("M09");  // no registry: no product
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        GlobalOrder& global = TheGlobalOrder();
        EXPECT_FALSE(global.CurrentProduct);
        d.Click(kCreatorSecondTabTitleWidgetID);
        // With a product the same click gives source 1 and layout 3. Here the print tab's values
        // stay and no cells are made.
        EXPECT_EQ(global.GridSource, 0);
        EXPECT_EQ(global.GridCellLayout, 1);
        EXPECT_TRUE(global.TemplateItems.empty());
        d.Cancel();
    }));
}

}  // namespace

// ---------------------------------------------------------------------------
// The book-cover tabs' empty cells, on a grid that records what it is asked.

#include "CreatorGrid.h"

namespace {

// Stands in for the grid and writes down, in one list, the calls that select, count or clear
// cells. The remaining methods do nothing or return fixed values, so a call missing from the list
// may still have been made to one of them.
class RecordingGrid : public IGridCellData {
public:
    IPMUnknown* QueryInterface(PMIID) const override { return nil; }
    // The grid lives on the test's stack, so reference counting must not do anything to it.
    void AddRef() const override {}
    void Release() const override {}
    int32 GetColumnCount() const override { return 3; }
    int32 GetRowCount() const override { return 4; }
    int32 GetGridColumns() const override { return 3; }
    int32 GetGridRows() const override { return 4; }
    int32 GetVisibleRowCount() const override { return 3; }
    // The numbers fit together: 3 columns of 270 make 810, and 4 rows of 180 make the 720 below.
    // Three of the rows are visible at a time.
    int32 GetGridWidth() const override { return 810; }
    int32 GetGridHeight() const override { return 720; }
    int32 GetCellWidth() const override { return 270; }
    int32 GetCellHeight() const override { return 180; }
    int32 GetFirstRow() const override { return 0; }
    void SetFirstRow(int32) override {}
    int32 GetFirstColumn() const override { return 0; }
    void SetFirstColumn(int32) override {}
    int32 GetSelectedRow() const override { return 0; }
    void SetSelectedRow(int32 v) override { calls.push_back("row " + std::to_string(v)); }
    int32 GetSelectedColumn() const override { return 0; }
    void SetSelectedColumn(int32 v) override { calls.push_back("column " + std::to_string(v)); }
    bool IsSelectedCell(int32, int32) const override { return false; }
    void SetLocked(bool16) override {}
    bool16 IsLocked() const override { return kFalse; }
    void Relayout(bool16) override {}
    PMPoint SnapToCells(const PMPoint& size) const override { return size; }
    void SetItemCount(int32) override {}
    int32 GetItemCount() const override { return 0; }
    // The three counting methods record different words, which shows the kind of cell that was
    // asked for.
    void SetItemCountSmallCells(int32 n) override { calls.push_back("small " + std::to_string(n)); }
    void SetItemCountLargeCells(int32 n) override { calls.push_back("large " + std::to_string(n)); }
    void SetItemCountWideCells(int32 n) override { calls.push_back("wide " + std::to_string(n)); }
    void ClearCells() override { calls.push_back("clear"); }
    void DeselectAllCells() override {}
    IControlView* GetCell(int32) const override { return nil; }
    IControlView* GetSelectedCell() const override { return nil; }
    int32 GetSelectedItemIndex() const override { return -1; }
    void SetSelectedItemIndex(int32) override {}
    const WideString& GetSelectedCellText() const override { return fEmpty; }
    const WideString& GetCellText(int32, int32) const override { return fEmpty; }
    bool SetSelectedCellText(const WideString&) override { return false; }
    bool SetCellText(const WideString&, int32, int32) override { return false; }
    bool SetCellTextAt(const WideString&, int32) override { return false; }
    uint32 GetLayoutSerial() const override { return 0; }
    std::vector<std::string> calls;

private:
    WideString fEmpty;
};

TEST(CreatorPlaceholderCells, TheCellsShownBeforeGoFirst) {
    RecordingGrid grid;
    // Layout 3 asks for wide cells and layout 1 for small ones. The recorded list is compared in
    // order: clearing comes before the new count, and the first cell is selected only once the
    // cells exist.
    LayOutPlaceholderCells(&grid, 10, 3);
    EXPECT_EQ(grid.calls, (Texts{"clear", "wide 10", "column 0", "row 0"}));
    grid.calls.clear();
    LayOutPlaceholderCells(&grid, 10, 1);
    EXPECT_EQ(grid.calls, (Texts{"clear", "small 10", "column 0", "row 0"}));
    grid.calls.clear();
    // With nothing to lay out the grid is left alone altogether; not even the clearing takes
    // place.
    LayOutPlaceholderCells(&grid, 0, 1);
    EXPECT_TRUE(grid.calls.empty());
}

}  // namespace

// ---------------------------------------------------------------------------
// The size cells in the creator's template grid.

#include "CreatorSizeSession.h"

namespace {

class CreatorSizeGridTest : public CreatorSizeSession {};

// The user's click on a cell reaches the grid, which chooses it.
TEST_F(CreatorSizeGridTest, AClickOnACellChoosesItsSize) {
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        // The cells' widget IDs are consecutive, so the first ID plus 1 is the second cell, which
        // shows the item at index 1.
        d.Click(WidgetID(kGridCellFirstWidgetID + 1));
        EXPECT_TRUE(IsCellSelected(d, 1));
        EXPECT_FALSE(IsCellSelected(d, 0));
        const TemplateItem& second = *TheGlobalOrder().TemplateItems[1];
        EXPECT_EQ(Text(d, kCreatorWidthWidgetID), second.Width.GetUTF8String());
        EXPECT_EQ(Text(d, kCreatorHeightWidgetID), second.Height.GetUTF8String());
        d.Cancel();
    }));
}

TEST_F(CreatorSizeGridTest, TheSizeCellsCarryTheirItemsAndTheChosenOneFillsTheFields) {
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        GlobalOrder& global = TheGlobalOrder();
        ASSERT_EQ(global.TemplateItems.size(), 2u);
        const TemplateItem& first = *global.TemplateItems[0];
        const TemplateItem& second = *global.TemplateItems[1];
        // Each cell carries the id of its item as its key, in the order of the list. Two items
        // with the same id could not be told apart by their cells, hence the check that follows.
        EXPECT_EQ(CellKeys(d), (std::vector<int32>{first.Id, second.Id}));
        EXPECT_NE(first.Id, second.Id);
        EXPECT_TRUE(IsCellSelected(d, 0));
        EXPECT_EQ(SixFields(d),
                  (Texts{first.Width.GetUTF8String(), first.Height.GetUTF8String(), "2mm", "2mm", "2mm", "2mm"}));

        // A chosen template is dropped when a standard size is chosen again.
        ProductTemplateItem elsewhere;
        // Any non-null template will do, as only the pointer is looked at. It refers to a local,
        // and choosing a standard size has to set it back to null before the script ends.
        global.CurrentProductTemplate = &elsewhere;
        Choose(d, 1);
        EXPECT_EQ(SixFields(d),
                  (Texts{second.Width.GetUTF8String(), second.Height.GetUTF8String(), "2mm", "2mm", "2mm", "2mm"}));
        EXPECT_EQ(global.CurrentProductTemplate, nullptr);

        // The book cover's tabs show ten empty cells in place of the sizes, and choosing one does nothing.
        d.Pick(kCreatorCategory1WidgetID, 1);
        d.Pick(kCreatorCategory2WidgetID, 1);
        ASSERT_EQ(global.CurrentProduct->ProductCode, PMString("G4"));
        // A marker: choosing a size cell fills the width field, so 77 stays only if the choice
        // really does nothing.
        d.Type(kCreatorWidthWidgetID, PMString("77"));
        // (The cover tabs are shown once the first category names the book; the switch itself is tested here.)
        InterfacePtr<IObserver> observer = d.Query<IObserver>(IID_IOBSERVER);
        static_cast<DovaroXCreatorDialogObserver*>(observer.get())->OnTabChanged(kCreatorThirdTabTitleWidgetID);
        EXPECT_EQ(global.GridSource, 2);
        // Key 0 belongs to no item, because ids start at 1, and so marks a cell as empty.
        EXPECT_EQ(CellKeys(d), std::vector<int32>(10, 0));
        InterfacePtr<IIntData> key(Grid(d)->GetCell(0), IID_IINTDATA);
        // Gives the empty cell the id of a real size. If choosing a cell went by the key alone, it
        // would now find that item and overwrite the 77; the tab's own source has to prevent it.
        key->Set(global.TemplateItems[0]->Id);
        Choose(d, 0);
        EXPECT_EQ(Text(d, kCreatorWidthWidgetID), "77");
        d.Cancel();
    }));
}

}  // namespace
