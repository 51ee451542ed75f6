// The order plug-in's menu: two About boxes, select a maker and open a
// product, the option page, and choosing the maker again.
#pragma once

#include <functional>

#include "DovaroOrderID.h"

// What the product and option-page actions run; an unset handler makes its
// action do nothing. Their owners fill them when the plug-in loads.
struct DovaroOrderActionHandlers {
    // Opens a product into a new document (flag 0, no document).
    std::function<void()> openProduct;
    // Opens the host's preferences dialog on the order option page.
    std::function<void()> openOptionPage;
};
DovaroOrderActionHandlers& OrderActionHandlers();

// Whether the state update enables the action: the About boxes and choosing
// the maker again. The others keep the state the host gave them.
bool IsEnabledOrderAction(ActionID action);

// Opens the host's selectable dialog on the order option page and leaves it
// open without waiting: the dialog from the creator of the dialog-creator
// service, its switcher given the page service and switched to the page's
// panel widget 0xEC53F. A missing interface at any step ends it quietly.
void OpenOrderOptionPage();
