/*
 * Turns JSON reply texts into maker, registry, product, swatch and template records, all or
 * nothing. Each Read function first empties what it fills, then has a Reader check the limits,
 * parse the text and walk the tree with small fill functions that nest as the reply nests. The
 * walk stops at the first misfit, and Finish then empties the record again and hands the place and
 * reason back through problem. The && chains keep the order: nothing is looked up unless the parse
 * succeeded. Members that no fill function asks for are ignored, so a reply may carry more than is
 * read here.
 */
#include "ReplyParsers.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "DovaroMakerList.h"
#include "DovaroProductRegistry.h"
#include "DovaroSwatchQXList.h"
#include "ProductItemQX.h"

namespace {

using Json = nlohmann::json;

// The deepest nesting of arrays and objects, counted before the reply is
// parsed so that no hostile reply makes the parser or the destruction of
// what it built go deep.
int NestingDepth(const std::string& text) {
    // One pass over the raw text, without recursion: {"a":[1]} gives 2, and a text without
    // brackets gives 0.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // Brackets inside a string are plain text and must not count. The character after a
        // backslash is skipped, so an escaped quote does not end the string too early.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // A surplus closing bracket takes depth below zero, and later brackets then count for
            // too little. This does no harm, because the parser gives up with an error at that
            // same bracket.
            --depth;
        }
    }
    return deepest;
}

// Where in the reply a value stands ("reply.Makers[1].Id"). Places chain on
// the stack and are spelled out only when something there is wrong, so a
// good reply costs no text.
struct Place {
    // Null only for the reply itself. The parent is pointed to, not copied, so it must outlive
    // each Place made from it; a temporary parent will do only within one full expression, as in
    // at.Member("Values").Entry(i).
    const Place* parent = nullptr;
    const char* key = nullptr;  // a member's name; null for a list entry
    size_t index = 0;

    Place Member(const char* name) const { return Place{this, name, 0}; }
    Place Entry(size_t i) const { return Place{this, nullptr, i}; }
    std::string Spelled() const {
        if (!parent) return "reply";
        return parent->Spelled() + (key ? std::string(".") + key : "[" + std::to_string(index) + "]");
    }
};

// Walks a reply, member by member; the first thing that does not fit the
// format stops it and is kept, with the place where it was found.
class Reader {
public:
    // Always returns false, so a check can report and leave in one return statement. Only the
    // first problem is kept; a later call does not overwrite it.
    bool Fail(const Place& at, const std::string& what) {
        if (fProblem.empty()) fProblem = at.Spelled() + ": " + what;
        return false;
    }
    const std::string& Problem() const { return fProblem; }

    // The reply as a JSON object.
    bool Parse(const std::string& reply, Json& root) {
        const Place top;
        // Both limits are tested on the text itself, before the parser builds anything from it.
        if (reply.size() > kMaxReplyBytes) return Fail(top, "longer than " + std::to_string(kMaxReplyBytes) + " bytes");
        if (NestingDepth(reply) > kMaxReplyDepth)
            return Fail(top, "nested deeper than " + std::to_string(kMaxReplyDepth));
        try {
            root = Json::parse(reply);
        } catch (const Json::parse_error& e) {
            // This handler must stay ahead of the general one below, because parse_error also
            // derives from std::exception and would lose its byte position there.
            return Fail(top, "not JSON (at byte " + std::to_string(e.byte) + ")");
        } catch (const std::exception&) {
            // Takes what is not a syntax error, such as a number too large for a double: 1e999 is
            // reported by the library as out_of_range, not as parse_error.
            return Fail(top, "not JSON");
        }
        return root.is_object() || Fail(top, "not a JSON object");
    }

    // The result points into the parsed tree, so it is good only while root lives unchanged. Null
    // means the problem has already been recorded and the caller just has to stop. A member whose
    // value is JSON null counts as present and fails later, on its type.
    const Json* Member(const Json& object, const Place& at, const char* key) {
        if (!object.is_object()) {
            Fail(at, "not an object");
            return nullptr;
        }
        const auto it = object.find(key);
        if (it == object.end()) {
            Fail(at.Member(key), "missing");
            return nullptr;
        }
        return &*it;
    }

