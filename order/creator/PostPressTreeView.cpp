// The creator's list of post-press choices (a tree view of rows 5820): one
// row per choice of the current product, in key order, with its name and
// its two options.
#include "DovaroPanelHelpers.h"
#include "CreatorChoiceRecords.h"
#include "CreatorPrintWidgets.h"
#include "DovaroOrderID.h"
#include "GlobalOrder.h"
#include "ISubject.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "TreeViews.h"

using namespace creatorwidgets;

namespace {

class PostPressTreeViewAdpater : public ListTreeViewAdapter {
public:
    using ListTreeViewAdapter::ListTreeViewAdapter;
    int32 GetNumListItems() const override {
        const ProductItemQX* product = TheGlobalOrder().CurrentProduct.get();
        return product ? int32(product->PostPressChoices.size()) : 0;
    }
};

class PostPressTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit PostPressTreeViewWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss) {}
    void RegisterStyles() override { RegisterStyleWidget(kDefaultStyle, kPostPressRowRsrcID, kDovaroOrderPluginID); }
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* widgets, int32) const override {
        TreeNodePtr<IntNodeID> row(node);
        if (!row) return kTrue;
        const PostPressInfo* choice = PostPressChoiceOfRow(TheGlobalOrder().CurrentProduct.get(), row->Get());
        if (!choice) return kTrue;
        if (!SetText(widgets, kPostPressRowNameWidgetID, choice->Name)) return kTrue;
        if (!SetText(widgets, kPostPressRowOption1WidgetID, choice->Option1)) return kTrue;
        SetText(widgets, kPostPressRowOption2WidgetID, choice->Option2);
        return kTrue;
    }
};

// A row's selection means nothing: the list only shows the choices.
class PostPressTreeViewObserver : public TreeSelectionObserver {
public:
    explicit PostPressTreeViewObserver(IPMUnknown* boss) : TreeSelectionObserver(boss) {}
    void Update(const ClassID&, ISubject*, const PMIID&, void*) override {}
};

}  // namespace

CREATE_PMINTERFACE(PostPressTreeViewAdpater, kPostPressTreeViewAdpaterImpl);
CREATE_PMINTERFACE(PostPressTreeViewWidgetMgr, kPostPressTreeViewWidgetMgrImpl);
CREATE_PMINTERFACE(PostPressTreeViewObserver, kPostPressTreeViewObserverImpl);
