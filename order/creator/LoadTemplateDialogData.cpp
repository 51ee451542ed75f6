// The load-template dialog's data: the document chosen with its button.
#include "CPMUnknown.h"
#include "ILoadTemplateDialogData.h"
#include "PlugIn.h"

namespace {

class LoadTemplateDialogData : public CPMUnknown<ILoadTemplateDialogData> {
public:
    explicit LoadTemplateDialogData(IPMUnknown* boss) : CPMUnknown<ILoadTemplateDialogData>(boss) {}
    void SetData(const IDFile& file) override { File = file; }
    IDFile& GetData() override { return File; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }
    bool16& IsCancelled() override { return fCancelled; }
    void SetDialogFlag(bool16 flag) override { fDialogFlag = flag; }

private:
    bool16 fDialogFlag = kTrue;
    bool16 fCancelled = kFalse;
    IDFile File;
};

}  // namespace

CREATE_PMINTERFACE(LoadTemplateDialogData, kLoadTemplateDialogDataImpl);