    bool Text(const Json& object, const Place& at, const char* key, PMString& out) {
        const Json* value = Member(object, at, key);
        return value && TextValue(*value, at.Member(key), out);
    }

    // Writes out only when the whole text has passed. An empty text is accepted, while a bare
    // number is refused: 210 fails where "210" passes. The length limit counts UTF-8 bytes, not
    // characters.
    bool TextValue(const Json& value, const Place& at, PMString& out) {
        if (!value.is_string()) return Fail(at, "not a text");
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() > kMaxReplyText) return Fail(at, "longer than " + std::to_string(kMaxReplyText) + " bytes");
        for (unsigned char c : text)
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
                return Fail(at, "holds a control character");
        out = PMString(text);
        return true;
    }

    const Json* List(const Json& object, const Place& at, const char* key) {
        const Json* value = Member(object, at, key);
        if (!value) return nullptr;
        if (!value->is_array()) {
            Fail(at.Member(key), "not a list");
            return nullptr;
        }
        // The limit holds for each list by itself, not for the reply as a whole. An empty list is
        // accepted; a missing one is not.
        if (value->size() > kMaxReplyItems) {
            Fail(at.Member(key), "more than " + std::to_string(kMaxReplyItems) + " entries");
            return nullptr;
        }
        return value;
    }

    // A list of texts.
    bool Texts(const Json& object, const Place& at, const char* key, K2Vector<PMString>& out) {
        const Json* list = List(object, at, key);
        if (!list) return false;
        // A named Place, since the entry places made in the loop point to it.
        const Place here = at.Member(key);
        for (size_t i = 0; i < list->size(); ++i) {
            PMString text;
            if (!TextValue((*list)[i], here.Entry(i), text)) return false;
            out.push_back(text);
        }
        return true;
    }

    // Calls add with each entry of a list of objects, filled by fill.
    template <class Item, class Fill, class Add>
    bool Objects(const Json& object, const Place& at, const char* key, Fill fill, Add add) {
        const Json* list = List(object, at, key);
        if (!list) return false;
        const Place here = at.Member(key);
        for (size_t i = 0; i < list->size(); ++i) {
            const Place entry = here.Entry(i);
            if (!(*list)[i].is_object()) return Fail(entry, "not an object");
            // Each entry gets an item of its own, passed to add only after fill has succeeded; a
            // half-filled one is destroyed here. Entries added before a failure stay in the
            // caller's container, which is why Finish has to empty the record.
            auto item = std::make_unique<Item>();
            if (!fill((*list)[i], entry, *item) || !add(i, entry, std::move(item))) return false;
        }
        return true;
    }

    // A list of objects into a map, keyed by the entry's position.
    template <class Item, class Fill>
    bool Items(const Json& object, const Place& at, const char* key, std::map<PMString, std::unique_ptr<Item>>& map,
               Fill fill) {
        return Objects<Item>(object, at, key, fill, [&](size_t i, const Place&, std::unique_ptr<Item> item) {
            map[Key(i)] = std::move(item);
            return true;
        });
    }

    // A list of objects into a vector.
    template <class Item, class Fill>
    bool Entries(const Json& object, const Place& at, const char* key, std::vector<std::unique_ptr<Item>>& out,
                 Fill fill) {
        return Objects<Item>(object, at, key, fill, [&](size_t, const Place&, std::unique_ptr<Item> item) {
            out.push_back(std::move(item));
            return true;
        });
    }

    // Zero padding makes the order of the keys as text match the order in the reply: 2 and 10
    // become "00002" and "00010", whereas plain "10" would sort before "2". This holds for
    // positions up to 99999. The buffer has room for the 20 digits of the largest 64-bit value and
    // the terminator.
    static PMString Key(size_t position) {
        char key[24];
        std::snprintf(key, sizeof key, "%05zu", position);
        return PMString(key);
    }

