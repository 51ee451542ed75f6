// Pages of the host's selectable dialog (its preferences dialog). A plug-in
// offers a page with a class carrying a panel creator, which names the
// plug-in's 'VIEW' resource of the page; the page's own object carries the
// page's controller and observers. Headless, opening the selectable dialog
// on a page makes that page as a modal dialog and runs the scripted user's
// queued actions for its resource.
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

namespace SelectableDialog {
// Opens the selectable dialog on the page of the plug-in that the creator
// class names and waits until it closes; kFailure when the class has no
// creator or the page cannot be made.
ErrorCode OpenPage(PluginID plugin, ClassID creatorClass);
}  // namespace SelectableDialog
