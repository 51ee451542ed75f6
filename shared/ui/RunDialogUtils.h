// The family every run-utility dialog is made of: a run utility on the
// utilities object that holds a copy of the dialog's record and three flags,
// a data interface on the dialog's own object that holds the record while the
// dialog is open, and a controller whose cancel marks the data as cancelled.
//
// A caller queries the utility, sets the start record, runs, reads the
// cancelled flag and, only when it is clear, reads the record back.
#pragma once

#include <utility>
#include <vector>

#include "CPMUnknown.h"
#include "Dialogs.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"

template <class Record>
class IRunDialogUtilsT : public IPMUnknown {
public:
    virtual void SetInfo(const Record& record) = 0;
    virtual Record GetInfo() = 0;
    virtual void RunDialog() = 0;
    virtual bool16 IsCancelled() = 0;
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsEnabled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual bool16 GetDialogFlag() = 0;
    virtual ~IRunDialogUtilsT() {}
    virtual IDialog* CreateDialog() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
};

template <class Record>
class IRunDialogDataT : public IPMUnknown {
public:
    virtual void SetInfo(const Record& record) = 0;
    // The record being edited; controllers and observers change it in place.
    virtual Record* GetInfo() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
    virtual bool16* GetCancelled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual ~IRunDialogDataT() {}
};

// One run of the dialog of the run utility IUtils from start: false when the
// plug-in has no such utility or the user cancelled, else edited holds the
// record the dialog gave back (edited may be start itself).
template <class IUtils, class Record>
bool RunRecordDialog(const Record& start, Record& edited) {
    InterfacePtr<IUtils> run(UtilsBoss::QueryUtils<IUtils>());
    if (!run) return false;
    run->SetInfo(start);
    run->RunDialog();
    if (run->IsCancelled()) return false;
    edited = run->GetInfo();
    return true;
}

// Makes a dialog (modal unless asked otherwise) from the plug-in's 'VIEW'
// resource; nil when the host has no session, no dialog manager or no such
// resource.
IDialog* CreateRunDialog(PluginID plugin, RsrcID resource, IDialog::DialogType type = IDialog::kMovableModal);

// What the run utilities share: the enabled, dialog and cancelled flags, the
// dialog made from the plug-in's 'VIEW' resource, and one modal run of it.
template <class IUtils, uint32 kPlugin, RsrcID kResource>
class RunDialogUtilsBase : public CPMUnknown<IUtils> {
public:
    explicit RunDialogUtilsBase(IPMUnknown* boss) : CPMUnknown<IUtils>(boss) {}

    bool16 IsCancelled() override { return fCancelled; }
    void SetEnabled(bool16 enabled) override { fEnabled = enabled; }
    bool16 IsEnabled() override { return fEnabled; }
    void SetDialogFlag(bool16 flag) override { fDialogFlag = flag; }
    bool16 GetDialogFlag() override { return fDialogFlag; }
    IDialog* CreateDialog() override { return CreateRunDialog(PluginID(kPlugin), kResource); }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }

protected:
    // Opens the dialog with its data interface set up by prepare, waits until
    // it closes and takes over its cancelled flag. A dialog that cannot be
    // made, or that has no panel or no data interface, counts as cancelled
    // and gives nil.
    template <class IData, class Prepare>
    InterfacePtr<IData> RunModal(Prepare prepare) {
        IDialog* dialog = this->CreateDialog();
        IControlView* panel = dialog ? dialog->GetDialogPanel() : nil;
        InterfacePtr<IData> data(panel, IData::kDefaultIID);
        if (!data) {
            this->SetCancelled(kTrue);
            return data;
        }
        data->SetDialogFlag(this->GetDialogFlag());
        prepare(data.get());
        dialog->Open();
        dialog->WaitForDialog();
        this->SetCancelled(*data->GetCancelled());
        return data;
    }

private:
    bool16 fEnabled = kTrue;
    bool16 fDialogFlag = kTrue;
    bool16 fCancelled = kFalse;
};

