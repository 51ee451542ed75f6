// Pictures of views: a view and its visible children drawn as the host
// draws them (the plug-ins' own views through their Draw), kept as recorded
// port operations and painted into a picture that can be saved as PNG.
#pragma once

#include <string>

#include "GraphicsPort.h"
#include "Widgets.h"

namespace ViewPicture {

// A viewport whose port only records.
class RecordingViewPort : public IViewPort {
public:
    GraphicsPort* GetGraphicsPort() override { return &fPort; }
    GraphicsPort& Port() { return fPort; }

private:
    GraphicsPort fPort;
};

// A picture of one pixel a point (times scale) of the view's window bounding
// box; its pixels are 0xAARRGGBB, row by row.
struct Picture {
    int32 width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int32 x, int32 y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// Draws the view (and its visible children) into a picture; ops, when given,
// receives the operations in the order drawn.
bool Draw(IControlView* view, Picture& picture, double scale = 1, std::vector<PortOp>* ops = nullptr,
          std::string* error = nullptr);
// Draws the view and writes the picture as a PNG file (written whole or not
// at all). False, with the reason, for a missing or empty view or a file
// that cannot be written.
bool SavePNG(IControlView* view, const std::string& path, double scale = 1, std::string* error = nullptr);

}  // namespace ViewPicture
