// The template registration dialog's controller: it checks the name, the
// chosen thumbnails and the required texts on OK, and writes the lists'
// choices and the texts into the record.
#include "DovaroPanelHelpers.h"
#include "DovaroCategorySelectorDialogController.h"

#include "CAlert.h"
#include "Dialogs.h"
#include "DovaroOrderID.h"
#include "FileUtils.h"
#include "IDovaroCategorySelectorUtil.h"
#include "OrderDialog.h"
#include "PlugIn.h"

bool HasForbiddenTemplateNameCharacter(const PMString& name) {
    static const char* const kForbidden[] = {"/", ":", ".", "*", "?", "\"", "\\", "<", ">", "#",
                                             "%", "&", "{", "}", "'", "@",  "!",  "$", "|"};
    // A match anywhere in the name is enough: "A4.v2" is refused for its dot. An empty name
    // contains none of these and passes, so the caller checks for emptiness first.
    for (const char* c : kForbidden)
        if (name.Contains(PMString(c))) return true;
    return false;
}

namespace {

// The controller works on the record kept in IDovaroCategoryData. Opening the dialog clears the
// cancelled flag and Cancel sets it. On OK the fields are validated, and only when that returns
// kDefaultWidgetId are they applied to the record.
class DovaroCategorySelectorDialogController : public CDialogController {
public:
    explicit DovaroCategorySelectorDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void UserCancelled() override {
        InterfacePtr<IDovaroCategoryData> data(this, IID_IDOVAROCATEGORYDATA);
        if (data) data->SetCancelled(kTrue);
    }

    // The observer fills the widgets when it attaches.
    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IDovaroCategoryData> data(this, IID_IDOVAROCATEGORYDATA);
        // Cleared on opening, so a cancel from an earlier use of the same data does not carry
        // over.
        if (data) data->SetCancelled(kFalse);
    }

    // Returns the first widget whose content fails, which keeps the dialog open, or
    // kDefaultWidgetId when all is well. The order of the checks decides which problem the user
    // meets first.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        InterfacePtr<IDovaroCategoryData> data(this, IID_IDOVAROCATEGORYDATA);
        if (!panel || !data) return kDefaultWidgetId;
        const DovaroQXTemplateRegInfo record = data->GetData();
        const PMString name = GetTextControlData(kCategorySelectorTemplateNameWidgetID);
        if (name.IsEmpty()) return kCategorySelectorTemplateNameWidgetID;
        if (HasForbiddenTemplateNameCharacter(name)) {
            CAlert::ModalAlert(PMString("0xeC400kNewDocumentTitleInvalidNameCharMsgKey"), PMString("OK"), kNullString,
                               kNullString, 1, 1);
            return kCategorySelectorTemplateNameWidgetID;
        }
        // The file comes from the record, not from a widget, so a choice must already be stored
        // there when OK is pressed. An unticked box skips the check, and a missing file for it
        // does not hold up the dialog.
        if (IsTicked(kCategorySelectorUseThumbnail1WidgetID) && !FileUtils::DoesFileExist(record.GetThumbnail1()))
            return kCategorySelectorChooseThumbnail1WidgetID;
        if (IsTicked(kCategorySelectorUseThumbnail2WidgetID) && !FileUtils::DoesFileExist(record.GetThumbnail2()))
            return kCategorySelectorChooseThumbnail2WidgetID;
        // The maker code and the first user text are required; user texts 2 to 5 are not checked
        // and may be empty.
        if (GetTextControlData(kCategorySelectorMakerCodeWidgetID).IsEmpty()) return kCategorySelectorMakerCodeWidgetID;
        if (GetTextControlData(kCategorySelectorUserText1WidgetID).IsEmpty()) return kCategorySelectorUserText1WidgetID;
        return kDefaultWidgetId;
    }

    // The product code and the thumbnails are the observer's; a thumbnail
    // whose box is not ticked is not sent, whatever file was chosen for it.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<IDovaroCategoryData> data(this, IID_IDOVAROCATEGORYDATA);
        if (!data) return;
        // The changes are made on a copy that starts from the stored record, so fields not written
        // here keep their values. Nothing reaches the dialog's data before SetData at the end.
        DovaroQXTemplateRegInfo record = data->GetData();
        // The table pairs each list with the address of its field in the local record, so the loop
        // writes straight into it. The pointers hold only while that record exists.
        const std::pair<WidgetID, PMString*> lists[] = {{kCategorySelectorCategory1WidgetID, &record.Category1},
                                                        {kCategorySelectorCategory2WidgetID, &record.Category2},
                                                        {kCategorySelectorProductWidgetID, &record.Category3}};
        for (const auto& l : lists) {
            // Declared inside the loop so that each list starts with an empty string and cannot
            // inherit the choice of the one before.
            PMString chosen;
            GetDropDownSelection(this, l.first, &chosen);
            *l.second = Untranslated(chosen);
        }
        const std::pair<WidgetID, PMString*> texts[] = {{kCategorySelectorTemplateNameWidgetID, &record.TemplateName},
                                                        {kCategorySelectorMakerCodeWidgetID, &record.MakerCode},
                                                        {kCategorySelectorUserText1WidgetID, &record.UserText1},
                                                        {kCategorySelectorUserText2WidgetID, &record.UserText2},
                                                        {kCategorySelectorUserText3WidgetID, &record.UserText3},
                                                        {kCategorySelectorUserText4WidgetID, &record.UserText4},
                                                        {kCategorySelectorUserText5WidgetID, &record.UserText5}};
        for (const auto& t : texts)
            *t.second = Untranslated(GetTextControlData(t.first));
        if (!IsTicked(kCategorySelectorUseThumbnail1WidgetID)) record.SetThumbnail1(IDFile());
        if (!IsTicked(kCategorySelectorUseThumbnail2WidgetID)) record.SetThumbnail2(IDFile());
        data->SetData(record);
    }

private:
    // Only the selected state counts as ticked; a box in a mixed or unknown state is treated as
    // not ticked.
    bool IsTicked(const WidgetID& id) const { return GetTriStateControlData(id) == ITriStateControlData::kSelected; }
};
CREATE_PMINTERFACE(DovaroCategorySelectorDialogController, kDovaroCategorySelectorDialogControllerImpl);

}  // namespace
