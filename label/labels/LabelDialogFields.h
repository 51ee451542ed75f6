// What the user-, group- and numbering-label dialogs and their panel handlers
// share: the label prefix, the four positions and thirteen sizes of the
// dialogs' lists, the colour lists, the label suite of the active selection
// and the panel field that shows the applied label.
#pragma once

#include "HostTypes.h"
#include "K2Vector.h"
#include "DovaroLabelPrefix.h"
#include "PMString.h"

class IDocument;
class IDovaroLabelSuite;
class IPanelControlData;
class IPMUnknown;

namespace LabelFields {

// Fills the position list with the four translated positions (also kept in
// names) and selects position, the first entry when it is out of range.
void FillPositions(IPanelControlData* panel, const WidgetID& list, K2Vector<PMString>& names, int32 position);
// Fills the size list with "3" to "15" and selects size, "3" when there is
// no such entry.
void FillSizes(IPanelControlData* panel, const WidgetID& list, int32 size);
// The selected entry of the size list read as a number; 0 without one.
int32 SelectedSize(IPanelControlData* panel, const WidgetID& list);
// The selected index of a drop-down list; -1 without one.
int32 SelectedIndex(IPanelControlData* panel, const WidgetID& list);
// Fills a colour list from the front document's colours and selects color.
void SetUpColorList(IPanelControlData* panel, const WidgetID& list, UID color);
UID SelectedColor(IPanelControlData* panel, const WidgetID& list);
void SetChecked(IPanelControlData* panel, const WidgetID& box, bool checked);
bool IsChecked(IPanelControlData* panel, const WidgetID& box);
void EnableWidget(IPanelControlData* panel, const WidgetID& id, bool enable);

// A whole number of at least 1, within 32 bits; anything else is refused.
bool ReadPositiveNumber(const PMString& text, int32& number);

// The modal alert with the one button "OK".
void ShowOKAlert(const char* key);

// The label suite of the active selection (one reference) when there is a
// front document with a selection; reached tells whether there is, document
// gives it (no reference). Nil when the selection has no label suite.
IDovaroLabelSuite* QuerySelectionLabelSuite(bool& reached, IDocument** document);
// The document's default label colour for the colour utility's index.
UID DefaultLabelColor(IDocument* document, int32 index);
// The panel's widget container from the object a panel handler gets; nil
// without one (no reference).
IPanelControlData* PanelContainer(IPMUnknown* panel);
// Shows the stored label name without its prefix in the panel's label
// field; false when the panel has no such field.
bool ShowLabelInPanel(IPanelControlData* panel, const PMString& stored);

}  // namespace LabelFields
