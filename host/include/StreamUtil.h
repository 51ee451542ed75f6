// Creation of file streams. Each gives a new, open stream with one
// reference, or nil.
#pragma once

#include "IDFile.h"
#include "IPMStream.h"

enum : uint32 { kOpenIn = 1, kOpenOut = 2 };  // 2: create or truncate

namespace StreamUtil {
IPMStream* CreateFileStreamRead(const IDFile& file, uint32 mode = kOpenIn, OSType type = kAnyOSType,
                                OSType creator = kAnyOSType);
IPMStream* CreateFileStreamReadLazy(const IDFile& file, uint32 mode = kOpenIn, OSType type = kAnyOSType,
                                    OSType creator = kAnyOSType);
IPMStream* CreateFileStreamWrite(const IDFile& file, uint32 mode = kOpenOut, OSType type = kTextFileType,
                                 OSType creator = kCWIECreator);
}  // namespace StreamUtil
