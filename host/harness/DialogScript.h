// What a scripted user can do in an open dialog: everything of a view script
// on the dialog's panel, and OK, Cancel and the window's close box. A dialog
// closes after the action that asked for it; actions after that are refused.
#pragma once

#include "Dialogs.h"
#include "ViewScript.h"

class DialogScript : public ViewScript {
public:
    explicit DialogScript(IDialog* dialog);

    IDialog* Dialog() const { return fDialog; }
    IControlView* Panel() const { return Root(); }
    bool IsOpen() const;
    PMString Title() const;
    // The widget a failed validation returned last (kInvalidWidgetID: none).
    WidgetID LastValidationFailure() const;

    void OK() { Press(kOKButtonWidgetID); }
    void Cancel() { Press(kCancelButton_WidgetID); }
    void Close();  // the window's close box

protected:
    bool IsActive() const override { return IsOpen(); }
    void AfterAction() override;

private:
    IDialog* fDialog;
};
