// The run-utility family with a small dialog of the tests' own: a record with
// a name, an edit box for it, OK and Cancel.
#include <gtest/gtest.h>

#include "DialogScript.h"
#include "RunDialogUtils.h"
#include "TestHost.h"

namespace {

constexpr uint32 kToyPlugin = 0x7E0000;
constexpr WidgetID kNameWidget{0x7E0200};

struct ToyRecord {
    PMString name = PMString("start");
    int32 count = 7;
};

class IToyUtils : public IRunDialogUtilsT<ToyRecord> {
public:
    static constexpr PMIID kDefaultIID{0x7E0001};
};
class IToyNoDataUtils : public IRunDialogUtilsT<ToyRecord> {
public:
    static constexpr PMIID kDefaultIID{0x7E0003};
};
class IToyMissingUtils : public IRunDialogUtilsT<ToyRecord> {
public:
    static constexpr PMIID kDefaultIID{0x7E0004};
};
class IToyData : public IRunDialogDataT<ToyRecord> {
public:
    static constexpr PMIID kDefaultIID{0x7E0002};
};

typedef RunDialogData<IToyData, ToyRecord> ToyData;

class ToyUtils : public RunDialogUtils<IToyUtils, IToyData, ToyRecord, kToyPlugin, 1> {
public:
    using RunDialogUtils::RunDialogUtils;
};
class ToyNoDataUtils : public RunDialogUtils<IToyNoDataUtils, IToyData, ToyRecord, kToyPlugin, 2> {
public:
    using RunDialogUtils::RunDialogUtils;
};
class ToyMissingUtils : public RunDialogUtils<IToyMissingUtils, IToyData, ToyRecord, kToyPlugin, 99> {
public:
    using RunDialogUtils::RunDialogUtils;
};

class ToyController : public RunDialogController<IToyData> {
public:
    using RunDialogController::RunDialogController;
    void InitializeDialogFields(IActiveContext*) override { SetTextControlData(kNameWidget, EditedRecord()->name); }
    WidgetID ValidateDialogFields(IActiveContext*) override {
        return GetTextControlData(kNameWidget).IsEmpty() ? kNameWidget : kDefaultWidgetId;
    }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        EditedRecord()->name = GetTextControlData(kNameWidget);
        EditedRecord()->count += 1;
    }
};

CREATE_PMINTERFACE(ToyUtils, ImplementationID(0x7E0010));
CREATE_PMINTERFACE(ToyData, ImplementationID(0x7E0011));
CREATE_PMINTERFACE(ToyController, ImplementationID(0x7E0012));
CREATE_PMINTERFACE(ToyNoDataUtils, ImplementationID(0x7E0014));
CREATE_PMINTERFACE(ToyMissingUtils, ImplementationID(0x7E0015));

PlugIn gToyPlugIn(PluginID(kToyPlugin), "ToyDialogs", "toy");

class RunDialogUtilsTest : public ::testing::Test {
protected:
    RunDialogUtilsTest() : fHost(TestHost::InProcess(&gToyPlugIn, DOVARO_SOURCE_DIR "/tests/fixtures/resources")) {}
    template <class I>
    InterfacePtr<I> Utils() {
        return InterfacePtr<I>(UtilsBoss::QueryUtils<I>());
    }
    void Queue(ScriptedUser::DialogAction a) { ScriptedUser::QueueDialog(PluginID(kToyPlugin), 1, std::move(a)); }
    TestHost fHost;
};

TEST_F(RunDialogUtilsTest, LoadsWithoutErrors) { EXPECT_TRUE(fHost.Session().LoadErrors().empty()); }

TEST_F(RunDialogUtilsTest, OkAfterEditsReturnsTheEditedRecord) {
    auto utils = Utils<IToyUtils>();
    ASSERT_TRUE(utils);
    ToyRecord start;
    start.name = PMString("Alpha");
    utils->SetInfo(start);
    Queue([](DialogScript& d) {
        EXPECT_EQ(d.Text(kNameWidget), PMString("Alpha"));
        d.Type(kNameWidget, PMString("Beta"));
        d.OK();
    });
    utils->RunDialog();
    EXPECT_FALSE(utils->IsCancelled());
    EXPECT_EQ(utils->GetInfo().name, PMString("Beta"));
    EXPECT_EQ(utils->GetInfo().count, 8);
}

