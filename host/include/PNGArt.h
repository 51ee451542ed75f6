// A PNG picture read from a file: its size in pixels from the file's
// header. A file that is missing or not a PNG gives no bitmap.
#pragma once

#include "IDFile.h"
#include "PMRect.h"

class PNGArt {
public:
    PNGArt() = default;
    explicit PNGArt(const IDFile& file) { Load(file); }
    // False (and no bitmap) when the file cannot be read as a PNG.
    bool Load(const IDFile& file);
    bool HasBitmap() const { return fWidth > 0 && fHeight > 0; }
    // 0, 0, width, height in pixels.
    PMRect GetBounds() const { return PMRect(0, 0, fWidth, fHeight); }
    const IDFile& GetFile() const { return fFile; }

private:
    IDFile fFile;
    int32 fWidth = 0, fHeight = 0;
};
