// The base plug-in's label suite as this stand-in gives it, on the abstract
// selection. It reads the selection through the host's layout and text
// targets of the selection's parts and keeps its labels in the selected
// items' own label stores (BaseLabels), written through the host's scripting
// utility, so they travel with the document and other pairs stay as they are.
#include <algorithm>

#include "BaseGroupNumbering.h"
#include "BaseLabels.h"
#include "CPMUnknown.h"
#include "DovaroBaseID.h"
#include "DovaroUserLabelInfo.h"
#include "HostTrace.h"
#include "IDataBase.h"
#include "IDovaroLabelSuite.h"
#include "LabelCommandsStandIn.h"
#include "LabelStore.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "PlugIn.h"
#include "Selection.h"
#include "TextModel.h"

namespace {

enum Kind { kNothing = 0, kText = 1, kLayout = 2 };

struct CurrentSelection {
    Kind kind = kNothing;
    IDataBase* db = nil;
    std::vector<UID> items;  // layout: the selected items; text: the frame
    int32 start = 0, end = 0;
    bool direct = false;  // layout: items picked with the direct-selection tool
};

ILabelStore* QueryLabelStore(IDataBase* db, UID item) {
    InterfacePtr<IHierarchy> hierarchy(db, item, UseDefaultIID());
    return hierarchy ? static_cast<ILabelStore*>(hierarchy->QueryInterface(IID_ILABELSTORE)) : nil;
}

LabelPairList ReadPairs(IDataBase* db, UID item) {
    LabelPairList pairs;
    InterfacePtr<ILabelStore> store(QueryLabelStore(db, item));
    if (store) store->GetAllLabels(pairs);
    return pairs;
}

bool EngineContext(ScriptInfo::EngineContext& context) {
    InterfacePtr<IScriptUtils> script(UtilsBoss::QueryUtils<IScriptUtils>());
    if (!script) return false;
    InterfacePtr<IScriptRequest> request(script->CreateScriptRequest(kScriptRequestBoss));
    InterfacePtr<IScriptEngine> engine(request ? request->QueryEngine() : nil);
    if (!engine) return false;
    context = engine->GetEngineContext();
    return true;
}

// Writes one pair (replace = false) or the item's whole pair list.
bool Write(IDataBase* db, UID item, const PMString& key, const PMString& value, const LabelPairList* all) {
    ScriptInfo::EngineContext context;
    InterfacePtr<ILabelStore> store(QueryLabelStore(db, item));
    InterfacePtr<IScriptUtils> script(UtilsBoss::QueryUtils<IScriptUtils>());
    if (!store || !script || !EngineContext(context)) return false;
    ScriptTargetList stores;
    stores.push_back(store.get());
    const ErrorCode result =
        all ? script->SetAllLabels(stores, context, *all, kTrue) : script->SetLabel(stores, context, value, key);
    return result == kSuccess;
}

class LabelSuiteStandIn : public CPMUnknown<IDovaroLabelSuite> {
public:
    explicit LabelSuiteStandIn(IPMUnknown* boss) : CPMUnknown<IDovaroLabelSuite>(boss) {}

    int32 Reserved3() override { return kFailure; }
    bool16 GroupFrameLabels(const DovaroGroupLabelInfo& info) override {
        int scripted = 0;
        if (HostTrace::ScriptedResult("GroupFrameLabels", scripted)) return bool16(scripted);
        const CurrentSelection s = Current();
        return BaseGroupNumbering::GroupFrameLabels(info, Pieces(s), PairReader(s), PairWriter(s)) ? kTrue : kFalse;
    }

    void ClearLabels() override {
        const CurrentSelection s = Current();
        for (UID item : s.items) {
            const LabelPairList pairs = ReadPairs(s.db, item);
            const LabelPairList kept = s.kind == kLayout ? BaseLabels::WithoutLabels(pairs, true, -1, -1)
                                                         : BaseLabels::WithoutLabels(pairs, false, s.start, s.end);
            if (kept.size() != pairs.size()) Write(s.db, item, PMString(), PMString(), &kept);
        }
    }

