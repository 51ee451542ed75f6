// Rendering the pages of a document (cairo and Pango): one multi-page PDF,
// one PNG per page or one SVG per page. Every file is written whole or not at
// all (see WriteFileAtomically in DocIO.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DocModel.h"

namespace hostdoc {

struct RenderOptions {
    // Pages to draw, as indexes into Document::PagesInOrder(); empty = all.
    std::vector<int32> pages;
    // Resolution of PNG files and of RenderPageImage.
    double dpi = 150;
    // Draws each page item's visible label record as a small tag.
    bool drawItemLabels = false;
};

// One multi-page PDF file.
ErrorCode RenderPDF(const Document& doc, const std::string& path, const RenderOptions& options = {},
                    std::string* error = nullptr);
// One PNG per page, named prefix + the page's 1-based position padded to two
// digits + ".png" ("out/cal-" gives "out/cal-01.png", ...). The written paths
// go to *files when it is given.
ErrorCode RenderPNG(const Document& doc, const std::string& prefix, const RenderOptions& options = {},
                    std::vector<std::string>* files = nullptr, std::string* error = nullptr);
// One SVG per page, named as RenderPNG names them, with ".svg".
ErrorCode RenderSVG(const Document& doc, const std::string& prefix, const RenderOptions& options = {},
                    std::vector<std::string>* files = nullptr, std::string* error = nullptr);

// A page drawn into memory at options.dpi: pixels row by row, each 0xAARRGGBB
// (premultiplied, as cairo keeps them). For checks by pixel.
struct PageImage {
    int32 width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int32 x, int32 y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};
ErrorCode RenderPageImage(const Document& doc, int32 pageIndex, PageImage& image, const RenderOptions& options = {},
                          std::string* error = nullptr);

// The naive process-colour conversion the renderer uses (components 0..1).
void CMYKToRGB(PMReal c, PMReal m, PMReal y, PMReal k, double& r, double& g, double& b);

}  // namespace hostdoc