private:
    std::string fProblem;
};

// The outcome of a reader: the record is kept only when the reply was read
// whole; otherwise empty gives it back empty.
template <class Empty>
int32 Finish(bool whole, Reader& reader, std::string& problem, Empty empty) {
    if (whole) {
        problem.clear();
        return kSuccess;
    }
    empty();
    // The fallback keeps problem from being blank if a fill function returns false without having
    // called Fail.
    problem = reader.Problem().empty() ? "reply: not readable" : reader.Problem();
    return kFailure;
}

// A template of a product or template-list reply.
bool ReadTemplate(Reader& r, const Json& j, const Place& at, ProductTemplateItem& t) {
    return r.Text(j, at, "Number", t.Number) && r.Text(j, at, "Name", t.Name) && r.Text(j, at, "Key", t.Key) &&
           r.Text(j, at, "Caption", t.Caption) && r.Text(j, at, "Category", t.Category) &&
           r.Text(j, at, "Maker", t.Maker) && r.Text(j, at, "Detail1", t.Detail1) &&
           r.Text(j, at, "Detail2", t.Detail2) && r.Text(j, at, "RequiredVersion", t.RequiredVersion) &&
           r.Text(j, at, "Width", t.Width) && r.Text(j, at, "Height", t.Height) &&
           r.Text(j, at, "BleedTop", t.BleedTop) && r.Text(j, at, "BleedBottom", t.BleedBottom) &&
           r.Text(j, at, "BleedInside", t.BleedInside) && r.Text(j, at, "BleedOutside", t.BleedOutside) &&
           r.Text(j, at, "FileAddress", t.FileAddress) && r.Text(j, at, "ThumbnailAddress", t.ThumbnailAddress) &&
           r.Texts(j, at, "Lines", t.Lines) && r.Text(j, at, "FileSize", t.FileSize);
}

}  // namespace

int32 ReadMakerReply(const std::string& reply, DovaroMakerList& makers, std::string& problem) {
    // Needed before reading, because Items only writes the positions it meets: after five old
    // makers, a reply with three would leave "00003" and "00004" behind.
    makers.Makers.clear();
    Reader r;
    Json root;
    auto maker = [&](const Json& j, const Place& at, DovaroMaker& m) {
        return r.Text(j, at, "Id", m.Id) && r.Text(j, at, "ServerAddress", m.ServerAddress) &&
               r.Text(j, at, "Code", m.Code) && r.Text(j, at, "LogoAddress", m.LogoAddress);
    };
    // If the second maker has no Id, Member fails at that entry, problem becomes
    // "reply.Makers[1].Id: missing", and the first maker, already in the map, is cleared by
    // Finish.
    const bool whole = r.Parse(reply, root) && r.Items(root, Place(), "Makers", makers.Makers, maker);
    return Finish(whole, r, problem, [&] { makers.Makers.clear(); });
}

