// Commands and command sequences, their data interfaces, and the command
// classes of layers, pages and deletion.
#include "DocCommands.h"

#include "DocDataBase.h"
#include "DocImplIDs.h"
#include "DocItems.h"
#include "DocList.h"
#include "DocRecords.h"
#include "Documents.h"
#include "ISubject.h"
#include "PlugInDocumentData.h"

namespace {

// The head lives inside a function so that it is ready on first use. Handler nodes are global
// objects in possibly several source files, and the order in which those files are initialised is
// not fixed.
CommandHandlerNode*& HandlerListHead() {
    static CommandHandlerNode* head = nil;
    return head;
}

// Searches from the most recently registered node, so if a class is registered twice the later
// handler wins. Returns nil for a class without one, which is normal for a plug-in's command.
CommandHandler FindHandler(ClassID cls) {
    for (CommandHandlerNode* n = HandlerListHead(); n; n = n->next)
        if (n->cls == cls) return n->handler;
    return nil;
}

// The ICommand that command classes get from kCommandBoss. Handlers read their input from the item
// list and may replace it with their result, so its content can differ before and after
// processing.
class CommandImpl : public CPMUnknown<ICommand> {
public:
    explicit CommandImpl(IPMUnknown* boss) : CPMUnknown<ICommand>(boss) {}
    CommandState GetCommandState() const override { return fState; }
    // Points at the member itself, so it is not nil for this implementation, and a later
    // SetItemList changes what the caller sees through it.
    const UIDList* GetItemList() const override { return &fItems; }
    void SetItemList(const UIDList& items) override { fItems = items; }
    void SetName(const PMString& name) override { fName = name; }
    PMString GetName() const override { return fName; }
    // Not part of ICommand, which is why ProcessCommand has to cast to this class to reach it.
    // Nothing here sets the state back to kNotDone.
    void SetDone() { fState = kDone; }

private:
    CommandState fState = kNotDone;
    UIDList fItems;
    PMString fName;
};
HOST_IMPLEMENTATION(CommandImpl, kCommandImpl);

// Holds only a name. The count of open sequences is kept in the shared records by
// BeginCommandSequence and EndCommandSequence.
class CommandSequenceImpl : public CPMUnknown<ICommandSequence> {
public:
    explicit CommandSequenceImpl(IPMUnknown* boss) : CPMUnknown<ICommandSequence>(boss) {}
    void SetName(const PMString& name) override { fName = name; }

private:
    PMString fName;
};
HOST_IMPLEMENTATION(CommandSequenceImpl, kCommandSequenceImpl);

class IntDataImpl : public CPMUnknown<IIntData> {
public:
    explicit IntDataImpl(IPMUnknown* boss) : CPMUnknown<IIntData>(boss) {}
    void Set(int32 value) override { fValue = value; }
    int32 Get() const override { return fValue; }

private:
    int32 fValue = 0;
};
HOST_IMPLEMENTATION(IntDataImpl, kIntDataImpl);

class BoolDataImpl : public CPMUnknown<IBoolData> {
public:
    explicit BoolDataImpl(IPMUnknown* boss) : CPMUnknown<IBoolData>(boss) {}
    void Set(bool16 value) override { fValue = value; }
    bool16 Get() const override { return fValue; }

private:
    bool16 fValue = kFalse;
};
HOST_IMPLEMENTATION(BoolDataImpl, kBoolDataImpl);

class UIDDataImpl : public CPMUnknown<IUIDData> {
public:
    explicit UIDDataImpl(IPMUnknown* boss) : CPMUnknown<IUIDData>(boss) {}
    void Set(const UIDRef& ref) override { fRef = ref; }
    void Set(IDataBase* db, UID uid) override { fRef = UIDRef(db, uid); }
    UIDRef GetRef() const override { return fRef; }
    UID GetUID() const override { return fRef.GetUID(); }

private:
    UIDRef fRef;
};
HOST_IMPLEMENTATION(UIDDataImpl, kUIDDataImpl);

class StringDataImpl : public CPMUnknown<IStringData> {
public:
    explicit StringDataImpl(IPMUnknown* boss) : CPMUnknown<IStringData>(boss) {}
    void Set(const PMString& text) override { fText = text; }
    PMString Get() const override { return fText; }

private:
    PMString fText;
};
HOST_IMPLEMENTATION(StringDataImpl, kStringDataImpl);

// Keeps only the document and the name out of all that Set is given, since these are what
// DoNewLayer reads. The remaining arguments have no effect on the layer.
class LayerCmdDataImpl : public CPMUnknown<ILayerCmdData> {
public:
    explicit LayerCmdDataImpl(IPMUnknown* boss) : CPMUnknown<ILayerCmdData>(boss) {}
    void Set(const UIDRef& document, const PMString& name, bool16, bool16, bool16, bool16, UID, bool16,
             bool16) override {
        fDocument = document;
        fName = name;
    }
    void SetFirstOption(bool16) override {}
    void SetSecondOption(bool16) override {}
    UIDRef GetDocument() const override { return fDocument; }
    PMString GetName() const override { return fName; }

private:
    UIDRef fDocument;
    PMString fName;
};
HOST_IMPLEMENTATION(LayerCmdDataImpl, kLayerCmdDataImpl);

// Keeps the spread, count, position and a copy of the bounds; the last two arguments of Set are
// dropped. The bounds are not compared with the count here, as DoNewPages does that.
class NewPageCmdDataImpl : public CPMUnknown<INewPageCmdData> {
public:
    explicit NewPageCmdDataImpl(IPMUnknown* boss) : CPMUnknown<INewPageCmdData>(boss) {}
    void Set(const UIDRef& spread, int16 count, int16 position, const K2Vector<PMRect>& pageBounds, int32,
             PMPageSizeKind) override {
        fSpread = spread;
        fCount = count;
        fPosition = position;
        fBounds = pageBounds;
    }
    UIDRef GetSpread() const override { return fSpread; }
    int16 GetCount() const override { return fCount; }
    int16 GetPosition() const override { return fPosition; }
    const K2Vector<PMRect>& GetPageBounds() const override { return fBounds; }

private:
    UIDRef fSpread;
    int16 fCount = 0, fPosition = 0;
    K2Vector<PMRect> fBounds;
};
HOST_IMPLEMENTATION(NewPageCmdDataImpl, kNewPageCmdDataImpl);

// The document the command changed: its item list's, else the front one.
DocDataBase* TargetDocument(const ICommand* command) {
    DocDataBase* db = ItemListDataBase(command);
    // The front document serves commands whose item list names no live document. With none open
    // the result is nil, and ProcessCommand then sends no notification.
    return db ? db : doclist::Front();
}

// --- the command classes of this area ---------------------------------------

// 0x304: a new layer named by its data, on top; the item list becomes it.
ErrorCode DoNewLayer(ICommand* command) {
    InterfacePtr<ILayerCmdData> data(command, UseDefaultIID());
    if (!data) return kFailure;
    // Looks the pointer up among the live databases, so a database that has already been destroyed
    // gives nil and is not dereferenced.
    DocDataBase* db = DocDataBaseOf(data->GetDocument().GetDataBase());
    if (!db) return kFailure;
    UID layer = docitems::AddLayer(*db, data->GetName().GetUTF8String());
    // Besides handing the layer to the caller, this makes TargetDocument choose the document that
    // was changed, even if another one is in front.
    command->SetItemList(UIDList(db, layer));
    return kSuccess;
}
CommandHandlerNode gNewLayer(kNewLayerCmdBoss, &DoNewLayer);

// 0x309: renames the layers of the item list.
ErrorCode DoSetLayerName(ICommand* command) {
    InterfacePtr<IStringData> name(command, UseDefaultIID());
    DocDataBase* db = ItemListDataBase(command);
    if (!name || !db || command->GetItemList()->IsEmpty()) return kFailure;
    hostdoc::Document& doc = db->Model();
    // All UIDs are checked before the first rename, because a failing handler must leave the
    // document untouched. With layer 10 and page 20 in the list, the command fails while layer 10
    // still has its old name.
    for (UID uid : command->GetItemList()->UIDs())
        if (!doc.layerData.count(uid)) return kFailure;
    for (UID uid : command->GetItemList()->UIDs())
        doc.layerData[uid].name = name->Get().GetUTF8String();
    return kSuccess;
}
CommandHandlerNode gSetLayerName(kSetLayerNameCmdBoss, &DoSetLayerName);

// 0x508: pages into a spread; the item list becomes the new pages.
ErrorCode DoNewPages(ICommand* command) {
    InterfacePtr<INewPageCmdData> data(command, UseDefaultIID());
    if (!data) return kFailure;
    DocDataBase* db = DocDataBaseOf(data->GetSpread().GetDataBase());
    int16 count = data->GetCount();
    // There must be bounds for each page asked for. A count of 3 with two rectangles fails, while
    // a count of 2 with three rectangles uses the first two.
    if (!db || count < 1 || data->GetPageBounds().Length() < count) return kFailure;
    hostdoc::Document& doc = db->Model();
    UID spread = data->GetSpread().GetUID();
    // Must come before the lookups with operator[] below, which would otherwise create a record
    // for an unknown spread.
    if (!doc.spreadData.count(spread)) return kFailure;
    // A copy, not a reference, because AddPages changes this very list and the old content is
    // needed for the comparison afterwards.
    std::vector<UID> before = doc.spreadData[spread].pages;
    std::vector<PMRect> sizes(data->GetPageBounds().begin(), data->GetPageBounds().begin() + count);
    ErrorCode result = docitems::AddPages(*db, spread, data->GetPosition(), sizes);
    if (result != kSuccess) return result;
    UIDList made(db);
    // Whatever was not in the spread before is new, and it is collected in spread order. If the
    // pages were 5 and 6 and are now 5, 9 and 6, the item list becomes just 9.
    for (UID page : doc.spreadData[spread].pages)
        if (std::find(before.begin(), before.end(), page) == before.end()) made.Append(page);
    command->SetItemList(made);
    return kSuccess;
}
CommandHandlerNode gNewPages(kNewPageCmdBoss, &DoNewPages);

// 0xF02: deletes the page items of the item list.
ErrorCode DoDelete(ICommand* command) {
    DocDataBase* db = ItemListDataBase(command);
    if (!db || command->GetItemList()->IsEmpty()) return kFailure;
    // As with renaming, the whole list is checked first, so one UID that is not a page item stops
    // the command before anything is deleted.
    for (UID uid : command->GetItemList()->UIDs())
        if (!db->Model().items.count(uid)) return kFailure;
    for (UID uid : command->GetItemList()->UIDs())
        docitems::DeleteItem(*db, uid);
    return kSuccess;
}
CommandHandlerNode gDelete(kDeleteCmdBoss, &DoDelete);

// Commands whose completion plug-ins watch; processing one changes nothing.
ErrorCode DoNothing(ICommand*) { return kSuccess; }
// These classes need a handler even though it does no work: CreateCommand gives back nil for a
// class with neither a handler nor an ICommandDoer.
CommandHandlerNode gBare505(kPageCmdBoss505, &DoNothing);
CommandHandlerNode gBare506(kPageCmdBoss506, &DoNothing);
CommandHandlerNode gBare509(kPageCmdBoss509, &DoNothing);
CommandHandlerNode gBare512(kPageCmdBoss512, &DoNothing);

}  // namespace

