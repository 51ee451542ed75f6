// The readers of the service's order replies: the shipped replies read
// whole, and damaged, truncated or hostile replies are refused with the
// place of the fault and an empty record, never half a record.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "DovaroMakerList.h"
#include "DovaroProductRegistry.h"
#include "DovaroSwatchQXList.h"
#include "ProductItemQX.h"
#include "ReplyParsers.h"

namespace {

// Recorded replies are cut out of fixture files and handed as text to the four readers, which fill
// a record and return a result with a problem text. The first test checks what good replies
// become; the other two feed in damaged ones and check the result, the start of the problem text
// and the emptied record. Maker, Changed and ManySwatches build the damaged replies, either from
// scratch or by altering one place in a recorded one, so the expected place of the fault is known.
std::string FixtureReply(const std::string& name) {
    std::ifstream in(DOVARO_SERVICE_FIXTURES "/" + name);
    return nlohmann::json::parse(in)["reply"].dump();
}

// A key that is not in the map makes at() throw, which fails the running test instead of reading a
// null entry.
PMString At(const std::map<PMString, std::unique_ptr<DovaroMaker>>& m, const char* key) {
    return m.at(PMString(key))->Id;
}

TEST(ReplyReaders, ServiceRepliesReadWhole) {
    std::string problem;
    DovaroMakerList makers;
    ASSERT_EQ(ReadMakerReply(FixtureReply("order-makers.json"), makers, problem), kSuccess) << problem;
    ASSERT_EQ(makers.Makers.size(), 4u);
    // Makers are keyed by their place in the reply, counted from 0 and padded to five digits, so
    // the third one, M03, is under "00002".
    EXPECT_EQ(At(makers.Makers, "00000"), PMString("M01"));
    EXPECT_EQ(At(makers.Makers, "00002"), PMString("M03"));
    // Server addresses are kept as the reply writes them: this one has its scheme, the first
    // maker's is a bare host name.
    EXPECT_EQ(makers.Makers.at(PMString("00003"))->ServerAddress, PMString("http://order.plain.example"));
    const DovaroMaker& first = *makers.Makers.begin()->second;
    EXPECT_EQ(first.ServerAddress, PMString("order.dovaro.example"));
    EXPECT_EQ(first.Code, PMString("DVP"));
    EXPECT_EQ(first.LogoAddress, PMString("https://print.dovaro.example/logos/M01.png"));
    // The reply gives only the logo's address; the file member stays empty after reading, as
    // ThumbnailFile does for templates.
    EXPECT_TRUE(first.LogoFile.IsEmpty());

    DovaroProductRegistry registry;
    ASSERT_EQ(ReadRegistryReply(FixtureReply("order-taxonomy-M01.json"), registry, problem), kSuccess) << problem;
    ASSERT_EQ(registry.Groups.size(), 2u);
    // The way down to a product is group, entry, inner entry, product, each level a list taken by
    // index.
    const ProductTaxonomyEntry& cards = *registry.Groups[0]->Entries[0];
    EXPECT_EQ(cards.Name, PMString("명함"));
    EXPECT_EQ(cards.Entries[0]->Products[0]->Name, PMString("Standard business card"));
    EXPECT_EQ(cards.Entries[0]->Products[0]->Code, PMString("BC01"));
    EXPECT_EQ(registry.Groups[1]->Entries[0]->Entries[0]->Products[0]->Code, PMString("G20102"));
    ASSERT_TRUE(registry.Info);
    EXPECT_EQ(registry.Info->MakerId, PMString("M01"));

    ProductItemQX product;
    ASSERT_EQ(ReadProductReply(FixtureReply("order-product-BC01-M01.json"), product, problem), kSuccess) << problem;
    EXPECT_EQ(product.Sizes.size(), 2u);
    EXPECT_EQ(product.Sizes.at(PMString("00001"))->BleedOutside, PMString("2"));
    const ProductPrintingTypeItem& offset = *product.PrintingTypes.at(PMString("00000"));
    EXPECT_EQ(offset.Code, PMString("P1"));
    EXPECT_EQ(offset.Colors.at(PMString("00001"))->Name, PMString("양면 8 colours"));
    EXPECT_EQ(offset.Colors.at(PMString("00000"))->Spots.at(PMString("00001"))->Code, PMString("SG"));
    // Papers are keyed by their name, unlike the sizes, printing types and templates, which go by
    // padded position. That is why a repeated paper name is refused further down.
    const ProductPaperItem& art = *product.PaperItems.at(PMString("Art"));
    EXPECT_EQ(art.Code, PMString("ART"));
    EXPECT_EQ(art.Colors.at(PMString("00001"))->GetWeights(), K2Vector<PMString>({"200", "250"}));
    const ProductPostPressItem& foil = *product.PostPressItems.at(PMString("00000"));
    EXPECT_EQ(foil.Code, PMString("F"));
    EXPECT_EQ(foil.Options.at(PMString("00001"))->Name, PMString("Silver"));
    EXPECT_EQ(foil.GetValues(), K2Vector<PMString>({"Front", "Back"}));
    const ProductTemplateItem& classic = *product.Templates.at(PMString("00000"));
    EXPECT_EQ(classic.Number, PMString("1"));
    EXPECT_EQ(classic.Key, PMString("T-1001"));
    EXPECT_EQ(classic.RequiredVersion, PMString("13"));
    EXPECT_EQ(classic.FileAddress, PMString("https://print.dovaro.example/templates/T-1001.indd"));
    EXPECT_EQ(classic.ThumbnailAddress, PMString("https://print.dovaro.example/thumbs/T-1001.png"));
    EXPECT_TRUE(classic.ThumbnailFile.IsEmpty());
    EXPECT_EQ(classic.Lines, K2Vector<PMString>({"Front and back", "Two fonts"}));
    EXPECT_EQ(classic.FileSize, PMString("1.2 MB"));
    // Reading a reply leaves these two maps empty, even for a complete product.
    EXPECT_TRUE(product.PostPressChoices.empty());
    EXPECT_TRUE(product.NCRSheets.empty());
    EXPECT_EQ(product.ProductCode, PMString("BC01"));
    EXPECT_EQ(product.ProductName, PMString("Standard business card"));

    for (const char* code : {"FL01", "G4", "G101", "G20102"}) {
        ProductItemQX other;
        EXPECT_EQ(ReadProductReply(FixtureReply(std::string("order-product-") + code + "-M01.json"), other, problem),
                  kSuccess)
            << code << ": " << problem;
        EXPECT_EQ(other.ProductCode, PMString(code));
    }

    DovaroSwatchQXList swatches;
    ASSERT_EQ(ReadSwatchReply(FixtureReply("order-swatches.json"), swatches, problem), kSuccess) << problem;
    ASSERT_EQ(swatches.Swatches.size(), 4u);
    const DovaroSwatchQXItem& gold = *swatches.Swatches.begin()->second;
    EXPECT_EQ(gold.Name, PMString("Gold"));
    EXPECT_EQ(gold.Kind, PMString("Spot"));
    EXPECT_EQ(gold.ColorSpace, PMString("CMYK"));
    EXPECT_EQ(gold.Values, K2Vector<PMReal>({0.1, 0.255, 1.0, 0.0}));
}

// One maker entry around a member text, as the reply would carry it.
std::string Maker(const std::string& id) {
    // The id is pasted in raw, so the caller brings the quotes and can also pass a number, null or
    // broken bytes. The first entry is always good: a fault in the id is therefore reported at
    // Makers[1], and a reply that is read yields two makers.
    return R"({"Makers": [{"Id": "M1", "ServerAddress": "s", "Code": "c", "LogoAddress": ""}, {"Id": )" + id +
           R"(, "ServerAddress": "s", "Code": "c", "LogoAddress": ""}]})";
}

TEST(ReplyReaders, BadMakerRepliesAreRefusedWithThePlace) {
    struct Case {
        const char* what;
        std::string reply;
        const char* problem;  // "" for a reply that is read
    };
    // Forty lists inside one another, all properly closed, so the depth alone is the reason for
    // the refusal.
    const std::string nested = std::string(40, '[') + std::string(40, ']');
    // Each problem is the start of the expected message. The truncated reply is cut after 60
    // characters, just behind the first entry's Code, so the JSON never closes. The two long texts
    // mark the limit from both sides: kMaxReplyText characters are read, one more is refused.
    const Case cases[] = {
        {"empty", "", "reply: not JSON"},
        {"truncated", Maker(R"("M2")").substr(0, 60), "reply: not JSON"},
        {"a list", "[]", "reply: not a JSON object"},
        {"no list", R"({"makers": []})", "reply.Makers: missing"},
        {"list of the wrong type", R"({"Makers": {"Id": "M1"}})", "reply.Makers: not a list"},
        {"entry of the wrong type", R"({"Makers": ["M1"]})", "reply.Makers[0]: not an object"},
        {"number for a text", Maker("2"), "reply.Makers[1].Id: not a text"},
        {"null for a text", Maker("null"), "reply.Makers[1].Id: not a text"},
        {"missing member", R"({"Makers": [{"Id": "M1", "Code": "c", "LogoAddress": ""}]})",
         "reply.Makers[0].ServerAddress: missing"},
        {"long text", Maker("\"" + std::string(kMaxReplyText + 1, 'x') + "\""), "reply.Makers[1].Id: longer than"},
        {"NUL", Maker(R"("M\u0000")"), "reply.Makers[1].Id: holds a control character"},
        {"escape", Maker(R"("M\u001b[2J")"), "reply.Makers[1].Id: holds a control character"},
        {"bytes that are not UTF-8", Maker("\"M\xff\xfe\""), "reply: not JSON"},
        {"a lone surrogate", Maker(R"("\ud800")"), "reply: not JSON"},
        {"deep nesting", R"({"Makers": )" + nested + "}", "reply: nested deeper than"},
        {"two replies", Maker(R"("M2")") + "{}", "reply: not JSON"},
        // Quotes and path steps are data: kept as they stand, for whoever
        // builds a request or a file name from them to handle.
        {"quotes", Maker(R"("M\"2'")"), ""},
        {"path steps", Maker(R"("..\/..\\etc\/passwd")"), ""},
        {"longest text", Maker("\"" + std::string(kMaxReplyText, 'x') + "\""), ""},
    };
    for (const Case& c : cases) {
        DovaroMakerList makers;
        // The old entry shows that the reader empties the map in both outcomes: after a refusal
        // nothing may be left, and after a good reply the count must be 2, not 3.
        makers.Makers[PMString("old")] = std::make_unique<DovaroMaker>();
        std::string problem;
        const int32 result = ReadMakerReply(c.reply, makers, problem);
        if (*c.problem) {
            EXPECT_EQ(result, kFailure) << c.what;
            // Position 0 means the message starts with the expected text, so whatever follows it,
            // such as the limit after "longer than", is left open.
            EXPECT_EQ(problem.find(c.problem), 0u) << c.what << ": " << problem;
            EXPECT_TRUE(makers.Makers.empty()) << c.what;
        } else {
            EXPECT_EQ(result, kSuccess) << c.what << ": " << problem;
            EXPECT_EQ(makers.Makers.size(), 2u) << c.what;
        }
    }
    DovaroMakerList makers;
    std::string problem;
    ASSERT_EQ(ReadMakerReply(Maker(R"("M\"2'")"), makers, problem), kSuccess);
    EXPECT_EQ(makers.Makers.at(PMString("00001"))->Id, PMString("M\"2'"));
    ASSERT_EQ(ReadMakerReply(Maker(R"("..\/..\\etc\/passwd")"), makers, problem), kSuccess);
    EXPECT_EQ(makers.Makers.at(PMString("00001"))->Id, PMString("../..\\etc/passwd"));
}

// A reply read from a fixture with one member replaced (a JSON pointer).
std::string Changed(const std::string& fixture, const std::string& pointer, const nlohmann::json& value) {
    nlohmann::json j = nlohmann::json::parse(FixtureReply(fixture));
    // A discarded value stands for removal. The pointer is split at its last slash:
    // "/Templates/1/Lines" erases "Lines" from the object at "/Templates/1", and "/Info" leaves an
    // empty pointer, which is the whole reply. The parent of a removed member must be an object,
    // since it is erased by name.
    if (value.is_discarded())
        j.at(nlohmann::json::json_pointer(pointer.substr(0, pointer.rfind('/'))))
            .erase(pointer.substr(pointer.rfind('/') + 1));
    else
        j[nlohmann::json::json_pointer(pointer)] = value;
    return j.dump();
}

std::string ManySwatches(size_t count) {
    // The first entry is already in the opening text, so the loop starts at 1: a count of 3 gives
    // [{},{},{}]. The count must be at least 1.
    std::string reply = R"({"Swatches": [{})";
    for (size_t i = 1; i < count; ++i)
        reply += ",{}";
    return reply + "]}";
}

TEST(ReplyReaders, BadTaxonomyProductAndSwatchRepliesLeaveEmptyRecords) {
    // A JSON value of the discarded type, which Changed takes as the order to erase the member.
    const nlohmann::json removed = nlohmann::json::value_t::discarded;
    struct Case {
        char kind;  // 't'axonomy, 'p'roduct, 's'watches
        std::string reply;
        const char* problem;
    };
    // Places are given from the top of the reply down to the member, with list positions counted
    // from 0. The number 1e999 is too large for a double, and for it only the word "reply" is
    // expected. The entries of ManySwatches lack every member, so a complaint about their number
    // shows that the count is checked before the entries are read.
    const Case cases[] = {
        {'t', Changed("order-taxonomy-M01.json", "/Groups/1/Entries/0/Entries/0/Products/0/Code", 7),
         "reply.Groups[1].Entries[0].Entries[0].Products[0].Code: not a text"},
        {'t', Changed("order-taxonomy-M01.json", "/Info", removed), "reply.Info: missing"},
        {'t', Changed("order-taxonomy-M01.json", "/Groups/0/Entries/1/Entries", "C21"),
         "reply.Groups[0].Entries[1].Entries: not a list"},
        {'p', Changed("order-product-BC01-M01.json", "/PaperItems/1/Name", "Snow"),
         "reply.PaperItems[1].Name: names a paper a second time"},
        {'p', Changed("order-product-BC01-M01.json", "/PrintingTypes/0/Colors/1/Spots/0/Name", true),
         "reply.PrintingTypes[0].Colors[1].Spots[0].Name: not a text"},
        {'p', Changed("order-product-BC01-M01.json", "/PaperItems/1/Colors/1/Weights/1", 250),
         "reply.PaperItems[1].Colors[1].Weights[1]: not a text"},
        {'p', Changed("order-product-BC01-M01.json", "/Templates/1/Lines", removed),
         "reply.Templates[1].Lines: missing"},
        {'p', Changed("order-product-BC01-M01.json", "/ProductCode", removed), "reply.ProductCode: missing"},
        {'p', FixtureReply("order-product-BC01-M01.json").substr(0, 700), "reply: not JSON"},
        {'s', Changed("order-swatches.json", "/Swatches/0/Values/2", "1.0"),
         "reply.Swatches[0].Values[2]: not a finite number"},
        {'s', R"({"Swatches": [{"Name": "a", "Code": "", "Kind": "", "ColorSpace": "", "Values": [1e999]}]})", "reply"},
        {'s', ManySwatches(kMaxReplyItems + 1), "reply.Swatches: more than"},
    };
    for (const Case& c : cases) {
        std::string problem;
        int32 result = kSuccess;
        bool empty = false;
        if (c.kind == 't') {
            DovaroProductRegistry r;
            // Put in beforehand, so an empty list afterwards shows that the reader cleared the
            // registry.
            r.Groups.push_back(std::make_unique<ProductTaxonomyGroup>());
            result = ReadRegistryReply(c.reply, r, problem);
            empty = r.Groups.empty() && !r.Info;
        } else if (c.kind == 'p') {
            ProductItemQX p;
            // A complete reply brings no sheets, yet old ones must go as well when a reply is
            // refused, and so must the old product code.
            p.NCRSheets[PMString("Upper")] = std::make_unique<NCRPaperQX>();
            p.ProductCode = "old";
            result = ReadProductReply(c.reply, p, problem);
            empty = p.Sizes.empty() && p.PrintingTypes.empty() && p.PaperItems.empty() && p.PostPressItems.empty() &&
                    p.NCRSheets.empty() && p.Templates.empty() && p.ProductCode.IsEmpty();
        } else {
            DovaroSwatchQXList s;
            result = ReadSwatchReply(c.reply, s, problem);
            empty = s.Swatches.empty();
        }
        EXPECT_EQ(result, kFailure) << c.problem;
        // Both texts are printed on a mismatch, because the cases have no name and the expected
        // problem is what tells them apart.
        EXPECT_EQ(problem.find(c.problem), 0u) << c.problem << " / " << problem;
        EXPECT_TRUE(empty) << c.problem;
    }
}

}  // namespace
