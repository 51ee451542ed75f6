// A run utility in the place of a dialog, for tests that drive a plug-in
// through the host: each run records the record it starts with and answers
// as the test says, without opening anything.
#pragma once

#include <functional>
#include <vector>

#include "CPMUnknown.h"
#include "Dialogs.h"

// The runs of the dialogs of Record: the start record of each run, in order,
// and the test's answer, which edits the record and gives true for OK or
// false for Cancel. No answer at all is the user's cancel.
template <class Record>
struct RunDialogAnswers {
    static std::vector<Record>& Given() {
        static std::vector<Record> given;
        return given;
    }
    static std::function<bool(Record&)>& Answer() {
        static std::function<bool(Record&)> answer;
        return answer;
    }
    // Forgets the runs; the next ones get answer (by default, OK on the
    // record as it stands).
    static void Reset(std::function<bool(Record&)> answer = [](Record&) { return true; }) {
        Given().clear();
        Answer() = std::move(answer);
    }
};

// The run utility IUtils (an IRunDialogUtilsT<Record>): a run records its
// start record and asks the answer; an OK keeps the edited record for
// GetInfo, a cancel keeps the start record.
template <class IUtils, class Record, class Answers = RunDialogAnswers<Record>>
class FakeRunDialogUtils : public CPMUnknown<IUtils> {
public:
    explicit FakeRunDialogUtils(IPMUnknown* boss) : CPMUnknown<IUtils>(boss) {}
    void SetInfo(const Record& record) override { fRecord = record; }
    Record GetInfo() override { return fRecord; }
    void RunDialog() override {
        Answers::Given().push_back(fRecord);
        Record edited = fRecord;
        fCancelled = !(Answers::Answer() && Answers::Answer()(edited));
        if (!fCancelled) fRecord = edited;
    }
    bool16 IsCancelled() override { return fCancelled; }
    void SetEnabled(bool16) override {}
    bool16 IsEnabled() override { return kTrue; }
    void SetDialogFlag(bool16) override {}
    bool16 GetDialogFlag() override { return kTrue; }
    IDialog* CreateDialog() override { return nil; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }

private:
    Record fRecord;
    bool16 fCancelled = kFalse;
};