// Takes the old head as its successor and then becomes the head. Nothing unlinks a node again, so
// nodes must be static objects that outlast every lookup.
CommandHandlerNode::CommandHandlerNode(ClassID c, CommandHandler h) : cls(c), handler(h), next(HandlerListHead()) {
    HandlerListHead() = this;
}

DocDataBase* ItemListDataBase(const ICommand* command) {
    const UIDList* items = command ? command->GetItemList() : nil;
    return items ? DocDataBaseOf(items->GetDataBase()) : nil;
}

namespace CmdUtils {

// On success the caller holds a reference and must pass it to EndCommandSequence. The counters go
// up only once the object exists, so a nil result needs no matching end.
ICommandSequence* BeginCommandSequence() {
    docrecords::State& s = docrecords::Get();
    if (s.failBeginSequence) return nil;
    auto* seq = static_cast<ICommandSequence*>(CreateObject(kCommandSequenceBoss, IID_ICOMMANDSEQUENCE));
    if (!seq) return nil;
    ++s.openSequences;
    ++s.sequencesBegun;
    return seq;
}

// Gives up the reference handed out by BeginCommandSequence, so the pointer must not be used
// afterwards. A nil sequence fails without touching the open count.
ErrorCode EndCommandSequence(ICommandSequence* sequence) {
    if (!sequence) return kFailure;
    --docrecords::Get().openSequences;
    sequence->Release();
    return kSuccess;
}

// Returns a command the caller must release, or nil if the class cannot be made or nothing could
// carry it out. This way an unsupported class is noticed before ProcessCommand.
ICommand* CreateCommand(ClassID commandClass) {
    auto* command = static_cast<ICommand*>(CreateObject(commandClass, IID_ICOMMAND));
    if (!command || FindHandler(commandClass)) return command;
    // A plug-in's command does its own work.
    InterfacePtr<ICommandDoer> doer(command, IID_ICOMMANDDOER);
    if (doer) return command;
    // The object was made but cannot be processed, so its reference is dropped here; the caller
    // gets nil and could not release it.
    command->Release();
    return nil;
}

// Chooses how the command is carried out, logs it, and on success marks it done and tells the
// document's observers. A class with no way to run ends as kFailure. The caller keeps its
// reference throughout.
ErrorCode ProcessCommand(ICommand* command) {
    if (!command) return kFailure;
    docrecords::State& s = docrecords::Get();
    ClassID cls = GetClass(command);
    CommandHandler handler = FindHandler(cls);
    ErrorCode result = kFailure;
    // A code set through DocHarness::FailCommand takes the place of the work: neither handler nor
    // doer runs, so the document is not changed by them.
    auto failing = s.failingCommands.find(cls);
    if (failing != s.failingCommands.end())
        result = failing->second;
    else if (handler)
        result = handler(command);
    else if (InterfacePtr<ICommandDoer> doer{command, IID_ICOMMANDDOER})
        result = doer->DoCommand(command);
    // Filled in after the work, so it shows the item list the handler left, such as the UIDs of
    // new pages. Failed commands are logged as well.
    DocHarness::CommandRecord record;
    record.cls = cls;
    record.result = result;
    record.items = command->GetItemList()->UIDs();
    record.name = command->GetName().GetUTF8String();
    s.commands.push_back(record);
    if (result != kSuccess) {
        // Only failures write the global code. A later success does not clear it, so an earlier
        // error remains until something sets it again.
        ErrorUtils::PMSetGlobalErrorCode(result);
        return result;
    }
    // Comes before the notification so that observers see the command as kDone. A command object
    // of another implementation is not a CommandImpl and is left to keep its own state.
    if (CommandImpl* impl = dynamic_cast<CommandImpl*>(command)) impl->SetDone();
    // Worked out only now because the handler may have set the item list. Even the commands that
    // do nothing mark the document as modified and notify its observers.
    if (DocDataBase* db = TargetDocument(command)) {
        db->Model().modified = true;
        InterfacePtr<ISubject> subject(db, DocDataBase::kDocumentUID, IID_ISUBJECT);
        if (subject) subject->Change(kCommandDoneMessage, IID_ICOMMANDMGR_PROTOCOL, command);
    }
    return kSuccess;
}

}  // namespace CmdUtils

namespace ErrorUtils {
// Only the code is stored; the strings and the object are ignored.
void PMSetGlobalErrorCode(ErrorCode code, const PMString*, const PMString*, IPMUnknown*) {
    docrecords::Get().globalError = code;
}
ErrorCode PMGetGlobalErrorCode() { return docrecords::Get().globalError; }
}  // namespace ErrorUtils
