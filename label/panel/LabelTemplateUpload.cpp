// The template upload dialog and the panel's upload.
#include "LabelTemplateUpload.h"

#include "CAlert.h"
#include "Commands.h"
#include "Documents.h"
#include "DovaroLabelActionComponent.h"
#include "DovaroLabelPanel.h"
#include "DovaroPanelHelpers.h"
#include "FileUtils.h"
#include "IDataBase.h"
#include "IDovaroDocDataSourceInfo.h"
#include "IDovaroUtils.h"
#include "LabelGlobal.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "Selection.h"
#include "Widgets.h"

namespace {

// Shows a modal alert with a single OK button; the two null strings leave out the second and third
// buttons.
void ShowOKAlert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

// Works on a copy, so the caller's text keeps its own flag. Account data and typed text pass
// through here so that the host does not treat them as string keys.
PMString Untranslatable(const PMString& text) {
    PMString t(text);
    t.SetTranslatable(kFalse);
    return t;
}

// Each call makes a new query, and the returned InterfacePtr releases its reference when it goes
// out of scope, at the latest at the end of the statement for an unnamed one.
InterfacePtr<IDovaroUtils> QueryDovaroUtils() {
    return InterfacePtr<IDovaroUtils>(UtilsBoss::QueryUtils<IDovaroUtils>());
}

// Returns nil when there is no context or no document; otherwise the caller takes over the
// reference.
IDocument* QueryFrontDocument() {
    InterfacePtr<IContextUtils> contextUtils(UtilsBoss::QueryUtils<IContextUtils>());
    if (!contextUtils) return nil;
    InterfacePtr<IPMUnknown> contextObject(contextUtils->QueryActiveContext());
    InterfacePtr<IActiveContext> context(contextObject.get(), IID_IACTIVECONTEXT);
    return context ? static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT)) : nil;
}

// Turns a string key into the wording of the current user interface language. The registration
// fields are stored under these names, so the names follow the language in use at the time of
// storing.
WideString TranslatedKey(const char* key) {
    PMString text(key);
    text.Translate();
    return WideString(text);
}

}  // namespace

// --- run utility and data ----------------------------------------------------

typedef TemplateUploadDialogRunUtilsT<ILabelTemplateUploadDialogRunUtils, ILabelTemplateUploadDialogData,
                                      kDovaroLabelPluginID.Get(), kLabelTemplateUploadDialogRsrcID>
    TemplateUploadDialogRunUtils;
// The alias gives the template a single name that the registration macro can take.
typedef TemplateUploadDialogDataT<ILabelTemplateUploadDialogData> TemplateUploadDialogData;

// --- controller --------------------------------------------------------------

class DovaroLabelTemplateUploadDialogController : public RunDialogController<ILabelTemplateUploadDialogData> {
public:
    using RunDialogController::RunDialogController;

