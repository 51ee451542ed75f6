// The order dialog's plain parts: the order units, the quantity presets, the
// price texts it shows, and the drop-down reader the creator's dialogs share.
#pragma once

#include "DovaroOrderRegInfo.h"
#include "HostTypes.h"
#include "K2Vector.h"
#include "PMString.h"

class IPMUnknown;

// The selected index of the drop-down widget id of owner's panel (0 when
// nothing is selected), with its entry's text in *text when given; -1 when
// the owner has no panel, the widget is not there or is no drop-down.
int32 GetDropDownSelection(IPMUnknown* owner, const WidgetID& id, PMString* text = nil);

// Sets the three unit fields for "장" (sheets) or "권" (books); false, and
// the record unchanged, for any other unit text.
bool ApplyOrderUnit(const PMString& unit, DovaroOrderRegInfo& record);
// The presets, each list starting with a blank entry.
K2Vector<PMString> SheetQuantityPresets();
K2Vector<PMString> BookQuantityPresets();
// The price as the dialog shows it: with thousands separators and "원".
PMString PriceText(const PMString& price);
// Each cost part that is set: its translated label, the value and "원\r\n".
PMString CostBreakdownText(const DovaroOrderRegInfo& record);
// True when the text reads as a number above 0 ("12,345원" does, " " does not).
bool IsPositiveNumber(const PMString& text);
