// What the calendar panel's handlers take from the active context: the
// context itself, its front document and the label and calendar suites of
// its selection. Each gives one reference or nil.
#pragma once

class IActiveContext;
class IDocument;
class IDovaroCalendarSuite;
class IDovaroLabelSuite;

namespace CalendarPanelContext {
// The active context through the context utility, or through the session.
IActiveContext* QueryActiveContext();
IActiveContext* QuerySessionContext();
IDocument* QueryFrontDocument(IActiveContext* context);
IDovaroLabelSuite* QueryLabelSuite(IActiveContext* context);
IDovaroCalendarSuite* QueryCalendarSuite(IActiveContext* context);
}  // namespace CalendarPanelContext