    // Fills the fields from the record that the run utility placed in the dialog's data. The form
    // types and the server address are handled apart, because they also change that record.
    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<ILabelTemplateUploadDialogData> data(this, ILabelTemplateUploadDialogData::kDefaultIID);
        if (!data) return;
        data->SetCancelled(kFalse);
        // This is a copy: the fill step below replaces the stored record, while the texts set here
        // come from the record as it was on opening.
        const DovaroTemplateRegInfo start = *data->GetInfo();
        SetTextControlData(kLabelUploadDealerIDWidgetID, Untranslatable(start.dealerID));
        FillFormTypesAndProposeServer(data);
        SetTextControlData(kLabelUploadCompanyWidgetID, Untranslatable(start.firstName));
        SetTextControlData(kLabelUploadTemplateNameWidgetID, Untranslatable(start.secondName));
    }

    // A form type must be chosen: without one the template would be sent
    // with none and the remembered choice would become -1.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        // The checks run in the order dealer ID, server address, form type, and stop at the first
        // failure. Returning a field's widget ID tells the host to keep the dialog open at that
        // field; kDefaultWidgetId at the end lets it go on.
        if (GetTextControlData(kLabelUploadDealerIDWidgetID).IsEmpty()) {
            ShowOKAlert("0x1bfb00kDealerIDStaticTextKey");
            return kLabelUploadDealerIDWidgetID;
        }
        // The account texts travel with the template: only an https address
        // may take them.
        if (!IsAcceptedUploadServerAddress(GetTextControlData(kLabelUploadURLWidgetID))) {
            ShowOKAlert("0x1bfb00kURLStaticTextKey");
            return kLabelUploadURLWidgetID;
        }
        InterfacePtr<IDropDownListController> list(QueryDropDownController(kLabelUploadFormTypeWidgetID));
        InterfacePtr<IStringListControlData> names(QueryListControlDataInterface(kLabelUploadFormTypeWidgetID));
        // A missing list counts as no selection, so it fails the check below in the same way as -1
        // does.
        const int32 selected = list ? list->GetSelected() : -1;
        if (!names || selected < 0 || selected >= names->Length()) {
            ShowOKAlert("0x1bfb00kFormtypeKey");
            return kLabelUploadFormTypeWidgetID;
        }
        return kDefaultWidgetId;
    }

    // Runs after the validation has passed and writes into the record that the dialog hands back
    // to the caller.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        DovaroTemplateRegInfo* record = EditedRecord();
        if (!record) return;
        InterfacePtr<IDropDownListController> list(QueryDropDownController(kLabelUploadFormTypeWidgetID));
        const int32 position = list ? list->GetSelected() : -1;
        if (position >= 0) {
            // The position picks the category: position 2 takes the key of the third entry. The
            // position is also saved in the label settings, from where the next opening reads it
            // to preselect the same form type.
            record->categoryKey = CategoryKeyAt(record->categories, position);
            TheGlobalLabel().SetSelectedFormTypeIndex(position);
            TheGlobalLabel().SaveLabelConfig();
        }
        record->dealerID = Untranslatable(GetTextControlData(kLabelUploadDealerIDWidgetID));
        record->serverAddress = Untranslatable(GetTextControlData(kLabelUploadURLWidgetID));
        record->firstName = Untranslatable(GetTextControlData(kLabelUploadCompanyWidgetID));
        record->secondName = Untranslatable(GetTextControlData(kLabelUploadTemplateNameWidgetID));
    }

private:
    // Edits a copy of the record and puts it back whole at the end, so the form type key and the
    // server address reach the dialog's data together.
    void FillFormTypesAndProposeServer(ILabelTemplateUploadDialogData* data) {
        DovaroTemplateRegInfo record = *data->GetInfo();
        InterfacePtr<IStringListControlData> names(QueryListControlDataInterface(kLabelUploadFormTypeWidgetID));
        InterfacePtr<IDropDownListController> list(QueryDropDownController(kLabelUploadFormTypeWidgetID));
        if (names && list) {
            // Empties the list first so that a repeated fill does not double the entries; the
            // flags hold back redraw and notices while it is being built.
            names->Clear(kFalse, kFalse);
            // A negative remembered position, meaning no choice so far, becomes the first entry.
            int32 index = TheGlobalLabel().GetSelectedFormTypeIndex();
            if (index < 0) index = 0;
            // Names are added in the order of the categories, so a list position can be used
            // directly to find the category's key. Sorting the list alone would break that link.
            for (const auto& f : record.categories)
                names->AddString(Untranslatable(f.second), IStringListControlData::kEnd, kFalse, kFalse);
            record.categoryKey = CategoryKeyAt(record.categories, index);
            list->Select(index, kTrue, kFalse);  // none when beyond the list
        }
        // The address is proposed from the dealer ID as it was on opening. It goes into both the
        // field and the record, so the two agree until the user edits the field.
        const PMString server = ProposedUploadServer(record.dealerID);
        SetTextControlData(kLabelUploadURLWidgetID, Untranslatable(server), nil, kTrue, kTrue);
        record.serverAddress = Untranslatable(server);
        data->SetInfo(record);
    }
};

