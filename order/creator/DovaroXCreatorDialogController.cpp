// The creator dialog's controller: the window's name, the checks on OK, the
// copy of the final choices into the order description, and the cancel.
#include "CAlert.h"
#include "CreatorWidgets.h"
#include "DovaroOrderID.h"
#include "DovaroXCreatorDialogObserver.h"
#include "IDovaroCreatorData.h"
#include "ObjectModel.h"
#include "OrderDialog.h"
#include "PlugIn.h"
#include "ProductLookups.h"

namespace {

void Alert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

// The characters a document title may not hold, searched in this order.
const char16_t kBadTitleChars[] = u"/:.*?\"\\<>#%&{}'@!$|";

// The loop ends at the array's terminating zero, so an empty title comes back as false and has to
// be refused separately. For "A4/2" the very first search, for '/', already returns true.
bool HasBadTitleChar(const PMString& title) {
    for (const char16_t* c = kBadTitleChars; *c; ++c) {
        PMString one;
        one.Append(*c);
        if (title.Contains(one)) return true;
    }
    return false;
}

// Empty text is refused before GetAsNumber sees it; "0" and "-5" fail on the comparison, while
// "210" passes.
bool IsPositiveWholeNumber(const PMString& text) { return !text.IsEmpty() && text.GetAsNumber() > 0; }

}  // namespace

// Null is accepted because UserCancelled passes the current product's raw pointer without testing
// it.
void ClearPostPressChoices(ProductItemQX* product) {
    if (product) product->PostPressChoices.clear();
}

// The cancelled flag goes back to 0 before the window is looked up, so a cancel from an earlier
// run does not linger even when no window is found. The record is copied just to learn whether an
// existing order is being modified, which picks the window title and the OK button's text.
void DovaroXCreatorDialogController::InitializeDialogFields(IActiveContext*) {
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!data) return;
    data->SetCancelled(0);
    const DovaroMetaData record(data->GetData());
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    // QueryParentFor hands over a counted reference, which the InterfacePtr adopts and releases at
    // the end of the method.
    InterfacePtr<IWindow> window(parent ? static_cast<IWindow*>(parent->QueryParentFor(IID_IWINDOW)) : nil);
    if (!window) return;
    const bool modify = record.IsModifyMode == 1;
    window->SetTitle(PMString(modify ? "0xeC400kDovaroModifyDialogTitleKey" : "0xeC400kDovaroCreatorDialogTitleKey"));
    SetTextControlData(kOKButtonWidgetID,
                       PMString(modify ? "0xeC400kOrderProductModifyTextKey" : "0xeC400kOrderProductOpenTextKey"), nil,
                       kTrue, kTrue);
}

// Returning kDefaultWidgetId lets the dialog close; another ID keeps it open with that widget
// selected. The title and product code checks return at once, while the later ones build on a
// shared result.
WidgetID DovaroXCreatorDialogController::ValidateDialogFields(IActiveContext*) {
    WidgetID result = kDefaultWidgetId;
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    if (!panel) return result;
    const PMString title = GetTextControlData(kCreatorDocumentTitleWidgetID);
    if (title.IsEmpty()) {
        Alert("0xeC400kNewDocumentTitleInvalidTextKey");
        return kCreatorDocumentTitleWidgetID;
    }
    if (HasBadTitleChar(title)) {
        Alert("0xeC400kNewDocumentTitleInvalidNameCharMsgKey");
        return kCreatorDocumentTitleWidgetID;
    }
    // No alert is shown here. The third category is selected instead of the code field, because
    // the product is chosen in that list.
    if (GetTextControlData(kCreatorProductCodeWidgetID).IsEmpty()) return kCreatorCategory3WidgetID;
    // The size checks go on, so that a later check decides what is selected.
    if (!IsPositiveWholeNumber(GetTextControlData(kCreatorWidthWidgetID))) result = kCreatorWidthWidgetID;
    // With width "0" and height "0" the height field is the one selected, since this line
    // overwrites the result of the width check.
    if (!IsPositiveWholeNumber(GetTextControlData(kCreatorHeightWidgetID))) result = kCreatorHeightWidgetID;
    const ProductTemplateItem* chosen = TheGlobalOrder().CurrentProductTemplate;
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nil);
    // The version is checked just for a chosen template that states one, and is skipped when no
    // application can be queried. If the template asks for "16" and the application reports 15,
    // the alert appears and the OK button's ID keeps the dialog open, overriding any size result.
    if (chosen && application && !chosen->RequiredVersion.IsEmpty() &&
        application->GetVersionNumber() < chosen->RequiredVersion.GetAsNumber()) {
        Alert("0xeC400kCantOpenDocumentVersionMsgKey");
        return kOKButtonWidgetID;
    }
    return result;
}

