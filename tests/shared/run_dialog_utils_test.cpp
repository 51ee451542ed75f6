// The run-utility family with a small dialog of the tests' own: a record with
// a name, an edit box for it, OK and Cancel.
#include <gtest/gtest.h>

#include "DialogScript.h"
#include "RunDialogUtils.h"
#include "TestHost.h"

namespace {

// Drives small scripted dialogs through the run utilities in three shapes: set a record, run and
// read it back; hand in a text and learn only of a cancel; or pass a record and get one returned.
// A test queries a utility, queues a script for the view and starts the run, and the script then
// acts as the user while the dialog is open. The controller fills the edit box from the record and
// writes it back on OK, while the observer changes that same record during the dialog. The script
// has to be queued before the run starts.
constexpr uint32 kToyPlugin = 0x7E0000;
constexpr WidgetID kNameWidget{0x7E0200};
constexpr WidgetID kMoreButton{0x7E0202};
constexpr WidgetID kChoiceList{0x7E0203};

// The defaults double as markers of a fresh record: the cancel and wizard tests recognise one by
// "start" and 7, so changing either value changes what those tests expect.
struct ToyRecord {
    PMString name = PMString("start");
    int32 count = 7;
};

// The three utility interfaces share the record type and differ in ID, so the interface a test
// queries decides which view is run: 1, 2 or 99.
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
// Controller, observer and scripts all reach the record of an open dialog through this interface,
// so they work on one record.
class IToyData : public IRunDialogDataT<ToyRecord> {
public:
    static constexpr PMIID kDefaultIID{0x7E0002};
};

typedef RunDialogData<IToyData, ToyRecord> ToyData;

class ToyUtils : public RunDialogUtils<IToyUtils, IToyData, ToyRecord, kToyPlugin, 1> {
public:
    using RunDialogUtils::RunDialogUtils;
};
// View 2 is for the dialog whose panel has no data interface. The run must then count as cancelled
// and leave the default record in place.
class ToyNoDataUtils : public RunDialogUtils<IToyNoDataUtils, IToyData, ToyRecord, kToyPlugin, 2> {
public:
    using RunDialogUtils::RunDialogUtils;
};
// View 99 is for the dialog that cannot be made, so no test queues a script for it.
class ToyMissingUtils : public RunDialogUtils<IToyMissingUtils, IToyData, ToyRecord, kToyPlugin, 99> {
public:
    using RunDialogUtils::RunDialogUtils;
};

class ToyController : public RunDialogController<IToyData> {
public:
    using RunDialogController::RunDialogController;
    void InitializeDialogFields(IActiveContext*) override { SetTextControlData(kNameWidget, EditedRecord()->name); }
    // Returning kDefaultWidgetId means that the fields are valid. Any other ID names the field at
    // fault, and OK then leaves the dialog open without applying anything.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        return GetTextControlData(kNameWidget).IsEmpty() ? kNameWidget : kDefaultWidgetId;
    }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        EditedRecord()->name = GetTextControlData(kNameWidget);
        // The extra one shows how often the fields were applied: a start count of 7 ends as 8
        // after a single OK and stays 7 after a cancel. An apply that ran twice would give 9.
        EditedRecord()->count += 1;
    }
};

// A press of "More" adds 10 to the count; a choice sets it to the entry.
class ToyObserver : public RunDialogObserver {
public:
    // The first list names the buttons that reach ButtonPressed, the second the drop-downs that
    // reach DropDownChanged. A new widget in the dialog has to be entered in the matching list to
    // be noticed.
    explicit ToyObserver(IPMUnknown* boss)
        : RunDialogObserver(boss, Options{{kMoreButton}, {kChoiceList}, true, true}) {}

protected:
    // Looks the data interface up on the observer's own boss at each event, so a change made here
    // is already in the record when the controller applies its fields on OK.
    ToyRecord* Record() const {
        InterfacePtr<IToyData> data(this, IToyData::kDefaultIID);
        return data ? data->GetInfo() : nullptr;
    }
    void ButtonPressed(const WidgetID&) override { Record()->count += 10; }
    void DropDownChanged(const WidgetID& id) override {
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        InterfacePtr<IDropDownListController> list(panel->FindWidget(id), IID_IDROPDOWNLISTCONTROLLER);
        // The selected index replaces the count instead of adding to it, so earlier presses of
        // "More" no longer show in the result.
        Record()->count = list->GetSelected();
    }
};

