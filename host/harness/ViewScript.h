// What the scripted user does in a tree of widgets: a dialog's panel, a
// palette panel, a tree row. It reads every widget (text, state, selection,
// entries, enabled, visible) and acts as a user would: typing, picking,
// pressing and checking notify the widget's observers. An action on a widget
// that is missing, or disabled or hidden (itself or a widget above it), is
// refused and recorded as a failure. The host's own lookups are used, so the
// interface-hiding switch never stops the user.
#pragma once

#include <string>
#include <vector>

#include "InterfacePtr.h"
#include "Widgets.h"

class ViewScript {
public:
    explicit ViewScript(IControlView* root);
    virtual ~ViewScript();
    ViewScript(const ViewScript&) = delete;
    ViewScript& operator=(const ViewScript&) = delete;

    IControlView* Root() const { return fRoot.get(); }
    // An interface of the root's object (a dialog's data interface, ...).
    template <class T>
    InterfacePtr<T> Query(PMIID iid = T::kDefaultIID) const {
        return InterfacePtr<T>(static_cast<T*>(QueryRoot(iid)));
    }
    IPMUnknown* QueryRoot(PMIID iid) const;  // with a reference, or nil

    // The widget below the root (at any depth); a missing one is a failure.
    IControlView* Widget(const WidgetID& id) const;
    bool Has(const WidgetID& id) const;
    PMString Text(const WidgetID& id) const;
    // The text as the screen shows it (a password box's as bullets).
    PMString Shown(const WidgetID& id) const;
    bool IsChecked(const WidgetID& id) const;
    int32 Selected(const WidgetID& id) const;
    std::vector<PMString> Entries(const WidgetID& id) const;  // as shown
    bool IsEnabled(const WidgetID& id) const;
    bool IsVisible(const WidgetID& id) const;
    std::vector<int32> SelectedRows(const WidgetID& id) const;  // a list box's, in the order selected
    PMReal Value(const WidgetID& id) const;                     // a counter's, or a number edit box's
    RsrcID Picture(const WidgetID& id) const;                   // the picture shown

    void Type(const WidgetID& id, const PMString& text);
    void Pick(const WidgetID& id, int32 index);
    void Press(const WidgetID& id);
    void Check(const WidgetID& id, bool on);
    // Selects the rows of a list box (one row, or several where it allows
    // them; an empty list clears the selection).
    void SelectRows(const WidgetID& id, const std::vector<int32>& rows);
    // A counter's value (cut to a whole number), or a number edit box's
    // (shown as the host formats a real).
    void SetValue(const WidgetID& id, PMReal value);

    // Mouse and keys, through the event handler of the widget (the one under
    // the point for ClickAt; frames are in window coordinates). An event its
    // handler leaves unhandled gets the host's own handling: a click on a
    // widget with an on/off state is a press, a key goes into an edit box.
    // Press goes through the handler too, where the widget has one.
    void Click(const WidgetID& id);
    void ClickAt(const PMPoint& where);
    void DoubleClick(const WidgetID& id);
    void Key(const WidgetID& id, char16_t key, bool modifier = false);
    void Wheel(const WidgetID& id, int32 delta, bool modifier = false);

protected:
    // False once the tree is off screen (a closed dialog): actions are refused.
    virtual bool IsActive() const { return true; }
    // Runs after each action (a dialog closes here when OK or Cancel asked).
    virtual void AfterAction() {}
    void Fail(const std::string& what, const WidgetID& id, const std::string& why = std::string()) const;

private:
    // The widget an action may reach, or nil (refused and recorded).
    IControlView* Target(const char* action, const WidgetID& id) const;
    void ClickOn(IControlView* v, PMPoint where, int32 clicks);
    void PressButton(IControlView* v);
    InterfacePtr<IControlView> fRoot;
};
