// The host's document utilities on the utilities object (context, refresh,
// page-item types, geometry, frame-content conversion, scripting), the
// session's measurement system and its millimetre unit.
#include "DocImpl.h"
#include "DocImplIDs.h"
#include "DocItems.h"
#include "DocRecords.h"
#include "Documents.h"
#include "LabelStore.h"
#include "Measurement.h"
#include "PageItems.h"
#include "Selection.h"
#include "SessionInternal.h"

using hostdoc::ItemKind;

namespace {

class ContextUtilsImpl : public CPMUnknown<IContextUtils> {
public:
    explicit ContextUtilsImpl(IPMUnknown* boss) : CPMUnknown<IContextUtils>(boss) {}
    // The front document is queried only to learn whether there is one; InterfacePtr drops that
    // reference on return, and the caller receives the context object instead.
    IPMUnknown* QueryActiveContext() const override {
        InterfacePtr<IDocument> front(static_cast<IDocument*>(HostContext::QueryContextInterface(IID_IDOCUMENT)));
        return front ? HostContext::QueryActiveContextObject() : nil;
    }
};
HOST_IMPLEMENTATION(ContextUtilsImpl, kContextUtilsImpl);

class DocRefreshUtilsImpl : public CPMUnknown<IDocRefreshUtils> {
public:
    explicit DocRefreshUtilsImpl(IPMUnknown* boss) : CPMUnknown<IDocRefreshUtils>(boss) {}
    void RefreshDocument(IDocument* document) override {
        // A null document is recorded as nil, so the list still has one entry for each call.
        docrecords::Get().refreshed.push_back(document ? GetDataBase(document) : nil);
    }
};
HOST_IMPLEMENTATION(DocRefreshUtilsImpl, kDocRefreshUtilsImpl);

// One file handler serves every document; it sits beside the document
// utility on the utilities object.
class DocumentUtilsImpl : public CPMUnknown<IDocumentUtils> {
public:
    explicit DocumentUtilsImpl(IPMUnknown* boss) : CPMUnknown<IDocumentUtils>(boss) {}
    IDocFileHandler* QueryDocFileHandler(const UIDRef& document) const override {
        // A reference whose database isn't one of the host's document databases gets no handler.
        if (!DocDataBaseOf(document.GetDataBase())) return nil;
        return static_cast<IDocFileHandler*>(QueryInterface(IID_IDOCFILEHANDLER));
    }
};
HOST_IMPLEMENTATION(DocumentUtilsImpl, kDocumentUtilsImpl);

class DocFileHandlerImpl : public CPMUnknown<IDocFileHandler> {
public:
    explicit DocFileHandlerImpl(IPMUnknown* boss) : CPMUnknown<IDocFileHandler>(boss) {}
    // The answer is settled in three steps: no document database gives kFalse, then the test
    // switch decides if it is 0 or above, and only then does the document count. With canSave at
    // 0, a modified document answers kFalse; with 1, an unmodified document that has a file
    // answers kTrue.
    bool16 CanSave(const UIDRef& document) const override {
        DocDataBase* db = DocDataBaseOf(document.GetDataBase());
        if (!db) return kFalse;
        if (docrecords::Get().canSave >= 0) return docrecords::Get().canSave == 1;
        // With the switch at -1, a document can be saved if it has no file yet or has changes. One
        // with a file and no changes answers kFalse.
        return db->Model().file.empty() || db->Model().modified;
    }
};
HOST_IMPLEMENTATION(DocFileHandlerImpl, kDocFileHandlerImpl);

// These kinds are convertible by default and not special by default, so adding one here changes
// both CanConvertItem and IsSpecialItem.
bool IsFrameKind(ItemKind kind) {
    return kind == ItemKind::kTextFrame || kind == ItemKind::kGraphicFrame || kind == ItemKind::kRectangle;
}

// The item's flag when a test set it, else the default.
bool Flag(const UIDRef& ref, const char* name, bool byKind) {
    hostdoc::PageItem* item = ItemOf(ref);
    if (!item) return false;
    // Looks up with find so that asking never adds a flag to the item. A stored false also wins
    // over the default: a text frame with "textFrame" set to false is not reported as one.
    auto it = item->flags.find(name);
    return it != item->flags.end() ? it->second : byKind;
}

class PageItemTypeUtilsImpl : public CPMUnknown<IPageItemTypeUtils> {
public:
    explicit PageItemTypeUtilsImpl(IPMUnknown* boss) : CPMUnknown<IPageItemTypeUtils>(boss) {}
    bool16 IsTextFrame(const UIDRef& item) const override {
        hostdoc::PageItem* it = ItemOf(item);
        // The null test must stay first, because the default passed to Flag reads the item. By
        // default a text frame without a story doesn't count as a text frame.
        return it && Flag(item, "textFrame", it->kind == ItemKind::kTextFrame && it->story != kInvalidUID);
    }
    bool16 IsGroup(const UIDRef& item) const override {
        hostdoc::PageItem* it = ItemOf(item);
        return it && Flag(item, "group", it->kind == ItemKind::kGroup);
    }
    // Skipping and master status have no default drawn from the kind; they are true only when the
    // flag was set.
    bool16 IsSkippedItem(const UIDRef& item) const override { return Flag(item, "skip", false); }
    bool16 IsMasterPageItem(const UIDRef& item) const override { return Flag(item, "master", false); }
    bool16 IsSpecialItem(const UIDRef& item) const override {
        hostdoc::PageItem* it = ItemOf(item);
        // Anything that isn't a frame kind is special by default, so a group with no flags answers
        // true both here and in IsGroup.
        return it && Flag(item, "special", !IsFrameKind(it->kind));
    }
};
HOST_IMPLEMENTATION(PageItemTypeUtilsImpl, kPageItemTypeUtilsImpl);

class GeometryFacadeImpl : public CPMUnknown<IGeometryFacade> {
public:
    explicit GeometryFacadeImpl(IPMUnknown* boss) : CPMUnknown<IGeometryFacade>(boss) {}
    // The coordinate space and the flag are ignored, so callers get the same rectangle for any
    // space. Without a document database the default PMRect is returned.
    PMRect GetItemBounds(const UIDRef& item, const CoordinateSpace&, bool16) const override {
        PMRect bounds;
        if (DocDataBase* db = DocDataBaseOf(item.GetDataBase())) docitems::BoundsOf(db->Model(), item.GetUID(), bounds);
        return bounds;
    }
};
HOST_IMPLEMENTATION(GeometryFacadeImpl, kGeometryFacadeImpl);

class FrameContentUtilsImpl : public CPMUnknown<IFrameContentUtils> {
public:
    explicit FrameContentUtilsImpl(IPMUnknown* boss) : CPMUnknown<IFrameContentUtils>(boss) {}
    bool16 CanConvertItem(const UIDRef& item) const override {
        hostdoc::PageItem* it = ItemOf(item);
        return it && Flag(item, "convertible", IsFrameKind(it->kind));
    }
    // Only records the request and returns the result a test chose; the items keep their kind. The
    // call is recorded before the result is known to the caller, so a failing conversion shows up
    // in the records as well.
    ErrorCode ConvertItems(const UIDList& items, int32, int32) override {
        docrecords::State& s = docrecords::Get();
        s.conversions.push_back(items.UIDs());
        return s.conversionResult;
    }
};
HOST_IMPLEMENTATION(FrameContentUtilsImpl, kFrameContentUtilsImpl);

class ScriptEngineImpl : public CPMUnknown<IScriptEngine> {
public:
    explicit ScriptEngineImpl(IPMUnknown* boss) : CPMUnknown<IScriptEngine>(boss) {}
    ScriptInfo::EngineContext GetEngineContext() const override {
        ScriptInfo::EngineContext context;
        context.engine = 1;
        return context;
    }
};
HOST_IMPLEMENTATION(ScriptEngineImpl, kScriptEngineImpl);

class ScriptRequestImpl : public CPMUnknown<IScriptRequest> {
public:
    explicit ScriptRequestImpl(IPMUnknown* boss) : CPMUnknown<IScriptRequest>(boss) {}
    IScriptEngine* QueryEngine() const override {
        return static_cast<IScriptEngine*>(QueryInterface(IID_ISCRIPTENGINE));
    }
};
HOST_IMPLEMENTATION(ScriptRequestImpl, kScriptRequestImpl);

// The page item that carries a label store, or nil.
hostdoc::PageItem* StoreItem(IPMUnknown* store) {
    // A store that isn't on a host object, or whose object has no page item, gives nil; both label
    // methods then pass over it and go on with the rest.
    HostObject* obj = HostObjectOf(store);
    return obj ? ItemOf(UIDRef(obj->GetDataBase(), obj->GetUID())) : nil;
}

class ScriptUtilsImpl : public CPMUnknown<IScriptUtils> {
public:
    explicit ScriptUtilsImpl(IPMUnknown* boss) : CPMUnknown<IScriptUtils>(boss) {}
    IScriptRequest* CreateScriptRequest(ClassID cls) override {
        // Other classes are refused before anything is created.
        if (cls != kScriptRequestBoss) return nil;
        return static_cast<IScriptRequest*>(CreateObject(cls, IID_ISCRIPTREQUEST));
    }
    // Sets one key on the given items and leaves their other labels alone. With labels a=1, b=2,
    // setting a to 3 gives a=3, b=2, while setting c to 4 adds c=4 at the end.
    ErrorCode SetLabel(const ScriptTargetList& stores, const ScriptInfo::EngineContext&, const PMString& value,
                       const PMString& key) override {
        DocHarness::ScriptCallRecord record;
        record.op = 33;
        record.pairs.push_back({key.GetUTF8String(), value.GetUTF8String()});
        for (IPMUnknown* store : stores) {
            hostdoc::PageItem* item = StoreItem(store);
            if (!item) continue;
            record.items.push_back(item->uid);
            bool found = false;
            // The loop doesn't stop at the first match, so if a key occurs more than once, all its
            // entries get the new value.
            for (auto& p : item->labels)
                if (p.first == record.pairs[0].first) {
                    p.second = record.pairs[0].second;
                    found = true;
                }
            if (!found) item->labels.push_back(record.pairs[0]);
        }
        // Recorded even when no store led to an item; the record's item list is then empty and the
        // result is still kSuccess.
        docrecords::Get().scriptCalls.push_back(record);
        return kSuccess;
    }
    // Replaces the whole label list of each item found, unlike SetLabel, which merges. Labels a=1,
    // b=2 given the single pair c=3 end up as c=3 alone, and an empty list of pairs clears them.
    // Repeated keys are kept as passed.
    ErrorCode SetAllLabels(const ScriptTargetList& stores, const ScriptInfo::EngineContext&, const LabelPairList& pairs,
                           bool16) override {
        DocHarness::ScriptCallRecord record;
        record.op = 34;
        for (const LabelPair& p : pairs)
            record.pairs.push_back({p.Key().GetUTF8String(), p.Value().GetUTF8String()});
        for (IPMUnknown* store : stores)
            if (hostdoc::PageItem* item = StoreItem(store)) {
                record.items.push_back(item->uid);
                // Each item gets its own copy, so a later SetLabel on one item changes neither the
                // others nor the record.
                item->labels = record.pairs;
            }
        docrecords::Get().scriptCalls.push_back(record);
        return kSuccess;
    }
};
HOST_IMPLEMENTATION(ScriptUtilsImpl, kScriptUtilsImpl);

// Millimetres: 72 points to the inch of 25.4 mm.
class MillimetersUnitImpl : public CPMUnknown<IUnitOfMeasure> {
public:
    explicit MillimetersUnitImpl(IPMUnknown* boss) : CPMUnknown<IUnitOfMeasure>(boss) {}
    // For example, 210 mm gives 210 * 72 / 25.4, about 595.28 points.
    PMReal UnitsToPoints(PMReal value) const override { return value * 72.0 / 25.4; }
    // The inverse: 36 points give 36 * 25.4 / 72 = 12.7 mm.
    PMReal PointsToUnits(PMReal value) const override { return value * 25.4 / 72.0; }
};
HOST_IMPLEMENTATION(MillimetersUnitImpl, kMillimetersUnitImpl);

// The units the system knows, by position.
const ClassID kUnits[] = {kMillimetersBoss};

class MeasurementSystemImpl : public CPMUnknown<IMeasurementSystem> {
public:
    explicit MeasurementSystemImpl(IPMUnknown* boss) : CPMUnknown<IMeasurementSystem>(boss) {}
    // The position found here is what QueryUnitOfMeasure takes. An unknown class gives -1, which
    // that method answers with nil, so the two can be chained without a check between them.
    int32 Location(ClassID unitClass) const override {
        for (int32 i = 0; i < int32(sizeof kUnits / sizeof kUnits[0]); ++i)
            if (kUnits[i] == unitClass) return i;
        return -1;
    }
    IUnitOfMeasure* QueryUnitOfMeasure(int32 position) const override {
        // Both ends are checked because the position indexes the array directly; with one unit
        // listed, only 0 passes.
        if (position < 0 || position >= int32(sizeof kUnits / sizeof kUnits[0])) return nil;
        return static_cast<IUnitOfMeasure*>(CreateObject(kUnits[position], IID_IUNITOFMEASURE));
    }
};
HOST_IMPLEMENTATION(MeasurementSystemImpl, kMeasurementSystemImpl);

}  // namespace