// The text form: a start text in, only the cancelled flag out.
class IToyTextUtils : public IRunDialogTextUtilsT<ToyRecord> {
public:
    static constexpr PMIID kDefaultIID{0x7E0005};
};
// The text form's data holds a text and a cancelled flag but no ToyRecord, which is why this
// dialog has a data class and a controller of its own.
class IToyTextData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x7E0006};
    virtual void SetText(PMString text) = 0;
    virtual PMString GetText() = 0;
    virtual bool16* GetCancelled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
};
class ToyTextData : public CPMUnknown<IToyTextData> {
public:
    explicit ToyTextData(IPMUnknown* boss) : CPMUnknown<IToyTextData>(boss) {}
    void SetText(PMString text) override { fText = text; }
    PMString GetText() override { return fText; }
    // Hands out the address of the member so that the controller can set the flag in place. The
    // pointer is good only as long as this object lives.
    bool16* GetCancelled() override { return &fCancelled; }
    // The interface demands this method, but the value is dropped, so the dialog flag has no
    // effect on the text dialog.
    void SetDialogFlag(bool16) override {}
    bool16 fCancelled = kFalse;

private:
    PMString fText;
};
class ToyTextController : public CDialogController {
public:
    using CDialogController::CDialogController;
    // The flag starts as kFalse and is raised only here in this controller, so a confirmed dialog
    // needs no code to report that it was not cancelled.
    void UserCancelled() override {
        InterfacePtr<IToyTextData> data(this, IToyTextData::kDefaultIID);
        *data->GetCancelled() = kTrue;
    }
};
class ToyTextUtils : public RunDialogTextUtils<IToyTextUtils, IToyTextData, ToyRecord, kToyPlugin, 3> {
public:
    using RunDialogTextUtils::RunDialogTextUtils;
};

class IToyWizardUtils : public IRunWizardUtilsT<ToyRecord> {
public:
    static constexpr PMIID kDefaultIID{0x7E0007};
};
// Uses view 1 again, and with it the same controller and observer as ToyUtils, so an OK in the
// wizard form raises the count by one as well.
class ToyWizardUtils : public RunWizardUtils<IToyWizardUtils, IToyData, ToyRecord, kToyPlugin, 1> {
public:
    using RunWizardUtils::RunWizardUtils;
};
class IToyMissingWizardUtils : public IRunWizardUtilsT<ToyRecord> {
public:
    static constexpr PMIID kDefaultIID{0x7E0008};
};
class ToyMissingWizardUtils : public RunWizardUtils<IToyMissingWizardUtils, IToyData, ToyRecord, kToyPlugin, 99> {
public:
    using RunWizardUtils::RunWizardUtils;
};

// The class resources name implementations by these numbers, not by class name, so a number
// changed here has to change in the fixture folder too.
CREATE_PMINTERFACE(ToyUtils, ImplementationID(0x7E0010));
CREATE_PMINTERFACE(ToyWizardUtils, ImplementationID(0x7E0019));
CREATE_PMINTERFACE(ToyMissingWizardUtils, ImplementationID(0x7E001A));
CREATE_PMINTERFACE(ToyObserver, ImplementationID(0x7E0013));
CREATE_PMINTERFACE(ToyTextUtils, ImplementationID(0x7E0016));
CREATE_PMINTERFACE(ToyTextData, ImplementationID(0x7E0017));
CREATE_PMINTERFACE(ToyTextController, ImplementationID(0x7E0018));
CREATE_PMINTERFACE(ToyData, ImplementationID(0x7E0011));
CREATE_PMINTERFACE(ToyController, ImplementationID(0x7E0012));
CREATE_PMINTERFACE(ToyNoDataUtils, ImplementationID(0x7E0014));
CREATE_PMINTERFACE(ToyMissingUtils, ImplementationID(0x7E0015));

