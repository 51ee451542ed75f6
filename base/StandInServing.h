// What the base plug-in's served operations share: the result a test
// scripted for an operation, which every one honours before doing anything,
// and the front document its document services work on.
#pragma once

#include "HostTypes.h"

class IDataBase;

// True, with the result, when a test scripted the operation's result; the
// transcript says so.
bool Scripted(const char* operation, int32& result);
// The database of the front document, or nil when no document is open.
IDataBase* FrontDataBase();
