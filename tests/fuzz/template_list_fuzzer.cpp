// Fuzz target of the reader of the template list reply. Besides what the
// sanitizers see, the target stops on a result other than 0 or 1, on a
// refused reply that leaves templates or no problem, on a reply read with a
// problem, on a text longer than the readers allow, and on a refused reply
// that touches the rest of the product.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "ProductItemQX.h"
#include "ProductTemplateItem.h"
#include "ReplyParsers.h"

namespace {

bool ShortText(const PMString& text) { return text.GetUTF8String().size() <= kMaxReplyText; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    std::string problem;
    ProductItemQX product;
    product.ProductCode = PMString("BC01");
    const int32 result = ReadTemplateListReply(reply, product, problem);
    CHECK(result == kSuccess || result == kFailure);
    CHECK(product.ProductCode == PMString("BC01"));
    if (result == kFailure) {
        CHECK(product.Templates.empty() && !problem.empty());
        return 0;
    }
    CHECK(problem.empty());
    CHECK(product.Templates.size() <= kMaxReplyItems);
    for (const auto& t : product.Templates) {
        CHECK(t.second);
        CHECK(ShortText(t.second->Number) && ShortText(t.second->Name) && ShortText(t.second->FileAddress) &&
              ShortText(t.second->ThumbnailAddress));
        CHECK(t.second->Lines.size() <= kMaxReplyItems);
    }
    return 0;
}
