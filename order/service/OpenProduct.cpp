/*
 * Runs one order from start to finish: it loads the maker's product registry and swatches, fills a
 * description, lets the user edit it in the creator dialog, then makes or updates the document and
 * refreshes the panel. OpenProduct is the entry, and Run does the steps in a fixed order, stopping
 * at the first one it cannot do without. The steps share their state through TheGlobalOrder and
 * pass the description along by reference. Work that belongs to other modules is reached through
 * the callbacks in OpenProductHandlers, which may be unset and are tested before each call.
 */
#include "OpenProduct.h"

#include "OrderRecordCopies.h"

#include "Documents.h"
#include "DovaroMaker.h"
#include "DovaroProductRegistry.h"
#include "DovaroSwatchQXList.h"
#include "FileUtils.h"
#include "GlobalOrder.h"
#include "IDataBase.h"
#include "IDovaroCreatorUtil.h"
#include "IDovaroUtils.h"
#include "InterfacePtr.h"
#include "Measurement.h"
#include "ObjectModel.h"
#include "PostPressText.h"
#include "ProductItemQX.h"
#include "Selection.h"

namespace {

// The InterfacePtr takes over the queried reference and releases it when it goes out of scope. The
// result can be nil, so callers test it.
InterfacePtr<IDovaroUtils> Utils() { return InterfacePtr<IDovaroUtils>(UtilsBoss::QueryUtils<IDovaroUtils>()); }

K2Vector<PMString> Segments(std::initializer_list<PMString> parts) { return K2Vector<PMString>(parts); }

// The number of open documents whose name contains the text.
int32 CountDocumentsNamedWith(IApplication* app, const PMString& text) {
    InterfacePtr<IDocumentList> list(app, UseDefaultIID());
    int32 count = 0;
    // A nil list ends the loop at once and gives a count of 0.
    for (int32 i = 0; list && i < list->GetDocCount(); ++i) {
        InterfacePtr<IDocument> doc(list->QueryNthDoc(i));
        PMString name;
        if (doc) doc->GetName(name);
        if (doc && name.Contains(text)) ++count;
    }
    return count;
}

IUnitOfMeasure* QueryMillimetres() {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IMeasurementSystem> system(session, UseDefaultIID());
    const int32 position = system ? system->Location(kMillimetersBoss) : -1;
    // The caller owns the returned reference and should hold it in an InterfacePtr. Nil means that
    // the session has no measurement system or that millimetres are not registered in it.
    return position < 0 ? nil : system->QueryUnitOfMeasure(position);
}

IDocument* QueryActiveDocument() {
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> object(contexts ? contexts->QueryActiveContext() : nil);
    InterfacePtr<IActiveContext> context(object, IID_IACTIVECONTEXT);
    // As with the other Query functions here, the caller owns the reference. Nil means there is no
    // active context or no document in it.
    return context ? static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT)) : nil;
}

// A document that holds an order description: the creator edits it, with
// the document's own bleeds when they are not those of the description.
bool PrepareModify(const UIDRef& document, DovaroMetaData& description) {
    description.IsModifyMode = kTrue;
    InterfacePtr<IUnitOfMeasure> mm(QueryMillimetres());
    if (!mm) return false;
    // The description holds its bleeds as text in millimetres while the page setup uses points, so
    // they are converted before the comparison: 3 mm is about 8.5 points. Inside and outside stand
    // for left and right.
    const PMRect described(mm->UnitsToPoints(description.BleedInside.GetAsNumber()),
                           mm->UnitsToPoints(description.BleedTop.GetAsNumber()),
                           mm->UnitsToPoints(description.BleedOutside.GetAsNumber()),
                           mm->UnitsToPoints(description.BleedBottom.GetAsNumber()));
    InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
    InterfacePtr<IPageSetupPrefs> setup(doc ? QueryPreferences<IPageSetupPrefs>(doc.get()) : nil);
    if (!doc || !setup) return false;
    const PMRect own = setup->GetBleedPref();
    // When the two differ, the document's real bleeds replace the described ones. Without a
    // handler the description keeps its own.
    if (!(own == described) && OpenProductHandlers().SetMetaDataBleeds)
        OpenProductHandlers().SetMetaDataBleeds(own, &description);
    BuildPostPressText(description);
    return true;
}

