// The base plug-in's page-item labels as this stand-in gives them: the last
// record per item is kept with the item in its document, as the item's
// visible tag, which a rendering draws only when asked to. An item without
// a tag interface cannot take a label (a test switches it off that way).
#include "CPMUnknown.h"
#include "DovaroBaseID.h"
#include "HostTrace.h"
#include "IDovaroPageItemLabelUtils.h"
#include "PageItems.h"
#include "PlugIn.h"

namespace {

class PageItemLabelUtilsStandIn : public CPMUnknown<IDovaroPageItemLabelUtils> {
public:
    explicit PageItemLabelUtilsStandIn(IPMUnknown* boss) : CPMUnknown<IDovaroPageItemLabelUtils>(boss) {}

    int32 Reserved3() override { return kFailure; }
    int32 Reserved4() override { return kFailure; }
    int32 Reserved5() override { return kFailure; }

    int32 SetPageItemLabel(const UIDRef& item, const PageItemLabelRecord& record) override {
        HostTrace::Note("base: SetPageItemLabel " + std::to_string(item.GetUID()) + " \"" +
                        record.text.GetUTF8String() + "\"");
        int scripted = 0;
        if (HostTrace::ScriptedResult("SetPageItemLabel", scripted)) return scripted;
        InterfacePtr<IPageItemTag> tag(item, UseDefaultIID());
        if (!tag) return kFailure;
        tag->SetTag(record.text, record.firstNumber, record.flag, record.firstUID, record.secondNumber,
                    record.thirdNumber, record.secondUID);
        return kSuccess;
    }
};
CREATE_PMINTERFACE(PageItemLabelUtilsStandIn, kDovaroPageItemLabelUtilsStandInImpl);

}  // namespace