// Works on a copy of the held record, so fields not assigned here keep their values and nothing
// reaches the dialog's data before the final SetData.
void DovaroXCreatorDialogController::ApplyDialogFields(IActiveContext*, const WidgetID&) {
    InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!panel || !data) return;
    DovaroMetaData record(data->GetData());
    auto selected = [this](const WidgetID& id) {
        PMString text;
        GetDropDownSelection(this, id, &text);
        return Untranslatable(text);
    };
    auto typed = [this](const WidgetID& id) { return Untranslatable(GetTextControlData(id)); };
    record.Category1 = selected(kCreatorCategory1WidgetID);
    record.Category2 = selected(kCreatorCategory2WidgetID);
    record.Category3 = selected(kCreatorCategory3WidgetID);
    record.ProductName = typed(kCreatorDocumentTitleWidgetID);
    record.ProductDescription = typed(kCreatorDescriptionWidgetID);
    if (record.ProductDescription.IsEmpty()) record.ProductDescription = Untranslatable("N/A");
    record.ProductCode = typed(kCreatorProductCodeWidgetID);
    record.PaperWidth = typed(kCreatorWidthWidgetID);
    record.PaperHeight = typed(kCreatorHeightWidgetID);
    record.BleedTop = typed(kCreatorBleedTopWidgetID);
    record.BleedBottom = typed(kCreatorBleedBottomWidgetID);
    record.BleedInside = typed(kCreatorBleedInsideWidgetID);
    record.BleedOutside = typed(kCreatorBleedOutsideWidgetID);

    // The lists give names, but the record also needs codes, so each name is looked up in the
    // current product. The look-ups nest: colours are searched within the found type and spots
    // within the found colours. On a miss, that level and those below it keep what the copied
    // record held.
    const ProductItemQX* product = TheGlobalOrder().CurrentProduct.get();
    if (const ProductPrintingTypeItem* type = FindProductMap2Item(product, selected(kCreatorPrintingTypeWidgetID))) {
        record.PrintingType = type->Name;
        record.PrintingTypeCode = type->Code;
        if (const ProductPrintingColorsItem* colors =
                FindMapItemByFirstString(type, selected(kCreatorPrintingColorsWidgetID))) {
            record.PrintingColors = colors->Name;
            record.PrintingColorsCode = colors->Code;
            if (const ProductSpotItem* spot =
                    FindMapPlainItemByFirstString(colors, selected(kCreatorPrintingSpotWidgetID))) {
                record.PrintingSpot = spot->Name;
                record.PrintingSpotCode = spot->Code;
            }
        }
    }
    if (const ProductPaperItem* paper = FindProductMap3Item(product, selected(kCreatorPaperWidgetID))) {
        record.Paper = paper->Name;
        record.PaperCode = paper->Code;
        if (const ProductPaperColorItem* color =
                FindMapNumberedItemByFirstString(paper, selected(kCreatorPaperColorWidgetID))) {
            record.PaperColor = color->Name;
            record.PaperColorCode = color->Code;
            // The weight has no look-up of its own; its text is stored as selected, provided that
            // both the paper and its colour were found.
            record.PaperWeight = selected(kCreatorPaperWeightWidgetID);
        }
    }
    data->SetData(record);
}

// Sets the flag that InitializeDialogFields cleared and drops the post-press choices made on the
// shared product, which would otherwise outlive the dialog. The order description itself is left
// as it was.
void DovaroXCreatorDialogController::UserCancelled() {
    InterfacePtr<IDovaroCreatorData> data(this, IID_IDOVAROCREATORDATA);
    if (!data) return;
    data->SetCancelled(1);
    ClearPostPressChoices(TheGlobalOrder().CurrentProduct.get());
}

CREATE_PMINTERFACE(DovaroXCreatorDialogController, kDovaroXCreatorDialogControllerImpl);
