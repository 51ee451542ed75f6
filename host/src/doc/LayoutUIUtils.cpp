// The layout windows' utility on the utilities object. Headless there is
// nothing to redraw: each invalidation is recorded for tests.
#include "DocImpl.h"
#include "DocRecords.h"
#include "LayoutUIUtils.h"
#include "Registry.h"

namespace {

constexpr ImplementationID kLayoutUIUtilsImpl{0x100428};

class LayoutUIUtilsImpl : public CPMUnknown<ILayoutUIUtils> {
public:
    explicit LayoutUIUtilsImpl(IPMUnknown* boss) : CPMUnknown<ILayoutUIUtils>(boss) {}
    void InvalidateViews(const IDocument* document) override {
        docrecords::Get().invalidated.push_back(document ? GetDataBase(document) : nil);
    }
};
HOST_IMPLEMENTATION(LayoutUIUtilsImpl, kLayoutUIUtilsImpl);

HostAddInNode gLayoutUIUtilities(kUtilsBoss, {{IID_ILAYOUTUIUTILS, kLayoutUIUtilsImpl}});

}  // namespace
