// Fuzz target of the readers of the order service's replies (makers,
// taxonomy, product, swatches). Every input goes to all four. Besides what
// the sanitizers see, the target stops on a result other than 0 or 1, on a
// refused reply that leaves anything in its record or no problem, and on a
// read reply that breaks a limit the readers promise.
#include <cstdint>
#include <string>

#include "DovaroMakerList.h"
#include "DovaroProductRegistry.h"
#include "DovaroSwatchQXList.h"
#include "FuzzCheck.h"
#include "ProductItemQX.h"
#include "ReplyParsers.h"

namespace {

void Outcome(int32 result, const std::string& problem, bool empty) {
    CHECK(result == kSuccess || result == kFailure);
    if (result == kFailure) CHECK(empty && !problem.empty());
    if (result == kSuccess) CHECK(problem.empty());
}

bool ShortText(const PMString& text) { return text.GetUTF8String().size() <= kMaxReplyText; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    std::string problem;

    DovaroMakerList makers;
    int32 result = ReadMakerReply(reply, makers, problem);
    Outcome(result, problem, makers.Makers.empty());
    CHECK(makers.Makers.size() <= kMaxReplyItems);
    for (const auto& m : makers.Makers)
        CHECK(m.second && ShortText(m.second->Id) && ShortText(m.second->LogoAddress));

    DovaroProductRegistry registry;
    result = ReadRegistryReply(reply, registry, problem);
    Outcome(result, problem, registry.Groups.empty() && !registry.Info);
    if (result == kSuccess) CHECK(registry.Info);

    ProductItemQX product;
    result = ReadProductReply(reply, product, problem);
    Outcome(result, problem,
            product.Sizes.empty() && product.PrintingTypes.empty() && product.PaperItems.empty() &&
                product.PostPressItems.empty() && product.Templates.empty() && product.ProductCode.IsEmpty());
    CHECK(product.PostPressChoices.empty() && product.NCRSheets.empty());
    for (const auto& p : product.PaperItems)
        CHECK(p.second && p.second->Name == p.first);

    DovaroSwatchQXList swatches;
    result = ReadSwatchReply(reply, swatches, problem);
    Outcome(result, problem, swatches.Swatches.empty());
    for (const auto& s : swatches.Swatches)
        for (PMReal v : s.second->Values)
            CHECK(v == v && v - v == 0);  // finite
    return 0;
}
