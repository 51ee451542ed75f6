// Looking at a picture of a dialog as a user would: where a text was drawn
// and whether ink shows there, and how many pixels of a box are of a colour.
// A picture of a whole dialog has its top-left corner at the dialog's, so
// window coordinates are picture coordinates.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "PMString.h"
#include "TestTexts.h"
#include "ViewPicture.h"

namespace PictureChecks {

using ::Translated;

// Pixels of the box (window coordinates, cut to the picture) for which test
// holds.
template <class Test>
int32 CountPixels(const ViewPicture::Picture& picture, const PMRect& box, Test test) {
    int32 count = 0;
    for (int32 y = std::max<int32>(0, int32(box.Top())); y < std::min<int32>(picture.height, int32(box.Bottom())); ++y)
        for (int32 x = std::max<int32>(0, int32(box.Left())); x < std::min<int32>(picture.width, int32(box.Right()));
             ++x) {
            const uint32_t p = picture.At(x, y);
            if (test(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF))) ++count;
        }
    return count;
}

// Ink of a text (dark on the light grounds of dialogs).
inline int32 DarkPixels(const ViewPicture::Picture& picture, const PMRect& box) {
    return CountPixels(picture, box, [](int r, int g, int b) { return r < 128 && g < 128 && b < 128; });
}

inline int32 PixelsNear(const ViewPicture::Picture& picture, const PMRect& box, int r0, int g0, int b0,
                        int tolerance = 24) {
    return CountPixels(picture, box, [&](int r, int g, int b) {
        return std::abs(r - r0) <= tolerance && std::abs(g - g0) <= tolerance && std::abs(b - b0) <= tolerance;
    });
}

// The boxes, in window coordinates, in which the text was drawn.
inline std::vector<PMRect> TextBoxes(const std::vector<PortOp>& ops, const PMString& text) {
    std::vector<PMRect> boxes;
    for (const PortOp& op : ops)
        if (op.kind == PortOp::kText && op.text.GetUTF8String() == text.GetUTF8String())
            boxes.push_back(PMRect(op.rect.Left() + op.origin.X(), op.rect.Top() + op.origin.Y(),
                                   op.rect.Right() + op.origin.X(), op.rect.Bottom() + op.origin.Y()));
    return boxes;
}

// True when the text was drawn at least once and shows ink in every box it
// was drawn in.
inline bool TextShows(const ViewPicture::Picture& picture, const std::vector<PortOp>& ops, const PMString& text) {
    const std::vector<PMRect> boxes = TextBoxes(ops, text);
    if (boxes.empty()) return false;
    for (const PMRect& box : boxes)
        if (DarkPixels(picture, box) < 5) return false;
    return true;
}

// The bitmaps drawn from a file of that name ("5750.png"), as the window
// boxes they were placed in.
inline std::vector<PMRect> BitmapBoxes(const std::vector<PortOp>& ops, const std::string& fileName) {
    std::vector<PMRect> boxes;
    for (const PortOp& op : ops) {
        if (op.kind != PortOp::kBitmap) continue;
        const std::string path = op.file.GetPath();
        if (path.size() < fileName.size() || path.compare(path.size() - fileName.size(), fileName.size(), fileName))
            continue;
        const PMReal x = op.origin.X() + op.portMatrix.tx + op.matrix.tx;
        const PMReal y = op.origin.Y() + op.portMatrix.ty + op.matrix.ty;
        boxes.push_back(PMRect(x, y, x + op.rect.Width() * op.matrix.a, y + op.rect.Height() * op.matrix.d));
    }
    return boxes;
}

}  // namespace PictureChecks
