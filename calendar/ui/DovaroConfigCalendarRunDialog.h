// The font-style configuration dialog: its widgets, and the writers of the
// files it changes (a font style set's file and "fontstyles.csv").
#pragma once

#include "DovaroCalendarConfigSet.h"
#include "IDFile.h"
#include "Widgets.h"

constexpr WidgetID kConfigWorkPathWidgetID{0x1BF520};
constexpr WidgetID kConfigBrowseWidgetID{0x1BF521};
constexpr WidgetID kConfigSetListWidgetID{0x1BF523};
constexpr WidgetID kConfigCopySetWidgetID{0x1BF524};
constexpr WidgetID kConfigDeleteSetWidgetID{0x1BF525};
constexpr WidgetID kConfigSaveSetWidgetID{0x1BF526};

// The widgets of one text element, and where its values sit in the record.
struct ConfigElementWidgets {
    WidgetID family, style, size, leftIndent, topIndent;
    DovaroCalendarConfigElement DovaroCalendarConfigSet::*element;
};
// Month title, week header, day date, day text, day lunar, day holiday and
// day solar term, in that order.
extern const ConfigElementWidgets kConfigElementWidgets[7];

// Rewrites the set file from the record: the header, "WORK_PATH" and the 56
// element rows. The old file stays whole when the new one cannot be written.
ErrorCode WriteConfigSetFile(const IDFile& file, const DovaroCalendarConfigSet& set);
// Rewrites "fontstyles.csv" from the font style set table, in table order;
// the old file stays whole when the new one cannot be written.
ErrorCode WriteFontStyleIndexFile();
// False for a text holding ',', CR, LF or a character the platform code page
// cannot write: such a text would break the row it is written into.
bool IsValidCSVFieldText(const PMString& text);
// True for a file that is there but cannot be read, which must then not be
// written over.
bool16 ExistsButCannotBeRead(const IDFile& file);
