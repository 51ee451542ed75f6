// The registration record while the template registration dialog is open,
// with the dialog's cancelled flag.
#include "CPMUnknown.h"
#include "DovaroOrderID.h"
#include "IDovaroCategorySelectorUtil.h"
#include "PlugIn.h"

namespace {

class DovaroCategoryData : public CPMUnknown<IDovaroCategoryData> {
public:
    explicit DovaroCategoryData(IPMUnknown* boss) : CPMUnknown<IDovaroCategoryData>(boss) {}
    void SetData(const DovaroQXTemplateRegInfo& record) override { fRecord = record; }
    DovaroQXTemplateRegInfo& GetData() override { return fRecord; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }
    bool16& IsCancelled() override { return fCancelled; }
    void SetDialogFlag(bool16 flag) override { fDialogFlag = flag; }

private:
    bool16 fDialogFlag = kTrue;
    bool16 fCancelled = kFalse;
    DovaroQXTemplateRegInfo fRecord;
};
CREATE_PMINTERFACE(DovaroCategoryData, kDovaroCategoryDataImpl);

}  // namespace
