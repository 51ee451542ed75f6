#include "DovaroDataMerge.h"

#include "CAlert.h"
#include "DataMergeRecords.h"
#include "Documents.h"
#include "DovaroDataMergeDialog.h"
#include "DovaroLabelActionComponent.h"
#include "IDovaroDataMergeReport.h"
#include "IDovaroUtils.h"
#include "LabelGlobal.h"
#include "LayoutUIUtils.h"
#include "ObjectModel.h"
#include "SDKFileSaveChooser.h"
#include "Selection.h"

namespace {

constexpr int32 kMergeIntoDocumentMode = 0;
constexpr int32 kMergeToPDFMode = 1;
constexpr int32 kPDFFileType = 257;

void ShowAlert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

InterfacePtr<IDovaroUtils> QueryDovaroUtils() {
    return InterfacePtr<IDovaroUtils>(UtilsBoss::QueryUtils<IDovaroUtils>());
}

// The active context's document (one reference), or nil.
IDocument* QueryFrontDocument() {
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> object(contexts ? contexts->QueryActiveContext() : nil);
    InterfacePtr<IActiveContext> context(object, IID_IACTIVECONTEXT);
    return context ? static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT)) : nil;
}

bool IsLoadedDataFile() { return TheGlobalLabel().GetCSVReader() && TheGlobalLabel().GetRecordCount() > 0; }

struct MergeDocument {
    InterfacePtr<IDocument> document;
    int32 pageCount = 0;
};

// Takes the front document and its page count when it may be merged: saved,
// with no overset text and no missing fonts. Each failed check is alerted; a
// missing document or interface ends the action silently.
bool CheckFrontDocument(MergeDocument& merge) {
    merge.document.reset(QueryFrontDocument());
    if (!merge.document) return false;
    const UIDRef ref = GetUIDRef(merge.document.get());
    InterfacePtr<IDocumentUtils> documentUtils(UtilsBoss::QueryUtils<IDocumentUtils>());
    InterfacePtr<IDocFileHandler> handler(documentUtils ? documentUtils->QueryDocFileHandler(ref) : nil);
    // Without the file handler nobody can tell whether the document is saved.
    if (!handler) return false;
    if (handler->CanSave(ref)) {
        ShowAlert("0x1bfb00kDovaroDocumentSaveCheckKey");
        return false;
    }
    // The base plug-in answers both checks; only 1 means found.
    if (QueryDovaroUtils() && QueryDovaroUtils()->HasOversetText() == 1) {
        ShowAlert("0x1bfb00kDovaroLabelTextOversetKey");
        return false;
    }
    if (QueryDovaroUtils() && QueryDovaroUtils()->HasMissingFonts() == 1) {
        ShowAlert("0x1bfb00kDovaroDocumentHasMissingFontKey");
        return false;
    }
    InterfacePtr<IPageList> pages(merge.document, IID_IPAGELIST);
    if (!pages) return false;
    merge.pageCount = pages->GetPageCount();
    return true;
}

// Asks for the records to merge; false when the dialog was cancelled or
// could not run.
bool ChooseRecords(DovaroDataMergeInfo& info) { return RunRecordDialog<IDovaroDataMergeDialogRunUtils>(info, info); }

DovaroDataMergeInfo StartRecord(int32 pageCount) {
    DovaroDataMergeInfo info;
    info.pageCount = pageCount;
    info.recordCount = TheGlobalLabel().GetRecordCount();
    return info;
}

// The PDF file the user names in the save chooser; false when none.
bool ChoosePDFFile(IDFile& file) {
    const PMString presets[] = {PMString("Adobe PDF (Print)")};
    SDKFileSaveChooser chooser;
    for (PMString name : presets) {
        name.SetTranslatable(kFalse);
        chooser.AddFilter(GetHostFileCreator(kPDFFileType), MakeOSType('P', 'D', 'F', ' '), PMString("pdf"), name);
    }
    chooser.ShowDialog();
    if (!chooser.IsChosen()) return false;
    file = chooser.GetIDFile();
    return true;
}