    bool16 ApplyUserLabel(const DovaroUserLabelInfo& info, UIDRef& item) override {
        const CurrentSelection s = Current();
        if (!CanInsert(s)) return kFalse;
        const PMString value(BaseLabels::Encode(info));
        if (s.kind == kText) {
            if (s.start == s.end) return kFalse;  // a caret holds no text to label
            LabelPairList pairs = BaseLabels::WithoutLabels(ReadPairs(s.db, s.items[0]), false, s.start, s.end);
            pairs.push_back(LabelPair(PMString(BaseLabels::TextLabelKey(s.start, s.end)), value));
            if (!Write(s.db, s.items[0], PMString(), PMString(), &pairs)) return kFalse;
            item = UIDRef(s.db, s.items[0]);
            return kTrue;
        }
        bool applied = false;
        for (UID uid : s.items) {
            if (!Write(s.db, uid, PMString(BaseLabels::kFrameLabelKey), value, nil)) continue;
            if (!applied) item = UIDRef(s.db, uid);
            applied = true;
        }
        return applied ? kTrue : kFalse;
    }

    void GetUserLabel(DovaroUserLabelInfo& info) override {
        const CurrentSelection s = Current();
        if (s.items.empty() || (s.kind == kLayout && s.items.size() != 1)) return;
        const BaseLabels::ItemLabels labels = BaseLabels::Read(ReadPairs(s.db, s.items[0]));
        if (s.kind == kText) {
            // The label of the selected text; else, for text beside its
            // story's labelled text, the story's first text label, whose
            // record a new label of the same story starts from.
            for (const auto& t : labels.textLabels)
                if (BaseLabels::Touches(t.start, t.end, s.start, s.end)) {
                    info = t.info;
                    return;
                }
            if (!labels.textLabels.empty()) info = labels.textLabels.front().info;
            return;
        }
        if (labels.hasFrameLabel) info = labels.frameLabel;
    }

    bool16 ApplyNumberingLabel(NumberingLabelData& data, const UIDRef&) override {
        int scripted = 0;
        if (HostTrace::ScriptedResult("ApplyNumberingLabel", scripted)) return bool16(scripted);
        const CurrentSelection s = Current();
        if (!CanInsert(s)) return kFalse;
        return BaseGroupNumbering::ApplyNumberingLabel(data, Pieces(s), PairReader(s), PairWriter(s)) ? kTrue : kFalse;
    }
    void GetNumberingLabel(NumberingLabelData& data) override {
        const CurrentSelection s = Current();
        BaseGroupNumbering::GetNumberingLabel(data, Pieces(s), PairReader(s));
    }
    // The selection, reading and writing for the group and numbering labels.
    static BaseGroupNumbering::Selection Pieces(const CurrentSelection& s) {
        BaseGroupNumbering::Selection p;
        p.db = s.db;
        p.text = s.kind == kText;
        p.items = s.items;
        p.start = s.start;
        p.end = s.end;
        return p;
    }
    static BaseGroupNumbering::ReadPairs PairReader(const CurrentSelection& s) {
        return [db = s.db](UID item) { return ReadPairs(db, item); };
    }
    static BaseGroupNumbering::WritePairs PairWriter(const CurrentSelection& s) {
        return [db = s.db](UID item, const LabelPairList& pairs) {
            return Write(db, item, PMString(), PMString(), &pairs);
        };
    }

    int32 GetSelectionKind() override { return Current().kind; }

    void GetSelectedItem(UIDRef& item) override {
        const CurrentSelection s = Current();
        item = s.items.size() == 1 ? UIDRef(s.db, s.items[0]) : UIDRef::gNull;
    }

    // A layout selection of whole frames names no item; a text selection
    // names its frame, an item selected inside a group or one frame picked
    // directly that item. The index is the item's position in its group
    // (from 1), 0 outside a group.
    void GetSelectedItemAndIndex(UIDRef& item, int32& index) override {
        const CurrentSelection s = Current();
        if (s.items.size() != 1) return;
        const int32 position = GroupPosition(s.db, s.items[0]);
        if (s.kind == kLayout && position == 0 && !s.direct) return;
        item = UIDRef(s.db, s.items[0]);
        index = position;
    }

    bool16 HasLabelTexts() override { return Texts(Current()).empty() ? kFalse : kTrue; }
    void GetLabelTexts(K2Vector<WideString>& texts) override {
        for (const PMString& t : Texts(Current()))
            texts.push_back(WideString(t));
    }

