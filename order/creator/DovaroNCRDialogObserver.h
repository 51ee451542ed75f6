// The NCR dialog's observer. It keeps the user's choices for the five sheets
// (nine strings each) while the dialog is open, fills every sheet's paper,
// paper-colour, weight, printing-colours and spot lists from the current
// product (fresh, or from the product's stored sheets), refills the lists
// below a changed paper, paper colour or printing colours, and on an accepted
// OK stores the five sheets in the product and the different-papers answer
// and page count in the dialog's record.
//
// Every list change made here is silent (no invalidation, no notification),
// so none comes back into Update; each operation keeps the strings in step.
#pragma once

#include "Dialogs.h"
#include "NCRSheetChoices.h"

class DovaroNCRDialogObserver : public CDialogObserver {
public:
    explicit DovaroNCRDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

private:
    // The first fill of all five sheets and of the check box.
    void FillNCRSheetLists();
    void FillNCRPaperLists(const NCRSheetDescriptor& sheet);
    void RestoreNCRPaperLists(const NCRSheetDescriptor& sheet);
    void FillNCRPrintingLists(const NCRSheetDescriptor& sheet);
    void RestoreNCRPrintingLists(const NCRSheetDescriptor& sheet);
    void OnNCRPaperChanged(const WidgetID& colorWidget, const WidgetID& weightWidget, PMString paper,
                           PMString& paperCode, PMString& paperColor, PMString& paperColorCode, PMString& weight);
    void OnNCRPaperColorChanged(const WidgetID& weightWidget, PMString paper, PMString paperColor,
                                PMString& paperColorCode, PMString& weight);
    void OnNCRPrintingColorsChanged(const WidgetID& spotWidget, PMString printingColors, PMString& printingColorsCode,
                                    PMString& spot, PMString& spotCode);
    void OnNCRPrintingSpotChanged(PMString printingColors, PMString spot, PMString& spotCode);
    // The OK action.
    void StoreNCRSheetChoices();

    PMString& At(const NCRSheetDescriptor& sheet, NCRSheetField field) {
        return fSheetStrings[size_t(sheet.At(field))];
    }

    NCRSheetStrings fSheetStrings;
};
