// Rendering the pages of a document (cairo and Pango): one multi-page PDF,
// one PNG per page or one SVG per page. Every file is written whole or not at
// all (see WriteFileAtomically in DocIO.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DocModel.h"

namespace hostdoc {

// Text frames whose text is checked for running out of its frames while the
// pages are drawn, so that no second layout of the text is needed: every
// frame of frames that a drawn page lays out goes to checked, and those whose
// text does not fit to overset as well.
struct OversetWatch {
    std::vector<UID> frames;
    std::vector<UID> checked;
    std::vector<UID> overset;
};

struct RenderOptions {
    // Pages to draw, as indexes into Document::PagesInOrder(); empty = all.
    std::vector<int32> pages;
    // Resolution of PNG files and of RenderPageImage.
    double dpi = 150;
    // Draws each page item's visible label record as a small tag.
    bool drawItemLabels = false;
    // A PDF's creation date, ISO 8601 ("2026-12-27T09:00:00"); empty: now.
    std::string creationDate;
    // When set, the watch's frames are checked for overset text as drawn.
    OversetWatch* oversetWatch = nullptr;
};

// One multi-page PDF file. Its title is the name of the document's file
// without ".json", or the document's own name when it was never saved.
ErrorCode RenderPDF(const Document& doc, const std::string& path, const RenderOptions& options = {},
                    std::string* error = nullptr);

// One multi-page PDF made in steps, for pages that are not all in memory at
// once: Begin, then AddPages as often as needed (each call draws the chosen
// pages of the document as it is at that moment), then Finish. The PDF goes
// to a temporary file beside the target as it grows; Finish renames it into
// place. A writer destroyed before Finish, or one whose step failed, leaves
// the target untouched. A PDF without pages cannot be finished.
class PDFWriter {
public:
    PDFWriter();
    ~PDFWriter();
    PDFWriter(const PDFWriter&) = delete;
    PDFWriter& operator=(const PDFWriter&) = delete;
    ErrorCode Begin(const std::string& path, const std::string& title, std::string* error = nullptr);
    // The creation date the PDF carries (ISO 8601); unset, the moment it is made.
    void SetCreationDate(const std::string& isoDate);
    ErrorCode AddPages(const Document& doc, const RenderOptions& options = {}, std::string* error = nullptr);
    ErrorCode Finish(std::string* error = nullptr);
    int32 PageCount() const;

private:
    struct State;
    std::unique_ptr<State> fState;
};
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

// The text frames of the document whose text does not fit their frame: the
// height of the text as the renderer lays it out is more than the frame's.
std::vector<UID> OversetTextFrames(const Document& doc);
// The same for the given items only (others and unknown UIDs are skipped).
std::vector<UID> OversetTextFrames(const Document& doc, const std::vector<UID>& items);

// How many characters of text the renderer has handed to its layout so far
// in this process (drawing and overset checks): text that cannot reach the
// page or the frame's room is not laid out, which tests check with this.
int64 LaidOutCharacters();

// The modules of a QR code (libqrencode; error correction level M, the
// smallest version that holds the text, 8-bit data), row by row, true =
// dark. False, with the reason in *error, when the text is empty or too long
// for a QR code.
struct QRModules {
    int32 width = 0;
    std::vector<bool> dark;
    bool At(int32 x, int32 y) const { return dark[size_t(y) * size_t(width) + size_t(x)]; }
};
bool EncodeQRCode(const std::string& text, QRModules& modules, std::string* error = nullptr);
// The quiet zone the renderer leaves around a QR code's modules, in modules.
constexpr int32 kQRQuietZone = 4;

// The naive process-colour conversion the renderer uses (components 0..1).
void CMYKToRGB(PMReal c, PMReal m, PMReal y, PMReal k, double& r, double& g, double& b);

}  // namespace hostdoc
