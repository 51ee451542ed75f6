// Rendering what frames hold besides text: QR codes (module for module as
// libqrencode gives them), placed PNG images, the PDF written in steps, and
// the renderer's measure of overset text.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "DocIO.h"
#include "DocRender.h"
#include "DocSample.h"
#include "HostRecorder.h"
#include "Shell.h"
#include "TempFolder.h"

namespace {

using namespace hostdoc;

// Renders small documents and judges the result by sampling pixels, by the files left on disk and
// by the text that command-line PDF tools read back. Tests start from a fresh sample whose content
// layer holds one graphic frame, which they fill or reshape. Positions are in points and become
// pixels through dpi / 72. A pixel counts as dark when its red, green and blue add up to less than
// 384, so white, at 765, is light.
bool Dark(const PageImage& img, int x, int y) {
    const uint32_t p = img.At(x, y);
    return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 384;
}

// Takes the rectangle in points and leaves out the right and bottom pixel edges. At 150 dpi, x
// from 73 to 127 covers pixel columns 152 to 263.
int DarkPixels(const PageImage& img, double scale, double l, double t, double r, double b) {
    int n = 0;
    for (int y = int(t * scale); y < int(b * scale); ++y)
        for (int x = int(l * scale); x < int(r * scale); ++x)
            n += Dark(img, x, y);
    return n;
}

// Names starting with a dot are not counted, which also drops "." and "..". A folder that cannot
// be opened counts as 0.
int FilesIn(const std::string& folder) {
    int n = 0;
    DIR* dir = opendir(folder.c_str());
    while (dirent* e = dir ? readdir(dir) : nullptr)
        n += e->d_name[0] != '.';
    if (dir) closedir(dir);
    return n;
}

// The JSON text without every member of that name (whose values hold no
// quotes), as a file saved before the member existed.
std::string Without(std::string json, const std::string& member) {
    for (size_t at; (at = json.find("\"" + member + "\"")) != std::string::npos;) {
        // The comma before the name is erased with the member, so {"a":1,"image":"x","b":2}
        // becomes {"a":1,"b":2}. The member must therefore not be the first in its object, and its
        // value must be a string.
        const size_t comma = json.rfind(',', at);
        const size_t open = json.find('"', json.find(':', at) + 1);
        json.erase(comma, json.find('"', open + 1) + 1 - comma);
    }
    return json;
}

// The sample's first page with nothing on it but one graphic frame.
class MediaTest : public ::testing::Test {
protected:
    // Only the layer's list is emptied; the sample's items stay in doc.items. The new frame is
    // linked both ways, through its parent and through the layer's list.
    MediaTest() {
        fSample.doc.spreadLayers[fSample.contentSL].items.clear();
        fFrame = fSample.doc.NewUID();
        PageItem& item = fSample.doc.items[fFrame];
        item.uid = fFrame;
        item.kind = ItemKind::kGraphicFrame;
        item.parent = fSample.contentSL;
        item.bounds = PMRect(20, 20, 120, 120);
        fSample.doc.spreadLayers[fSample.contentSL].items.push_back(fFrame);
    }
    PageItem& Frame() { return fSample.doc.items[fFrame]; }

