// Modal dialogs: the dialog manager makes a dialog from a 'VIEW' resource of
// a plug-in; the dialog's panel object carries the plug-in's data interface,
// controller and observer.
#pragma once

#include "ISubject.h"
#include "ObjectModel.h"
#include "Translation.h"
#include "Widgets.h"

class IWindow : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IWINDOW;
    virtual void SetTitle(const PMString& title) = 0;
    virtual PMString GetTitle() const = 0;
    // The font the window's own views draw their texts in.
    virtual const InterfaceFont* GetInterfaceFont() const = 0;
};

class IDialog : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDIALOG;
    enum DialogType { kMovableModal = 0, kModeless = 1 };
    virtual void Open(IWindow* parent = nil, bool16 selectFirstWidget = kTrue) = 0;
    virtual void Close() = 0;
    // A modal dialog runs the scripted user's queued actions here and returns
    // when it is closed.
    virtual void WaitForDialog(bool16 useModalLoop = kFalse) = 0;
    virtual IControlView* GetDialogPanel() const = 0;  // no reference
    virtual bool16 IsOpen() const = 0;
    virtual DialogType GetDialogType() const = 0;
};

struct RsrcSpec {
    RsrcSpec(PMLocaleId locale, PluginID plugin, RsrcType type, RsrcID id, bool16 flag = kTrue)
        : fLocale(locale), fPlugin(plugin), fType(type), fID(id), fFlag(flag) {}
    PMLocaleId fLocale;
    PluginID fPlugin;
    RsrcType fType;
    RsrcID fID;
    bool16 fFlag;
};

class IDialogMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDIALOGMGR;
    // A new dialog, owned by the host until it is closed; nil when the
    // resource is missing.
    virtual IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type) = 0;
};

class IDialogController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDIALOGCONTROLLER;
    virtual void InitializeDialogFields(IActiveContext* context) = 0;
    // kDefaultWidgetId when every field is valid; else the widget to fix (the
    // dialog stays open).
    virtual WidgetID ValidateDialogFields(IActiveContext* context) = 0;
    virtual void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetId) = 0;
    virtual void UserCancelled() = 0;
    virtual void ClosingDialog() = 0;
};

// Base of the plug-ins' dialog controllers.
class CDialogController : public CPMUnknown<IDialogController> {
public:
    explicit CDialogController(IPMUnknown* boss) : CPMUnknown<IDialogController>(boss) {}
    void InitializeDialogFields(IActiveContext*) override {}
    WidgetID ValidateDialogFields(IActiveContext*) override { return kDefaultWidgetId; }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
    void UserCancelled() override {}
    void ClosingDialog() override {}

protected:
    // Widgets are found in the dialog's panel (or the one given) at depth 9999.
    IControlView* FindDialogWidget(const WidgetID& id, IPanelControlData* panel = nil) const;
    void SetTextControlData(const WidgetID& id, const PMString& text, IPanelControlData* panel = nil,
                            bool16 invalidate = kTrue, bool16 notify = kFalse);
    PMString GetTextControlData(const WidgetID& id, IPanelControlData* panel = nil) const;
    void SetTriStateControlData(const WidgetID& id, bool16 selected, IPanelControlData* panel = nil,
                                bool16 invalidate = kTrue, bool16 notify = kFalse);
    ITriStateControlData::TriState GetTriStateControlData(const WidgetID& id, IPanelControlData* panel = nil) const;
    void SetTextValue(const WidgetID& id, PMReal value, IPanelControlData* panel = nil, bool16 invalidate = kTrue);
    PMReal GetTextValue(const WidgetID& id, IPanelControlData* panel = nil, bool16* valid = nil) const;
    void SelectDialogWidget(const WidgetID& id);
    IStringListControlData* QueryListControlDataInterface(const WidgetID& id) const;  // with a reference
    IDropDownListController* QueryDropDownController(const WidgetID& id) const;       // with a reference
};

// Base of the plug-ins' dialog observers. It attaches to the dialog's OK and
// Cancel buttons and handles them in Update: OK validates (a widget ID keeps
// the dialog open) and applies; Cancel calls the controller's UserCancelled.
// The dialog closes after the derived Update has returned.
class CDialogObserver : public CObserver {
public:
    explicit CDialogObserver(IPMUnknown* boss, const PMIID& observerIID = IID_IOBSERVER)
        : CObserver(boss, observerIID) {}
    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;

protected:
    void AttachToWidget(const WidgetID& id, const PMIID& interest, IPanelControlData* panel);
    void DetachFromWidget(const WidgetID& id, const PMIID& interest, IPanelControlData* panel);
    IPanelControlData* QueryPanelControlData() const;  // the dialog panel's, with a reference
};
typedef CDialogObserver AbstractDialogObserver;
