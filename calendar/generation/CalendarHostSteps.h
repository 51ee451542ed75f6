// Host steps that the calendar builder's operations, its template tools and
// the panel share: the front document, the millimetre unit, translations,
// the OK alert, page-item tests and the base plug-in's visible labels. Each
// asks the host's utilities and gives nil or an empty result without them.
#pragma once

#include "HostTypes.h"
#include "PMString.h"
#include "PageItemLabelRecord.h"
#include "UIDRef.h"

class IDocument;
class IUnitOfMeasure;

namespace CalendarFacade {

// The front document (one reference) through the active context, or nil.
IDocument* QueryFrontDocument();
// The session's millimetre unit (one reference), or nil.
IUnitOfMeasure* QueryMillimetreUnit();
// The translation of a string key.
PMString TranslatedKey(const char* key);
// A number in decimal, not translatable.
PMString DecimalText(int32 number);
// A message alert with the one button "OK".
void ShowMessageAlert(const PMString& message);
// The text-frame test of the page-item type utility.
bool16 IsTextFrameItem(const UIDRef& item);
// The spread that holds the item (UIDRef::gNull when none does).
UIDRef SpreadOfItem(const UIDRef& item);
// The UID of the document's colour 36, which the visible labels use.
UID LabelColourUID(IDocument* document);
// The base plug-in's visible label of the item; its result is not used.
void SendPageItemLabel(const UIDRef& item, const PageItemLabelRecord& record);
// What the host does after a change to the document.
void RefreshDocument(IDocument* document);

}  // namespace CalendarFacade
