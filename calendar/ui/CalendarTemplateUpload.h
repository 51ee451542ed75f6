// Offering the saved front document to the print service as a calendar
// template: the upload dialog's record travels through its run utility, the
// dialog lets the user check the dealer ID, the server address, the category
// and the two names, and the panel's upload button sends the result through
// the base plug-in.
#pragma once

#include "DovaroCalendarID.h"
#include "TemplateUploadDialog.h"

class ICalendarTemplateUploadDialogRunUtils
    : public ITemplateUploadDialogRunUtilsT<IID_ICALENDARTEMPLATEUPLOADDIALOGRUNUTILS.Get()> {};

class ICalendarTemplateUploadDialogData
    : public ITemplateUploadDialogDataT<IID_ICALENDARTEMPLATEUPLOADDIALOGDATA.Get()> {};

// The upload dialog's widgets ('VIEW' 1630).
constexpr WidgetID kCalendarUploadDealerIDWidgetID{0x1BF680};
constexpr WidgetID kCalendarUploadURLWidgetID{0x1BF682};
constexpr WidgetID kCalendarUploadCategoryWidgetID{0x1BF684};
constexpr WidgetID kCalendarUploadFirstNameWidgetID{0x1BF687};
constexpr WidgetID kCalendarUploadOptionWidgetID{0x1BF688};
constexpr WidgetID kCalendarUploadSecondNameWidgetID{0x1BF68A};

// The upload button of the calendar panel, with the two upload folders the
// panel took from the base plug-in when it attached.
void UploadCalendarTemplate(const PMString& firstUploadFolder, const PMString& secondUploadFolder);
