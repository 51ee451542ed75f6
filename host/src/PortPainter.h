// Host-internal: draws a graphics port's operations into a picture (cairo).
#pragma once

#include "GraphicsPort.h"

class PortPainter {
public:
    virtual ~PortPainter() {}
    virtual void Paint(const PortOp& op) = 0;
    // The image's raster is read here, while the record is still the caller's.
    virtual void PaintImage(const PortOp& op, const AGMImageRecord& image) = 0;
};

namespace HostDrawingInternal {
void Reset();  // the logs and counts, when a session starts
}
