// The selection of a document: the abstract selection with its integrator,
// the layout target of its layout part and the text target of its text part.
#include "DocSelection.h"

#include "DocImpl.h"
#include "DocImplIDs.h"
#include "DocList.h"
#include "Selection.h"
#include "TextModel.h"

namespace {

using Kind = DocHarness::SelectionSpec::Kind;

class SelectionManagerImpl : public CPMUnknown<ISelectionManager> {
public:
    explicit SelectionManagerImpl(IPMUnknown* boss) : CPMUnknown<ISelectionManager>(boss) {}
    // The cast is unchecked, so this implementation must sit on a boss that is a HostObject; the
    // suite integrator and the layout target rely on the same thing.
    IDataBase* GetDataBase() const override { return static_cast<HostObject*>(GetBoss())->GetDataBase(); }
};
HOST_IMPLEMENTATION(SelectionManagerImpl, kSelectionManagerImpl);

// The parts a selection has when a test named none: its layout part for
// page items, its text part for text and cells.
std::vector<ClassID> PartsOf(const DocHarness::SelectionSpec& s) {
    // A list named by a test wins whatever the kind is. Without one, a kind outside the three
    // below yields no parts, so the integrator then finds no suites.
    if (!s.parts.empty()) return s.parts;
    switch (s.kind) {
        case Kind::kPageItems:
            return {kLayoutSelectionBoss};
        case Kind::kTextRange:
        case Kind::kCellRange:
            return {kTextSelectionBoss};
        default:
            return {};
    }
}

class SuiteIntegratorImpl : public CPMUnknown<ISuiteIntegrator> {
public:
    explicit SuiteIntegratorImpl(IPMUnknown* boss) : CPMUnknown<ISuiteIntegrator>(boss) {}
    // Adds to the caller's list without clearing it. A part that doesn't exist or doesn't offer
    // the interface is skipped, so fewer suites than parts can come back, in the order PartsOf
    // gives.
    void GetConcreteSuites(PMIID suiteIID, K2Vector<IPMUnknown*>& suites) const override {
        doclist::OpenDocument* doc = doclist::Find(static_cast<HostObject*>(GetBoss())->GetDataBase());
        if (!doc) return;
        for (ClassID cls : PartsOf(doc->state))
            if (HostObject* part = doclist::SelectionPart(*doc, cls))
                if (IPMUnknown* suite = part->QueryInterface(suiteIID)) suites.push_back(suite);
    }
};
HOST_IMPLEMENTATION(SuiteIntegratorImpl, kSuiteIntegratorImpl);

class LayoutTargetImpl : public CPMUnknown<ILayoutTarget> {
public:
    explicit LayoutTargetImpl(IPMUnknown* boss) : CPMUnknown<ILayoutTarget>(boss) {}
    // The list is tied to the database even when it stays empty, which happens with no selection
    // state or with a selection of another kind. Both integer arguments are ignored.
    UIDList GetUIDList(int32, int32) const override {
        IDataBase* db = static_cast<HostObject*>(GetBoss())->GetDataBase();
        UIDList list(db);
        const DocHarness::SelectionSpec* s = SelectionStateOf(this);
        if (s && s->kind == Kind::kPageItems)
            for (UID uid : s->items)
                list.Append(uid);
        return list;
    }
    // The direct flag counts only together with page items; a text selection answers kFalse even
    // if its flag is set.
    bool16 IsDirectSelection() const override {
        const DocHarness::SelectionSpec* s = SelectionStateOf(this);
        return s && s->kind == Kind::kPageItems && s->direct ? kTrue : kFalse;
    }
};
HOST_IMPLEMENTATION(LayoutTargetImpl, kLayoutTargetImpl);

class TextTargetImpl : public CPMUnknown<ITextTarget> {
public:
    explicit TextTargetImpl(IPMUnknown* boss) : CPMUnknown<ITextTarget>(boss) {}
    UID GetTextModelUID() const override {
        const DocHarness::SelectionSpec* s = Text();
        return s ? s->story : kInvalidUID;
    }
    RangeData GetRange() const override {
        const DocHarness::SelectionSpec* s = Text();
        return s ? RangeData(s->start, s->end) : RangeData();
    }
    // Finds the frame by searching the model for an item that holds the selected story. When
    // several items share the story, the first one in the container's order is returned.
    UID GetFrameUID() const override {
        const DocHarness::SelectionSpec* s = Text();
        DocDataBase* db = s ? DocDataBaseOf(this) : nil;
        hostdoc::Document* model = db ? &db->Model() : nil;
        // The story check must come before the search: items without a story can hold kInvalidUID
        // too, and one of them would otherwise match.
        if (!model || s->story == kInvalidUID) return kInvalidUID;
        for (const auto& entry : model->items)
            if (entry.second.story == s->story) return entry.first;
        return kInvalidUID;
    }

private:
    // Gives the state only for a text range, so the public methods need just a nil test. A cell
    // range has the text part by default, yet gets invalid UIDs and a default range here.
    const DocHarness::SelectionSpec* Text() const {
        const DocHarness::SelectionSpec* s = SelectionStateOf(this);
        return s && s->kind == Kind::kTextRange ? s : nil;
    }
};
HOST_IMPLEMENTATION(TextTargetImpl, kTextTargetImpl);

}  // namespace
