// The load-template dialog run through its utility: OK waits for a path,
// the choose button fills the path with the chosen document, and a cancel
// or a dialog that cannot be shown leaves the caller's file alone.
#include "HostSwitches.h"
#include "ILoadTemplateDialogData.h"
#include "ILoadTemplateDialogUtils.h"
#include "OrderBaseSession.h"

namespace {

class LoadTemplateDialogTest : public OrderBaseSession {
protected:
    void SetUp() override {
        OrderBaseSession::SetUp();
        Start();
    }
    IDFile Run(const IDFile& start, ScriptedUser::DialogAction script, bool* cancelled) {
        ScriptedUser::QueueDialog(kDovaroOrderPluginID, kLoadTemplateDialogRsrcID, std::move(script));
        auto util = Utils<ILoadTemplateDialogUtils>();
        EXPECT_TRUE(util);
        if (!util) return start;
        util->SetInfo(start);
        util->RunDialog();
        *cancelled = util->IsCancelled();
        return util->GetInfo();
    }
};

// The path starts empty and OK is refused without a message until there is
// one; the chosen document's path is shown as it stands and OK gives that
// document.
TEST_F(LoadTemplateDialogTest, ChosenDocumentFillsThePathAndOKGivesIt) {
    // A path that reads like a text key shows whether it is translated.
    const std::string chosen = "0xeC400kLoadTemplateChooseKey";
    bool cancelled = true;
    IDFile got = Run(
        IDFile(fHome.Path() + "earlier.indd"),
        [&](DialogScript& d) {
            EXPECT_EQ(d.Text(kLoadTemplatePathWidgetID).GetUTF8String(), "");
            d.OK();
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.LastValidationFailure(), kLoadTemplatePathWidgetID);
            ScriptedUser::QueueOpenFile("");
            d.Press(kLoadTemplateChooseButtonWidgetID);
            EXPECT_EQ(d.Text(kLoadTemplatePathWidgetID).GetUTF8String(), "");
            ScriptedUser::QueueOpenFile(chosen);
            d.Press(kLoadTemplateChooseButtonWidgetID);
            EXPECT_EQ(d.Text(kLoadTemplatePathWidgetID).GetUTF8String(), chosen);
            d.OK();
        },
        &cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(got.GetPath(), chosen);
    EXPECT_TRUE(AlertKeys().empty());
    ASSERT_FALSE(HostRecorder::Dialogs().empty());
    EXPECT_EQ(HostRecorder::Dialogs().back().focusedAfterFailedValidation, kLoadTemplatePathWidgetID);
    ASSERT_EQ(HostRecorder::Choosers().size(), 2u);
    const ChooserRecord& chooser = HostRecorder::Choosers().back();
    ASSERT_EQ(chooser.filters.size(), 1u);
    EXPECT_EQ(chooser.filters[0].type, MakeOSType('I', 'N', 'D', 'D'));
    EXPECT_EQ(chooser.filters[0].extension.GetUTF8String(), "indd");
    EXPECT_EQ(chooser.filters[0].name.GetUTF8String(), "Template documents");

    // Typed text satisfies OK but chooses nothing: the file handed in comes
    // back.
    got = Run(
        IDFile(fHome.Path() + "earlier.indd"),
        [](DialogScript& d) {
            d.Type(kLoadTemplatePathWidgetID, PMString("typed.indd"));
            d.OK();
        },
        &cancelled);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(got.GetPath(), fHome.Path() + "earlier.indd");
}

// Cancel after choosing, a dialog the host cannot make and a dialog without
// its data all report cancelled and keep the file handed in.
TEST_F(LoadTemplateDialogTest, CancelOrNoDialogKeepsTheEarlierFile) {
    const IDFile earlier(fHome.Path() + "earlier.indd");
    bool cancelled = false;
    IDFile got = Run(
        earlier,
        [&](DialogScript& d) {
            ScriptedUser::QueueOpenFile(fHome.Path() + "other.indd");
            d.Press(kLoadTemplateChooseButtonWidgetID);
            d.Cancel();
        },
        &cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(got.GetPath(), earlier.GetPath());

    auto util = Utils<ILoadTemplateDialogUtils>();
    ASSERT_TRUE(util);
    const struct {
        ClassID cls;
        PMIID iid;
    } missing[] = {{kInvalidClass, IID_IDIALOGMGR}, {kLoadTemplateDialogBoss, IID_ILOADTEMPLATEDIALOGDATA}};
    for (const auto& m : missing) {
        HostSwitches::HideInterface(m.cls, m.iid);
        util->SetInfo(earlier);
        util->RunDialog();
        EXPECT_TRUE(util->IsCancelled());
        EXPECT_EQ(util->GetInfo().GetPath(), earlier.GetPath());
        HostSwitches::ClearHiddenInterfaces();
    }
}

}  // namespace