PlugIn gToyPlugIn(PluginID(kToyPlugin), "ToyDialogs", "toy");

// GoogleTest builds a new fixture object for each test, so each test gets a host of its own and
// can count the recorded dialogs from zero.
class RunDialogUtilsTest : public ::testing::Test {
protected:
    RunDialogUtilsTest() : fHost(TestHost::InProcess(&gToyPlugIn, DOVARO_SOURCE_DIR "/tests/fixtures/resources")) {}
    template <class I>
    InterfacePtr<I> Utils() {
        return InterfacePtr<I>(UtilsBoss::QueryUtils<I>());
    }
    // Queues for view 1 only. The text form runs view 3, so its test calls ScriptedUser directly.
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
        // This check runs inside RunDialog, while the dialog is open, and shows that the
        // controller filled the box from the record that was set.
        EXPECT_EQ(d.Text(kNameWidget), PMString("Alpha"));
        d.Type(kNameWidget, PMString("Beta"));
        d.OK();
    });
    utils->RunDialog();
    EXPECT_FALSE(utils->IsCancelled());
    EXPECT_EQ(utils->GetInfo().name, PMString("Beta"));
    // The default count of 7 came along with the set record, and the one apply made it 8.
    EXPECT_EQ(utils->GetInfo().count, 8);
}

