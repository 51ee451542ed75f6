// Host file and folder utilities.
#pragma once

#include "IDFile.h"
#include "K2Vector.h"
#include "PMString.h"

namespace FileUtils {
// Text -> path: '\' becomes '/', doubled separators are folded.
IDFile PMStringToSysFile(const PMString& path);
void PMStringToIDFile(const PMString& path, IDFile& file);
// Path -> the native path text (with '/').
PMString SysFileToPMString(const IDFile& file);

PMString GetFileName(const IDFile& file);      // last component (either separator)
PMString GetBaseFileName(const IDFile& file);  // last component without its extension
PMString GetExtension(const IDFile& file);     // without the dot; "" when none
IDFile GetParentDirectory(const IDFile& file);

bool16 DoesFileExist(const IDFile& file);  // files and folders
bool16 IsDirectory(const IDFile& file);
// Creates the folder named by the file itself, with any missing parents.
ErrorCode CreateFolderIfNeeded(const IDFile& folder, bool16 flag = kFalse);
bool16 CopyFileW(const IDFile& source, const IDFile& destination);  // overwrites
bool16 DeleteFile(const IDFile& file);
bool16 DeleteFolder(const IDFile& folder);  // with its contents
// Renames source over destination in one step (replacing it).
bool16 ReplaceFile(const IDFile& source, const IDFile& destination);
// Names of a folder's entries, "." and ".." included.
void GetFolderEntries(const IDFile& folder, K2Vector<PMString>& names);
}  // namespace FileUtils
