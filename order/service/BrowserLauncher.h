// Opens a web address in the user's browser. Only an address that starts
// with "http://" or "https://" and holds no white space, quote or control
// character is opened, and it goes to the browser as one argument of its
// own, so no text from a reply can become part of a command.
#pragma once

#include "PMString.h"

// True when the address was handed to the browser; an empty or refused
// address does nothing.
bool OpenInBrowser(const PMString& address);
// Whether OpenInBrowser would open it.
bool IsBrowsableAddress(const PMString& address);
