// Rendering pages: real text in PDFs (read back with poppler's pdftotext),
// pixels of PNG pages, layers, table cell placement and the output files.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "DocIO.h"
#include "DocRender.h"
#include "DocSample.h"
#include "FileSwitches.h"
#include "ImageDecode.h"
#include "TempFolder.h"
#include "Shell.h"

namespace {

using namespace hostdoc;

// The value of a field of pdfinfo's output ("Pages", "Page size").
std::string InfoField(const std::string& info, const std::string& field) {
    const size_t at = info.find(field + ":");
    if (at == std::string::npos) return "";
    const size_t start = info.find_first_not_of(' ', at + field.size() + 1);
    return info.substr(start, info.find('\n', start) - start);
}

// The standard output of a shell command (poppler's tools).
struct RGB {
    int r, g, b;
};
RGB Pixel(const PageImage& img, int x, int y) {
    const uint32_t p = img.At(x, y);
    return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

// The box of non-white pixels inside a rectangle given in page points.
struct Ink {
    int count = 0;
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;  // points
};
Ink InkIn(const PageImage& img, double dpi, double l, double t, double r, double b) {
    Ink ink;
    const double s = dpi / 72;
    for (int y = std::max(0, int(t * s)); y < std::min(img.height, int(b * s)); ++y)
        for (int x = std::max(0, int(l * s)); x < std::min(img.width, int(r * s)); ++x) {
            const RGB p = Pixel(img, x, y);
            if (p.r + p.g + p.b > 600) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x / s);
            ink.right = std::max(ink.right, (x + 1) / s);
            ink.top = std::min(ink.top, y / s);
            ink.bottom = std::max(ink.bottom, (y + 1) / s);
        }
    return ink;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFileSwitches(); }
    void TearDown() override { ResetFileSwitches(); }
    docsample::Sample fSample = docsample::MakeSample();
    TempFolder fTemp;
};

