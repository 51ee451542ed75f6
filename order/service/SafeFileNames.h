// Local file names made from service data. A maker id, a template name or
// the last segment of an address is used as a file name only when it is a
// plain name; anything that could reach another folder gets a name derived
// from it instead, and the joined path is checked to stay in its folder.
// Derived names hash the whole text, so they are the same from run to run
// and two texts do not share a file.
#pragma once

#include "PMString.h"

// Not empty, not "." or "..", and without "/", "\", ":", NUL or control characters.
bool IsPlainFileNameComponent(const PMString& name);
// name itself when it is plain, otherwise "n" and 16 hex digits of a hash of
// it.
PMString SafeFileNameComponent(const PMString& name);
// name itself when it is plain, otherwise "<prefix>-" and 16 hex digits of a
// hash of it, with the name's extension when that is 1 to 8 ASCII letters
// and digits (lower-cased).
PMString SafeFileName(const PMString& name, const char* prefix);
// The cache file name of a thumbnail: a hash of the whole address and the
// extension of its last segment when that is plain letters and digits
// (".img" otherwise).
PMString ThumbnailCacheName(const PMString& address);
// folder, a separator unless the folder text ends with one, and name.
PMString JoinFolderAndName(const PMString& folder, const PMString& name);
// True when path names a plain entry directly inside folder: separators of
// either kind, doubled ones tolerated, no "." or ".." step anywhere in it.
bool IsPathInsideFolder(const PMString& path, const PMString& folder);
// True when path names a plain entry directly inside folder (as above), the
// folder it lies in is the folder itself once links are resolved, and the
// entry is not a link: writing path stays in the folder.
bool IsWritableTargetInFolder(const PMString& path, const PMString& folder);
