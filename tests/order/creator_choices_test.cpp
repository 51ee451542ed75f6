// The creator's choice cascades over products read from the shipped service
// replies: which entries each pop-up lists and which it falls on, for a
// fresh choice, a choice by name and a restored one, and the NCR form's
// sheets filtered by the service's own sheet names.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "CreatorChoices.h"
#include "ReplyParsers.h"

namespace {

// Runs the choice cascades without a dialog and compares each result as one line of text.
// ShippedProduct parses a stored service reply into a product; the cascade functions, or a
// CreatorChoices object that remembers earlier picks, choose from it; the Shown overloads write
// the lists out. A choice decides the entries of the lists after it, so a list without a choice
// leaves the following ones empty. The choices point to items the product owns, so the product has
// to outlive them.
std::unique_ptr<ProductItemQX> ShippedProduct(const std::string& code) {
    std::ifstream in(DOVARO_SOURCE_DIR "/data/service/order-product-" + code + "-M01.json");
    auto product = std::make_unique<ProductItemQX>();
    std::string problem;
    // The file wraps the service's answer in a record; only the reply member is turned back into
    // text for the parser.
    EXPECT_EQ(ReadProductReply(nlohmann::json::parse(in)["reply"].dump(), *product, problem), kSuccess) << problem;
    return product;
}

// "entry,entry>chosen" for one pop-up.
template <class Item>
std::string Shown(const ListChoice<Item>& list) {
    // The > is written even when nothing is chosen, so "Art,Snow>" is a list without a choice and
    // ">" an empty one.
    std::string text;
    for (const PMString& entry : list.entries)
        text += (text.empty() ? "" : ",") + entry.GetUTF8String();
    return text + ">" + list.Text().GetUTF8String();
}

// The parts run from the leading choice to the ones that depend on it.
std::string Shown(const PaperCascade& c) { return Shown(c.paper) + " | " + Shown(c.color) + " | " + Shown(c.weight); }
std::string Shown(const PrintingCascade& c) { return Shown(c.type) + " | " + Shown(c.colors) + " | " + Shown(c.spot); }

TEST(CreatorChoiceCascades, ShippedProductsGiveTheEntriesAndChoicesBelowEachChoice) {
    const auto cardProduct = ShippedProduct("BC01"), ncrProduct = ShippedProduct("G20102");
    const ProductItemQX& card = *cardProduct;
    const ProductItemQX& ncr = *ncrProduct;
    // kFirst takes the first entry, kNamed looks the text up, and kNone lists the entries but
    // chooses none, as in the row for the middle sheet.
    const ChoicePick first = ChoicePick::kFirst, named = ChoicePick::kNamed, none = ChoicePick::kNone;
    struct Case {
        const char* what;
        std::function<std::string()> cascade;
        const char* shown;
    };
    // Picking SNOW finds Snow in any case, shows the product's spelling and starts the lists below
    // afresh: White, then 250 of 250,300. Kraft matches nothing, so colour and weight stay empty.
    // Restoring differs at the last step: 200 is no weight of Snow in White, so 250,300 are still
    // listed but none is chosen.
    const Case cases[] = {
        // The business card: papers in name order, colours and weights in the service's.
        {"first paper", [&] { return Shown(CascadeFromPaper(&card, first)); },
         "Art,Snow>Art | White,Ivory>White | 200>200"},
        {"paper by name, any case", [&] { return Shown(CascadeFromPaper(&card, named, "SNOW")); },
         "Art,Snow>Snow | White>White | 250,300>250"},
        {"paper the product lacks", [&] { return Shown(CascadeFromPaper(&card, named, "Kraft")); },
         "Art,Snow> | > | >"},
        {"paper colour by name", [&] { return Shown(CascadeFromPaperColor(&card, "art", "IVORY")); },
         "Art,Snow>Art | White,Ivory>Ivory | 200,250>200"},
        {"restored paper", [&] { return Shown(RestoredPaper(&card, "Art", "Ivory", "250")); },
         "Art,Snow>Art | White,Ivory>Ivory | 200,250>250"},
        {"restored weight the colour lacks", [&] { return Shown(RestoredPaper(&card, "Snow", "White", "200")); },
         "Art,Snow>Snow | White>White | 250,300>"},
        {"first printing type", [&] { return Shown(CascadeFromPrintingType(&card, first)); },
         "Offset,Digital>Offset | Single-sided 4 colours,양면 8 colours>Single-sided 4 colours | None,Gold>None"},
        {"printing type by name", [&] { return Shown(CascadeFromPrintingType(&card, named, "digital")); },
         "Offset,Digital>Digital | Single-sided 4 colours>Single-sided 4 colours | None>None"},
        {"printing colours by name",
         [&] { return Shown(CascadeFromPrintingColors(&card, "Offset", "양면 8 colours")); },
         "Offset,Digital>Offset | Single-sided 4 colours,양면 8 colours>양면 8 colours | None>None"},
        {"restored spot", [&] { return Shown(RestoredPrinting(&card, "Offset", "Single-sided 4 colours", "gold")); },
         "Offset,Digital>Offset | Single-sided 4 colours,양면 8 colours>Single-sided 4 colours | None,Gold>Gold"},
        {"no product", [&] { return Shown(CascadeFromPrintingType(nullptr, first)); }, "> | > | >"},
        // The NCR form: each sheet lists only the papers its service name picks.
        {"upper sheet", [&] { return Shown(CascadeFromPaper(&ncr, first, "", "상지")); },
         "NCR 상지>NCR 상지 | White>White | 55>55"},
        {"lower sheet", [&] { return Shown(CascadeFromPaper(&ncr, first, "", "하지")); },
         "NCR 하지>NCR 하지 | White>White | 57>57"},
        {"middle sheet starts without a paper", [&] { return Shown(CascadeFromPaper(&ncr, none, "", "중지")); },
         "NCR 중지> | > | >"},
        {"restored middle sheet", [&] { return Shown(RestoredPaper(&ncr, "NCR 중지", "pink", "52", "중지")); },
         "NCR 중지>NCR 중지 | Yellow,Pink>Pink | 52>52"},
        {"restored paper of another sheet",
         [&] { return Shown(RestoredPaper(&ncr, "NCR 상지", "White", "55", "하지")); }, "NCR 하지> | > | >"},
        {"NCR printing colours", [&] { return Shown(CascadeFromPrintingColors(&ncr, "offset", "양면 2 colours")); },
         "Offset>Offset | 1 colour,양면 2 colours>양면 2 colours | None>None"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cascade(), c.shown) << c.what;
}

// Three spots share one name apart from case, and their keys serve as codes, so the code tells
// which of them was picked.
TEST(CreatorChoiceCascades, EqualNamesFallOnTheFirstOrTheLastAndMissingItemsAreNotListed) {
    ProductPrintingColorsItem colors;
    for (const char* key : {"1", "2", "3"}) {
        auto spot = std::make_unique<ProductSpotItem>();
        spot->Name = std::string(key) == "2" ? "GOLD" : "Gold";
        spot->Code = key;
        colors.Spots[PMString(key)] = std::move(spot);
    }
    // A null item under the lowest key is skipped and takes no place in the list: the item with
    // key 3 has index 2, not 3.
    colors.Spots[PMString("0")] = nullptr;
    EXPECT_EQ(Shown(ChooseSpotItem(&colors, ChoicePick::kNamed, "gold")), "Gold,GOLD,Gold>Gold");
    EXPECT_EQ(ChooseSpotItem(&colors, ChoicePick::kNamed, "gold").item->Code, PMString("1"));
    EXPECT_EQ(ChooseSpotItem(&colors, ChoicePick::kLastNamed, "gold").item->Code, PMString("3"));
    EXPECT_EQ(ChooseSpotItem(&colors, ChoicePick::kLastNamed, "gold").index, 2);
    // With kNone the name is ignored, even though it would match.
    EXPECT_FALSE(ChooseSpotItem(&colors, ChoicePick::kNone, "gold").Chosen());
}

// The object keeps its items from call to call, so the steps build on each other and their order
// matters.
TEST(CreatorChoicesModel, ANameTheProductLacksKeepsTheItemsChosenBefore) {
    const auto card = ShippedProduct("BC01");
    CreatorChoices choices;
    choices.Product = card.get();
    EXPECT_EQ(Shown(choices.FirstPaper()), "Art,Snow>Art | White,Ivory>White | 200>200");
    EXPECT_EQ(Shown(choices.PaperChanged("Snow").weight), "250,300>250");
    // The answer follows the current colour: under Snow the weights are 250 and 300, so the 200
    // that Art offered is gone.
    EXPECT_TRUE(choices.OffersWeight("300"));
    EXPECT_FALSE(choices.OffersWeight("200"));
    // Kraft is no paper of the card: the lists below stay those of Snow.
    EXPECT_EQ(Shown(choices.PaperChanged("Kraft").color), "White>White");
    EXPECT_EQ(choices.Paper->Code, PMString("SNOW"));
    // The call names the paper too, so it moves from Snow back to Art and picks the colour in one
    // step.
    EXPECT_EQ(Shown(choices.PaperColorChanged("Art", "Ivory").weight), "200,250>200");
    EXPECT_EQ(choices.PaperColor->Code, PMString("I"));

    choices.FirstPrinting();
    EXPECT_EQ(Shown(choices.PrintingTypeChanged("Digital").colors), "Single-sided 4 colours>Single-sided 4 colours");
    // Neither name exists, so the type and colours of the call before stay in force: P2 is still
    // Digital, whose only spot is None.
    EXPECT_EQ(Shown(choices.PrintingColorsChanged("Letterpress", "Duotone").spot), "None>None");
    EXPECT_EQ(choices.PrintingType->Code, PMString("P2"));
    EXPECT_EQ(choices.SpotChanged("none").item->Code, PMString("N"));
    // Gold is a spot of the single-sided Offset printing, not of Digital, so nothing is found.
    EXPECT_EQ(choices.SpotChanged("Gold").item, nullptr);

    choices.ForgetItems();
    EXPECT_EQ(choices.Paper, nullptr);
    // With the earlier items forgotten there is nothing to fall back on, and an unknown paper now
    // gives an empty list.
    EXPECT_EQ(Shown(choices.PaperColorChanged("Kraft", "White").weight), ">");
}

}  // namespace
