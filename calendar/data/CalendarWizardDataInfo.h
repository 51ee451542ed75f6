// The calendar description: the complete order for one calendar (kind,
// range, paper, layout, display options, fonts and data tables), the font
// settings of one calendar kind, and the smaller order of the template tools.
#pragma once

#include <map>

#include "CalendarObject.h"
#include "CalendarTableRecords.h"
#include "HostTypes.h"
#include "K2Vector.h"
#include "PMString.h"

// Font settings of one calendar text element. Indents are millimetres.
class CalendarFontElement {
public:
    CalendarFontElement() = default;
    explicit CalendarFontElement(int32 size) : fontSize(size) {}

    WideString fontName;
    WideString fontFace;
    UID colorUID = kInvalidUID;
    int32 fontSize = 12;
    // Horizontal and vertical scale in percent (100 = the font's own shape).
    int32 xScale = 100;
    int32 yScale = 100;
    int32 leftIndent = 0;
    int32 topIndent = 0;
};

// Font settings of the seven text elements of one calendar kind.
class CalendarFontObject {
public:
    CalendarFontObject();
    CalendarFontObject(const CalendarFontObject& other);
    CalendarFontObject& operator=(const CalendarFontObject& other);
    virtual ~CalendarFontObject();

    CalendarFontElement monthTitle{20};
    CalendarFontElement weekHeader{12};
    CalendarFontElement dayDate{12};
    CalendarFontElement dayText{12};
    CalendarFontElement dayHoliday{12};
    CalendarFontElement dayLunar{12};
    CalendarFontElement daySolarTerm{12};
};

class CalendarWizardDataInfo {
public:
    CalendarWizardDataInfo();
    CalendarWizardDataInfo(const CalendarWizardDataInfo& other);
    CalendarWizardDataInfo& operator=(const CalendarWizardDataInfo& other);
    virtual ~CalendarWizardDataInfo();

    // 0 month pages, 1 mini-calendar grid, 2 line calendar, 3 template work.
    int32 kind = 0;
    int32 fontStyleSetIndex = 0;
    int32 templateYear = 1970;
    int32 startYear = 2017;
    int32 startMonth = 1;
    int32 endYear = 2017;
    int32 endMonth = 1;
    K2Vector<PMString> startYearOptions;
    K2Vector<PMString> startMonthOptions;
    K2Vector<PMString> endYearOptions;
    K2Vector<PMString> endMonthOptions;
    int16 pageShift = 0;
    int32 targetIndex = 0;  // 0 new document, 1 front document, 2 selected frame
    K2Vector<PMString> targetOptions;
    int32 pageOrderIndex = 0;  // 0 every page, 1 odd pages, 2 even pages
    K2Vector<PMString> pageOrderOptions;
    int32 orientationIndex = 0;  // 0 automatic, 1 portrait, 2 landscape
    K2Vector<PMString> orientationOptions;
    int32 initialPaperSizeIndex = 0;
    int32 paperSizeIndex = 0;  // also the key of the chosen record in paperSizes
    K2Vector<PMString> paperSizeOptions;
    int32 weekHeaderTypeIndex = 1;
    int16 hideWeekHeader = 1;
    K2Vector<PMString> weekHeaderTypeOptions;
    int32 weekStartIndex = 0;
    K2Vector<PMString> weekStartOptions;
    UID holidayColorUID = kInvalidUID;
    UID weekdayColorUID = kInvalidUID;
    UID saturdayColorUID = kInvalidUID;
    int32 lunarIntervalIndex = 0;  // 0 every 5 days, 1 every 10, 2 every 15, 3 every day
    int16 lunarIntervalByLunarDay = 1;
    K2Vector<PMString> lunarIntervalOptions;
    int32 lunarDisplayIndex = 0;
    K2Vector<PMString> lunarDisplayOptions;
    int32 solarTermNameIndex = 0;
    K2Vector<PMString> solarTermNameOptions;
    int32 monthTitleIndex = 1;
    int16 hideMonthTitle = 1;
    K2Vector<PMString> monthTitleOptions;
    int32 weekRows = 5;  // 5 or 6
    K2Vector<PMString> weekRowsOptions;
    int32 monthTitleHeight = 20;  // millimetres
    int32 weekHeaderHeight = 10;  // millimetres
    CalendarFontObject mainFont;
    CalendarFontObject miniFont;
    CalendarFontObject bigMiniFont;
    CalendarFontObject lineFont;
    int16 addTextLayer = 1;
    int16 addHolidayLayer = 1;
    int16 addLunarLayer = 1;
    int16 addSolarTermLayer = 1;
    int16 addPictureLayer = 0;
    int16 addBackgroundLayer = 0;
    int16 showMiniCalendars = 0;
    int16 addMiniCalendarLayer = 0;
    int32 miniFontStyleSetIndex = 0;
    int32 miniPlacementIndex = 0;  // 0 beside the title, 1 into the date cells
    K2Vector<PMString> miniPlacementOptions;
    int32 miniMonthTitleIndex = 1;
    K2Vector<PMString> miniMonthTitleOptions;
    int32 miniWeekdayIndex = 0;
    K2Vector<PMString> miniWeekdayOptions;
    int32 miniWeekRows = 0;
    K2Vector<PMString> miniWeekRowsOptions;
    int32 bigMiniColumns = 4;
    int32 bigMiniRows = 3;
    double bigMiniRowGap = 5.0;     // millimetres
    double bigMiniColumnGap = 5.0;  // millimetres
    int32 linePosition = 0;         // 0 bottom, 1 middle, 2 top, 3 left, 4 center, 5 right
    double lineSize1 = 10.0;        // millimetres
    double lineSize2 = 10.0;        // millimetres
    // Owned records, keyed 0, 1, 2 ... in file order.
    std::map<int32, CalendarObject*> holidays;
    std::map<int32, CalendarObject*> lunarDates;
    std::map<int32, CalendarObject*> solarTerms;
    std::map<int32, CalendarCustomPaperSize*> paperSizes;

private:
    void CopyFrom(const CalendarWizardDataInfo& other);
    void ClearTables();
};

// The order for annotating the frames of a calendar template.
struct CalendarAnnotationLayoutInfo {
    PMString kindName;
    PMString searchNumberText{"2"};
    PMString firstYearText;
    PMString secondYearText;
    PMString monthText;
    int32 frameKind = 0;  // 0 main, 1 big/mini, 2 mini, 3 line, 4 text data, 5 month title, 6 image
    int32 annotationMonthTitleIndex = 0;
    int32 annotationPositionIndex = 0;
    int32 pageFindIndex = 0;
    int32 frameFindIndex = 0;
    int32 sizeThresholdIndex = 0;
};