// A document without one: its name, page setup, size and bleeds.
bool PrepareFromDocument(const UIDRef& document, DovaroMetaData& description) {
    InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
    if (!doc) return false;
    PMString name;
    doc->GetName(name);
    PMString base = FileUtils::GetBaseFileName(FileUtils::PMStringToSysFile(name));
    // The name comes from a file, so it must not be taken for a string table key.
    base.SetTranslatable(kFalse);
    description.SetProductName(base);
    InterfacePtr<IPageSetupPrefs> setup(QueryPreferences<IPageSetupPrefs>(doc.get()));
    if (!setup) return false;
    // From here ReservedNumber1 carries the document's page setup number.
    description.ReservedNumber1 = setup->GetSetupNumber();
    if (OpenProductHandlers().SetMetaDataPageSize)
        OpenProductHandlers().SetMetaDataPageSize(setup->GetPageSizePref(), &description);
    if (OpenProductHandlers().SetMetaDataBleeds)
        OpenProductHandlers().SetMetaDataBleeds(setup->GetBleedPref(), &description);
    PMString date;
    // Without the utilities the date is stored as empty text and the run still goes on.
    if (InterfacePtr<IDovaroUtils> utils = Utils()) utils->GetModifiedDateText(date);
    description.SetDocumentModifiedDate(date);
    return true;
}

// The product's post-press choices and, for an NCR form, its sheets.
void TakeProductChoices(DovaroMetaData& description) {
    const ProductItemQX* product = TheGlobalOrder().CurrentProduct.get();
    // The list is emptied even when there is no product, so entries from an earlier description
    // cannot remain.
    description.PostPressList.clear();
    if (product)
        for (const auto& c : product->PostPressChoices) {
            if (!c.second) continue;
            description.PostPressList.push_back(PostPressEntryFromChoice(*c.second));
        }
    // Unless the option is exactly "Y", the paper list is left as it came, not emptied.
    if (!(description.NCRPaperDifferOption == PMString("Y"))) return;
    description.NCRPaperList.clear();
    if (product)
        for (const auto& s : product->NCRSheets) {
            if (!s.second) continue;
            description.NCRPaperList.push_back(NCRSheetEntryFromSheet(*s.second));
        }
}

int32 MakeDocument(const UIDRef& document, DovaroMetaData& description) {
    GlobalOrder& order = TheGlobalOrder();
    InterfacePtr<IDovaroUtils> utils = Utils();
    if (!utils) return kFailure;
    // A chosen template comes first, even when a document was passed in. Otherwise a reference
    // without a database means that there is no document yet, so one is created; with a database
    // the existing document is changed. A result of 0 means success.
    if (order.CurrentProductTemplate) {
        const auto& download = OpenProductHandlers().DownloadAndOpenTemplate;
        // A missing download handler counts as a failure, because the next call needs the template
        // document to be open.
        if (!download || download(order.CurrentProductTemplate) != 0) return kFailure;
        return utils->ApplyProductToTemplateDocument(description);
    }
    if (!document.GetDataBase()) return utils->CreateProductDocument(description);
    return utils->ApplyProductToDocument(document, description);
}

void RefreshPanel() {
    // Uses the document that is active now, not the one passed to the run, since a new or template
    // document has no reference here.
    InterfacePtr<IDocument> front(QueryActiveDocument());
    if (!front) return;
    IDataBase* db = ::GetDataBase(front);
    PMString info;
    if (db)
        if (InterfacePtr<IDovaroUtils> utils = Utils()) info = utils->GetDocInfoText(UIDRef(db, db->GetRootUID()));
    // The text is set even when it is empty, so the panel does not go on showing an earlier
    // document.
    if (OpenProductHandlers().SetDocumentInfoText) OpenProductHandlers().SetDocumentInfoText(info);
    if (OpenProductHandlers().BuildDocumentMetaDataTree) OpenProductHandlers().BuildDocumentMetaDataTree();
    if (InterfacePtr<IDovaroUtils> utils = Utils()) utils->ApplyMetaData(0);
}

