// Alerts, progress bars and the folder chooser are recorded and answered by
// the scripted user.
#include <gtest/gtest.h>

#include "CAlert.h"
#include "ProgressBar.h"
#include "SDKFolderChooser.h"
#include "TestHost.h"
#include "Translation.h"

namespace {

// Queues the user's answers, runs alerts, a progress bar and folder choosers under a live
// TestHost, and reads back what HostRecorder kept. An answer has to be queued before the dialog
// that takes it and is used once: the first alert returns the queued 2 although its default is 1,
// and the second returns its default.
TEST(Recorders, AlertTakesTheQueuedAnswerElseItsDefault) {
    TestHost host;
    Translation::AddString(PMLocaleId::kEnglish, u"0x1bf500kSomeKey", u"Some text");
    ScriptedUser::QueueAlert(2);
    EXPECT_EQ(CAlert::ModalAlert(PMString("0x1bf500kSomeKey"), "Yes", "No", kNullString, 1, 2), 2);
    PMString composed("12 0x1bf500kSomeKey");
    // Keeps the key inside the composed text from being translated, so it is shown as written.
    composed.SetTranslatable(kFalse);
    EXPECT_EQ(CAlert::ModalAlert(composed, "OK", kNullString, kNullString, 1, 1), 1);
    ASSERT_EQ(HostRecorder::Alerts().size(), 2u);
    EXPECT_EQ(HostRecorder::Alerts()[0].shown, PMString("Some text"));
    EXPECT_EQ(HostRecorder::Alerts()[0].icon, 2);
    EXPECT_EQ(HostRecorder::Alerts()[1].shown, composed);
}

TEST(Recorders, ProgressBarIsRecordedAndClosedWithItsScope) {
    TestHost host;
    {
        // Positions stop at 2 of 3, so it is leaving the scope that closes the bar, not reaching
        // the maximum.
        RangeProgressBar bar(PMString("0x1bf500kTitleKey"), 0, 3, kTrue, kFalse, nil, kFalse);
        bar.SetTaskText(PMString("0x1bf500kTaskKey"), kTrue);
        for (int32 i = 0; i < 3; ++i)
            bar.SetPosition(i);
        EXPECT_FALSE(HostRecorder::ProgressBars()[0].closed);
    }
    const ProgressRecord& r = HostRecorder::ProgressBars()[0];
    EXPECT_EQ(r.title, PMString("0x1bf500kTitleKey"));
    EXPECT_EQ(r.maximum, 3);
    EXPECT_EQ(r.positions, (std::vector<int32>{0, 1, 2}));
    EXPECT_TRUE(r.closed);
}

TEST(Recorders, FolderChooserAnswersFromTheScript) {
    TestHost host;
    ScriptedUser::QueueFolder("/tmp/some folder");
    ScriptedUser::QueueFolder("");
    SDKFolderChooser a, b;
    a.ShowDialog();
    // Folders are handed out in the order they were queued, so b gets the second.
    b.ShowDialog();
    EXPECT_TRUE(a.IsChosen());
    EXPECT_EQ(a.GetIDFile().GetPath(), "/tmp/some folder");
    EXPECT_FALSE(b.IsChosen());
    SDKFolderChooser unscripted;
    unscripted.ShowDialog();
    EXPECT_FALSE(unscripted.IsChosen());
    ASSERT_EQ(HostRecorder::Failures().size(), 1u);  // a chooser nobody answered
    HostRecorder::Failures().clear();
}

}  // namespace
