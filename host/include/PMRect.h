// Points and rectangles of the host (left, top, right, bottom).
#pragma once

#include "HostTypes.h"

// Plain coordinate values: a rectangle keeps its four edges, and its size is computed from them on
// request.
struct PMPoint {
    PMPoint() = default;
    PMPoint(PMReal x, PMReal y) : fX(x), fY(y) {}
    PMReal X() const { return fX; }
    PMReal Y() const { return fY; }
    PMReal fX = 0, fY = 0;
};

class PMRect {
public:
    PMRect() = default;
    PMRect(PMReal l, PMReal t, PMReal r, PMReal b) : fLeft(l), fTop(t), fRight(r), fBottom(b) {}
    PMReal Left() const { return fLeft; }
    PMReal Top() const { return fTop; }
    PMReal Right() const { return fRight; }
    PMReal Bottom() const { return fBottom; }
    // Not clamped: left 30 and right 10 give -20.
    PMReal Width() const { return fRight - fLeft; }
    PMReal Height() const { return fBottom - fTop; }
    // Moves this edge alone, so the width changes: with edges 10 and 30, setting left to 15 leaves
    // width 15.
    void Left(PMReal v) { fLeft = v; }
    void Top(PMReal v) { fTop = v; }
    void Right(PMReal v) { fRight = v; }
    void Bottom(PMReal v) { fBottom = v; }
    // Compares edges, so equal sizes at different positions differ.
    bool operator==(const PMRect& o) const {
        return fLeft == o.fLeft && fTop == o.fTop && fRight == o.fRight && fBottom == o.fBottom;
    }

private:
    PMReal fLeft = 0, fTop = 0, fRight = 0, fBottom = 0;
};
