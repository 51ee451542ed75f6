// Placeholders for the creator's printing, paper, post-press and NCR
// handlers until their own files replace this one.
#include "DovaroXCreatorDialogObserver.h"

// Each handler here is an empty body: a call links, returns at once and leaves the pop-ups, the
// order description and fChoices as they were.
void DovaroXCreatorDialogObserver::FillPrintingChoices() {}
void DovaroXCreatorDialogObserver::FillPaperChoices() {}
void DovaroXCreatorDialogObserver::RefreshPrintingAndPaper() {}
void DovaroXCreatorDialogObserver::OnPrintingTypeChanged(const WidgetID&) {}
void DovaroXCreatorDialogObserver::RefillPrintingColors(PMString) {}
void DovaroXCreatorDialogObserver::OnPrintingColorsChanged(PMString, PMString) {}
void DovaroXCreatorDialogObserver::OnPrintingSpotChanged(PMString) {}
void DovaroXCreatorDialogObserver::OnPaperChanged(PMString) {}
void DovaroXCreatorDialogObserver::OnPaperColorChanged(PMString, PMString) {}
void DovaroXCreatorDialogObserver::OnPaperWeightChanged(PMString) {}
void DovaroXCreatorDialogObserver::RestorePrintingAndPaper() {}
void DovaroXCreatorDialogObserver::RestorePrintingTypeList() {}

// The arguments have no names because the bodies don't read them. The signatures must still match
// the class declaration exactly.
void DovaroXCreatorDialogObserver::FillPostPressList() {}
void DovaroXCreatorDialogObserver::LayoutPostPressBoxes() {}
void DovaroXCreatorDialogObserver::ResetPostPressBoxes() {}
void DovaroXCreatorDialogObserver::OnPostPressBoxOn(const WidgetID&) {}
void DovaroXCreatorDialogObserver::OnPostPressBoxOff(const WidgetID&) {}
void DovaroXCreatorDialogObserver::PlacePostPressList(PMReal) {}
void DovaroXCreatorDialogObserver::RefreshPostPressList() {}

// A member function may be defined once in a program, so a file that defines one of these handlers
// can't be linked together with this one.
void DovaroXCreatorDialogObserver::RunNCRDialog() {}
void DovaroXCreatorDialogObserver::ShowNCRSummary(PMString) {}
void DovaroXCreatorDialogObserver::RestoreNCRSheets() {}
