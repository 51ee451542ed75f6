// The post-press dialog run through its utility as the creator runs it: the
// extra widgets a group's name asks for, the corners a rounding option sets,
// what OK stores, and a cancel or a dialog that cannot be shown, which leave
// the caller's choice alone.
#include "HostSwitches.h"
#include "IPostPressDialogData.h"
#include "IPostPressDialogUtil.h"
#include "OrderBaseSession.h"
#include "PictureChecks.h"

namespace {

const WidgetID kNumbers[] = {kPostPressNumber1LabelWidgetID, kPostPressNumber1WidgetID, kPostPressNumber2LabelWidgetID,
                             kPostPressNumber2WidgetID};
const WidgetID kCorners[] = {kPostPressCorner1WidgetID, kPostPressCorner2WidgetID, kPostPressCorner3WidgetID,
                             kPostPressCorner4WidgetID};

PMString Plain(const char* text) {
    PMString s(text);
    s.SetTranslatable(kFalse);
    return s;
}

class PostPressDialogTest : public OrderBaseSession {
protected:
    void SetUp() override {
        OrderBaseSession::SetUp();
        Start();
        auto product = std::make_unique<ProductItemQX>();
        AddItem(*product, "F", "금박", {"Gold", "Silver"}, {"Front", "Back"});
        AddItem(*product, "E", "형압 가공", {"Deep"}, {});
        AddItem(*product, "R", "귀도리", {"4 corners 6 mm", "3 corners 6 mm", "Straight", "1 corner 4 mm"}, {});
        AddItem(*product, "X", "금박 귀도리", {"Gold"}, {});
        AddItem(*product, "C", "코팅", {"Matte"}, {"Both sides"});
        TheGlobalOrder().CurrentProduct = std::move(product);
    }
    static void AddItem(ProductItemQX& product, const char* code, const char* name, std::vector<const char*> options,
                        std::vector<const char*> values) {
        auto item = std::make_unique<ProductPostPressItem>();
        item->Code = Plain(code);
        item->Name = Plain(name);
        // Option keys in the service's order.
        for (size_t i = 0; i < options.size(); ++i) {
            auto option = std::make_unique<ProductPostPressOption>();
            option->Name = Plain(options[i]);
            item->Options[PMString::AsNumber(int32(i + 1))] = std::move(option);
        }
        for (const char* v : values)
            item->Values.push_back(Plain(v));
        product.PostPressItems[Plain(code)] = std::move(item);
    }
    static PostPressInfo Choice(const char* code, const char* name) {
        PostPressInfo info;
        info.Code = Plain(code);
        info.Name = Plain(name);
        info.GroupIndex = 3;
        return info;
    }
    PostPressInfo Run(const PostPressInfo& start, ScriptedUser::DialogAction script, bool* cancelled = nullptr) {
        Queue(kPostPressDialogRsrcID, std::move(script));
        auto util = Utils<IPostPressDialogUtil>();
        EXPECT_TRUE(util);
        if (!util) return start;
        util->SetInfo(start);
        util->RunDialog();
        if (cancelled) *cancelled = util->IsCancelled();
        return util->GetInfo();
    }
    static std::vector<bool> Checked(DialogScript& d) {
        std::vector<bool> on;
        for (const WidgetID& id : kCorners)
            on.push_back(d.IsChecked(id));
        return on;
    }
    static bool AllVisible(DialogScript& d, const WidgetID (&ids)[4], bool visible) {
        for (const WidgetID& id : ids)
            if (d.IsVisible(id) != visible) return false;
        return true;
    }
};

// The group's name decides the extra widgets; foil wins over rounding. The
// first name row shows the name, further rows are hidden.
TEST_F(PostPressDialogTest, GroupNameChoosesTheNumbersOrTheCorners) {
    const struct {
        const char* code;
        const char* name;
        bool numbers, corners;
    } cases[] = {
        {"F", "금박", true, false},        {"E", "형압 가공", true, false}, {"R", "귀도리", false, true},
        {"X", "금박 귀도리", true, false}, {"C", "코팅", false, false},
    };
    for (const auto& c : cases) {
        bool cancelled = false;
        Run(
            Choice(c.code, c.name),
            [&](DialogScript& d) {
                EXPECT_EQ(d.Text(kPostPressNameWidgetID).GetUTF8String(), c.name);
                EXPECT_FALSE(d.IsVisible(WidgetID(0xEC4A7)));
                EXPECT_TRUE(AllVisible(d, kNumbers, c.numbers)) << c.name;
                EXPECT_TRUE(AllVisible(d, kCorners, c.corners)) << c.name;
                if (c.corners) {
                    EXPECT_EQ(Checked(d), std::vector<bool>(4, true));
                }
                EXPECT_EQ(d.Selected(kPostPressOption1WidgetID), 0);
                d.Cancel();
            },
            &cancelled);
        EXPECT_TRUE(cancelled);
    }
}

// Picking a rounding option sets the four corners by the first corner count
// its text contains; a box the user clicks later keeps its state, and OK
// stores the boxes as the corner mask.
TEST_F(PostPressDialogTest, RoundingOptionSetsTheCornersAndOKStoresTheMask) {
    PostPressInfo got = Run(Choice("R", "귀도리"), [](DialogScript& d) {
        EXPECT_EQ(d.Entries(kPostPressOption1WidgetID).size(), 4u);
        const struct {
            int32 entry;
            std::vector<bool> corners;
        } picks[] = {
            {1, {true, true, true, false}},
            {2, {false, false, false, false}},
            {3, {true, false, false, false}},
            {0, {true, true, true, true}},
        };
        for (const auto& p : picks) {
            d.Pick(kPostPressOption1WidgetID, p.entry);
            EXPECT_EQ(Checked(d), p.corners) << p.entry;
            EXPECT_TRUE(AllVisible(d, kCorners, true));
        }
        d.Check(kPostPressCorner2WidgetID, false);
        d.Check(kPostPressCorner3WidgetID, false);
        d.OK();
    });
    EXPECT_EQ(got.CornerMask, 9);
    EXPECT_EQ(got.Option1.GetUTF8String(), "4 corners 6 mm");
    EXPECT_EQ(got.Option2.GetUTF8String(), "");

    got = Run(Choice("R", "귀도리"), [](DialogScript& d) {
        d.Pick(kPostPressOption1WidgetID, 2);
        d.OK();
    });
    EXPECT_EQ(got.CornerMask, 0);
    EXPECT_EQ(got.Option1.GetUTF8String(), "Straight");
}

// OK keeps the numbers only when both are above 0; the fill shows neither the
// numbers nor the options handed in, and code, name and position pass
// through.
TEST_F(PostPressDialogTest, OKStoresOptionsAndNumbersOnlyWhenBothArePositive) {
    const struct {
        const char *first, *second;
        const char *number1, *number2;
    } cases[] = {
        {"10", "20", "10", "20"}, {"10", "0", "5", "7"}, {"", "", "5", "7"},
        {"abc", "3", "5", "7"},   {"-4", "3", "5", "7"},
    };
    for (const auto& c : cases) {
        PostPressInfo start = Choice("F", "금박");
        start.Option1 = Plain("Silver");
        start.Option2 = Plain("Back");
        start.Number1 = Plain("5");
        start.Number2 = Plain("7");
        start.CornerMask = 15;
        PostPressInfo got = Run(start, [&](DialogScript& d) {
            EXPECT_EQ(d.Selected(kPostPressOption1WidgetID), 0);
            EXPECT_EQ(d.Selected(kPostPressOption2WidgetID), 0);
            EXPECT_EQ(d.Text(kPostPressNumber1WidgetID).GetUTF8String(), "");
            d.Pick(kPostPressOption2WidgetID, 1);
            d.Type(kPostPressNumber1WidgetID, Plain(c.first));
            d.Type(kPostPressNumber2WidgetID, Plain(c.second));
            d.OK();
        });
        EXPECT_EQ(got.Number1.GetUTF8String(), c.number1) << c.first << "/" << c.second;
        EXPECT_EQ(got.Number2.GetUTF8String(), c.number2) << c.first << "/" << c.second;
        EXPECT_EQ(got.Option1.GetUTF8String(), "Gold");
        EXPECT_EQ(got.Option2.GetUTF8String(), "Back");
        EXPECT_EQ(got.CornerMask, 0);
        EXPECT_EQ(got.Code.GetUTF8String(), "F");
        EXPECT_EQ(got.Name.GetUTF8String(), "금박");
        EXPECT_EQ(got.GroupIndex, 3);
    }
}

// A group the product does not offer leaves the first pop-up empty; OK then
// stores empty options.
TEST_F(PostPressDialogTest, GroupMissingFromTheProductGivesEmptyOptions) {
    PostPressInfo start = Choice("Z", "금박");
    start.Option1 = Plain("Gold");
    PostPressInfo got = Run(start, [](DialogScript& d) {
        EXPECT_TRUE(d.Entries(kPostPressOption1WidgetID).empty());
        d.OK();
    });
    EXPECT_EQ(got.Option1.GetUTF8String(), "");
    EXPECT_EQ(got.Code.GetUTF8String(), "Z");
}

// Cancel, a dialog the host cannot make and a dialog without its data all
// report cancelled with the caller's choice untouched; a disabled utility
// shows nothing and is not cancelled.
TEST_F(PostPressDialogTest, CancelOrNoDialogLeavesTheChoiceAndReportsCancelled) {
    PostPressInfo start = Choice("F", "금박");
    start.Number1 = Plain("12");
    bool cancelled = false;
    PostPressInfo got = Run(
        start,
        [](DialogScript& d) {
            d.Type(kPostPressNumber1WidgetID, Plain("30"));
            d.Type(kPostPressNumber2WidgetID, Plain("40"));
            d.Cancel();
        },
        &cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(got.Number1.GetUTF8String(), "12");
    EXPECT_EQ(got.Number2.GetUTF8String(), "0");

    auto util = Utils<IPostPressDialogUtil>();
    ASSERT_TRUE(util);
    HostSwitches::HideInterface(kInvalidClass, IID_IDIALOGMGR);
    util->SetInfo(start);
    util->RunDialog();
    EXPECT_TRUE(util->IsCancelled());
    HostSwitches::ClearHiddenInterfaces();

    HostSwitches::HideInterface(kPostPressDialogBoss, IID_IPOSTPRESSDIALOGDATA);
    util->RunDialog();
    EXPECT_TRUE(util->IsCancelled());
    EXPECT_EQ(util->GetInfo().Number1.GetUTF8String(), "12");
    HostSwitches::ClearHiddenInterfaces();

    const size_t runs = HostRecorder::Dialogs().size();
    util->SetEnabled(kFalse);
    util->RunDialog();
    EXPECT_FALSE(util->IsCancelled());
    EXPECT_EQ(HostRecorder::Dialogs().size(), runs);
    util->SetEnabled(kTrue);
}

// A picture of the dialog shows the group's name, both option captions and
// the number captions foil asks for, each in its own place.
TEST_F(PostPressDialogTest, PictureShowsEveryCaption) {
    Run(Choice("F", "금박"), [](DialogScript& d) {
        ViewPicture::Picture picture;
        std::vector<PortOp> ops;
        ASSERT_TRUE(ViewPicture::Draw(d.Panel(), picture, 1, &ops));
        for (const PMString& text : {Plain("금박"), PictureChecks::Translated("0xeC400kPostPressOption1Key"),
                                     PictureChecks::Translated("0xeC400kPostPressOption2Key"),
                                     PictureChecks::Translated("0xeC400kPostPressNumber1Key"),
                                     PictureChecks::Translated("0xeC400kPostPressNumber2Key")})
            EXPECT_TRUE(PictureChecks::TextShows(picture, ops, text)) << text.GetUTF8String();
        d.Cancel();
    });
}

}  // namespace
