// The label catalogue tree of the calendar panel: rows that show the
// catalogue's elements, and the double-click that labels the selection with
// an element (the visible label through the base plug-in, and the element's
// key/value pairs on the page item).
#pragma once

#include "DovaroCalendarID.h"
#include "LabelElementNodeID.h"
#include "PMString.h"
#include "UIDRef.h"

// The node of the calendar's label tree: an element's five catalogue texts.
constexpr NodeType kCalendarLabelElementNodeType = 0x1BF505;
typedef LabelElementNodeID<kCalendarLabelElementNodeType> CalendarLabelElementNodeID;

// The widgets of the tree's rows. The tree itself is a widget of the
// calendar panel (DovaroCalendarPanelObserver.h), next to the panel's label
// text box.
constexpr WidgetID kCalendarLabelElementRowWidgetID{0x1BF503};
constexpr WidgetID kCalendarLabelElementIconWidgetID{0x1BF504};
constexpr WidgetID kCalendarLabelElementNameWidgetID{0x1BF505};

// A row's name: "label(n)" for an element with n > 0 children, else
// "label : tag".
PMString CalendarLabelElementRowText(const PMString& label, const PMString& tag, int32 childCount);
// The icon of a leaf element of the type: the text icon when the type
// contains "text", else the image icon when it contains "image", else 0.
RsrcID CalendarLabelElementIconRsrcID(const PMString& type);

// Stores an element's pairs on the item through the host's scripting
// utility: the element's "DovaroLabel…" pairs replace those the item has,
// every other pair stays. autoSized adds "DovaroLabel_AutoSized". Nothing is
// written when the item has no label store.
void WriteCalendarLabelElementPairs(const UIDRef& item, const PMString& labelText, const PMString& tag,
                                    const PMString& db, const PMString& type, bool16 autoSized);

// Labels the current selection with the element of the node (a double-click
// on its row). Elements without a tag, or with one containing "null", and
// the root are not applied.
void ApplyCalendarLabelElement(const CalendarLabelElementNodeID& node);
// Labels the selected frames with a user label of the text through the base
// plug-in's label suite, and writes the element's pairs, "DovaroLabel_AutoSized"
// among them, on the item the suite labelled.
void ApplyCalendarFrameLabel(const PMString& labelText, const PMString& tag, const PMString& db, const PMString& type);
