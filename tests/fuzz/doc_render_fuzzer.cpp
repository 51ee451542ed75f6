// Fuzz target: a document loaded from arbitrary bytes, as a downloaded
// template is opened, then its pages drawn. Loading must refuse or accept
// without crashing, hanging or leaking; every page of an accepted document
// must draw or be refused with a reason. Pages are drawn small (and only the
// first few) so that each input stays quick.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DocIO.h"
#include "DocRender.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    hostdoc::Document doc;
    std::string error;
    if (hostdoc::DocumentFromJSON(text, doc, &error) != kSuccess) {
        CHECK(!error.empty());
        return 0;
    }
    hostdoc::RenderOptions options;
    options.dpi = 9;
    options.drawItemLabels = true;
    const int32 pages = int32(doc.PagesInOrder().size());
    for (int32 i = 0; i < pages && i < 4; ++i) {
        hostdoc::PageImage image;
        error.clear();
        if (hostdoc::RenderPageImage(doc, i, image, options, &error) != kSuccess) {
            CHECK(!error.empty());
            continue;
        }
        CHECK(image.pixels.size() == size_t(image.width) * size_t(image.height));
    }
    return 0;
}
