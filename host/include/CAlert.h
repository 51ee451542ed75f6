// Modal alerts. Headless, the scripted user answers (ScriptedUser::QueueAlert);
// an alert without a queued answer takes its default button.
#pragma once

#include "PMString.h"

class CAlert {
public:
    // Returns the 1-based number of the pressed button.
    static int16 ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                            const PMString& button3, int16 defaultButton, int16 icon);
    static void InformationAlert(const PMString& message);
    static void ErrorAlert(const PMString& message);
};
