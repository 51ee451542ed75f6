/*
 * Asks the host for the objects and services that other calendar code shares, with a fresh query
 * on each call, so the functions keep no state and need no order among themselves. The Query
 * functions hand their caller a reference to release, while interfaces held in an InterfacePtr are
 * released on every return path. Where a host utility cannot be had, the result is nil, invalid or
 * false, or the step is left out.
 */
#include "CalendarHostSteps.h"

#include "CAlert.h"
#include "CalendarTexts.h"
#include "Documents.h"
#include "IDovaroPageItemLabelUtils.h"
#include "Measurement.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "PlugIn.h"
#include "Selection.h"
#include "Swatches.h"

namespace CalendarFacade {

IDocument* QueryFrontDocument() {
    InterfacePtr<IContextUtils> contextUtils(UtilsBoss::QueryUtils<IContextUtils>());
    if (!contextUtils) return nil;
    InterfacePtr<IPMUnknown> contextObject(contextUtils->QueryActiveContext());
    if (!contextObject) return nil;
    InterfacePtr<IActiveContext> context(contextObject.get(), IID_IACTIVECONTEXT);
    if (!context) return nil;
    // The reference goes to the caller as it is, so the caller should hold it in an InterfacePtr.
    return static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT));
}

IUnitOfMeasure* QueryMillimetreUnit() {
    ISession* session = GetExecutionContextSession();
    if (!session) return nil;
    InterfacePtr<IMeasurementSystem> system(session, IID_IMEASUREMENTSYSTEM);
    if (!system) return nil;
    const int32 position = system->Location(kMillimetersBoss);
    // A negative position means the system has no such unit, so it must not be used as an index.
    if (position < 0) return nil;
    return system->QueryUnitOfMeasure(position);
}

PMString TranslatedKey(const char* key) {
    PMString text(key);
    text.Translate();
    return text;
}

// The same untranslatable decimal the day cells get.
PMString DecimalText(int32 number) { return CalendarTexts::DayNumber(number); }

void ShowMessageAlert(const PMString& message) {
    CAlert::ModalAlert(message, PMString("OK"), kNullString, kNullString, 1, 1);
}

bool16 IsTextFrameItem(const UIDRef& item) {
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    return types && types->IsTextFrame(item);
}

UIDRef SpreadOfItem(const UIDRef& item) {
    IDataBase* db = item.GetDataBase();
    // The loop below asks the database for classes, so a nil one has to stop here.
    if (!db) return UIDRef::gNull;
    InterfacePtr<IHierarchy> current(item, IID_IHIERARCHY);
    while (current) {
        const UID parent = current->GetParentUID();
        if (parent == kInvalidUID) break;
        // Only parents are tested, so an item that is itself a spread does not yield itself.
        if (db->GetClass(parent) == kSpreadBoss) return UIDRef(db, parent);
        current.reset(current->QueryParent());
    }
    return UIDRef::gNull;
}

UID LabelColourUID(IDocument* document) {
    InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
    if (!swatches) return kInvalidUID;
    // Only the UID is kept, so it has meaning only together with this document's database.
    return swatches->GetColorByIndex(36, document).GetUID();
}

void SendPageItemLabel(const UIDRef& item, const PageItemLabelRecord& record) {
    InterfacePtr<IDovaroPageItemLabelUtils> labels(UtilsBoss::QueryUtils<IDovaroPageItemLabelUtils>());
    if (labels) labels->SetPageItemLabel(item, record);
}

void RefreshDocument(IDocument* document) {
    InterfacePtr<IDocRefreshUtils> refresh(UtilsBoss::QueryUtils<IDocRefreshUtils>());
    if (refresh) refresh->RefreshDocument(document);
}

}  // namespace CalendarFacade
