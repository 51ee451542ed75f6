// The template upload dialog and the panel's upload operation.
#include "CalendarTemplateUpload.h"

#include "Documents.h"
#include "DovaroCalendarFacade.h"
#include "DovaroPanelHelpers.h"
#include "FileUtils.h"
#include "GlobalCalendar.h"
#include "IDovaroUtils.h"
#include "PlugIn.h"
#include "Widgets.h"

namespace {

void ShowOKAlert(const char* key) { CalendarFacade::ShowMessageAlert(PMString(key)); }

PMString Untranslatable(const PMString& text) {
    PMString t(text);
    t.SetTranslatable(kFalse);
    return t;
}

}  // namespace

// --- run utility and data ----------------------------------------------------

typedef TemplateUploadDialogRunUtilsT<ICalendarTemplateUploadDialogRunUtils, ICalendarTemplateUploadDialogData,
                                      kDovaroCalendarPluginID.Get(), kCalendarTemplateUploadDialogRsrcID>
    CalendarTemplateUploadDialogRunUtils;
typedef TemplateUploadDialogDataT<ICalendarTemplateUploadDialogData> CalendarTemplateUploadDialogData;

// --- controller --------------------------------------------------------------

class DovaroCalendarTemplateUploadDialogController : public RunDialogController<ICalendarTemplateUploadDialogData> {
public:
    using RunDialogController::RunDialogController;

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<ICalendarTemplateUploadDialogData> data(this, ICalendarTemplateUploadDialogData::kDefaultIID);
        if (!data) return;
        data->SetCancelled(kFalse);
        const DovaroTemplateRegInfo start = *data->GetInfo();
        SetTextControlData(kCalendarUploadDealerIDWidgetID, Untranslatable(start.dealerID));
        FillCategoriesAndProposeServer(data);
        SetTextControlData(kCalendarUploadFirstNameWidgetID, Untranslatable(start.firstName));
        SetTextControlData(kCalendarUploadSecondNameWidgetID, Untranslatable(start.secondName));
        // The box shows what the record will send.
        SetTriStateControlData(kCalendarUploadOptionWidgetID, start.optionFlag == 1);
    }

    WidgetID ValidateDialogFields(IActiveContext*) override {
        if (GetTextControlData(kCalendarUploadDealerIDWidgetID).IsEmpty()) {
            ShowOKAlert("0x1bf500kCalendarDealerIDStaticTextKey");
            return kCalendarUploadDealerIDWidgetID;
        }
        // The account texts travel with the template: only an https address
        // is accepted.
        if (!IsAcceptedUploadServerAddress(GetTextControlData(kCalendarUploadURLWidgetID))) {
            ShowOKAlert("0x1bf500kCalendarURLStaticTextKey");
            return kCalendarUploadURLWidgetID;
        }
        return kDefaultWidgetId;
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        DovaroTemplateRegInfo* record = EditedRecord();
        if (!record) return;
        InterfacePtr<IDropDownListController> list(QueryDropDownController(kCalendarUploadCategoryWidgetID));
        if (list) {
            const int32 position = list->GetSelected();
            record->categoryKey = CategoryKeyAt(record->categories, position);
            gGlobalCalendar.GetPref().SetFormTypeIndex(position);
            gGlobalCalendar.WritePrefFile();
        }
        record->dealerID = GetTextControlData(kCalendarUploadDealerIDWidgetID);
        record->serverAddress = GetTextControlData(kCalendarUploadURLWidgetID);
        record->firstName = GetTextControlData(kCalendarUploadFirstNameWidgetID);
        record->secondName = GetTextControlData(kCalendarUploadSecondNameWidgetID);
    }

