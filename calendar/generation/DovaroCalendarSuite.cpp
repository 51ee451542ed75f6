// The calendar suite: the abstract suite on the abstract selection and the
// concrete suites of the layout and text selections (and the default one).
// The layout suite hands the frame operations to the calendar builder.
#include "DovaroCalendarSuite.h"

#include <boost/bind/bind.hpp>
#include <boost/ref.hpp>

#include "CalendarOperation.h"
#include "IDovaroCalendarFacade.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "PlugIn.h"
#include "Selection.h"
#include "Tables.h"

using boost::placeholders::_1;

// Each abstract suite call comes through here to reach the concrete suites. The walk runs from the
// last suite to the first and ends at the first non-zero answer, so 0 means "ask the next one" and
// is also the result when no suite answers or there is no integrator. With the default suite first
// and the layout suite second, a count of 3 from the layout suite is returned and the default
// suite is not asked. For the ErrorCode calls kSuccess is 0, so a success lets the walk go on,
// while a failure ends it and is returned.
int32 ProcessOnCSBs(const IPMUnknown* abstractSuite, const CalendarSuiteCall& call) {
    InterfacePtr<ISuiteIntegrator> integrator(abstractSuite, IID_ISUITEINTEGRATOR);
    if (!integrator) return 0;
    K2Vector<IPMUnknown*> suites;
    integrator->GetConcreteSuites(IID_IDOVAROCALENDARSUITE, suites);
    int16 result = 0;
    for (size_t i = suites.size(); i > 0 && result == 0; --i)
        if (suites[i - 1]) result = call(static_cast<IDovaroCalendarSuite*>(suites[i - 1]));
    // The references handed out in the list are given back here, also for suites the walk did not
    // reach. This has to stay after the walk, because the calls use the same pointers.
    for (IPMUnknown* suite : suites)
        if (suite) suite->Release();
    return int32(result);
}

namespace {

// Binds each method with its arguments into a one-argument call and lets ProcessOnCSBs supply the
// concrete suite as _1. A new suite method needs a forwarder here as well as an answer in the
// default suite.
class DovaroCalendarSuiteASB : public CPMUnknown<IDovaroCalendarSuite> {
public:
    explicit DovaroCalendarSuiteASB(IPMUnknown* boss) : CPMUnknown<IDovaroCalendarSuite>(boss) {}

    // The answer is the first non-zero count found, not a sum over the suites.
    int32 CountSelectedItems() override { return Process(boost::bind(&IDovaroCalendarSuite::CountSelectedItems, _1)); }
    bool16 GetSelectedItem(UIDRef& item) override {
        // boost::bind copies its arguments unless told otherwise. Without boost::ref the concrete
        // suite would fill a copy and the caller's item would stay as it was.
        return bool16(Process(boost::bind(&IDovaroCalendarSuite::GetSelectedItem, _1, boost::ref(item))));
    }
    bool16 GetSelectedItemAndKind(UIDRef& item, int32& kind) override {
        return bool16(Process(
            boost::bind(&IDovaroCalendarSuite::GetSelectedItemAndKind, _1, boost::ref(item), boost::ref(kind))));
    }
    ErrorCode MakeCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) override {
        // boost::cref spares copies of the frame and the wizard data. The references stay valid
        // because Process makes the calls before this method returns.
        return Process(
            boost::bind(&IDovaroCalendarSuite::MakeCalendarInFrame, _1, boost::cref(frame), boost::cref(info)));
    }
    ErrorCode MakeBigMiniCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) override {
        return Process(
            boost::bind(&IDovaroCalendarSuite::MakeBigMiniCalendarInFrame, _1, boost::cref(frame), boost::cref(info)));
    }
    ErrorCode MakeLineCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) override {
        return Process(
            boost::bind(&IDovaroCalendarSuite::MakeLineCalendarInFrame, _1, boost::cref(frame), boost::cref(info)));
    }
    ErrorCode MakeMonthInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) override {
        return Process(boost::bind(&IDovaroCalendarSuite::MakeMonthInFrame, _1, boost::cref(frame), boost::cref(info)));
    }
    ErrorCode LayoutAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info) override {
        // The layout info goes in as boost::ref, not cref, because the method takes it non-const
        // and what a suite writes there must reach the caller.
        return Process(boost::bind(&IDovaroCalendarSuite::LayoutAnnotations, _1, boost::cref(item), boost::ref(info)));
    }
    ErrorCode CheckAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info) override {
        return Process(boost::bind(&IDovaroCalendarSuite::CheckAnnotations, _1, boost::cref(item), boost::ref(info)));
    }
    ErrorCode DeleteAnnotation(const UIDRef& item, int32 unused) override {
        return Process(boost::bind(&IDovaroCalendarSuite::DeleteAnnotation, _1, boost::cref(item), boost::ref(unused)));
    }
    int32 UpdateTextSelection() override {
        return Process(boost::bind(&IDovaroCalendarSuite::UpdateTextSelection, _1));
    }

