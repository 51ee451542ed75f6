// Progress bars: shown while the object lives, closed by its destruction.
// Every call is recorded (HostRecorder::ProgressBars).
#pragma once

#include "PMString.h"

class BaseProgressBar {
public:
    virtual ~BaseProgressBar();
    void SetPosition(int32 position);
    void SetTaskText(const PMString& text, bool16 translate = kTrue);

protected:
    BaseProgressBar(const PMString& title, int32 minimum, int32 maximum);
    size_t fRecord;
};

class RangeProgressBar : public BaseProgressBar {
public:
    RangeProgressBar(const PMString& title, int32 minimum, int32 maximum, bool16 barberPole = kFalse,
                     bool16 allowCancel = kFalse, void* parentWindow = nil, bool16 showImmediately = kFalse);
};
