// Fuzz target: the document JSON loader on arbitrary bytes. It must never
// crash, hang or leak, and must leave the target document untouched when it
// refuses the input; an accepted document must save again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DocIO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    hostdoc::Document doc;
    doc.name = "untouched";
    std::string error;
    if (hostdoc::DocumentFromJSON(text, doc, &error) != kSuccess) {
        if (doc.name != "untouched" || !doc.pages.empty() || error.empty()) std::abort();
        return 0;
    }
    std::string again;
    if (hostdoc::DocumentToJSON(doc, again, &error) != kSuccess) std::abort();
    return 0;
}