private:
    // Passes this object so that the integrator is looked up on the abstract suite's own boss. The
    // plain int32 result serves counts, bool16 answers and error codes alike.
    int32 Process(const CalendarSuiteCall& call) const { return ProcessOnCSBs(this, call); }
};

// The common default: answers without doing anything.
class DovaroCalendarSuiteCSB : public CPMUnknown<IDovaroCalendarSuite> {
public:
    explicit DovaroCalendarSuiteCSB(IPMUnknown* boss) : CPMUnknown<IDovaroCalendarSuite>(boss) {}

    int32 CountSelectedItems() override { return 0; }
    // Being non-zero, kTrue ends the walk, yet item is left untouched. A caller that wants to
    // notice this has to set item to a known value beforehand. The text suite inherits this
    // answer.
    bool16 GetSelectedItem(UIDRef&) override { return kTrue; }
    bool16 GetSelectedItemAndKind(UIDRef&, int32&) override { return kTrue; }
    // As an ErrorCode this 0 equals kSuccess, so the result alone does not tell a built calendar
    // from a selection that builds nothing.
    ErrorCode MakeCalendarInFrame(const UIDRef&, const CalendarWizardDataInfo&) override { return 0; }
    ErrorCode MakeBigMiniCalendarInFrame(const UIDRef&, const CalendarWizardDataInfo&) override { return 0; }
    ErrorCode MakeLineCalendarInFrame(const UIDRef&, const CalendarWizardDataInfo&) override { return 0; }
    ErrorCode MakeMonthInFrame(const UIDRef&, const CalendarWizardDataInfo&) override { return 0; }
    ErrorCode LayoutAnnotations(const UIDRef&, CalendarAnnotationLayoutInfo&) override { return 0; }
    ErrorCode CheckAnnotations(const UIDRef&, CalendarAnnotationLayoutInfo&) override { return 0; }
    ErrorCode DeleteAnnotation(const UIDRef&, int32) override { return 0; }
    int32 UpdateTextSelection() override { return 0; }
    virtual ~DovaroCalendarSuiteCSB() {}
};

// The layout selection: its page items, and the frame operations through
// the calendar builder.
class DovaroCalendarSuiteLayoutCSB : public DovaroCalendarSuiteCSB {
public:
    using DovaroCalendarSuiteCSB::DovaroCalendarSuiteCSB;

    int32 CountSelectedItems() override {
        InterfacePtr<ILayoutTarget> target(this, IID_ILAYOUTTARGET);
        // Reads the list with the same arguments as Select, so the count and the selected item
        // describe the same set of page items.
        return target ? target->GetUIDList(1, 0).Length() : 0;
    }
    bool16 GetSelectedItem(UIDRef& item) override {
        // Select needs somewhere to put a kind, but with false as the last argument it neither
        // writes this one nor queries the hierarchy.
        int32 kind = 0;
        return Select(item, kind, false);
    }
    bool16 GetSelectedItemAndKind(UIDRef& item, int32& kind) override { return Select(item, kind, true); }
    ErrorCode MakeCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) override {
        return WithFacade([&](IDovaroCalendarFacade* facade) { return facade->MakeCalendarInFrame(frame, info); });
    }
    ErrorCode MakeBigMiniCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) override {
        return WithFacade(
            [&](IDovaroCalendarFacade* facade) { return facade->MakeBigMiniCalendarInFrame(frame, info); });
    }
    ErrorCode MakeLineCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) override {
        return WithFacade([&](IDovaroCalendarFacade* facade) { return facade->MakeLineCalendarInFrame(frame, info); });
    }
    ErrorCode MakeMonthInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) override {
        return WithFacade([&](IDovaroCalendarFacade* facade) { return facade->MakeMonthInFrame(frame, info); });
    }
    ErrorCode LayoutAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info) override {
        return WithFacade([&](IDovaroCalendarFacade* facade) { return facade->LayoutAnnotations(item, info); });
    }
    ErrorCode CheckAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info) override {
        return WithFacade([&](IDovaroCalendarFacade* facade) { return facade->CheckAnnotations(item, info); });
    }
    ErrorCode DeleteAnnotation(const UIDRef& item, int32 unused) override {
        return WithFacade([&](IDovaroCalendarFacade* facade) { return facade->DeleteAnnotation(item, unused); });
    }

