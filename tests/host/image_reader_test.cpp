// The image reader (PNG and JPEG into a caller's raster, fitted and bounded),
// the import providers on the session, and PNG resources of a plug-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileSwitches.h"
#include "GraphicsPort.h"
#include "ImageDecode.h"
#include "ImageImport.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "PNGArt.h"
#include "StreamUtil.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "TinyPNG.h"

namespace {

constexpr unsigned char kGrey = 0x80, kGuard = 0xAB;

// A raster of width x height grey pixels followed by guard bytes, so that a
// write past 3 x width x height bytes shows.
struct Raster {
    Raster(int32 w, int32 h) : width(w), height(h), bytes(size_t(w) * h * 3, kGrey) {
        bytes.resize(Size() + 32, kGuard);
    }
    size_t Size() const { return size_t(width) * height * 3; }
    const unsigned char* Pixel(int32 x, int32 y) const { return &bytes[(size_t(y) * width + x) * 3]; }
    bool GuardIntact() const {
        for (size_t i = Size(); i < bytes.size(); ++i)
            if (bytes[i] != kGuard) return false;
        return true;
    }
    bool AllGrey() const {
        for (size_t i = 0; i < Size(); ++i)
            if (bytes[i] != kGrey) return false;
        return true;
    }
    bool Decode(const std::string& image) {
        return ImageDecode::DecodeInto(reinterpret_cast<const uchar*>(image.data()), image.size(), bytes.data(), width,
                                       height);
    }
    int32 width, height;
    std::vector<unsigned char> bytes;
};

std::string JPEGFixture() { return ReadBytes(IDFile(DOVARO_SOURCE_DIR "/tests/fixtures/images/red-blue-8x4.jpg")); }

TEST(ImageDecodeTest, FitsInProportionCentredOverTheRaster) {
    // 4 x 2 red into 8 x 8: scaled to 8 x 4, rows 2 to 5; the rest stays grey.
    Raster r(8, 8);
    ASSERT_TRUE(r.Decode(TinyPNG::Plain(4, 2, 255, 0, 0)));
    for (int32 y = 0; y < 8; ++y) {
        const bool inside = y >= 2 && y < 6;
        EXPECT_EQ(r.Pixel(3, y)[0], inside ? 255 : kGrey) << y;
        EXPECT_EQ(r.Pixel(3, y)[1], inside ? 0 : kGrey) << y;
    }
    EXPECT_TRUE(r.GuardIntact());

    // Shrinking averages: left half red, right half blue into 2 x 1.
    Raster jpeg(2, 1);
    ASSERT_TRUE(jpeg.Decode(JPEGFixture()));
    EXPECT_GT(jpeg.Pixel(0, 0)[0], 200);
    EXPECT_LT(jpeg.Pixel(0, 0)[2], 60);
    EXPECT_GT(jpeg.Pixel(1, 0)[2], 200);
    EXPECT_LT(jpeg.Pixel(1, 0)[0], 60);
    EXPECT_TRUE(jpeg.GuardIntact());

    // Transparent pixels keep the raster's grey, opaque ones cover it.
    Raster alpha(2, 1);
    ASSERT_TRUE(alpha.Decode(TinyPNG::Make(2, 1, 4, {0, 255, 0, 0, 0, 255, 0, 255})));
    EXPECT_EQ(alpha.Pixel(0, 0)[1], kGrey);
    EXPECT_EQ(alpha.Pixel(1, 0)[1], 255);
    EXPECT_EQ(alpha.Pixel(1, 0)[0], 0);
}

TEST(ImageDecodeTest, RefusesWhatItCannotDecodeAndLeavesTheRasterAlone) {
    const std::string png = TinyPNG::Plain(4, 4, 10, 20, 30), jpeg = JPEGFixture();
    // A header that claims 100,000 x 1 pixels, checksums right, no pixels.
    const std::string huge =
        std::string("\x89PNG\r\n\x1a\n", 8) +
        TinyPNG::Chunk("IHDR", TinyPNG::BigEndian(100000) + TinyPNG::BigEndian(1) + std::string{8, 2, 0, 0, 0}) +
        TinyPNG::Chunk("IEND", "");
    std::string badCrc = png;
    badCrc[40] ^= 0x55;  // inside the pixel data
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "not a picture at all"},
        {"png cut in its data", png.substr(0, 45)},
        {"png with a damaged chunk", badCrc},
        {"png of absurd size", huge},
        {"jpeg cut short", jpeg.substr(0, jpeg.size() / 2)},
        {"jpeg signature alone", "\xFF\xD8\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Raster r(6, 5);
        EXPECT_FALSE(r.Decode(c.bytes));
        EXPECT_TRUE(r.AllGrey());
        EXPECT_TRUE(r.GuardIntact());
    }
    // A raster of no size, or absurd size, is refused before anything is read.
    Raster none(0, 0);
    EXPECT_FALSE(none.Decode(png));
    EXPECT_FALSE(ImageDecode::DecodeInto(reinterpret_cast<const uchar*>(png.data()), png.size(), nil, 4, 4));
    EXPECT_FALSE(
        ImageDecode::DecodeInto(reinterpret_cast<const uchar*>(png.data()), png.size(), none.bytes.data(), -4, 4));
}