// The text of the alert of a merge that left something out: the translated
// message with ^1 ... ^7 replaced by the counts.
PMString IncompleteMergeText(const DovaroDataMergeReport& report) {
    PMString text("0x1bfb00kDovaroDataMergeIncompleteKey");
    text.Translate();
    const int32 counts[] = {report.recordsMerged,       report.recordsSkipped,  report.qrCodesNotPlaced,
                            report.imagesNotPlaced,     report.framesWithoutColumn, report.cellsWithFiller,
                            report.recordsWithOversetText};
    for (int32 i = int32(sizeof counts / sizeof counts[0]); i >= 1; --i) {
        PMString marker("^");
        marker.AppendNumber(i);
        PMString number;
        number.AppendNumber(counts[i - 1]);
        for (int32 at = text.IndexOf(marker); at >= 0; at = text.IndexOf(marker, at + number.CharCount())) {
            text.Remove(at, marker.CharCount());
            text.Insert(number, at);
        }
    }
    text.SetTranslatable(kFalse);
    return text;
}

// After a merge the base plug-in ran: when its report says something was
// left out, one alert tells how many records were merged and what was left
// out; otherwise the success alert, when there is one. A base plug-in that
// keeps no report leaves the plain result.
void TellMergeDone(const char* successKey) {
    DovaroDataMergeReport report;
    InterfacePtr<IDovaroDataMergeReport> reports(UtilsBoss::QueryUtils<IDovaroDataMergeReport>());
    if (reports && reports->GetLastDataMergeReport(report) && !report.IsComplete()) {
        CAlert::ModalAlert(IncompleteMergeText(report), PMString("OK"), kNullString, kNullString, 1, 1);
        return;
    }
    if (successKey) ShowAlert(successKey);
}

}  // namespace

void MergeIntoDocument() {
    if (!IsLoadedDataFile()) {
        ShowAlert("0x1bfb00kDovaroLabelDataMergeSelectDataFileStringKey");
        return;
    }
    MergeDocument merge;
    if (!CheckFrontDocument(merge)) return;
    DovaroDataMergeInfo info = StartRecord(merge.pageCount);
    if (!ChooseRecords(info)) return;
    BuildRecordKeyValues(info, -1);
    InterfacePtr<IDovaroUtils> utils(QueryDovaroUtils());
    if (!utils) return;
    if (utils->DataMerge(GetUIDRef(merge.document.get()), kMergeIntoDocumentMode, &info) != 0)
        ShowAlert("0x1bfb00kDovaroDataMergeFailedKey");
    else
        TellMergeDone(nullptr);
    // Whatever the result, the merge may have changed the pages.
    InterfacePtr<ILayoutUIUtils> layout(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    if (layout) layout->InvalidateViews(merge.document.get());
}

void MergeToPDF() {
    MergeDocument merge;
    if (!CheckFrontDocument(merge)) return;
    if (!IsLoadedDataFile()) return;
    IDFile pdf;
    if (!ChoosePDFFile(pdf)) return;
    DovaroDataMergeInfo info = StartRecord(merge.pageCount);
    if (!ChooseRecords(info)) return;
    BuildRecordKeyValues(info, -1);
    info.outputFile = pdf;
    InterfacePtr<IDovaroUtils> utils(QueryDovaroUtils());
    if (!utils) return;
    if (utils->DataMerge(GetUIDRef(merge.document.get()), kMergeToPDFMode, &info) == 0)
        TellMergeDone("0x1bfb00kDovaroLabelDataMergeSuccessKey");
    else
        ShowAlert("0x1bfb00kDovaroDataMergeFailedKey");
}

namespace {
const bool kRegistered = [] {
    LabelActionHandlers().mergeIntoDocument = [](IPMUnknown*) { MergeIntoDocument(); };
    LabelActionHandlers().mergeToPDF = [](IPMUnknown*) { MergeToPDF(); };
    return true;
}();
}  // namespace