private:
    // A call on the calendar builder; kFailure when it is not there.
    template <class Call>
    static ErrorCode WithFacade(Call call) {
        // The facade reference is held until the call has returned. The lambdas capture their
        // arguments by reference, which works because they run inside this function and are not
        // stored.
        InterfacePtr<IDovaroCalendarFacade> facade(UtilsBoss::QueryUtils<IDovaroCalendarFacade>());
        return facade ? call(facade.get()) : kFailure;
    }

    // The one selected item (with its kind), UIDRef::gNull for several.
    bool16 Select(UIDRef& item, int32& kind, bool withKind) {
        InterfacePtr<ILayoutTarget> target(this, IID_ILAYOUTTARGET);
        // Without a layout target the answer is kTrue with item and kind unchanged, whereas an
        // empty selection gives kFalse and lets the walk go on to the suite before this one.
        if (!target) return kTrue;
        const UIDList items = target->GetUIDList(1, 0);
        if (items.Length() == 0) return kFalse;
        if (items.Length() > 1) {
            item = UIDRef::gNull;
            // The kind is -1 for several items, and 1 or 0 for a single one, depending on its
            // class.
            if (withKind) kind = -1;
            return kTrue;
        }
        item = items.GetRef(0);
        if (withKind) {
            InterfacePtr<IHierarchy> hierarchy(item, IID_IHIERARCHY);
            // An item without a hierarchy interface keeps the kind the caller passed in, though
            // item itself is already set.
            if (hierarchy) kind = ::GetClass(hierarchy.get()) == kPageItemClass401 ? 1 : 0;
        }
        return kTrue;
    }
};

// The text selection: the cells of a selected cell range are refreshed.
class DovaroCalendarSuiteTextCSB : public DovaroCalendarSuiteCSB {
public:
    using DovaroCalendarSuiteCSB::DovaroCalendarSuiteCSB;

    int32 UpdateTextSelection() override {
        InterfacePtr<ITableTarget> target(this, IID_ITABLETARGET);
        // This method returns 1 on each path, also when nothing is refreshed. The 1 ends the walk
        // and says that a text selection answered, not that cells changed.
        if (!target) return 1;
        const GridArea range = target->GetRange();
        // The right and bottom bounds lie one past the last cell, so leftCol 2 with rightCol 2
        // holds no cells, while 2 with 3 is one column.
        if (range.leftCol >= range.rightCol || range.topRow >= range.bottomRow) return 1;
        InterfacePtr<ITableModel> model(target->QueryModel());
        if (!model || !CalendarOperation::IsValidRef(::GetUIDRef(model.get()))) return 1;
        for (int32 pass = 0; pass < 2; ++pass) {
            // Declared inside the loop so that each pass starts with an empty pointer. The area is
            // checked again before the second refresh, and if it is no longer valid the pointer
            // stays empty and that refresh is skipped.
            InterfacePtr<ITableCommands> commands;
            if (model->IsValidArea(range, 1) == 1)
                commands.reset(static_cast<ITableCommands*>(model->QueryInterface(IID_ITABLECOMMANDS)));
            if (commands) commands->RefreshArea(range, 1);
        }
        return 1;
    }
};

}  // namespace

// Each macro ties a class to the implementation ID under which the host creates it. The IDs have
// to match those in the plug-in's boss definitions, which decide the selection each suite serves.
CREATE_PMINTERFACE(DovaroCalendarSuiteASB, kDovaroCalendarSuiteASBImpl);
CREATE_PMINTERFACE(DovaroCalendarSuiteCSB, kDovaroCalendarSuiteCSBImpl);
CREATE_PMINTERFACE(DovaroCalendarSuiteLayoutCSB, kDovaroCalendarSuiteLayoutCSBImpl);
CREATE_PMINTERFACE(DovaroCalendarSuiteTextCSB, kDovaroCalendarSuiteTextCSBImpl);