TEST_F(RunDialogUtilsTest, CancelKeepsTheStartRecord) {
    auto utils = Utils<IToyUtils>();
    utils->SetInfo(ToyRecord());
    Queue([](DialogScript& d) {
        d.Type(kNameWidget, PMString("edited"));
        d.Cancel();
    });
    utils->RunDialog();
    EXPECT_TRUE(utils->IsCancelled());
    EXPECT_EQ(utils->GetInfo().name, PMString("start"));
    EXPECT_EQ(utils->GetInfo().count, 7);
}

// The utility lives on with the utilities object: a cancel must not stick to
// the next run, whether that one is confirmed or runs nothing at all.
TEST_F(RunDialogUtilsTest, ReusedUtilityStartsEveryRunNotCancelled) {
    auto utils = Utils<IToyUtils>();
    utils->SetInfo(ToyRecord());
    Queue([](DialogScript& d) { d.Cancel(); });
    utils->RunDialog();
    ASSERT_TRUE(utils->IsCancelled());

    Queue([](DialogScript& d) {
        d.Type(kNameWidget, PMString("second"));
        d.OK();
    });
    Utils<IToyUtils>()->RunDialog();  // queried afresh, as callers do
    EXPECT_FALSE(utils->IsCancelled());
    EXPECT_EQ(utils->GetInfo().name, PMString("second"));

    Queue([](DialogScript& d) { d.Cancel(); });
    utils->RunDialog();
    ASSERT_TRUE(utils->IsCancelled());
    utils->SetEnabled(kFalse);
    utils->RunDialog();
    EXPECT_FALSE(utils->IsCancelled());
}

TEST_F(RunDialogUtilsTest, InvalidFieldKeepsTheDialogOpenUntilCorrected) {
    auto utils = Utils<IToyUtils>();
    Queue([](DialogScript& d) {
        d.Type(kNameWidget, PMString(""));
        d.OK();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.LastValidationFailure(), kNameWidget);
        d.Type(kNameWidget, PMString("fixed"));
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    });
    utils->RunDialog();
    EXPECT_EQ(utils->GetInfo().name, PMString("fixed"));
}

TEST_F(RunDialogUtilsTest, DisabledUtilityShowsNothingAndIsNotCancelled) {
    auto utils = Utils<IToyUtils>();
    utils->SetInfo(ToyRecord());
    utils->SetEnabled(kFalse);
    utils->RunDialog();  // no script queued: a dialog would fail the test
    EXPECT_FALSE(utils->IsCancelled());
    EXPECT_EQ(utils->GetInfo().name, PMString("start"));
    EXPECT_TRUE(HostRecorder::Dialogs().empty());
}

TEST_F(RunDialogUtilsTest, DialogFlagReachesTheData) {
    auto utils = Utils<IToyUtils>();
    bool16 seen[2] = {9, 9};
    for (int i = 0; i < 2; ++i) {
        if (i == 1) utils->SetDialogFlag(kFalse);
        Queue([&seen, i](DialogScript& d) {
            seen[i] = static_cast<ToyData*>(d.Query<IToyData>().get())->GetDialogFlagValue();
            d.OK();
        });
        utils->RunDialog();
    }
    EXPECT_EQ(seen[0], kTrue);
    EXPECT_EQ(seen[1], kFalse);
}

TEST_F(RunDialogUtilsTest, UtilityKeepsItsRecordBetweenQueries) {
    {
        auto utils = Utils<IToyUtils>();
        ToyRecord r;
        r.name = PMString("kept");
        utils->SetInfo(r);
    }
    EXPECT_EQ(Utils<IToyUtils>()->GetInfo().name, PMString("kept"));
}

// A dialog that cannot be made, or whose panel lacks the data interface,
// reports cancelled so that no caller goes on with an unconfirmed record.
TEST_F(RunDialogUtilsTest, DialogThatCannotRunCountsAsCancelled) {
    auto missing = Utils<IToyMissingUtils>();
    missing->RunDialog();
    EXPECT_TRUE(missing->IsCancelled());

    auto noData = Utils<IToyNoDataUtils>();
    noData->RunDialog();
    EXPECT_TRUE(noData->IsCancelled());
    EXPECT_EQ(noData->GetInfo().name, PMString("start"));

    fHost.Session().SetSessionAvailable(false);
    auto utils = Utils<IToyUtils>();
    utils->RunDialog();
    EXPECT_TRUE(utils->IsCancelled());
    fHost.Session().SetSessionAvailable(true);
}

}  // namespace
