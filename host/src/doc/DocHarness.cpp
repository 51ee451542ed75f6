/*
 * Builds and inspects documents from outside, and steers the host's simulated failures. Calls that
 * take a document turn its interface into the DocDataBase behind it, then work on the plain model,
 * the document list or docitems. An object without a live document database gives nil, an empty
 * value or no action. Command logs, counters and forced results sit in the state shared through
 * docrecords, which CmdUtils also reads and writes.
 */
#include "DocHarness.h"

#include "DocItems.h"
#include "DocList.h"
#include "DocRecords.h"
#include "Documents.h"
#include "ISubject.h"
#include "SDKLayoutHelper.h"

namespace DocHarness {

namespace {
DocDataBase* DBOf(const IPMUnknown* doc) { return DocDataBaseOf(doc); }

// The returned pointer is borrowed: the InterfacePtr drops its reference on return, so callers
// must not release it or use it once the document is closed.
IDocument* DocumentOf(DocDataBase* db) {
    if (!db) return nil;
    InterfacePtr<IDocument> doc(doclist::QueryDocument(db));
    return doc.get();  // the database keeps the object alive
}
}  // namespace

IDocument* MakeDocument(const DocumentSpec& spec) {
    SDKLayoutHelper helper;
    InterfacePtr<IDocument> doc(helper.CreateDocument(2, spec.width, spec.height, spec.pages, spec.pagesPerSpread, 0));
    DocDataBase* db = DBOf(doc);
    if (!db) return nil;
    // The creation call is not given the margins, so they are written into every page of the
    // finished model.
    for (auto& p : db->Model().pages)
        p.second.margins = spec.margins;
    if (!spec.name.empty()) db->Model().name = spec.name;
    return doc.get();
}

IDocument* OpenModel(hostdoc::Document model, std::string* error) {
    // The model is moved into the document list. If it is not adopted, DocumentOf passes the nil
    // on.
    return DocumentOf(doclist::Adopt(std::move(model), error));
}

IDocument* FrontDocument() { return DocumentOf(doclist::Front()); }
int32 DocumentCount() { return doclist::Count(); }
IDocument* NthDocument(int32 n) { return DocumentOf(doclist::Nth(n)); }
void BringToFront(IDocument* doc) { doclist::BringToFront(DBOf(doc)); }
void CloseDocument(IDocument* doc) { doclist::Close(DBOf(doc)); }
void CloseAllDocuments() { doclist::CloseAll(); }

hostdoc::Document* Model(const IPMUnknown* doc) {
    DocDataBase* db = DBOf(doc);
    return db ? &db->Model() : nil;
}
hostdoc::Document* FrontModel() { return doclist::Front() ? &doclist::Front()->Model() : nil; }
IDataBase* DataBase(const IPMUnknown* doc) { return DBOf(doc); }

PMRect PageBounds(const IPMUnknown* doc, int32 page) {
    hostdoc::Document* model = Model(doc);
    if (!model) return PMRect();
    std::vector<UID> pages = model->PagesInOrder();
    // Pages count from 0 in document order. An index outside the range gives an empty default
    // rectangle, so it never reaches the vector.
    return page >= 0 && page < int32(pages.size()) ? model->pages[pages[size_t(page)]].bounds : PMRect();
}

UID AddItem(const IPMUnknown* doc, const ItemSpec& spec) {
    DocDataBase* db = DBOf(doc);
    if (!db) return kInvalidUID;
    hostdoc::Document& model = db->Model();
    std::vector<UID> pages = model.PagesInOrder();
    PMRect bounds = spec.bounds;
    // Used when spec.page is negative: the item goes on the first spread and its bounds are taken
    // unchanged.
    UID spread = model.spreads.empty() ? kInvalidUID : model.spreads[0];
    if (spec.page >= 0) {
        if (spec.page >= int32(pages.size())) return kInvalidUID;
        const hostdoc::Page& page = model.pages[pages[size_t(spec.page)]];
        spread = page.spread;
        // Bounds given relative to a page are shifted by its top left corner. With a page starting
        // at left 600, top 0, an item from 10, 20 to 110, 70 ends up from 610, 20 to 710, 70.
        bounds = PMRect(bounds.Left() + page.bounds.Left(), bounds.Top() + page.bounds.Top(),
                        bounds.Right() + page.bounds.Left(), bounds.Bottom() + page.bounds.Top());
    }
    UID layer = spec.layer == kInvalidUID ? model.activeLayer : spec.layer;
    UID parent = docitems::SpreadLayerFor(model, spread, layer);
    UID uid = docitems::AddItem(*db, spec.kind, spec.cls, bounds, parent);
    if (uid == kInvalidUID) return uid;
    // The record exists only after docitems::AddItem has succeeded, so the remaining fields are
    // filled in here.
    hostdoc::PageItem& item = model.items[uid];
    item.flags = spec.flags;
    item.labels = spec.labels;
    if (spec.withContent && spec.kind == hostdoc::ItemKind::kGraphicFrame) item.content = db->NewUID(kOtherItemBoss);
    return uid;
}

UID GroupItems(const IPMUnknown* doc, const std::vector<UID>& items) {
    DocDataBase* db = DBOf(doc);
    return db ? docitems::GroupItems(*db, items) : kInvalidUID;
}

void SetSelection(const IPMUnknown* doc, const SelectionSpec& selection) {
    doclist::OpenDocument* open = doclist::Find(DBOf(doc));
    if (!open) return;
    // Stored before the notification, so an observer that asks for the selection gets the new one.
    // It is kept even when no selection object exists yet to send the change.
    open->state = selection;
    if (!open->selection) return;
    InterfacePtr<ISubject> subject(open->selection, IID_ISUBJECT);
    if (subject) subject->Change(kSelectionChangedMessage, IID_ISELECTIONMANAGER, nil);
}

SelectionSpec GetSelection(const IPMUnknown* doc) {
    doclist::OpenDocument* open = doclist::Find(DBOf(doc));
    return open ? open->state : SelectionSpec();
}

const std::vector<CommandRecord>& CommandLog() { return docrecords::Get().commands; }
int32 CommandCount(ClassID cls) {
    int32 n = 0;
    for (const CommandRecord& r : CommandLog())
        n += r.cls == cls;
    return n;
}
int32 OpenSequenceCount() { return docrecords::Get().openSequences; }
int32 SequencesBegun() { return docrecords::Get().sequencesBegun; }
int32 RefreshCount() { return int32(docrecords::Get().refreshed.size()); }
const std::vector<IDataBase*>& RefreshedDocuments() { return docrecords::Get().refreshed; }
const std::vector<IDataBase*>& InvalidatedDocuments() { return docrecords::Get().invalidated; }
const std::vector<std::vector<UID>>& Conversions() { return docrecords::Get().conversions; }
const std::vector<ScriptCallRecord>& ScriptCalls() { return docrecords::Get().scriptCalls; }
const std::vector<TagRecord>& TagLog() { return docrecords::Get().tags; }

// Applies to each later ProcessCommand of the class while the entry stays; a second call for the
// same class replaces the code.
void FailCommand(ClassID cls, ErrorCode code) { docrecords::Get().failingCommands[cls] = code; }
void FailBeginSequence(bool fail) { docrecords::Get().failBeginSequence = fail; }
void SetConversionResult(ErrorCode code) { docrecords::Get().conversionResult = code; }
void SetCanSave(bool canSave) { docrecords::Get().canSave = canSave ? 1 : 0; }
void Reset() { docrecords::Reset(); }

}  // namespace DocHarness
