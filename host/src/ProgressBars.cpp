// Progress bars: every call recorded.
#include "HostRecorder.h"
#include "ProgressBar.h"

// fRecord is read before the push, so it is the index of the record about to be added: with two
// records present it is 2.
BaseProgressBar::BaseProgressBar(const PMString& title, int32 minimum, int32 maximum)
    : fRecord(HostRecorder::ProgressBars().size()) {
    ProgressRecord r;
    r.title = title;
    r.minimum = minimum;
    r.maximum = maximum;
    HostRecorder::ProgressBars().push_back(r);
    HostRecorder::Note("progress: " + title.Displayed().GetUTF8String() + " 0.." + std::to_string(maximum));
}

// A bar can outlive a reset of the recorder; the index test then skips the write when the list has
// become too short.
BaseProgressBar::~BaseProgressBar() {
    if (fRecord < HostRecorder::ProgressBars().size()) HostRecorder::ProgressBars()[fRecord].closed = true;
}

void BaseProgressBar::SetPosition(int32 position) {
    if (fRecord < HostRecorder::ProgressBars().size())
        HostRecorder::ProgressBars()[fRecord].positions.push_back(position);
}

void BaseProgressBar::SetTaskText(const PMString& text, bool16) {
    if (fRecord < HostRecorder::ProgressBars().size()) HostRecorder::ProgressBars()[fRecord].taskTexts.push_back(text);
}

// The unnamed arguments have no effect; only the title and range are recorded.
RangeProgressBar::RangeProgressBar(const PMString& title, int32 minimum, int32 maximum, bool16, bool16, void*, bool16)
    : BaseProgressBar(title, minimum, maximum) {}