    bool16 CanInsertLabel() override { return CanInsert(Current()) ? kTrue : kFalse; }
    bool16 IsFrameSelection() override { return Current().kind == kLayout ? kTrue : kFalse; }

    int32 CountFrameLabels() override {
        const CurrentSelection s = Current();
        int32 count = 0;
        for (UID item : s.items)
            if (BaseLabels::Read(ReadPairs(s.db, item)).hasFrameLabel) ++count;
        return count;
    }
    int32 CountTextLabels() override {
        const CurrentSelection s = Current();
        int32 count = 0;
        for (UID item : s.items)
            for (const auto& t : BaseLabels::Read(ReadPairs(s.db, item)).textLabels)
                if (s.kind == kLayout || BaseLabels::Touches(t.start, t.end, s.start, s.end)) ++count;
        return count;
    }

    int32 Reserved19() override { return 0; }
    int32 Reserved20() override { return 0; }
    void FitTextAutomatically(int32 choice) override { RecordTextFitting(choice); }

private:
    CurrentSelection Current() const {
        CurrentSelection s;
        InterfacePtr<ISelectionManager> manager(this, IID_ISELECTIONMANAGER);
        InterfacePtr<ISuiteIntegrator> integrator(this, IID_ISUITEINTEGRATOR);
        if (!manager || !integrator) return s;
        s.db = manager->GetDataBase();
        K2Vector<IPMUnknown*> parts;
        integrator->GetConcreteSuites(IID_ITEXTTARGET, parts);
        for (IPMUnknown* part : parts) {
            const ITextTarget* text = static_cast<const ITextTarget*>(part);
            if (s.kind == kNothing && text->GetTextModelUID() != kInvalidUID && text->GetFrameUID() != kInvalidUID) {
                s.kind = kText;
                s.items.push_back(text->GetFrameUID());
                s.start = text->GetRange().Start();
                s.end = text->GetRange().End();
            }
            part->Release();
        }
        parts.clear();
        integrator->GetConcreteSuites(IID_ILAYOUTTARGET, parts);
        for (IPMUnknown* part : parts) {
            if (s.kind != kText) {
                const ILayoutTarget* layout = static_cast<const ILayoutTarget*>(part);
                s.direct = s.direct || layout->IsDirectSelection();
                const UIDList list = layout->GetUIDList(1, 0);
                for (int32 i = 0; i < list.Length(); ++i)
                    if (std::find(s.items.begin(), s.items.end(), list[i]) == s.items.end()) s.items.push_back(list[i]);
            }
            part->Release();
        }
        if (s.kind == kNothing && !s.items.empty()) s.kind = kLayout;
        return s;
    }

    // A label goes on items that have a label store and lie on no master
    // page (a master page's items belong to every page that shows them).
    static bool CanInsert(const CurrentSelection& s) {
        if (s.items.empty()) return false;
        InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
        for (UID item : s.items) {
            InterfacePtr<ILabelStore> store(QueryLabelStore(s.db, item));
            if (!store || (types && types->IsMasterPageItem(UIDRef(s.db, item)))) return false;
        }
        return true;
    }

    static int32 GroupPosition(IDataBase* db, UID item) {
        InterfacePtr<IHierarchy> hierarchy(db, item, UseDefaultIID());
        InterfacePtr<IHierarchy> parent(hierarchy ? hierarchy->QueryParent() : nil);
        InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
        if (!parent || !types || !types->IsGroup(UIDRef(db, hierarchy->GetParentUID()))) return 0;
        return parent->GetChildIndex(item) + 1;
    }

    // The frame labels of a layout selection's items, each followed by its
    // text labels; for a text selection the labels of the selected text.
    static std::vector<PMString> Texts(const CurrentSelection& s) {
        std::vector<PMString> texts;
        for (UID item : s.items) {
            const BaseLabels::ItemLabels labels = BaseLabels::Read(ReadPairs(s.db, item));
            if (s.kind == kLayout && labels.hasFrameLabel) texts.push_back(labels.frameLabel.labelText);
            for (const auto& t : labels.textLabels)
                if (s.kind == kLayout || BaseLabels::Touches(t.start, t.end, s.start, s.end))
                    texts.push_back(t.info.labelText);
        }
        return texts;
    }
};
CREATE_PMINTERFACE(LabelSuiteStandIn, kDovaroLabelSuiteStandInImpl);

}  // namespace