    docsample::Sample fSample = docsample::MakeSample();
    UID fFrame = kInvalidUID;
    TempFolder fTemp;
};

TEST_F(MediaTest, QRCodeIsDrawnModuleForModule) {
    const std::string text = "https://dovaro.example/badge?id=42&name=김민수";
    Frame().qrCode = text;
    QRModules modules;
    ASSERT_TRUE(EncodeQRCode(text, modules));
    // The smallest QR symbol is 21 modules wide.
    ASSERT_GT(modules.width, 20);
    RenderOptions options;
    // Gives a scale of 4, so the 100 pt frame is 400 pixels wide and each module spans several
    // pixels.
    options.dpi = 288;
    PageImage img;
    ASSERT_EQ(RenderPageImage(fSample.doc, 0, img, options), kSuccess);
    // The frame's 100 pt are shared by the modules and a quiet zone on both sides.
    const double scale = options.dpi / 72, module = 100.0 / (modules.width + 2 * kQRQuietZone);
    int wrong = 0;
    for (int32 r = -kQRQuietZone; r < modules.width + kQRQuietZone; ++r)
        for (int32 c = -kQRQuietZone; c < modules.width + kQRQuietZone; ++c) {
            // Negative rows and columns are the quiet zone, which must be light. Testing this
            // first also keeps modules.At within its range.
            const bool inside = r >= 0 && c >= 0 && r < modules.width && c < modules.width;
            // The added 0.5 samples the centre of a module, away from blurred edges; 20 is the
            // frame's left and top.
            const int x = int((20 + (c + kQRQuietZone + 0.5) * module) * scale);
            const int y = int((20 + (r + kQRQuietZone + 0.5) * module) * scale);
            wrong += Dark(img, x, y) != (inside && modules.At(c, r));
        }
    EXPECT_EQ(wrong, 0);

    QRModules none;
    std::string error;
    // Lower-case letters need byte mode, and the largest symbol holds 2953 bytes, so the 3000
    // letters alone are too many.
    EXPECT_FALSE(EncodeQRCode(std::string(3000, '7') + std::string(3000, 'x'), none, &error));
    EXPECT_NE(error.find("too long"), std::string::npos);
    EXPECT_FALSE(EncodeQRCode("", none));
}

TEST_F(MediaTest, PlacedPNGIsFittedIntoItsFrame) {
    // The image: the sample's page (200 x 150) holding a QR code, as a PNG.
    Frame().qrCode = "photo";
    std::vector<std::string> files;
    ASSERT_EQ(RenderPNG(fSample.doc, fTemp.Path() + "photo-", {}, &files), kSuccess);
    // The frame must hold the image alone, or the code would be drawn as well.
    Frame().qrCode.clear();
    // Placed in a wide frame, it is 40 pt high and 53 pt wide, centred.
    Frame().bounds = PMRect(20, 20, 180, 60);
    Frame().image = files[0];
    PageImage img;
    ASSERT_EQ(RenderPageImage(fSample.doc, 0, img), kSuccess);
    const double scale = 150.0 / 72;
    // The height limits the fit: 40 / 150 of 200 is 53.3 pt, centred on x = 100, so the image runs
    // from about 73.3 to 126.7. The strips on either side must stay empty.
    EXPECT_GT(DarkPixels(img, scale, 73, 20, 127, 60), 50);
    EXPECT_EQ(DarkPixels(img, scale, 20, 20, 72, 60), 0);
    EXPECT_EQ(DarkPixels(img, scale, 128, 20, 180, 60), 0);
    // A file that is gone draws nothing and fails nothing.
    Frame().image = fTemp.Path() + "gone.png";
    ASSERT_EQ(RenderPageImage(fSample.doc, 0, img), kSuccess);
    EXPECT_EQ(DarkPixels(img, scale, 20, 20, 180, 60), 0);
    // Nor does a FIFO or a device, which the renderer does not wait on: the
    // trace says why the frame is empty.
    const std::string fifo = fTemp.Path() + "pipe.png";
    // Opening a FIFO for reading blocks until there is a writer, and /dev/zero never ends, so a
    // renderer that read either would hang here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        // Cleared for each path, so the comparison below sees this render's line alone.
        HostRecorder::Transcript().clear();
        Frame().image = path;
        ASSERT_EQ(RenderPageImage(fSample.doc, 0, img), kSuccess);
        EXPECT_EQ(DarkPixels(img, scale, 20, 20, 180, 60), 0);
        EXPECT_EQ(HostRecorder::Transcript(),
                  std::vector<std::string>{"render: the image " + path + " is not a regular file; its frame shows nothing"});
    }
}

