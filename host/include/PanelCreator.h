// Pages of the host's selectable dialog (its preferences dialog). A plug-in
// offers a page with a class carrying a panel creator, which names the
// plug-in's 'VIEW' resource of the page; the page's own object carries the
// page's controller and observers.
#pragma once

#include "CPMUnknown.h"

constexpr PMIID IID_IPANELCREATOR{0xF3B};  // stand-in number

class IPanelCreator : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPANELCREATOR;
    // The 'VIEW' resource of the page, in the creator's plug-in.
    virtual RsrcID GetPanelRsrcID() const = 0;
};

// Base of the plug-ins' panel creators: a creator that names no page.
class CPanelCreator : public CPMUnknown<IPanelCreator> {
public:
    explicit CPanelCreator(IPMUnknown* boss) : CPMUnknown<IPanelCreator>(boss) {}
    RsrcID GetPanelRsrcID() const override { return 0; }
};

// The selectable dialog itself, as a plug-in opens it: the session's service
// registry gives the provider of the dialog-creator service for the dialog's
// class, whose dialog creator makes the dialog. The dialog's panel holds the
// switcher widget; the switcher is given the service of the pages (with
// three IDs that go with it) and switches to a page by the page's panel
// widget ID, before the dialog opens. Headless, the page a switch shows
// becomes the dialog's panel, with the page's controller and observers; a
// dialog opened without waiting stays open for the scripted user (see
// ScriptedUser::ActInOpenDialog) until it is closed or the session ends.
constexpr PMIID IID_IDIALOGCREATOR{0x62E};                    // 1582
constexpr PMIID IID_ISELECTABLEDIALOGSWITCHER{0x62C};         // 1580
constexpr ServiceID kDialogCreatorService{0x698};             // 1688
constexpr ServiceID kSelectableDialogPageService{0x699};      // 1689
constexpr ClassID kSelectableDialogBoss{0x63C};               // 1596
constexpr WidgetID kSelectableDialogSwitcherWidgetID{0x609};  // 1545

class IDialog;

class IDialogCreator : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDIALOGCREATOR;
    // A new dialog, not open yet (the dialog manager keeps it), or nil.
    virtual IDialog* CreateDialog() = 0;
};

class ISelectableDialogSwitcher : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISELECTABLEDIALOGSWITCHER;
    // The service whose providers give the pages, and the three IDs the
    // host takes with it (1544, 1543, 1571); the stand-in keeps them.
    virtual void SetPageService(ServiceID service, int32 first, int32 second, int32 third) = 0;
    // Shows the page whose panel widget is id: the page of a panel creator
    // whose 'VIEW' resource has that widget as its top widget. False when no
    // page has it, the page service was not given, or the dialog is open.
    virtual bool16 SwitchToPage(const WidgetID& id) = 0;
};

namespace SelectableDialog {
// Opens the selectable dialog on the page of the plug-in that the creator
// class names and waits until it closes (the route tests and the driver's
// "page" step use); kFailure when the class has no creator or the page cannot
// be made.
ErrorCode OpenPage(PluginID plugin, ClassID creatorClass);
}  // namespace SelectableDialog