// --- observer ----------------------------------------------------------------

class DovaroLabelTemplateUploadDialogObserver : public WidgetTableDialogObserver<CDialogObserver> {
public:
    using WidgetTableDialogObserver::WidgetTableDialogObserver;

    // Pairs each widget with the interface whose changes are observed; the table is built once, on
    // first use. A widget added here also needs a branch in Update, or its changes have no effect.
    const AttachedWidgetList& AttachedWidgets() const override {
        static const AttachedWidgetList widgets = {{kLabelUploadFormTypeWidgetID, IID_ISTRINGLISTCONTROLDATA},
                                                   {kLabelUploadInputWayWidgetID, IID_ITRISTATECONTROLDATA},
                                                   {kLabelUploadSecondOptionWidgetID, IID_ITRISTATECONTROLDATA}};
        return widgets;
    }

    // Writes the two options and the form type into the record as soon as they change, whereas the
    // typed texts are read only when the dialog is applied.
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
        InterfacePtr<ILabelTemplateUploadDialogData> data(this, ILabelTemplateUploadDialogData::kDefaultIID);
        if (!view || !data) return;
        DovaroTemplateRegInfo* record = data->GetInfo();
        const WidgetID widget = view->GetWidgetID();
        if (widget == kLabelUploadInputWayWidgetID) {
            // Only the message for the switched-on state gives 1; any other change of this widget
            // gives 0.
            record->optionFlag = change == kTrueStateMessage ? 1 : 0;
        } else if (widget == kLabelUploadSecondOptionWidgetID) {
            record->reservedFlag = change == kTrueStateMessage ? 1 : 0;
        } else if (widget == kLabelUploadFormTypeWidgetID) {
            InterfacePtr<IDropDownListController> list(subject, IID_IDROPDOWNLISTCONTROLLER);
            // Keeps the key in step with the list while the dialog is open; applying the dialog
            // sets it once more from the final selection.
            if (list) record->categoryKey = CategoryKeyAt(record->categories, list->GetSelected());
        }
    }
};

CREATE_PMINTERFACE(TemplateUploadDialogRunUtils, kLabelTemplateUploadDialogRunUtilsImpl);
CREATE_PMINTERFACE(TemplateUploadDialogData, kLabelTemplateUploadDialogDataImpl);
CREATE_PMINTERFACE(DovaroLabelTemplateUploadDialogController, kDovaroLabelTemplateUploadDialogControllerImpl);
CREATE_PMINTERFACE(DovaroLabelTemplateUploadDialogObserver, kDovaroLabelTemplateUploadDialogObserverImpl);

// --- storing and uploading -------------------------------------------------------

void StoreTemplateRegistration(IDocument* document, const DovaroTemplateRegInfo& record) {
    InterfacePtr<IDovaroDocDataSourceInfo> info(document, IID_IDOVARODOCDATASOURCEINFO);
    if (!info) return;
    // The path is read first because the command carries path and fields together; leaving it out
    // would hand over an empty path.
    const WideString path = info->GetDataSourcePath();
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kDovaroDocDataSourceInfoCmdBoss));
    InterfacePtr<IDovaroDocDataSourceInfo> values(command.get(), IID_IDOVARODOCDATASOURCEINFO);
    // Starts as a failure, so a command that could not be created is reported just like one that
    // was refused.
    ErrorCode result = kFailure;
    if (command && values) {
        IDataBase* db = ::GetDataBase(document);
        // The document is named by the root UID of its database; without a database the item is
        // kInvalidUID.
        command->SetItemList(UIDList(db, db ? db->GetRootUID() : kInvalidUID));
        values->SetDataSourcePath(path);
        std::map<WideString, WideString> fields;
        // The map holds one value per name, so the translations of these keys must differ from
        // each other: of two equal names only the later value would remain.
        fields[TranslatedKey("0x1bfb00kFormtypeKey")] = WideString(record.categoryKey);
        fields[TranslatedKey("0x1bfb00kDealeridKey")] = WideString(record.dealerID);
        fields[TranslatedKey("0x1bfb00kCompanyKey")] = WideString(record.firstName);
        fields[TranslatedKey("0x1bfb00kTemplateNameKey")] = WideString(record.secondName);
        // Only a flag of 1 is stored as "Yes"; any other value becomes "No".
        fields[TranslatedKey("0x1bfb00kInputWayKey")] = WideString(record.optionFlag == 1 ? "Yes" : "No");
        // Taken when the fields are stored, not when the dialog was opened.
        fields[TranslatedKey("0x1bfb00kRegdateKey")] = WideString(GlobalLabel::MakeTimestampText());
        values->SetKeyValueMap(fields);
        result = CmdUtils::ProcessCommand(command.get());
    }
    if (result != kSuccess) ShowOKAlert("0x1bf400kDovaroDocDataSourceInfoCmdKey");
}

