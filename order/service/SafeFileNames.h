// Local file names made from service data. A maker id, a template name or
// the last segment of an address is used as a file name only when it is a
// plain name; anything that could reach another folder gets a name derived
// from it instead, and the joined path is checked to stay in its folder.
#pragma once

#include "PMString.h"

// Not empty, not "." or "..", and without "/", "\", ":", NUL or control characters.
bool IsPlainFileNameComponent(const PMString& name);
// name itself when it is plain, otherwise "n" and 16 hex digits of a hash of
// it, the same for the same text.
PMString SafeFileNameComponent(const PMString& name);
// folder, a separator unless the folder text ends with one, and name.
PMString JoinFolderAndName(const PMString& folder, const PMString& name);
// True when path names an entry directly inside folder (no step leaves it).
bool IsPathInsideFolder(const PMString& path, const PMString& folder);