private:
    void FillCategoriesAndProposeServer(ICalendarTemplateUploadDialogData* data) {
        InterfacePtr<IStringListControlData> names(QueryListControlDataInterface(kCalendarUploadCategoryWidgetID));
        InterfacePtr<IDropDownListController> list(QueryDropDownController(kCalendarUploadCategoryWidgetID));
        if (!names || !list) return;
        names->Clear(kFalse, kFalse);
        DovaroTemplateRegInfo record = *data->GetInfo();
        int32 index = gGlobalCalendar.GetPref().GetFormTypeIndex();
        if (index < 0) index = 0;
        for (const auto& c : record.categories)
            names->AddString(Untranslatable(c.second), IStringListControlData::kEnd, kFalse, kFalse);
        list->Select(index, kTrue, kFalse);
        record.categoryKey = CategoryKeyAt(record.categories, index);
        const PMString server = ProposedUploadServer(record.dealerID);
        SetTextControlData(kCalendarUploadURLWidgetID, Untranslatable(server));
        record.serverAddress = server;
        data->SetInfo(record);
    }
};

// --- observer ----------------------------------------------------------------

class DovaroCalendarTemplateUploadDialogObserver : public WidgetTableDialogObserver<CDialogObserver> {
public:
    using WidgetTableDialogObserver::WidgetTableDialogObserver;

    const AttachedWidgetList& AttachedWidgets() const override {
        static const AttachedWidgetList widgets = {{kCalendarUploadCategoryWidgetID, IID_ISTRINGLISTCONTROLDATA},
                                                   {kCalendarUploadOptionWidgetID, IID_ITRISTATECONTROLDATA}};
        return widgets;
    }

    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
        if (!view) return;
        const WidgetID widget = view->GetWidgetID();
        InterfacePtr<ICalendarTemplateUploadDialogData> data(this, ICalendarTemplateUploadDialogData::kDefaultIID);
        if (!data) return;
        if (widget == kCalendarUploadOptionWidgetID) {
            data->GetInfo()->optionFlag = change == kTrueStateMessage ? 1 : 0;
        } else if (widget == kCalendarUploadCategoryWidgetID) {
            InterfacePtr<IDropDownListController> list(subject, IID_IDROPDOWNLISTCONTROLLER);
            if (!list) return;
            DovaroTemplateRegInfo* record = data->GetInfo();
            record->categoryKey = CategoryKeyAt(record->categories, list->GetSelected());
        }
    }
};

CREATE_PMINTERFACE(CalendarTemplateUploadDialogRunUtils, kCalendarTemplateUploadDialogRunUtilsImpl);
CREATE_PMINTERFACE(CalendarTemplateUploadDialogData, kCalendarTemplateUploadDialogDataImpl);
CREATE_PMINTERFACE(DovaroCalendarTemplateUploadDialogController, kDovaroCalendarTemplateUploadDialogControllerImpl);
CREATE_PMINTERFACE(DovaroCalendarTemplateUploadDialogObserver, kDovaroCalendarTemplateUploadDialogObserverImpl);

// --- the panel's upload --------------------------------------------------------

namespace {

InterfacePtr<IDovaroUtils> QueryDovaroUtils() {
    return InterfacePtr<IDovaroUtils>(UtilsBoss::QueryUtils<IDovaroUtils>());
}

}  // namespace

void UploadCalendarTemplate(const PMString& firstUploadFolder, const PMString& secondUploadFolder) {
    InterfacePtr<IDocument> document(CalendarFacade::QueryFrontDocument());
    if (!document) return;
    bool unsaved = false;
    if (!HasUnsavedChanges(document.get(), unsaved)) return;
    if (unsaved) {
        ShowOKAlert("0x1bf500kDovaroCalendarDocumentSaveCheckKey");
        return;
    }
    const PMString baseName = DocumentBaseName(document.get());

    if (!QueryDovaroUtils() || QueryDovaroUtils()->IsUploadBlocked() != 0) return;
    DovaroTemplateRegInfo record, edited;
    if (!ReadTemplateUploadRecord(QueryDovaroUtils().get(), baseName, record)) return;
    if (!RunRecordDialog<ICalendarTemplateUploadDialogRunUtils>(record, edited)) return;

    InterfacePtr<IDovaroUtils> utils(QueryDovaroUtils());
    if (!utils) return;
    if (utils->SendCalendarTemplateRegistration(edited, firstUploadFolder, secondUploadFolder) != 0)
        ShowOKAlert("0x1bf500kDovaroCalendarTemplateUploadFailedKey");
}
