// Low-level text file helpers: one narrow line to a write stream, a whole
// UTF-8 file into a string, and the safe rewrite of a data file.
#pragma once

#include <functional>

#include "IDFile.h"
#include "IPMStream.h"
#include "PMString.h"

// Writes the bytes of line (stopping early only if the stream leaves its good
// state), then CR LF. A null stream or line writes nothing.
void WriteTextLine(IPMStream* stream, const char* line);

// Appends the whole file, read as UTF-8, to text. False when the file could
// not be opened; text is then unchanged. A byte-order mark is kept.
bool16 ReadUtf8TextFile(const IDFile& file, PMString& text);

// Makes a new empty file beside file, of a name no other file has (file's
// name and a suffix of its own), readable and writable as a file made by a
// write stream would be. An empty IDFile when none can be made.
IDFile MakeTemporaryBeside(const IDFile& file);

// Rewrites file without ever leaving it half written: writeBody fills a
// fresh text stream on a temporary file of a name of its own beside it,
// which then replaces the file in one rename. writeBody is called only on a stream in a good state
// and returns kFalse to give up. When the stream cannot be made, the body
// gives up, a write fails or the rename fails, the old file stays as it was,
// the temporary file is removed and kFailure comes back; else kSuccess.
// The new file keeps the replaced file's permissions, and its owner and
// group where the process may give them (the group's permissions are
// dropped when its group cannot be kept); a file made anew gets the
// permissions a write stream gives.
ErrorCode WriteFileReplacing(const IDFile& file, const std::function<bool16(IPMStream*)>& writeBody);

// Who may read a file that WriteFileReplacing makes anew.
enum class NewFileAccess {
    kShared,    // as a write stream makes it
    kOwnerOnly  // the owner alone (0600): for files that hold account texts
};
ErrorCode WriteFileReplacing(const IDFile& file, const std::function<bool16(IPMStream*)>& writeBody,
                             NewFileAccess access);
