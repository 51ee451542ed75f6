/*
 * Holds the table of optional calendar layers and turns the lunar and solar-term options into a
 * short text and back. LayerOptionsText and ReadLayerOptions must agree on the order and number of
 * the fields, since the text carries no names.
 */
#include "CalendarLayerKinds.h"

#include <string>
#include <vector>

namespace CalendarFacade {

// Rows stand in creation order, so moving one changes that order. The member pointer in a row lets
// a loop test its switch as info.*flag.
const CalendarLayerKind kCalendarLayerKinds[kCalendarLayerCount] = {
    {&CalendarWizardDataInfo::addMiniCalendarLayer, "0x1bf500kDovaroAddMiniCalendarLayerStringKey", ""},
    {&CalendarWizardDataInfo::addBackgroundLayer, "0x1bf500kDovaroAddBackgroundLayerStringKey", "BackgroundLayer"},
    {&CalendarWizardDataInfo::addPictureLayer, "0x1bf500kDovaroAddPictureLayerStringKey", "PictureLayer"},
    {&CalendarWizardDataInfo::addSolarTermLayer, "0x1bf500kDovaroAddSolarTermLayerStringKey", "SolarTermLayer"},
    {&CalendarWizardDataInfo::addLunarLayer, "0x1bf500kDovaroAddLunarLayerStringKey", "LunarLayer"},
    {&CalendarWizardDataInfo::addHolidayLayer, "0x1bf500kDovaroAddHolidayLayerStringKey", "HolidayLayer"},
    {&CalendarWizardDataInfo::addTextLayer, "0x1bf500kDovaroAddTextLayerStringKey", "TextLayer"},
};
const char* const kCalendarBoardLayerKey = "0x1bf500kDovaroCalendarBoardLayerStringKey";

PMString LayerOptionsText(const PMString& layer, const CalendarWizardDataInfo& info) {
    PMString text;
    text.SetTranslatable(kFalse);
    if (layer == PMString("LunarLayer")) {
        text.AppendNumber(info.lunarIntervalIndex);
        text.Append(",");
        text.AppendNumber(info.lunarIntervalByLunarDay);
        text.Append(",");
        text.AppendNumber(info.lunarDisplayIndex);
    } else if (layer == PMString("SolarTermLayer")) {
        text.AppendNumber(info.solarTermNameIndex);
    }
    return text;
}

void ReadLayerOptions(const PMString& layer, const PMString& options, CalendarWizardDataInfo& info) {
    // Whole numbers 0..9 separated by commas, as LayerOptionsText writes them.
    std::vector<int32> numbers;
    const std::string text = options.GetUTF8String();
    for (size_t i = 0; i < text.size(); i += 2) {
        // Digits stand at even places and commas at odd ones: "0,1,2" is read at 0, 2 and 4, while
        // "12" fails because its second character is no comma. An empty text gives no numbers and
        // matches neither layer below.
        if (text[i] < '0' || text[i] > '9' || (i + 1 < text.size() && text[i + 1] != ',')) return;
        numbers.push_back(int32(text[i] - '0'));
    }
    // The count is checked before numbers[1] is read, and the fields are set after all checks, so
    // the description changes as a whole or not at all.
    if (layer == PMString("LunarLayer") && numbers.size() == 3 && numbers[1] <= 1) {
        info.lunarIntervalIndex = numbers[0];
        info.lunarIntervalByLunarDay = int16(numbers[1]);
        info.lunarDisplayIndex = numbers[2];
    } else if (layer == PMString("SolarTermLayer") && numbers.size() == 1) {
        info.solarTermNameIndex = numbers[0];
    }
}

}  // namespace CalendarFacade
