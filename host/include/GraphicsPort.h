// The drawing port a view draws through. Headless, it keeps what was drawn
// so that a test can read it back: the state saves, the matrices, the
// bitmaps with the matrix they were drawn with, and the stroked paths with
// their interface colour.
#pragma once

#include <string>
#include <vector>

#include "PMRect.h"
#include "PNGArt.h"

struct PMMatrix {
    PMReal a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    PMMatrix() = default;
    PMMatrix(PMReal a0, PMReal b0, PMReal c0, PMReal d0, PMReal x = 0, PMReal y = 0)
        : a(a0), b(b0), c(c0), d(d0), tx(x), ty(y) {}
    void Translate(PMReal x, PMReal y) {
        tx += x;
        ty += y;
    }
};

class GraphicsPort {
public:
    struct Bitmap {
        IDFile file;
        PMMatrix matrix;
    };
    struct Stroke {
        std::vector<PMPoint> points;
        int32 colour;
    };

    void gsave() { ++fDepth; }
    void grestore() {
        if (fDepth > 0) --fDepth;
    }
    int32 Depth() const { return fDepth; }
    void DrawBitmap(const PNGArt& art, const PMMatrix& matrix) { fBitmaps.push_back({art.GetFile(), matrix}); }
    void moveto(PMReal x, PMReal y) { fPath.assign(1, PMPoint(x, y)); }
    void lineto(PMReal x, PMReal y) { fPath.push_back(PMPoint(x, y)); }
    void stroke(int32 interfaceColour) {
        fStrokes.push_back({fPath, interfaceColour});
        fPath.clear();
    }

    const std::vector<Bitmap>& Bitmaps() const { return fBitmaps; }
    const std::vector<Stroke>& Strokes() const { return fStrokes; }

private:
    int32 fDepth = 0;
    std::vector<PMPoint> fPath;
    std::vector<Bitmap> fBitmaps;
    std::vector<Stroke> fStrokes;
};
