// Modal alerts: the user gives the button (the default one when nobody
// answers), and each alert is recorded.
#include "CAlert.h"
#include "HostRecorder.h"
#include "HostUser.h"

int16 CAlert::ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                         const PMString& button3, int16 defaultButton, int16 icon) {
    AlertRecord r;
    r.message = message;
    // The displayed form is kept beside the message as passed, and is the one written to the note.
    r.shown = message.Displayed();
    r.button1 = button1;
    r.button2 = button2;
    r.button3 = button3;
    r.defaultButton = defaultButton;
    r.icon = icon;
    // Preset to the default button, which stands unless TakeAlert overwrites it.
    int16 answer = defaultButton;
    HostUser::TakeAlert(answer);
    r.answer = answer;
    HostRecorder::Alerts().push_back(r);
    HostRecorder::Note("alert: " + r.shown.GetUTF8String() + " -> " + std::to_string(answer));
    return answer;
}

// Both alerts have one button, which is also the default, so an unanswered one returns 1; only the
// icon differs.
void CAlert::InformationAlert(const PMString& message) { ModalAlert(message, "OK", kNullString, kNullString, 1, 1); }
void CAlert::ErrorAlert(const PMString& message) { ModalAlert(message, "OK", kNullString, kNullString, 1, 0); }