// Runs the checks first, then the dialog, then stores and sends. Until the dialog has been
// confirmed nothing is written to the document, so each early return leaves it unchanged.
void UploadTemplate(IPMUnknown* panel) {
    InterfacePtr<IDocument> document(QueryFrontDocument());
    if (!document) return;
    bool unsaved = false;
    // The return value tells whether the state could be determined and the second argument holds
    // the state itself. An undetermined state ends the upload without a message.
    if (!HasUnsavedChanges(document.get(), unsaved)) return;
    if (unsaved) {
        ShowOKAlert("0x1bfb00kDovaroDocumentSaveCheckKey");
        return;
    }
    // Stands for the calls below, which query the utilities again and use them directly.
    if (!QueryDovaroUtils()) return;
    if (QueryDovaroUtils()->HasOversetText()) {
        ShowOKAlert("0x1bfb00kDovaroLabelTextOversetKey");
        return;
    }
    if (QueryDovaroUtils()->HasMissingFonts()) {
        ShowOKAlert("0x1bfb00kDovaroDocumentHasMissingFontKey");
        return;
    }
    const PMString baseName = DocumentBaseName(document.get());

    // A non-zero answer stops here without an alert, before any dialog appears.
    if (QueryDovaroUtils()->IsUploadBlocked() != 0) return;
    // The two upload folders the panel took from the base plug-in.
    PMString firstFolder, secondFolder;
    if (!LabelPanelUploadFolders(panel, firstFolder, secondFolder)) return;
    DovaroTemplateRegInfo record, edited;
    // The first record holds the starting values, the second what the dialog gives back. If the
    // account data cannot be read or the dialog does not succeed, nothing is stored or sent.
    if (!ReadTemplateUploadRecord(QueryDovaroUtils().get(), baseName, record)) return;
    if (!RunRecordDialog<ILabelTemplateUploadDialogRunUtils>(record, edited)) return;

    // Storing comes before sending, so the fields stay in the document even if the upload then
    // fails. A refused store shows its own alert and does not stop the upload, as no result comes
    // back.
    StoreTemplateRegistration(document.get(), edited);

    // The utilities are queried and checked again, since the dialog and the command have run in
    // between.
    InterfacePtr<IDovaroUtils> utils(QueryDovaroUtils());
    if (!utils) return;
    // Sends the edited record, so the service gets the same values that were just stored.
    if (utils->SendTemplateRegistration(edited, firstFolder, secondFolder) != kSuccess)
        ShowOKAlert("0x1bfb00kDovaroTemplateUploadFailedKey");
}

namespace {
// Sets only the upload entry of the shared handler table during static initialisation; the other
// entries are left to the code that owns them.
const bool kRegistered = [] {
    LabelActionHandlers().uploadTemplate = &UploadTemplate;
    return true;
}();
}  // namespace
