// The order plug-in's menu as the host runs it.
#include "Actions.h"
#include "DovaroOrderActionComponent.h"
#include "OrderBaseSession.h"

namespace {

class OrderActionsTest : public OrderBaseSession {
protected:
    void SetUp() override {
        OrderBaseSession::SetUp();
        fSaved = OrderActionHandlers();
        OrderActionHandlers().openProduct = [this] { ++fOpened; };
        OrderActionHandlers().openOptionPage = [this] { ++fOptionPages; };
    }
    void TearDown() override {
        OrderActionHandlers() = fSaved;
        OrderBaseSession::TearDown();
    }
    DovaroOrderActionHandlers fSaved;
    int fOpened = 0, fOptionPages = 0;
};

// The update enables the About boxes and the maker choice; every other
// action keeps the state the host gave it, disabled ones stay disabled.
TEST_F(OrderActionsTest, StateUpdateEnablesOnlyItsOwnActions) {
    Start();
    const std::vector<ActionState> seeded = {{ActionID(0xEC400), 0},
                                             {ActionID(0xEC403), 0},
                                             {ActionID(0xEC405), 0},
                                             {ActionID(0xEC407), 0},
                                             {ActionID(0xEC40A), 0}};
    std::vector<ActionState> after;
    EXPECT_EQ(0, Menus::Invoke(ActionID(0xEC405), seeded, &after));
    ASSERT_EQ(5u, after.size());
    const std::vector<int16> expected = {kEnabledAction, kEnabledAction, 0, 0, kEnabledAction};
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(expected[i], after[i].state) << std::hex << after[i].action.Get();
    EXPECT_EQ(0, fOpened);
    EXPECT_EQ(0, Menus::Invoke(ActionID(0xEC407), 0));
    EXPECT_EQ(0, fOptionPages);
    EXPECT_TRUE(Lines("base: RequestGet").empty());
}

TEST_F(OrderActionsTest, AboutBoxesAndOptionPage) {
    Start();
    Menus::Invoke(ActionID(0xEC400));
    Menus::Invoke(ActionID(0xEC403));
    const std::vector<std::string> about(2, "0xeC400kDovaroOrderAboutBoxStringKey");
    EXPECT_EQ(about, AlertKeys());
    Menus::Invoke(ActionID(0xEC407));
    EXPECT_EQ(1, fOptionPages);
}

// Cancelled without a maker chosen: the user is told and nothing is opened.
// The order panel, shown first, asks for a maker on its own when none is
// chosen, so the user cancels that list too.
TEST_F(OrderActionsTest, OpenProductWithoutAMakerShowsTheAlert) {
    Start();
    QueueMakerDialog([](DialogScript& user) { user.Cancel(); });
    QueueMakerDialog([](DialogScript& user) { user.Cancel(); });
    Menus::Invoke(ActionID(0xEC405));
    EXPECT_EQ(std::vector<std::string>{"0xeC400kDovaroMakerSelectMsgKey"}, AlertKeys());
    EXPECT_EQ(0, fOpened);
    EXPECT_TRUE(Lines("base: RequestGet https://print.dovaro.example/v1/taxonomy").empty());
    EXPECT_EQ(2, MakerDialogRuns());
}

// A maker chosen in the dialog opens a product; the next time, with "Skip"
// saved, the dialog is not shown again; action 0xEC40A always shows it.
TEST_F(OrderActionsTest, OpenProductAfterChoosingAMaker) {
    Start();
    QueueMakerDialog([](DialogScript& user) {
        user.SelectRows(kDovaroMakerListWidgetID, {0});
        user.Press(kDovaroMakerSelectButtonWidgetID);
        user.OK();
    });
    Menus::Invoke(ActionID(0xEC405));
    EXPECT_EQ(1, fOpened);
    EXPECT_TRUE(AlertKeys().empty());
    ASSERT_NE(nullptr, TheGlobalOrder().SelectedMaker);
    EXPECT_EQ("M01", TheGlobalOrder().SelectedMaker->Id.GetUTF8String());

    Menus::Invoke(ActionID(0xEC405));
    EXPECT_EQ(2, fOpened);
    EXPECT_EQ(1, MakerDialogRuns());

    QueueMakerDialog([](DialogScript& user) { user.Cancel(); });
    Menus::Invoke(ActionID(0xEC40A));
    EXPECT_EQ(2, MakerDialogRuns());
    EXPECT_EQ(2, fOpened);
}

}  // namespace