// The run utility. IUtils derives from IRunDialogUtilsT<Record>, IData from
// IRunDialogDataT<Record>.
template <class IUtils, class IData, class Record, uint32 kPlugin, RsrcID kResource>
class RunDialogUtils : public RunDialogUtilsBase<IUtils, kPlugin, kResource> {
public:
    explicit RunDialogUtils(IPMUnknown* boss) : RunDialogUtilsBase<IUtils, kPlugin, kResource>(boss) {}

    void SetInfo(const Record& record) override { fRecord = record; }
    Record GetInfo() override { return fRecord; }

    // A dialog that cannot be made, or that has no panel or no data
    // interface, counts as cancelled: the caller must not go on as if the
    // user had confirmed. A disabled utility runs nothing and is not
    // cancelled.
    void RunDialog() override {
        this->SetCancelled(kFalse);
        if (!this->IsEnabled()) return;
        InterfacePtr<IData> data = this->template RunModal<IData>([this](IData* d) { d->SetInfo(fRecord); });
        if (data && !this->IsCancelled()) {
            Record edited = *data->GetInfo();
            SetInfo(edited);
        }
    }

private:
    Record fRecord;
};

template <class IData, class Record>
class RunDialogData : public CPMUnknown<IData> {
public:
    explicit RunDialogData(IPMUnknown* boss) : CPMUnknown<IData>(boss) {}
    void SetInfo(const Record& record) override { fRecord = record; }
    Record* GetInfo() override { return &fRecord; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }
    bool16* GetCancelled() override { return &fCancelled; }
    void SetDialogFlag(bool16 flag) override { fDialogFlag = flag; }
    bool16 GetDialogFlagValue() const { return fDialogFlag; }

private:
    bool16 fDialogFlag = kTrue;
    bool16 fCancelled = kFalse;
    Record fRecord;
};

// The order plug-in's dialogs name their data interface's operations
// otherwise: SetData, GetData (the held record itself), SetCancelled,
// IsCancelled (the flag itself) and SetDialogFlag. This is such a data
// interface's implementation, with the flags of type Flag.
template <class IData, class Record, class Flag = bool16>
class RecordDialogData : public CPMUnknown<IData> {
public:
    explicit RecordDialogData(IPMUnknown* boss) : CPMUnknown<IData>(boss) {}
    void SetData(const Record& record) override { fRecord = record; }
    Record& GetData() override { return fRecord; }
    void SetCancelled(Flag cancelled) override { fCancelled = cancelled; }
    Flag& IsCancelled() override { return fCancelled; }
    void SetDialogFlag(Flag flag) override { fDialogFlag = flag; }

private:
    Flag fDialogFlag = 1;
    Flag fCancelled = 0;
    Record fRecord;
};

// The run utility of such a dialog. A dialog that cannot be made, or that
// has no panel or no data interface, counts as cancelled, so the caller
// changes nothing; a disabled utility runs nothing and is not cancelled.
// Either way the held record stays as it was.
template <class IUtils, class IData, class Record, uint32 kPlugin, RsrcID kResource>
class RecordRunDialogUtils : public RunDialogUtilsBase<IUtils, kPlugin, kResource> {
public:
    explicit RecordRunDialogUtils(IPMUnknown* boss) : RunDialogUtilsBase<IUtils, kPlugin, kResource>(boss) {}

    void SetInfo(const Record& record) override { fRecord = record; }
    Record GetInfo() override { return fRecord; }

    void RunDialog() override {
        this->SetCancelled(kFalse);
        if (!this->IsEnabled()) return;
        IDialog* dialog = this->CreateDialog();
        IControlView* panel = dialog ? dialog->GetDialogPanel() : nil;
        InterfacePtr<IData> data(panel, IData::kDefaultIID);
        if (!data) {
            this->SetCancelled(kTrue);
            return;
        }
        data->SetDialogFlag(this->GetDialogFlag());
        data->SetData(fRecord);
        dialog->Open();
        dialog->WaitForDialog();
        this->SetCancelled(data->IsCancelled() != 0);
        if (this->IsCancelled()) return;
        const Record edited = data->GetData();
        SetInfo(edited);
    }

private:
    Record fRecord;
};