TEST_F(RenderTest, PdfIsOneFileWithEveryPageAndItsTexts) {
    const std::string pdf = fTemp.Path() + "sample.pdf";
    std::string error;
    ASSERT_EQ(RenderPDF(fSample.doc, pdf, {}, &error), kSuccess) << error;

    const std::string info = Shell("pdfinfo '" + pdf + "'");
    EXPECT_EQ(InfoField(info, "Pages"), "2") << info;
    EXPECT_EQ(InfoField(info, "Page size"), "200 x 150 pts") << info;

    const std::string text = Shell("pdftotext -enc UTF-8 '" + pdf + "' -");
    for (const char* expected : {"Hello", "안녕", "2027년 1월", "월요일", "화요일", "설날", "일", "토"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " missing from:\n" << text;
    // The hidden layer's frame is not drawn, its text not written.
    EXPECT_EQ(text.find("HIDDEN"), std::string::npos);
    // Pages keep their own texts: page 1 has no cell text.
    const std::string first = Shell("pdftotext -enc UTF-8 -f 1 -l 1 '" + pdf + "' -");
    EXPECT_NE(first.find("안녕"), std::string::npos);
    EXPECT_EQ(first.find("월요일"), std::string::npos);

    // Chosen pages only.
    RenderOptions second;
    second.pages = {1};
    ASSERT_EQ(RenderPDF(fSample.doc, pdf, second, &error), kSuccess) << error;
    EXPECT_EQ(InfoField(Shell("pdfinfo '" + pdf + "'"), "Pages"), "1");
    EXPECT_NE(Shell("pdftotext -enc UTF-8 '" + pdf + "' -").find("설날"), std::string::npos);
}

TEST_F(RenderTest, RedTextIsRedAndHiddenLayersAreNotDrawn) {
    RenderOptions o;
    o.dpi = 72;
    PageImage img;
    std::string error;
    ASSERT_EQ(RenderPageImage(fSample.doc, 0, img, o, &error), kSuccess) << error;
    ASSERT_EQ(img.width, 200);
    ASSERT_EQ(img.height, 150);
    EXPECT_EQ(img.At(195, 145), 0xFFFFFFFFu) << "paper is white";

    int red = 0, other = 0;
    for (int y = 10; y < 60; ++y)
        for (int x = 10; x < 190; ++x) {
            const RGB p = Pixel(img, x, y);
            if (p.r > 200 && p.g < 80 && p.b < 80)
                ++red;
            else if (p.r + p.g + p.b < 600 && p.r < 128)
                ++other;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(other, 0) << "no dark ink that is not red";
    EXPECT_EQ(InkIn(img, 72, 0, 75, 200, 150).count, 0) << "the hidden layer's text is drawn";

    // The same frame appears once its layer is shown.
    fSample.doc.layerData[fSample.hiddenLayer].visible = true;
    ASSERT_EQ(RenderPageImage(fSample.doc, 0, img, o, &error), kSuccess);
    EXPECT_GT(InkIn(img, 72, 0, 75, 200, 150).count, 50);
}

TEST_F(RenderTest, LayersDrawInLayerOrder) {
    // The black frame of the (now shown) upper layer over the red frame:
    // where their glyphs overlap, the upper layer's colour wins.
    Document& doc = fSample.doc;
    doc.items[fSample.hiddenFrame].bounds = doc.items[fSample.redFrame].bounds;
    RenderOptions o;
    o.dpi = 72;
    PageImage redOnly, blackOnly, both;
    ASSERT_EQ(RenderPageImage(doc, 0, redOnly, o), kSuccess);
    doc.layerData[fSample.hiddenLayer].visible = true;
    doc.layerData[fSample.contentLayer].visible = false;
    ASSERT_EQ(RenderPageImage(doc, 0, blackOnly, o), kSuccess);
    doc.layerData[fSample.contentLayer].visible = true;

    auto overlapColours = [&](int& black, int& red) {
        black = red = 0;
        ASSERT_EQ(RenderPageImage(doc, 0, both, o), kSuccess);
        for (int y = 0; y < 75; ++y)
            for (int x = 0; x < 200; ++x) {
                const RGB r = Pixel(redOnly, x, y), b = Pixel(blackOnly, x, y);
                if (!(r.r > 200 && r.g < 30) || !(b.r < 30)) continue;  // solid ink of both
                const RGB p = Pixel(both, x, y);
                if (p.r < 30) ++black;
                if (p.r > 200 && p.g < 30) ++red;
            }
    };
    int black, red;
    overlapColours(black, red);
    EXPECT_GT(black, 10);
    EXPECT_EQ(red, 0) << "the lower layer's red shows through the upper layer's black";

    std::swap(doc.layers[1], doc.layers[2]);
    overlapColours(black, red);
    EXPECT_GT(red, 10);
    EXPECT_EQ(black, 0) << "with the layers swapped the red text is on top";
}

// One text in a cell of a 1 x 1 table, placed by alignment and placement.
TEST_F(RenderTest, CellTextFollowsAlignmentPlacementAndScales) {
    struct Case {
        int32 align, placement;
        PMReal hscale, vscale;
        double expectX, expectY;  // the ink's centre within the 200 x 100 cell, from its top left
        double expectWidth;       // 0: not checked
    };
    const Case cases[] = {
        {0, 0, 100, 100, -1, -1, 0},     // left, top
        {1, 1, 100, 100, 100, 50, 0},    // centred both ways
        {2, 2, 100, 100, -2, -2, 0},     // right, bottom
        {1, 1, 50, 100, 100, 50, 0.5},   // half as wide
        {1, 1, 100, 200, 100, 50, 1.0},  // twice as high, as wide as normal
    };
    double normalWidth = 0, normalHeight = 0;
    for (const Case& c : cases) {
        docsample::Sample s = docsample::MakeSample();
        Document& doc = s.doc;
        const UID story = doc.items[s.redFrame].story;
        EraseText(doc, story, 0, int32(doc.stories[story].text.size()) - 1);
        const UID table = doc.NewUID();
        ASSERT_TRUE(InsertTable(doc, story, 0, 1, 1, 100, 200, table));
        doc.items[s.redFrame].bounds = PMRect(0, 0, 200, 100);
        Cell& cell = doc.tables[table].cells[0];
        cell.textPlacement = c.placement;
        cell.strokeWeight = 0;
        for (PMReal& i : cell.insets)
            i = 5;
        CharAttrs a;
        a.fontFamily = s.font;
        a.size = 20;
        a.align = c.align;
        a.hscale = c.hscale;
        a.vscale = c.vscale;
        docsample::StyleCell(doc, table, 0, 0, u"HHH", a);
        RenderOptions o;
        o.dpi = 144;
        PageImage img;
        ASSERT_EQ(RenderPageImage(doc, 0, img, o), kSuccess);
        const Ink ink = InkIn(img, o.dpi, 0, 0, 200, 100);
        ASSERT_GT(ink.count, 0) << c.align << "/" << c.placement;
        const double cx = (ink.left + ink.right) / 2, cy = (ink.top + ink.bottom) / 2;
        SCOPED_TRACE(testing::Message() << "align " << c.align << " placement " << c.placement << " scales " << c.hscale
                                        << "/" << c.vscale << ": ink " << ink.left << "," << ink.top << " to "
                                        << ink.right << "," << ink.bottom);
        if (c.expectX == -1) {
            EXPECT_NEAR(ink.left, 5, 3);
        } else if (c.expectX == -2) {
            EXPECT_NEAR(ink.right, 195, 3);
        } else {
            EXPECT_NEAR(cx, c.expectX, 2);
        }
        if (c.expectY == -1) {
            EXPECT_LT(ink.top, 15);
        } else if (c.expectY == -2) {
            EXPECT_GT(ink.bottom, 85);
        } else {
            EXPECT_NEAR(cy, c.expectY, 3);
        }
        if (c.hscale == 100 && c.vscale == 100 && c.align == 1) {
            normalWidth = ink.right - ink.left;
            normalHeight = ink.bottom - ink.top;
        }
        if (c.expectWidth > 0) {
            ASSERT_GT(normalWidth, 0);
            EXPECT_NEAR((ink.right - ink.left) / normalWidth, c.expectWidth, 0.08);
            EXPECT_NEAR((ink.bottom - ink.top) / normalHeight, c.vscale / 100, 0.1);
        }
    }
}

TEST_F(RenderTest, TableGridFollowsStrokesSizesAndMerges) {
    Document& doc = fSample.doc;
    Table& t = doc.tables[fSample.table];
    // Column 1 wider; cell (1, 1) without strokes. Strokes of other cells
    // still draw the shared edges, so check the merged title row: no line
    // inside it.
    t.colWidths = {40, 80, 60};
    for (Cell& c : t.cells)
        c.strokeWeight = 2;
    RenderOptions o;
    o.dpi = 72;
    PageImage img;
    ASSERT_EQ(RenderPageImage(doc, 1, img, o), kSuccess);
    auto dark = [&](int x, int y) { return Pixel(img, x, y).r < 100; };
    // The table's top left corner is the frame's: (10, 10) on the page.
    EXPECT_TRUE(dark(10, 30)) << "left edge";
    EXPECT_TRUE(dark(50, 70)) << "edge between columns 0 and 1 in row 1";
    EXPECT_TRUE(dark(130, 70)) << "edge between columns 1 and 2 at 40 + 80";
    EXPECT_FALSE(dark(50, 25)) << "no edge inside the merged title";
    EXPECT_TRUE(dark(100, 50)) << "edge between rows 0 and 1";

    for (Cell& c : t.cells)
        c.strokeWeight = 0;
    ASSERT_EQ(RenderPageImage(doc, 1, img, o), kSuccess);
    EXPECT_FALSE(dark(10, 30));
    EXPECT_FALSE(dark(130, 70));
}

TEST_F(RenderTest, ItemTagsOnlyWhenAsked) {
    Document& doc = fSample.doc;
    doc.items[fSample.redFrame].tag.present = true;
    doc.items[fSample.redFrame].tag.text = "2027-1 달력";
    RenderOptions o;
    o.dpi = 72;
    PageImage plain, tagged;
    ASSERT_EQ(RenderPageImage(doc, 0, plain, o), kSuccess);
    o.drawItemLabels = true;
    ASSERT_EQ(RenderPageImage(doc, 0, tagged, o), kSuccess);
    EXPECT_NE(plain.At(11, 11), tagged.At(11, 11)) << "a tag at the frame's corner";

    const std::string pdf = fTemp.Path() + "tagged.pdf";
    ASSERT_EQ(RenderPDF(doc, pdf, o), kSuccess);
    EXPECT_NE(Shell("pdftotext -enc UTF-8 '" + pdf + "' -").find("2027-1 달력"), std::string::npos);
    ASSERT_EQ(RenderPDF(doc, pdf, {}), kSuccess);
    EXPECT_EQ(Shell("pdftotext -enc UTF-8 '" + pdf + "' -").find("2027-1 달력"), std::string::npos);
}

TEST_F(RenderTest, AFrameAcrossTwoPagesShowsOnBoth) {
    // Each page shows its own part of the spread: a frame from page 1 into
    // page 2 reaches page 1's right edge and starts at page 2's left edge.
    Document& doc = fSample.doc;
    doc.items[fSample.redFrame].bounds = PMRect(150, 120, 400, 150);
    const UID story = doc.items[fSample.redFrame].story;
    ApplyAttrs(doc, story, 0, 8, [](CharAttrs& a) { a.size = 28; });
    RenderOptions o;
    o.dpi = 72;
    PageImage img;
    ASSERT_EQ(RenderPageImage(doc, 0, img, o), kSuccess);
    EXPECT_GT(InkIn(img, 72, 190, 133, 200, 150).count, 0);
    ASSERT_EQ(RenderPageImage(doc, 1, img, o), kSuccess);
    const Ink ink = InkIn(img, 72, 0, 133, 200, 150);
    EXPECT_GT(ink.count, 0);
    EXPECT_LT(ink.left, 10);
    EXPECT_LT(ink.right, 120) << "the text ends on page 2 about 100 pt in";
}

TEST_F(RenderTest, PngAndSvgFilesOnePerPage) {
    std::vector<std::string> files;
    std::string error;
    ASSERT_EQ(RenderPNG(fSample.doc, fTemp.Path() + "p-", {}, &files, &error), kSuccess) << error;
    ASSERT_EQ(files, (std::vector<std::string>{fTemp.Path() + "p-01.png", fTemp.Path() + "p-02.png"}));
    const std::string png = ReadBytes(IDFile(files[0]));
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // 200 pt at 150 dpi: 417 pixels wide (big-endian width at byte 16).
    const auto u8 = [&](size_t i) { return uint32_t(uchar(png[i])); };
    EXPECT_EQ((u8(16) << 24) | (u8(17) << 16) | (u8(18) << 8) | u8(19), 417u);

    ASSERT_EQ(RenderSVG(fSample.doc, fTemp.Path() + "s-", {}, &files, &error), kSuccess) << error;
    ASSERT_EQ(files.size(), 2u);
    EXPECT_NE(ReadBytes(IDFile(files[1])).find("<svg"), std::string::npos);
}

// PNG pages are opaque: each pixel is the page's raster laid over white,
// edges included (the sample's 200 pt at 150 dpi end a third of the way into
// the last column of pixels), and the files are the same bytes each time.
TEST_F(RenderTest, PngPagesAreTheRasterOverWhite) {
    std::vector<std::string> files;
    std::string error;
    ASSERT_EQ(RenderPNG(fSample.doc, fTemp.Path() + "w-", {}, &files, &error), kSuccess) << error;
    ASSERT_EQ(files.size(), 2u);
    for (int32 page = 0; page < 2; ++page) {
        const std::string png = ReadBytes(IDFile(files[size_t(page)]));
        ASSERT_GT(png.size(), 26u);
        EXPECT_EQ(int(uchar(png[24])), 8) << "8 bits a channel";
        EXPECT_EQ(int(uchar(png[25])), 2) << "RGB, no alpha";
        PageImage img;
        ASSERT_EQ(RenderPageImage(fSample.doc, page, img), kSuccess);
        std::vector<uchar> decoded(size_t(img.width) * size_t(img.height) * 3);
        ASSERT_TRUE(ImageDecode::DecodeInto(reinterpret_cast<const uchar*>(png.data()), png.size(), decoded.data(),
                                            img.width, img.height));
        int worst = 0, edge = 0;
        for (int32 y = 0; y < img.height; ++y)
            for (int32 x = 0; x < img.width; ++x) {
                // The premultiplied pixel over white.
                const uint32_t p = img.At(x, y);
                const int a = int(p >> 24);
                edge += a > 0 && a < 255;
                for (int c = 0; c < 3; ++c) {
                    const int over = int((p >> (16 - 8 * c)) & 0xFF) + 255 - a;
                    const int got = decoded[(size_t(y) * size_t(img.width) + size_t(x)) * 3 + size_t(c)];
                    worst = std::max(worst, std::abs(got - over));
                }
            }
        EXPECT_GT(edge, 0) << "the page has partly covered edge pixels";
        EXPECT_LE(worst, 1) << "page " << page;
    }
    std::vector<std::string> again;
    ASSERT_EQ(RenderPNG(fSample.doc, fTemp.Path() + "again-", {}, &again, &error), kSuccess) << error;
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(ReadBytes(IDFile(files[i])), ReadBytes(IDFile(again[i]))) << files[i];

    // Files that cannot be put in place fail the rendering and leave nothing.
    FileSwitches().failReplace = true;
    EXPECT_EQ(RenderPNG(fSample.doc, fTemp.Path() + "gone-", {}, &again, &error), kFailure);
    EXPECT_NE(error.find("gone-01.png"), std::string::npos) << error;
    EXPECT_TRUE(again.empty());
    EXPECT_FALSE(std::ifstream(fTemp.Path() + "gone-01.png").good());
    EXPECT_FALSE(std::ifstream(fTemp.Path() + "gone-02.png").good());
}

// Later pages are drawn on the rasters of earlier ones: two blank pages
// after the sample's two come out white, with nothing of the text or the
// table drawn before them.
TEST_F(RenderTest, PngPagesDrawnAfterOthersCarryNothingOfThem) {
    for (int i = 2; i < 4; ++i) {
        const UID uid = fSample.doc.NewUID();
        Page& p = fSample.doc.pages[uid];
        p.uid = uid;
        p.spread = fSample.spread;
        p.bounds = PMRect(200 * i, 0, 200 * i + 200, 150);
        fSample.doc.spreadData[fSample.spread].pages.push_back(uid);
    }
    std::vector<std::string> files;
    std::string error;
    ASSERT_EQ(RenderPNG(fSample.doc, fTemp.Path() + "b-", {}, &files, &error), kSuccess) << error;
    ASSERT_EQ(files.size(), 4u);
    for (size_t page = 2; page < 4; ++page) {
        const std::string png = ReadBytes(IDFile(files[page]));
        const int32 w = 417, h = 313;  // 200 x 150 pt at 150 dpi
        std::vector<uchar> decoded(size_t(w) * size_t(h) * 3);
        ASSERT_TRUE(
            ImageDecode::DecodeInto(reinterpret_cast<const uchar*>(png.data()), png.size(), decoded.data(), w, h));
        size_t inked = 0;
        for (uchar c : decoded)
            inked += c != 255;
        EXPECT_EQ(inked, 0u) << files[page];
    }
}

TEST_F(RenderTest, RefusedRequestsWriteNothing) {
    std::string error;
    const std::string pdf = fTemp.Path() + "x.pdf";
    RenderOptions bad;
    bad.pages = {2};
    EXPECT_EQ(RenderPDF(fSample.doc, pdf, bad, &error), kFailure);
    EXPECT_NE(error.find("page index 2"), std::string::npos) << error;
    RenderOptions huge;
    huge.dpi = 1e6;
    EXPECT_EQ(RenderPNG(fSample.doc, fTemp.Path() + "x-", huge, nullptr, &error), kFailure);
    Document empty;
    EXPECT_EQ(RenderPDF(empty, pdf, {}, &error), kFailure);
    EXPECT_NE(error.find("no pages"), std::string::npos) << error;
    FileSwitches().failAfterBytes = 100;
    EXPECT_EQ(RenderPDF(fSample.doc, pdf, {}, &error), kFailure);
    EXPECT_FALSE(std::ifstream(pdf).good()) << "a failed write leaves no file";
}

// The PDF goes to its file in pieces gathered in memory: a write the file
// system refuses (here the process's limit on file sizes) fails the PDF even
// when only the last piece, written as the file is finished, is refused, and
// the old file stays as it was.
TEST_F(RenderTest, PdfWritesRefusedByTheFileSystemFailTheRendering) {
    const std::string pdf = fTemp.Path() + "limited.pdf";
    WriteBytes(IDFile(pdf), "OLD");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1000;
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const ErrorCode rendered = RenderPDF(fSample.doc, pdf, {}, &error);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(rendered, kFailure);
    EXPECT_NE(error.find("write failed"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(IDFile(pdf)), "OLD");
    ASSERT_EQ(RenderPDF(fSample.doc, pdf, {}, &error), kSuccess) << error;
    EXPECT_EQ(ReadBytes(IDFile(pdf)).substr(0, 5), "%PDF-");
}

TEST(CMYKToRGBTest, NaiveConversion) {
    struct Case {
        PMReal c, m, y, k;
        double r, g, b;
    } cases[] = {{0, 0, 0, 0, 1, 1, 1},
                 {0, 1, 1, 0, 1, 0, 0},
                 {1, 0.5, 0, 0, 0, 0.5, 1},
                 {0, 0, 0, 1, 0, 0, 0},
                 {0.2, 0, 0, 0.5, 0.4, 0.5, 0.5}};
    for (const Case& c : cases) {
        double r, g, b;
        CMYKToRGB(c.c, c.m, c.y, c.k, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-9);
        EXPECT_NEAR(g, c.g, 1e-9);
        EXPECT_NEAR(b, c.b, 1e-9);
    }
}

}  // namespace
