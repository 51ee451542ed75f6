// What a scripted user can do in an open dialog: read its widgets and data,
// type, pick, press, check, and press OK or Cancel. Widget actions notify as
// a user's would. A widget that is missing is reported as a script failure.
#pragma once

#include <vector>

#include "Dialogs.h"
#include "InterfacePtr.h"

class DialogScript {
public:
    explicit DialogScript(IDialog* dialog);

    IDialog* Dialog() const { return fDialog; }
    IControlView* Panel() const;
    bool IsOpen() const;
    // An interface of the dialog's panel object (its data interface, ...).
    template <class T>
    InterfacePtr<T> Query(PMIID iid = T::kDefaultIID) const {
        return InterfacePtr<T>(Panel(), iid);
    }

    IControlView* Widget(const WidgetID& id) const;
    bool Has(const WidgetID& id) const;
    PMString Text(const WidgetID& id) const;
    bool IsChecked(const WidgetID& id) const;
    int32 Selected(const WidgetID& id) const;
    std::vector<PMString> Entries(const WidgetID& id) const;  // as shown
    bool IsEnabled(const WidgetID& id) const;
    bool IsVisible(const WidgetID& id) const;
    PMString Title() const;
    // The widget a failed validation returned last (kInvalidWidgetID: none).
    WidgetID LastValidationFailure() const;

    void Type(const WidgetID& id, const PMString& text);
    void Pick(const WidgetID& id, int32 index);
    void Press(const WidgetID& id);
    void Check(const WidgetID& id, bool on);
    void OK() { Press(kOKButtonWidgetID); }
    void Cancel() { Press(kCancelButton_WidgetID); }
    void Close();  // the window's close box

private:
    void Fail(const char* what, const WidgetID& id) const;
    IDialog* fDialog;
};
