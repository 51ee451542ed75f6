// Placeholders for the creator's size, bleed and template search handlers
// until their own file replaces this one.
#include "DovaroXCreatorDialogObserver.h"

// These empty bodies let calls from the dialog link and return without effect: no list is built,
// no field is written and the global grid state stays as it is.
void DovaroXCreatorDialogObserver::OnTabChanged(const WidgetID&) {}
void DovaroXCreatorDialogObserver::OnGridCellChosen(IIntData*) {}
void DovaroXCreatorDialogObserver::RebuildSizeList() {}
void DovaroXCreatorDialogObserver::RestoreSizeList() {}
void DovaroXCreatorDialogObserver::FillSizeGrid(int32) {}
void DovaroXCreatorDialogObserver::FillUserSizeGrid(int32) {}
void DovaroXCreatorDialogObserver::ApplySizeItem(TemplateItem*) {}
void DovaroXCreatorDialogObserver::ApplyProductTemplate(ProductTemplateItem*) {}
void DovaroXCreatorDialogObserver::LayoutPlaceholderGrid(int32) {}
void DovaroXCreatorDialogObserver::ClearGrid() {}
void DovaroXCreatorDialogObserver::OnBleedLinkToggled() {}
void DovaroXCreatorDialogObserver::CopyLinkedBleed(const WidgetID&) {}

// The same rule holds here: once another file defines these members, this one must leave the
// build, or the linker finds each of them twice.
void DovaroXCreatorDialogObserver::SearchTemplates() {}
void DovaroXCreatorDialogObserver::FillTemplateGrid() {}
void DovaroXCreatorDialogObserver::DeleteChosenTemplate() {}
