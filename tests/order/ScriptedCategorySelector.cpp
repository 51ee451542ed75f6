// The category selector as the tests answer it: it shows the record it was
// given (kept for the test to read), applies the test's edit and reports
// cancelled when the test says so.
#include "CPMUnknown.h"
#include "TemplateSession.h"

namespace {

class ScriptedCategorySelectorUtil : public CPMUnknown<IDovaroCategorySelectorUtil> {
public:
    explicit ScriptedCategorySelectorUtil(IPMUnknown* boss) : CPMUnknown<IDovaroCategorySelectorUtil>(boss) {}
    void SetInfo(const DovaroQXTemplateRegInfo& record) override { fRecord = record; }
    DovaroQXTemplateRegInfo GetInfo() override { return fRecord; }
    void RunDialog() override {
        ScriptedSelector::Shown().push_back(fRecord);
        fCancelled = ScriptedSelector::Cancel();
        if (!fCancelled && ScriptedSelector::Edit()) ScriptedSelector::Edit()(fRecord);
    }
    bool16 IsCancelled() override { return fCancelled; }
    void SetEnabled(bool16) override {}
    bool16 IsEnabled() override { return kTrue; }
    void SetDialogFlag(bool16) override {}
    bool16 GetDialogFlag() override { return kTrue; }
    IDialog* CreateDialog() override { return nil; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }

private:
    DovaroQXTemplateRegInfo fRecord;
    bool16 fCancelled = kFalse;
};

}  // namespace

CREATE_PMINTERFACE(ScriptedCategorySelectorUtil, ImplementationID(0xEC652));