void Run(int16 flag, const UIDRef& document, DovaroMetaData& description) {
    GlobalOrder& order = TheGlobalOrder();
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
    if (!app) return;

    // Dropped before any check, so a run that stops early cannot leave the registry of another
    // maker in use.
    order.ProductRegistry.reset();
    if (!order.SelectedMaker) return;
    PMString reply;
    {
        InterfacePtr<IDovaroUtils> utils = Utils();
        if (!utils) return;
        const PMString base = utils->GetServerURL();
        // The registry is required: a failed request or parse ends the run before the dialog
        // appears.
        if (utils->RequestGet(base, Segments({"/v1", "/taxonomy/", order.SelectedMaker->GetId()}), reply) != 0) return;
        order.ProductRegistry = std::make_unique<DovaroProductRegistry>();
        if (utils->ParseProductRegistry(reply, order.ProductRegistry.get()) != 0) return;
    }
    {
        InterfacePtr<IDovaroUtils> utils = Utils();
        if (!utils) return;
        PMString swatches;
        // The swatches are optional. If the request fails, SwatchList is not set and the swatch
        // step near the end is skipped.
        if (utils->RequestGet(utils->GetServerURL(), Segments({"/v1", "/swatch/"}), swatches) == 0) {
            order.SwatchList = std::make_unique<DovaroSwatchQXList>();
            utils->ParseSwatchList(swatches, order.SwatchList.get());
        }
    }

    if (flag == 0) {
        PMString untitled("0xeC400kCreateUntitledDocumentStaticKey");
        untitled.Translate();
        // Two copies are needed: one stays the bare word to search for, the other becomes the
        // name. If "Untitled" is the translated word and two open documents contain it, the new
        // name is "Untitled-3".
        PMString count(untitled);
        count.SetTranslatable(kFalse);
        PMString name(untitled);
        name.Append("-");
        name.AppendNumber(1 + CountDocumentsNamedWith(app.get(), count));
        name.SetTranslatable(kFalse);
        description.SetProductName(name);
    } else if (flag == 1) {
        InterfacePtr<IDovaroUtils> utils = Utils();
        if (!utils) return;
        // A result of 0 means the document already holds a description, which is then edited.
        // Otherwise an open document supplies the starting values, and with no document the
        // description keeps its defaults.
        if (utils->GetDocMetaData(document, description) == 0) {
            if (!PrepareModify(document, description)) return;
        } else if (document.GetDataBase()) {
            if (!PrepareFromDocument(document, description)) return;
        }
    }

    InterfacePtr<IDovaroCreatorUtil> creator(UtilsBoss::QueryUtils<IDovaroCreatorUtil>());
    if (!creator) return;
    creator->SetInfo(description);
    creator->RunDialog();
    // Cancelling ends the run before any document is made or changed.
    if (creator->IsCancelled()) return;
    description = creator->GetInfo();

    // This has to follow GetInfo, which replaces the whole description and would wipe lists filled
    // earlier. The post-press text is built after it, once the lists are final.
    TakeProductChoices(description);
    BuildPostPressText(description);
    if (InterfacePtr<IDovaroUtils> utils = Utils()) {
        if (utils->ApplyMetaData(1) != 0) return;
    } else {
        return;
    }
    // On failure the swatches, the completion step and the panel refresh are all skipped.
    if (MakeDocument(document, description) != 0) return;
    if (order.SwatchList && OpenProductHandlers().ApplyPostPressSwatches)
        OpenProductHandlers().ApplyPostPressSwatches(description);
    if (InterfacePtr<IDovaroUtils> utils = Utils()) utils->CompleteProductDocument(description);
    RefreshPanel();
}

}  // namespace

OpenProductSteps& OpenProductHandlers() {
    // Made on the first call and kept until the program ends. Callers get a reference, so a
    // handler assigned through it is seen by later runs.
    static OpenProductSteps steps;
    return steps;
}

void OpenProduct(int16 flag, UIDRef document) {
    DovaroMetaData description;
    // Run has many early returns, and they all lead back here, so the clean-up below belongs in
    // this function and not at the end of Run. SelectedMaker is not reset and stays for the next
    // run.
    Run(flag, document, description);
    // Nothing of the run outlives it.
    GlobalOrder& order = TheGlobalOrder();
    order.CurrentProductTemplate = nullptr;
    order.CurrentProduct.reset();
    order.ProductRegistry.reset();
    order.SwatchList.reset();
}