// Base of the run dialogs' controllers: a cancel marks the data cancelled.
template <class IData>
class RunDialogController : public CDialogController {
public:
    explicit RunDialogController(IPMUnknown* boss) : CDialogController(boss) {}
    void UserCancelled() override {
        InterfacePtr<IData> data(this, IData::kDefaultIID);
        if (data) data->SetCancelled(kTrue);
    }

protected:
    // The record of the open dialog, or nil.
    auto* EditedRecord() const {
        InterfacePtr<IData> data(this, IData::kDefaultIID);
        return data ? data->GetInfo() : nullptr;
    }
};

// The run utility of a dialog whose start value is a text and that gives
// nothing back: the caller sets the text, runs (the run's argument is not
// read) and reads the cancelled flag.
template <class Arg>
class IRunDialogTextUtilsT : public IPMUnknown {
public:
    virtual void SetInitialText(PMString text) = 0;
    virtual void RunDialog(const Arg& unused) = 0;
    virtual bool16 IsCancelled() = 0;
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsEnabled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual bool16 GetDialogFlag() = 0;
    virtual ~IRunDialogTextUtilsT() {}
    virtual IDialog* CreateDialog() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
};

// IData has SetText, GetCancelled (a pointer) and SetDialogFlag. A dialog
// that cannot run counts as cancelled, as in RunDialogUtils.
template <class IUtils, class IData, class Arg, uint32 kPlugin, RsrcID kResource>
class RunDialogTextUtils : public RunDialogUtilsBase<IUtils, kPlugin, kResource> {
public:
    explicit RunDialogTextUtils(IPMUnknown* boss) : RunDialogUtilsBase<IUtils, kPlugin, kResource>(boss) {}

    void SetInitialText(PMString text) override { fText = text; }
    void RunDialog(const Arg&) override {
        this->SetCancelled(kFalse);
        if (!this->IsEnabled()) return;
        this->template RunModal<IData>([this](IData* d) { d->SetText(fText); });
    }

private:
    PMString fText;
};

// The run utility of a dialog that takes its start record and gives back
// the result in one call: the edited record when confirmed, a fresh record
// when cancelled or when the dialog cannot run (counted as cancelled), and
// the start record untouched while the utility is disabled.
template <class Record>
class IRunWizardUtilsT : public IPMUnknown {
public:
    virtual Record RunWizard(const Record& start) = 0;
    virtual bool16 IsCancelled() = 0;
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsEnabled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual bool16 GetDialogFlag() = 0;
    virtual ~IRunWizardUtilsT() {}
    virtual IDialog* CreateDialog() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
};

// IData has SetInfo, GetInfo (a pointer), GetCancelled (a pointer) and
// SetDialogFlag.
template <class IUtils, class IData, class Record, uint32 kPlugin, RsrcID kResource>
class RunWizardUtils : public RunDialogUtilsBase<IUtils, kPlugin, kResource> {
public:
    explicit RunWizardUtils(IPMUnknown* boss) : RunDialogUtilsBase<IUtils, kPlugin, kResource>(boss) {}

    Record RunWizard(const Record& start) override {
        this->SetCancelled(kFalse);
        if (!this->IsEnabled()) return start;
        InterfacePtr<IData> data = this->template RunModal<IData>([&start](IData* d) { d->SetInfo(start); });
        if (!data || this->IsCancelled()) return Record();
        return *data->GetInfo();
    }
};

// Base of the run dialogs' observers. Besides OK and Cancel (handled by the
// host's base first) it listens to the dialog's own buttons and drop-downs
// and hands a press or a new choice to the derived observer.
class RunDialogObserver : public CDialogObserver {
public:
    struct Options {
        std::vector<WidgetID> buttons;
        std::vector<WidgetID> dropDowns;
        // Do nothing while the object has no dialog controller.
        bool needsController = false;
        // A button press also arrives as a tri-state change; take it once.
        bool ignoreTriStatePress = false;
    };
    RunDialogObserver(IPMUnknown* boss, Options options);

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;

protected:
    virtual void ButtonPressed(const WidgetID&) {}
    virtual void DropDownChanged(const WidgetID&) {}

private:
    Options fOptions;
    // The buttons, then the drop-downs: the one list attach and detach walk.
    std::vector<std::pair<WidgetID, PMIID>> fWidgets;
};
