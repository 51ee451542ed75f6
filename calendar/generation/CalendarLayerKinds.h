// The calendar layers a document can get, and the options their frames'
// texts were written with, as the builder writes them and the template tools
// read them back.
#pragma once

#include "CalendarWizardDataInfo.h"
#include "PMString.h"

namespace CalendarFacade {

// The calendar layers a document can get, in the order they are created.
struct CalendarLayerKind {
    int16 CalendarWizardDataInfo::*flag;
    const char* nameKey;     // string key of the layer's name
    const char* layerLabel;  // label of the frames on it ("" for none)
};
constexpr int32 kCalendarLayerCount = 7;
extern const CalendarLayerKind kCalendarLayerKinds[kCalendarLayerCount];
// Name key of the layer at position 1 once it carries the month frames.
extern const char* const kCalendarBoardLayerKey;

// The options a layer frame's texts were written with, as its options label
// keeps them: the lunar layer's interval, interval count and display form
// ("0,1,2"), the solar-term layer's name form ("0"); empty for other layers.
PMString LayerOptionsText(const PMString& layer, const CalendarWizardDataInfo& info);
// Puts the options of such a text back into the description; a text that
// is missing or damaged leaves the description as it is.
void ReadLayerOptions(const PMString& layer, const PMString& options, CalendarWizardDataInfo& info);

}  // namespace CalendarFacade