TEST_F(MediaTest, PDFIsWrittenInStepsAndOnlyWhenFinished) {
    const std::string pdf = fTemp.Path() + "steps.pdf";
    // A copy, so the added text frame stays out of the fixture's sample.
    Document doc = fSample.doc;
    const UID red = docsample::AddTextFrame(doc, fSample.contentSL, PMRect(10, 10, 190, 60), u"first", CharAttrs());
    RenderOptions firstPage;
    firstPage.pages = {0};
    {
        // The scope ends without Finish, so the writer's destructor has to remove whatever it had
        // written.
        PDFWriter writer;
        ASSERT_EQ(writer.Begin(pdf, "steps"), kSuccess);
        ASSERT_EQ(writer.AddPages(doc, firstPage), kSuccess);
        EXPECT_FALSE(std::ifstream(pdf).good()) << "nothing at the target before Finish";
    }
    EXPECT_EQ(FilesIn(fTemp.Path()), 0) << "an unfinished PDF leaves nothing behind";

    PDFWriter writer;
    std::string error;
    ASSERT_EQ(writer.Begin(pdf, "steps"), kSuccess);
    ASSERT_EQ(writer.AddPages(doc, firstPage), kSuccess);
    // The story changes between the two steps, so page one must read "first" and page two "second
    // first".
    ASSERT_TRUE(InsertText(doc, doc.items[red].story, 0, u"second "));
    ASSERT_EQ(writer.AddPages(doc, firstPage), kSuccess);
    EXPECT_EQ(writer.PageCount(), 2);
    ASSERT_EQ(writer.Finish(&error), kSuccess) << error;
    EXPECT_NE(Shell("pdfinfo '" + pdf + "'").find("Pages:           2"), std::string::npos);
    const std::string text = Shell("pdftotext '" + pdf + "' -");
    // Had the pages been drawn only at Finish, both would read "second first" and "second" would
    // come first.
    EXPECT_LT(text.find("first"), text.find("second")) << text;

    PDFWriter empty;
    ASSERT_EQ(empty.Begin(fTemp.Path() + "empty.pdf", "x"), kSuccess);
    // A PDF without pages is refused at Finish, and no file appears at the target.
    EXPECT_EQ(empty.Finish(&error), kFailure);
    EXPECT_FALSE(std::ifstream(fTemp.Path() + "empty.pdf").good());
}

TEST_F(MediaTest, OversetIsTextTallerThanItsFrame) {
    Document doc = fSample.doc;
    const UID fits = docsample::AddTextFrame(doc, fSample.contentSL, PMRect(10, 10, 190, 40), u"one line", CharAttrs());
    const UID over =
        docsample::AddTextFrame(doc, fSample.contentSL, PMRect(10, 50, 190, 70), u"one\rtwo\rthree", CharAttrs());
    // Measures afresh on each call and sees doc by reference, so the changed bounds below count.
    auto overset = [&](UID frame) {
        const std::vector<UID> all = OversetTextFrames(doc);
        return std::find(all.begin(), all.end(), frame) != all.end();
    };
    EXPECT_TRUE(overset(over));
    EXPECT_FALSE(overset(fits));
    EXPECT_FALSE(overset(fSample.tableFrame)) << "the empty line after the table holds no text";
    // The same three paragraphs that overflow 20 pt fit once the frame is 60 pt high.
    doc.items[over].bounds = PMRect(10, 50, 190, 110);
    EXPECT_FALSE(overset(over));
}

TEST_F(MediaTest, ImageAndQRCodeTravelWithTheFileAndOlderFilesLoad) {
    Frame().image = "/data/photo.png";
    Frame().qrCode = "코드";
    std::string json, error;
    ASSERT_EQ(DocumentToJSON(fSample.doc, json, &error), kSuccess) << error;
    Document loaded;
    ASSERT_EQ(DocumentFromJSON(json, loaded, &error), kSuccess) << error;
    EXPECT_EQ(loaded.items[fFrame].image, "/data/photo.png");
    EXPECT_EQ(loaded.items[fFrame].qrCode, "코드");
    const std::string older = Without(Without(json, "image"), "qrCode");
    ASSERT_EQ(older.find("\"qrCode\""), std::string::npos);
    ASSERT_EQ(DocumentFromJSON(older, loaded, &error), kSuccess) << error;
    // loaded still held the code from the first load, so an empty value shows that loading
    // replaces the old content.
    EXPECT_EQ(loaded.items[fFrame].qrCode, "");
}

}  // namespace