TEST_F(RunDialogUtilsTest, CancelKeepsTheStartRecord) {
    auto utils = Utils<IToyUtils>();
    utils->SetInfo(ToyRecord());
    Queue([](DialogScript& d) {
        // The typed text stays in the widget, because a cancel does not apply the fields. Name and
        // count therefore both keep their start values.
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
    // The pointer held since the first run sees the result of a run started through another query,
    // since both lead to the same utility object.
    EXPECT_FALSE(utils->IsCancelled());
    EXPECT_EQ(utils->GetInfo().name, PMString("second"));

    Queue([](DialogScript& d) { d.Cancel(); });
    utils->RunDialog();
    ASSERT_TRUE(utils->IsCancelled());
    utils->SetEnabled(kFalse);
    // The run before this one was cancelled, so the flag has to be cleared even when the utility
    // is disabled and opens no dialog.
    utils->RunDialog();
    EXPECT_FALSE(utils->IsCancelled());
}

TEST_F(RunDialogUtilsTest, InvalidFieldKeepsTheDialogOpenUntilCorrected) {
    auto utils = Utils<IToyUtils>();
    Queue([](DialogScript& d) {
        d.Type(kNameWidget, PMString(""));
        // The empty name makes the validation return kNameWidget, so this OK neither closes the
        // dialog nor applies the record. The second OK passes with "fixed".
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
    // The 9 is neither kTrue nor kFalse, so a script that did not run would show up in the checks
    // below.
    bool16 seen[2] = {9, 9};
    for (int i = 0; i < 2; ++i) {
        // The first round leaves the flag untouched and so shows its default, kTrue. Only the
        // second round sets it.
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
        // The inner scope releases this pointer before the next query, so the record has to be
        // kept by the utility and not by the caller's reference.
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
    // View 1 runs in the other tests, so the cancel reported here comes from the missing session
    // alone.
    auto utils = Utils<IToyUtils>();
    utils->RunDialog();
    EXPECT_TRUE(utils->IsCancelled());
    fHost.Session().SetSessionAvailable(true);
}

// The observer sees the dialog's own button and drop-down, once per press,
// and OK and Cancel still close the dialog through the host's handling.
TEST_F(RunDialogUtilsTest, ObserverActsOnTheDialogsOwnWidgets) {
    auto utils = Utils<IToyUtils>();
    utils->SetInfo(ToyRecord());
    Queue([](DialogScript& d) {
        d.Press(kMoreButton);
        d.Press(kMoreButton);
        d.OK();
    });
    utils->RunDialog();
    // The start count of 7, two presses of 10 each and one from the apply give 28.
    EXPECT_EQ(utils->GetInfo().count, 7 + 20 + 1);

    Queue([](DialogScript& d) {
        d.Press(kMoreButton);
        d.Pick(kChoiceList, 2);
        d.OK();
    });
    utils->RunDialog();
    // The record still holds 28 from the run before. "More" makes it 38, the choice sets it to 2
    // and the apply adds 1, giving 3; a choice that added to the count would give 41.
    EXPECT_EQ(utils->GetInfo().count, 2 + 1);

    Queue([](DialogScript& d) {
        d.Press(kMoreButton);
        d.Cancel();
    });
    utils->RunDialog();
    EXPECT_TRUE(utils->IsCancelled());
    // The press had raised the edited count to 13, but the cancel drops the edited record and the
    // 3 from the last confirmed run remains.
    EXPECT_EQ(utils->GetInfo().count, 3);
    EXPECT_TRUE(HostRecorder::Failures().empty()) << TestHost::Failures();
}

TEST_F(RunDialogUtilsTest, TextFormHandsTheTextInAndReportsOnlyTheCancel) {
    InterfacePtr<IToyTextUtils> utils(UtilsBoss::QueryUtils<IToyTextUtils>());
    ASSERT_TRUE(utils);
    utils->SetInitialText(PMString("hello"));
    PMString seen;
    ScriptedUser::QueueDialog(PluginID(kToyPlugin), 3, [&seen](DialogScript& d) {
        seen = d.Query<IToyTextData>()->GetText();
        d.Cancel();
    });
    // The record passed in is named "start", yet the dialog must show "hello": the text form takes
    // its text from SetInitialText.
    utils->RunDialog(ToyRecord());
    EXPECT_EQ(seen, PMString("hello"));
    EXPECT_TRUE(utils->IsCancelled());

    ScriptedUser::QueueDialog(PluginID(kToyPlugin), 3, [](DialogScript& d) { d.OK(); });
    utils->RunDialog(ToyRecord());
    EXPECT_FALSE(utils->IsCancelled());

    utils->SetEnabled(kFalse);
    utils->RunDialog(ToyRecord());
    EXPECT_FALSE(utils->IsCancelled());
    // Three runs but two dialogs, because the disabled run opened none.
    EXPECT_EQ(HostRecorder::Dialogs().size(), 2u);
}

// The one-call form: the edited record on OK, a fresh one on Cancel or when
// the dialog cannot run, the start record while disabled.
TEST_F(RunDialogUtilsTest, WizardFormReturnsTheResultOfTheRun) {
    auto utils = Utils<IToyWizardUtils>();
    ASSERT_TRUE(utils);
    ToyRecord start;
    start.name = PMString("Alpha");
    start.count = 1;
    Queue([](DialogScript& d) {
        EXPECT_EQ(d.Text(kNameWidget), PMString("Alpha"));
        d.Type(kNameWidget, PMString("Beta"));
        d.OK();
    });
    ToyRecord got = utils->RunWizard(start);
    EXPECT_FALSE(utils->IsCancelled());
    EXPECT_EQ(got.name, PMString("Beta"));
    // The passed count of 1 plus one apply gives 2. Had the default record gone in instead, this
    // would be 8.
    EXPECT_EQ(got.count, 2);

    Queue([](DialogScript& d) {
        d.Type(kNameWidget, PMString("Gamma"));
        d.Cancel();
    });
    got = utils->RunWizard(start);
    EXPECT_TRUE(utils->IsCancelled());
    // "start" and 7 are the defaults, not the "Alpha" and 1 that were passed in. After a cancel
    // the caller therefore gets neither the edits nor its own record back.
    EXPECT_EQ(got.name, PMString("start"));
    EXPECT_EQ(got.count, 7);

    utils->SetEnabled(kFalse);
    got = utils->RunWizard(start);
    EXPECT_FALSE(utils->IsCancelled());
    // A disabled wizard returns the record it was given and reports no cancel, so the caller goes
    // on as if it had been confirmed.
    EXPECT_EQ(got.name, PMString("Alpha"));

    auto missing = Utils<IToyMissingWizardUtils>();
    got = missing->RunWizard(start);
    EXPECT_TRUE(missing->IsCancelled());
    EXPECT_EQ(got.name, PMString("start"));
}

}  // namespace
