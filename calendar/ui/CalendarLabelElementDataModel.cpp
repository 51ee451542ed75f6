// The label tree's model on the tree view's object: the shared catalogue
// model behind the calendar's interface.
#include "ICalendarLabelElementDataModel.h"

#include "CPMUnknown.h"
#include "LabelElementDataModelCore.h"
#include "PlugIn.h"

namespace {

// Passes each call on to fCore unchanged and adds no checks. What happens with an unknown key or
// an index out of range is thus decided in LabelElementDataModelCore.
class CalendarLabelElementDataModel : public CPMUnknown<ICalendarLabelElementDataModel> {
public:
    explicit CalendarLabelElementDataModel(IPMUnknown* boss) : CPMUnknown<ICalendarLabelElementDataModel>(boss) {}

    PMString GetRootLabel() const override { return fCore.GetRootLabel(); }
    PMString GetRootTag() const override { return fCore.GetRootTag(); }
    PMString GetRootDb() const override { return fCore.GetRootDb(); }
    PMString GetRootType() const override { return fCore.GetRootType(); }
    PMString GetRootReserved1() const override { return fCore.GetRootReserved1(); }
    // Hands out the core's own pointer. Callers have to test it for null, as
    // ApplyCalendarLabelElement() does before it reads the tag.
    CalendarLabelElementDataNode* GetNode(const PMString& key) const override { return fCore.GetNode(key); }
    PMString GetParentLabel(const PMString& key) const override { return fCore.GetParentLabel(key); }
    PMString GetParentTag(const PMString& key) const override { return fCore.GetParentTag(key); }
    PMString GetParentDb(const PMString& key) const override { return fCore.GetParentDb(key); }
    PMString GetParentType(const PMString& key) const override { return fCore.GetParentType(key); }
    PMString GetParentReserved1(const PMString& key) const override { return fCore.GetParentReserved1(key); }
    // The child queries are not const, unlike the parent ones above, so they cannot be called
    // through a const model.
    int32 GetChildCount(const PMString& key) override { return fCore.GetChildCount(key); }
    PMString GetChildLabel(const PMString& key, int32 index) override { return fCore.GetChildLabel(key, index); }
    PMString GetChildTag(const PMString& key, int32 index) override { return fCore.GetChildTag(key, index); }
    PMString GetChildDb(const PMString& key, int32 index) override { return fCore.GetChildDb(key, index); }
    PMString GetChildType(const PMString& key, int32 index) override { return fCore.GetChildType(key, index); }
    PMString GetChildReserved1(const PMString& key, int32 index) override {
        return fCore.GetChildReserved1(key, index);
    }
    int32 FindChildIndex(const PMString& key, const PMString& label) override {
        return fCore.FindChildIndex(key, label);
    }
    // The tree's observer calls this before it rebuilds the rows, so that the rows are made from
    // the new catalogue.
    void LoadLabelCatalogue(const PMString& path) override { fCore.LoadLabelCatalogue(path); }

private:
    // Held by value, so it is created and destroyed together with this implementation.
    LabelElementDataModelCore fCore;
};

}  // namespace

// The model sits on the tree widget itself: the observer queries it from its own object, and the
// labelling code finds it through the panel's tree widget.
CREATE_PMINTERFACE(CalendarLabelElementDataModel, kCalendarLabelElementDataModelImpl);
