// The record lists of the calendar's table editors: flat tree views over one
// of the global calendar's tables, one row per record in key order (row n is
// the n-th entry). The lists hold nothing of their own; they read the table
// every time the host asks, so whoever changes a table refreshes the list.
//
// The texts a row shows and the texts a selected row puts into the dialog's
// edit fields are plain functions here, so that they can be checked without
// a dialog.
#pragma once

#include <vector>

#include "CalendarTableRecords.h"
#include "HostTypes.h"
#include "PMString.h"
#include "TreeViews.h"

// The lists and their rows.
constexpr WidgetID kPaperSizeListWidgetID{0x1BF5F0};
constexpr WidgetID kPaperSizeRowNameWidgetID{0x1BF5F2};
constexpr WidgetID kPaperSizeRowSizeWidgetID{0x1BF5F3};
constexpr WidgetID kHolidayListWidgetID{0x1BF610};
constexpr WidgetID kHolidayRowDateWidgetID{0x1BF612};
constexpr WidgetID kHolidayRowDescriptionWidgetID{0x1BF613};
constexpr WidgetID kLunarListWidgetID{0x1BF61A};
constexpr WidgetID kLunarRowSolarWidgetID{0x1BF61C};
constexpr WidgetID kLunarRowLunarWidgetID{0x1BF61D};
constexpr WidgetID kLunarRowDescriptionWidgetID{0x1BF61E};
constexpr WidgetID kSolarTermListWidgetID{0x1BF638};
constexpr WidgetID kSolarTermRowFirstNameWidgetID{0x1BF63A};
constexpr WidgetID kSolarTermRowSecondNameWidgetID{0x1BF63B};
constexpr WidgetID kSolarTermRowTermWidgetID{0x1BF63C};
constexpr WidgetID kSolarTermRowDateWidgetID{0x1BF63D};

// The edit fields a selected row fills.
constexpr WidgetID kPaperSizeNameWidgetID{0x1BF5E9};
constexpr WidgetID kPaperSizeWidthWidgetID{0x1BF5EC};
constexpr WidgetID kPaperSizeHeightWidgetID{0x1BF5EF};
constexpr WidgetID kRecordYearWidgetID{0x1BF646};
constexpr WidgetID kRecordMonthWidgetID{0x1BF648};
constexpr WidgetID kRecordDayWidgetID{0x1BF64A};
constexpr WidgetID kLunarYearWidgetID{0x1BF64C};
constexpr WidgetID kLunarMonthWidgetID{0x1BF64E};
constexpr WidgetID kLunarDayWidgetID{0x1BF650};
constexpr WidgetID kRecordDescriptionWidgetID{0x1BF655};
constexpr WidgetID kHolidayKindWidgetID{0x1BF657};

// Row resources ('VIEW').
enum : RsrcID {
    kPaperSizeRowRsrcID = 1625,
    kHolidayRowRsrcID = 1627,
    kLunarRowRsrcID = 1628,
    kSolarTermRowRsrcID = 1629,
};

// The paper-size row's own event handler hands every event to the host's
// row handler, bound on the row under this IID.
constexpr PMIID IID_ICALENDARPAPERSIZESHADOWEVENTHANDLER{0x1BF50C};

// The record on row n (counted from 0 in key order), or nil beyond the table
// or where the entry holds no record.
template <class T>
T* RecordAtRow(const std::map<int32, T*>& table, int32 row) {
    if (row < 0) return nil;
    int32 count = 0;
    for (const auto& entry : table) {
        if (count == row) return entry.second;
        ++count;
    }
    return nil;
}

// The number of entries that hold a record.
template <class T>
int32 CountRecords(const std::map<int32, T*>& table) {
    int32 count = 0;
    for (const auto& entry : table)
        if (entry.second) ++count;
    return count;
}

// The row numbers of the selected list items, in the selection's order.
std::vector<int32> SelectedRows(const NodeIDList& selected);

// A widget and the text it is given.
struct WidgetText {
    WidgetID widget;
    PMString text;
};

// What a row shows, in the row's widget order.
std::vector<WidgetText> PaperSizeRowTexts(const CalendarCustomPaperSize& size);
std::vector<WidgetText> HolidayRowTexts(const CalendarHolidaySet& holiday);
std::vector<WidgetText> LunarRowTexts(const CalendarLunarSet& day);
std::vector<WidgetText> SolarTermRowTexts(const CalendarSolarTermSet& term);

// What a selected row puts into the dialog's edit fields.
std::vector<WidgetText> PaperSizeFieldTexts(const CalendarCustomPaperSize& size);
std::vector<WidgetText> HolidayFieldTexts(const CalendarHolidaySet& holiday);
std::vector<WidgetText> LunarFieldTexts(const CalendarLunarSet& day);
std::vector<WidgetText> SolarTermFieldTexts(const CalendarSolarTermSet& term);
// The holiday kind entry for a colour: 0 for a holiday (1), 1 for a plain
// day (0), -1 (leave the choice as it is) for anything else.
int32 HolidayKindEntry(int32 color);

// Tells a list that its table changed: the host asks the list for its rows
// again.
void RefreshRecordList(IControlView* list);
