// Failure switches for files and streams, for tests.
#pragma once

#include "HostTypes.h"

struct HostFileSwitches {
    bool failReadCreate = false;      // CreateFileStreamRead gives nil
    bool failReadLazyCreate = false;  // CreateFileStreamReadLazy gives nil
    bool failWriteCreate = false;     // CreateFileStreamWrite gives nil
    int64 failAfterBytes = -1;        // a stream fails after this many bytes (read or write)
    bool readNeverAtEnd = false;      // a read stream reports failure instead of the end
    bool failCopy = false;
    int64 failCopyAfterBytes = -1;    // a copy writes this many bytes of its file, then fails (a disk that fills up)
    bool failDelete = false;
    bool failCreateFolder = false;
    bool failReplace = false;
};

HostFileSwitches& FileSwitches();
void ResetFileSwitches();
// File streams made and not yet released.
int32 LiveFileStreams();