int32 ReadRegistryReply(const std::string& reply, DovaroProductRegistry& registry, std::string& problem) {
    auto empty = [&] {
        registry.Groups.clear();
        registry.Info.reset();
    };
    empty();
    Reader r;
    Json root;
    // The fill functions are defined from the innermost level outwards, since each one captures
    // the one for the level below it.
    auto product = [&](const Json& j, const Place& at, ProductTaxonomyProduct& p) {
        return r.Text(j, at, "Name", p.Name) && r.Text(j, at, "Description", p.Description) &&
               r.Text(j, at, "Code", p.Code);
    };
    auto sub = [&](const Json& j, const Place& at, ProductTaxonomyEntry& e) {
        return r.Text(j, at, "Code", e.Code) && r.Text(j, at, "Name", e.Name) &&
               r.Entries(j, at, "Products", e.Products, product);
    };
    // Both taxonomy levels use ProductTaxonomyEntry, but this one fills Entries while sub fills
    // Products; the other list is not read at either level.
    auto main = [&](const Json& j, const Place& at, ProductTaxonomyEntry& e) {
        return r.Text(j, at, "Code", e.Code) && r.Text(j, at, "Name", e.Name) &&
               r.Entries(j, at, "Entries", e.Entries, sub);
    };
    auto group = [&](const Json& j, const Place& at, ProductTaxonomyGroup& g) {
        return r.Entries(j, at, "Entries", g.Entries, main);
    };
    const Place top;
    // The deepest reply read here: root, Groups, group, Entries, main entry, Entries, sub entry,
    // Products and product make 9 levels, so a kMaxReplyDepth below 9 would refuse good
    // registries.
    bool whole = r.Parse(reply, root) && r.Entries(root, top, "Groups", registry.Groups, group);
    if (whole) {
        // Info is built aside and moved in only when both texts were read. If it is missing or
        // faulty, the groups already read are dropped as well.
        auto info = std::make_unique<ProductRegistryInfo>();
        const Json* j = r.Member(root, top, "Info");
        const Place at = top.Member("Info");
        whole = j && r.Text(*j, at, "MakerId", info->MakerId) && r.Text(*j, at, "Updated", info->Updated);
        if (whole) registry.Info = std::move(info);
    }
    return Finish(whole, r, problem, empty);
}

int32 ReadProductReply(const std::string& reply, ProductItemQX& product, std::string& problem) {
    // Runs before reading and again on failure. PostPressChoices and NCRSheets are emptied too
    // although no reader below fills them, so both are empty after a success as well.
    auto empty = [&] {
        product.Sizes.clear();
        product.PrintingTypes.clear();
        product.PaperItems.clear();
        product.PostPressItems.clear();
        product.PostPressChoices.clear();
        product.NCRSheets.clear();
        product.Templates.clear();
        product.ProductName.clear();
        product.ProductDescription.clear();
        product.ProductKind.clear();
        product.ProductCode.clear();
    };
    // Without this, papers left from an earlier product would make addPaper report the same names
    // as duplicates.
    empty();
    Reader r;
    Json root;
    auto size = [&](const Json& j, const Place& at, ProductSizeItem& s) {
        return r.Text(j, at, "Label", s.Label) && r.Text(j, at, "Code", s.Code) && r.Text(j, at, "Width", s.Width) &&
               r.Text(j, at, "Height", s.Height) && r.Text(j, at, "BleedTop", s.BleedTop) &&
               r.Text(j, at, "BleedBottom", s.BleedBottom) && r.Text(j, at, "BleedInside", s.BleedInside) &&
               r.Text(j, at, "BleedOutside", s.BleedOutside);
    };
    auto spot = [&](const Json& j, const Place& at, ProductSpotItem& s) {
        return r.Text(j, at, "Name", s.Name) && r.Text(j, at, "Code", s.Code);
    };
    auto colours = [&](const Json& j, const Place& at, ProductPrintingColorsItem& c) {
        return r.Items(j, at, "Spots", c.Spots, spot) && r.Text(j, at, "Name", c.Name) && r.Text(j, at, "Code", c.Code);
    };
    auto printing = [&](const Json& j, const Place& at, ProductPrintingTypeItem& t) {
        return r.Items(j, at, "Colors", t.Colors, colours) && r.Text(j, at, "Name", t.Name) &&
               r.Text(j, at, "Code", t.Code);
    };
    auto paperColour = [&](const Json& j, const Place& at, ProductPaperColorItem& c) {
        return r.Text(j, at, "Name", c.Name) && r.Text(j, at, "Code", c.Code) && r.Texts(j, at, "Weights", c.Weights);
    };
    auto paper = [&](const Json& j, const Place& at, ProductPaperItem& p) {
        return r.Items(j, at, "Colors", p.Colors, paperColour) && r.Text(j, at, "Code", p.Code) &&
               r.Text(j, at, "Name", p.Name);
    };
    // Papers are keyed by their name, so a name stands for one paper.
    auto addPaper = [&](size_t, const Place& at, std::unique_ptr<ProductPaperItem> p) {
        // A repeated name fails the whole reply instead of replacing the earlier paper. The check
        // comes before the assignment below, which would overwrite without notice.
        if (product.PaperItems.count(p->Name)) return r.Fail(at.Member("Name"), "names a paper a second time");
        const PMString name = p->Name;
        product.PaperItems[name] = std::move(p);
        return true;
    };
    auto option = [&](const Json& j, const Place& at, ProductPostPressOption& o) {
        return r.Text(j, at, "Code", o.Code) && r.Text(j, at, "Name", o.Name);
    };
    auto postPress = [&](const Json& j, const Place& at, ProductPostPressItem& p) {
        return r.Items(j, at, "Options", p.Options, option) && r.Texts(j, at, "Values", p.Values) &&
               r.Text(j, at, "Id", p.Id) && r.Text(j, at, "Name", p.Name) && r.Text(j, at, "Code", p.Code);
    };
    auto templ = [&](const Json& j, const Place& at, ProductTemplateItem& t) { return ReadTemplate(r, j, at, t); };
    const Place top;
    // Lists are read before the single texts, so a reply with a faulty size and no ProductName
    // reports the size.
    const bool whole = r.Parse(reply, root) && r.Items(root, top, "Sizes", product.Sizes, size) &&
                       r.Items(root, top, "PrintingTypes", product.PrintingTypes, printing) &&
                       r.Objects<ProductPaperItem>(root, top, "PaperItems", paper, addPaper) &&
                       r.Items(root, top, "PostPressItems", product.PostPressItems, postPress) &&
                       r.Items(root, top, "Templates", product.Templates, templ) &&
                       r.Text(root, top, "ProductName", product.ProductName) &&
                       r.Text(root, top, "ProductDescription", product.ProductDescription) &&
                       r.Text(root, top, "ProductKind", product.ProductKind) &&
                       r.Text(root, top, "ProductCode", product.ProductCode);
    return Finish(whole, r, problem, empty);
}

