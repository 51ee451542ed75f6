// The creator's NCR form: the NCR dialog run from the NCR button, the
// summary of the chosen sheets beside it, and the sheets brought back from
// the description of an edited product.
#include "CreatorChoiceRecords.h"
#include "CreatorPrintWidgets.h"
#include "DovaroOrderID.h"
#include "DovaroXCreatorDialogObserver.h"
#include "GlobalOrder.h"
#include "IDovaroCreatorData.h"
#include "IDovaroNCRDialogRunUtils.h"
#include "ObjectModel.h"
#include "OrderDialog.h"

using namespace creatorwidgets;

// Works on a copy of the description taken before the dialog runs and stores it only after a
// confirmed answer, so a cancelled dialog leaves both the description and the summary as they
// were.
void DovaroXCreatorDialogObserver::RunNCRDialog() {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!fChoices.Product || !panel || !controller || !data) return;
    PMString printingType;
    GetDropDownSelection(this, kCreatorPrintingTypeWidgetID, &printingType);
    DovaroMetaData copy = data->GetData();
    InterfacePtr<IDovaroNCRDialogRunUtils> run(UtilsBoss::QueryUtils<IDovaroNCRDialogRunUtils>());
    if (!run) return;
    NCRPaperInfo start;
    // Tells the dialog whether the product already has sheets: 1 when it has at least one entry, 0
    // for none. It has to be set before RunDialog.
    start.Restore = fChoices.Product->NCRSheets.empty() ? 0 : 1;
    start.PrintingType = printingType;
    run->SetInfo(start);
    run->RunDialog();
    if (run->IsCancelled()) return;
    const NCRPaperInfo answer = run->GetInfo();
    ShowNCRSummary(answer.DifferOption);
    ApplyNCRAnswer(copy, answer);
    data->SetData(copy);
}

// The answer comes as an argument because RunNCRDialog shows the summary before it stores the new
// description; reading it from the data here would give the earlier answer.
void DovaroXCreatorDialogObserver::ShowNCRSummary(PMString differOption) {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!panel || !controller || !data) return;
    SetText(panel.get(), kCreatorNCRSummaryWidgetID,
            NCRSummaryText(TheGlobalOrder().CurrentProduct.get(), differOption));
}

void DovaroXCreatorDialogObserver::RestoreNCRSheets() {
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    ProductItemQX* product = TheGlobalOrder().CurrentProduct.get();
    if (!data || !product) return;
    const DovaroMetaData d = data->GetData();
    // Sheets are brought back only for a product opened for editing; in other modes neither the
    // product nor the summary is touched.
    if (d.IsModifyMode != 1) return;
    // The sheets go into the product first, since the summary is built from the product's sheets
    // and not from the description.
    RestoreNCRSheetsFromDescription(d, *product);
    ShowNCRSummary(d.NCRSummary);  // text 37: the stored different-papers answer
}
