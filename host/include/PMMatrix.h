// A 2-D transformation: x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include "HostTypes.h"

struct PMMatrix {
    PMReal a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    PMMatrix() = default;  // the identity
    PMMatrix(PMReal a0, PMReal b0, PMReal c0, PMReal d0, PMReal x = 0, PMReal y = 0)
        : a(a0), b(b0), c(c0), d(d0), tx(x), ty(y) {}
    bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    void Translate(PMReal x, PMReal y) {
        tx += x;
        ty += y;
    }
};