int32 ReadSwatchReply(const std::string& reply, DovaroSwatchQXList& swatches, std::string& problem) {
    swatches.Swatches.clear();
    Reader r;
    Json root;
    auto swatch = [&](const Json& j, const Place& at, DovaroSwatchQXItem& s) {
        if (!r.Text(j, at, "Name", s.Name) || !r.Text(j, at, "Code", s.Code) || !r.Text(j, at, "Kind", s.Kind) ||
            !r.Text(j, at, "ColorSpace", s.ColorSpace))
            return false;
        const Json* values = r.List(j, at, "Values");
        if (!values) return false;
        for (size_t i = 0; i < values->size(); ++i) {
            const Json& v = (*values)[i];
            // Unlike the other members, these must be bare JSON numbers: 100 and 0.5 both pass and
            // are stored as doubles, while "0.5" in quotes is refused.
            if (!v.is_number() || !std::isfinite(v.get<double>()))
                return r.Fail(at.Member("Values").Entry(i), "not a finite number");
            s.Values.push_back(v.get<double>());
        }
        return true;
    };
    const bool whole = r.Parse(reply, root) && r.Items(root, Place(), "Swatches", swatches.Swatches, swatch);
    return Finish(whole, r, problem, [&] { swatches.Swatches.clear(); });
}

int32 ReadTemplateListReply(const std::string& reply, ProductItemQX& product, std::string& problem) {
    // Only the templates are replaced; sizes, papers, names and the rest of product stay as they
    // were. On failure the former templates are gone too, since they are cleared before the reply
    // is looked at.
    product.Templates.clear();
    Reader r;
    Json root;
    // Uses the same ReadTemplate as the product reply, so a member added there becomes required in
    // both replies.
    auto templ = [&](const Json& j, const Place& at, ProductTemplateItem& t) { return ReadTemplate(r, j, at, t); };
    const bool whole = r.Parse(reply, root) && r.Items(root, Place(), "Templates", product.Templates, templ);
    return Finish(whole, r, problem, [&] { product.Templates.clear(); });
}
