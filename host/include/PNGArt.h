// A PNG picture: from a file (its size in pixels from the file's header), or
// a plug-in's PNG resource, the file "<resource ID>.png" of the plug-in's
// resource folder. A file that is missing or not a PNG gives no bitmap.
#pragma once

#include "IDFile.h"
#include "PMRect.h"

class GraphicsPort;

class PNGArt {
public:
    PNGArt() = default;
    explicit PNGArt(const IDFile& file) { Load(file); }
    PNGArt(PluginID plugin, RsrcID rsrcID) { Load(plugin, rsrcID); }
    // False (and no bitmap) when the file cannot be read as a PNG.
    bool Load(const IDFile& file);
    // False (and no bitmap) also when no plug-in of the session has the ID.
    bool Load(PluginID plugin, RsrcID rsrcID);
    bool HasBitmap() const { return fWidth > 0 && fHeight > 0; }
    // 0, 0, width, height in pixels.
    PMRect GetBounds() const { return PMRect(0, 0, fWidth, fHeight); }
    int32 GetWidth() const { return fWidth; }
    int32 GetHeight() const { return fHeight; }
    const IDFile& GetFile() const { return fFile; }
    // Draws the picture at its pixel size with its top-left corner at the
    // point; nothing without a bitmap.
    void Draw(GraphicsPort& port, const PMPoint& topLeft) const;

private:
    IDFile fFile;
    int32 fWidth = 0, fHeight = 0;
};
