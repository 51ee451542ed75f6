// Writing a text to a stream in the platform's ANSI code page.
#pragma once

#include "IPMStream.h"
#include "PMString.h"

// Writes text in the ANSI code page, a double-byte character high byte
// first, every LF as CR LF. No byte-order mark, no terminator; an empty text
// writes nothing. The stream is held for the call only.
void WriteAnsiString(const PMString& text, IPMStream* stream);
