// What tests and the driver use to set up and inspect documents: making and
// closing documents, reaching their plain model, building page items and
// selections, reading the command log and the host's other records, and the
// failure switches of the document area. Plug-ins never include this.
//
// Records and switches are cleared when a session ends; the session closes
// every open document at its end, before it unloads the libraries.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DocModel.h"
#include "Documents.h"
#include "HostTypes.h"
#include "PMRect.h"

namespace DocHarness {

// --- documents -------------------------------------------------------------

struct DocumentSpec {
    DocumentSpec() = default;
    explicit DocumentSpec(int32 pageCount) : pages(pageCount) {}
    int32 pages = 1;
    PMReal width = 595.276, height = 841.89;  // points
    int32 pagesPerSpread = 1;
    hostdoc::Margins margins;
    std::string name;  // "" = the host's "Untitled-N"
};

// A new document made the way SDKLayoutHelper makes one (it becomes the
// front document), with the spec's margins and name. The application owns
// it: no reference for the caller.
IDocument* MakeDocument(const DocumentSpec& spec = DocumentSpec());
// Opens a document from a plain model (a loaded file); it becomes the front
// document. nil when the model is not consistent (error says why).
IDocument* OpenModel(hostdoc::Document model, std::string* error = nullptr);
IDocument* FrontDocument();  // nil when none is open
int32 DocumentCount();
IDocument* NthDocument(int32 n);  // in the order opened
void BringToFront(IDocument* doc);
void CloseDocument(IDocument* doc);
void CloseAllDocuments();

// The plain model and the database of a document (doc: any interface of
// the document object, or of any object of its database).
hostdoc::Document* Model(const IPMUnknown* doc);
hostdoc::Document* FrontModel();
IDataBase* DataBase(const IPMUnknown* doc);

// The bounds of the document's n-th page in pasteboard points.
PMRect PageBounds(const IPMUnknown* doc, int32 page);

// --- page items -------------------------------------------------------------

struct ItemSpec {
    hostdoc::ItemKind kind = hostdoc::ItemKind::kTextFrame;
    int32 page = 0;  // bounds are relative to this page's top-left corner; -1: pasteboard
    PMRect bounds = PMRect(0, 0, 100, 100);
    UID layer = kInvalidUID;   // kInvalidUID: the active layer
    ClassID cls;               // kInvalidClass: by kind
    bool withContent = false;  // graphic frames: holds an image
    std::map<std::string, bool> flags;
    std::vector<std::pair<std::string, std::string>> labels;  // UTF-8
};
// A page item on the spread of the spec's page. Text frames get a story
// holding only its final character. Returns the item's UID.
UID AddItem(const IPMUnknown* doc, const ItemSpec& spec);
// Makes a group of the given top-level items (of one spread layer) in their
// place; returns the group's UID (kInvalidUID when the items do not qualify).
UID GroupItems(const IPMUnknown* doc, const std::vector<UID>& items);

// --- selection ---------------------------------------------------------------

struct SelectionSpec {
    enum class Kind { kNone, kPageItems, kTextRange, kCellRange };
    Kind kind = Kind::kNone;
    std::vector<UID> items;   // page items
    UID story = kInvalidUID;  // text range [start, end) of a story
    int32 start = 0, end = 0;
    UID table = kInvalidUID;  // cell range [top, bottom) x [left, right)
    int32 top = 0, left = 0, bottom = 0, right = 0;
    // The concrete parts of the selection, in the order the integrator lists
    // their suites: classes kDefaultSelectionBoss, kLayoutSelectionBoss,
    // kTextSelectionBoss. Empty: by kind (page items: the layout part; a
    // text or cell range: the text part; none: no part).
    std::vector<ClassID> parts;
};
// Sets the document's selection and broadcasts the change.
void SetSelection(const IPMUnknown* doc, const SelectionSpec& selection);
SelectionSpec GetSelection(const IPMUnknown* doc);

// --- records -------------------------------------------------------------------

struct CommandRecord {
    ClassID cls;
    ErrorCode result = kSuccess;
    std::vector<UID> items;  // the item list after processing
    std::string name;        // UTF-8
};
const std::vector<CommandRecord>& CommandLog();
int32 CommandCount(ClassID cls);
// Sequences begun and not yet ended, and begun in all.
int32 OpenSequenceCount();
int32 SequencesBegun();

// Calls of the refresh utility (0x1D03E op 23), with the document's UIDRef
// database each time.
int32 RefreshCount();
const std::vector<IDataBase*>& RefreshedDocuments();
// Views invalidated through the layout UI utility (0x832 op 26), with the
// document's database each time.
const std::vector<IDataBase*>& InvalidatedDocuments();

// Frame-content conversions (0x3734): the items of each call.
const std::vector<std::vector<UID>>& Conversions();

// Writes of the scripting utility (0x7715): op 33 (one pair) and op 34 (the
// whole list), with the items of the stores written.
struct ScriptCallRecord {
    int32 op = 0;
    std::vector<UID> items;
    std::vector<std::pair<std::string, std::string>> pairs;  // UTF-8
};
const std::vector<ScriptCallRecord>& ScriptCalls();

// Every visible tag set on a page item (IPageItemTag), in order.
struct TagRecord {
    UID item = kInvalidUID;
    hostdoc::ItemTag tag;
};
const std::vector<TagRecord>& TagLog();

// --- switches --------------------------------------------------------------

// ProcessCommand of this class fails with code and changes nothing.
void FailCommand(ClassID cls, ErrorCode code = kFailure);
// BeginCommandSequence gives nil.
void FailBeginSequence(bool fail = true);
// The result of every frame-content conversion (the conversion is recorded
// either way).
void SetConversionResult(ErrorCode code);
// The file handler's "can be saved" answer for every document; reset gives
// back the document's own (never saved, or changed since).
void SetCanSave(bool canSave);
// Records and switches back to their start.
void Reset();

}  // namespace DocHarness
