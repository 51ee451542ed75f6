/*
 * Walks from the host's active context to the objects the panel's handlers work on, asking one
 * object for the next. A nil at one step comes out as nil at the end, so the calls can be chained
 * and only the last result needs a test.
 */
#include "CalendarPanelContext.h"

#include "Documents.h"
#include "IDovaroCalendarSuite.h"
#include "IDovaroLabelSuite.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "Selection.h"

namespace CalendarPanelContext {

IActiveContext* QueryActiveContext() {
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> object(contexts ? contexts->QueryActiveContext() : nil);
    return static_cast<IActiveContext*>(object ? object->QueryInterface(IID_IACTIVECONTEXT) : nil);
}

IActiveContext* QuerySessionContext() {
    ISession* session = GetExecutionContextSession();
    IActiveContext* context = session ? session->GetActiveContext() : nil;
    // GetActiveContext lends its pointer, so a reference is added here; the caller can then
    // release it like the result of QueryActiveContext.
    if (context) context->AddRef();
    return context;
}

IDocument* QueryFrontDocument(IActiveContext* context) {
    return context ? static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT)) : nil;
}

IDovaroLabelSuite* QueryLabelSuite(IActiveContext* context) {
    // The selection manager is held only during this call; the suite comes back with a reference
    // of its own.
    InterfacePtr<IPMUnknown> selection(context ? context->QueryContextInterface(IID_ISELECTIONMANAGER) : nil);
    return static_cast<IDovaroLabelSuite*>(selection ? selection->QueryInterface(IID_IDOVAROLABELSUITE) : nil);
}

IDovaroCalendarSuite* QueryCalendarSuite(IActiveContext* context) {
    InterfacePtr<IPMUnknown> selection(context ? context->QueryContextInterface(IID_ISELECTIONMANAGER) : nil);
    return static_cast<IDovaroCalendarSuite*>(selection ? selection->QueryInterface(IID_IDOVAROCALENDARSUITE) : nil);
}

}  // namespace CalendarPanelContext