class ImportProvidersTest : public ::testing::Test {
protected:
    IDFile Write(const std::string& name, const std::string& bytes) {
        const IDFile file = fTemp.File(name);
        WriteBytes(file, bytes);
        return file;
    }
    TestHost fHost;
    TempFolder fTemp;
};

TEST_F(ImportProvidersTest, ProvidersTestTheirFormatAndReadThroughTheStream) {
    InterfacePtr<IServiceRegistry> registry(GetExecutionContextSession(), IID_ISERVICEREGISTRY);
    ASSERT_TRUE(registry);
    ASSERT_EQ(registry->GetServiceProviderCount(kImportProviderService), 2);
    EXPECT_EQ(registry->QueryNthServiceProvider(kImportProviderService, 2), nil);

    const IDFile png = Write("a.png", TinyPNG::Plain(2, 2, 0, 0, 255)), jpeg = Write("b.jpg", JPEGFixture());
    const IDFile junk = Write("c.png", "junk");
    const struct {
        IDFile file;
        int32 answers[2];  // of the PNG provider, then the JPEG provider
    } cases[] = {{png, {2, 0}}, {jpeg, {0, 2}}, {junk, {0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.GetPath());
        for (int32 i = 0; i < 2; ++i) {
            InterfacePtr<IPMUnknown> provider(registry->QueryNthServiceProvider(kImportProviderService, i));
            InterfacePtr<IImportProvider> import(provider, IID_IIMPORTPROVIDER);
            InterfacePtr<IImageReader> reader(provider, IID_IIMAGEREADER);
            ASSERT_TRUE(import && reader);
            InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamRead(c.file));
            ASSERT_TRUE(stream);
            EXPECT_EQ(import->TestStream(stream), c.answers[i]);
            EXPECT_EQ(stream->Tell(), 0);  // the test puts the stream back
            if (c.answers[i] != 2) continue;
            Raster r(4, 2);
            EXPECT_EQ(reader->ReadImage(stream, r.bytes.data(), 4, 2, 0), kSuccess);
            EXPECT_FALSE(r.AllGrey());
            EXPECT_TRUE(r.GuardIntact());
        }
    }
    EXPECT_EQ(LiveFileStreams(), 0);

    // The reader refuses what it cannot decode, and a raster it cannot fill.
    InterfacePtr<IPMUnknown> pngProvider(registry->QueryNthServiceProvider(kImportProviderService, 0));
    InterfacePtr<IImageReader> reader(pngProvider, IID_IIMAGEREADER);
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamRead(junk));
    Raster r(4, 2);
    EXPECT_EQ(reader->ReadImage(stream, r.bytes.data(), 4, 2, 0), kFailure);
    EXPECT_EQ(reader->ReadImage(stream, nil, 4, 2, 0), kFailure);
    EXPECT_EQ(reader->ReadImage(nil, r.bytes.data(), 4, 2, 0), kFailure);
    EXPECT_TRUE(r.AllGrey());
}

TEST(PNGArtTest, PlugInResourcesHaveTheirPixelSizeAndDrawAtAPoint) {
    TestHost host(TestHost::BuiltPlugins());
    const PNGArt art(PluginID(0xEC400), 5750);
    ASSERT_TRUE(art.HasBitmap());
    EXPECT_EQ(art.GetWidth(), 48);
    EXPECT_EQ(art.GetHeight(), 48);
    GraphicsPort port;
    art.Draw(port, PMPoint(56, 26));
    ASSERT_EQ(port.Bitmaps().size(), 1u);
    EXPECT_EQ(port.Bitmaps()[0].file, art.GetFile());
    EXPECT_EQ(port.Bitmaps()[0].matrix.tx, 56);
    EXPECT_EQ(port.Bitmaps()[0].matrix.ty, 26);

    // No such resource, or no such plug-in: no bitmap, nothing drawn.
    for (const PNGArt& missing : {PNGArt(PluginID(0xEC400), 5751), PNGArt(PluginID(0x123400), 5750)}) {
        EXPECT_FALSE(missing.HasBitmap());
        missing.Draw(port, PMPoint(0, 0));
    }
    EXPECT_EQ(port.Bitmaps().size(), 1u);
}

}  // namespace
