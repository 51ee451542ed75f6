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
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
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
            --depth;
        }
    }
    return deepest;
}

// Walks a reply, member by member; the first thing that does not fit the
// format stops it and is kept, with the place where it was found.
class Reader {
public:
    bool Fail(const std::string& where, const std::string& what) {
        if (fProblem.empty()) fProblem = where + ": " + what;
        return false;
    }
    const std::string& Problem() const { return fProblem; }

    // The reply as a JSON object.
    bool Parse(const std::string& reply, Json& root) {
        if (reply.size() > kMaxReplyBytes)
            return Fail("reply", "longer than " + std::to_string(kMaxReplyBytes) + " bytes");
        if (NestingDepth(reply) > kMaxReplyDepth)
            return Fail("reply", "nested deeper than " + std::to_string(kMaxReplyDepth));
        try {
            root = Json::parse(reply);
        } catch (const Json::parse_error& e) {
            return Fail("reply", "not JSON (at byte " + std::to_string(e.byte) + ")");
        } catch (const std::exception&) {
            return Fail("reply", "not JSON");
        }
        return root.is_object() || Fail("reply", "not a JSON object");
    }

    const Json* Member(const Json& object, const char* key, const std::string& where) {
        if (!object.is_object()) {
            Fail(where, "not an object");
            return nullptr;
        }
        const auto it = object.find(key);
        if (it == object.end()) {
            Fail(where + "." + key, "missing");
            return nullptr;
        }
        return &*it;
    }

    bool Text(const Json& object, const char* key, const std::string& where, PMString& out) {
        const Json* value = Member(object, key, where);
        return value && TextValue(*value, where + "." + key, out);
    }

    bool TextValue(const Json& value, const std::string& at, PMString& out) {
        if (!value.is_string()) return Fail(at, "not a text");
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() > kMaxReplyText) return Fail(at, "longer than " + std::to_string(kMaxReplyText) + " bytes");
        for (unsigned char c : text)
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
                return Fail(at, "holds a control character");
        out = PMString(text);
        return true;
    }

    const Json* List(const Json& object, const char* key, const std::string& where) {
        const Json* value = Member(object, key, where);
        if (!value) return nullptr;
        const std::string at = where + "." + key;
        if (!value->is_array()) {
            Fail(at, "not a list");
            return nullptr;
        }
        if (value->size() > kMaxReplyItems) {
            Fail(at, "more than " + std::to_string(kMaxReplyItems) + " entries");
            return nullptr;
        }
        return value;
    }

    // A list of texts.
    bool Texts(const Json& object, const char* key, const std::string& where, K2Vector<PMString>& out) {
        const Json* list = List(object, key, where);
        if (!list) return false;
        for (size_t i = 0; i < list->size(); ++i) {
            PMString text;
            if (!TextValue((*list)[i], where + "." + key + "[" + std::to_string(i) + "]", text)) return false;
            out.push_back(text);
        }
        return true;
    }

    // Fills map from a list of objects, one item per entry, keyed by the
    // entry's position.
    template <class Item, class Fill>
    bool Items(const Json& object, const char* key, const std::string& where,
               std::map<PMString, std::unique_ptr<Item>>& map, Fill fill) {
        const Json* list = List(object, key, where);
        if (!list) return false;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
            if (!(*list)[i].is_object()) return Fail(at, "not an object");
            auto item = std::make_unique<Item>();
            if (!fill((*list)[i], at, *item)) return false;
            map[Key(i)] = std::move(item);
        }
        return true;
    }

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
    problem = reader.Problem().empty() ? "reply: not readable" : reader.Problem();
    return kFailure;
}

}  // namespace

int32 ReadMakerReply(const std::string& reply, DovaroMakerList& makers, std::string& problem) {
    makers.Makers.clear();
    Reader r;
    Json root;
    const bool whole =
        r.Parse(reply, root) &&
        r.Items(root, "Makers", "reply", makers.Makers, [&](const Json& j, const std::string& at, DovaroMaker& m) {
            return r.Text(j, "Id", at, m.Id) && r.Text(j, "ServerAddress", at, m.ServerAddress) &&
                   r.Text(j, "Code", at, m.Code) && r.Text(j, "LogoAddress", at, m.LogoAddress);
        });
    return Finish(whole, r, problem, [&] { makers.Makers.clear(); });
}

namespace {

// A list of objects into a vector of owned records.
template <class Item, class Fill>
bool Entries(Reader& r, const Json& object, const char* key, const std::string& where,
             std::vector<std::unique_ptr<Item>>& out, Fill fill) {
    const Json* list = r.List(object, key, where);
    if (!list) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
        if (!(*list)[i].is_object()) return r.Fail(at, "not an object");
        auto item = std::make_unique<Item>();
        if (!fill((*list)[i], at, *item)) return false;
        out.push_back(std::move(item));
    }
    return true;
}

}  // namespace

int32 ReadRegistryReply(const std::string& reply, DovaroProductRegistry& registry, std::string& problem) {
    auto empty = [&] {
        registry.Groups.clear();
        registry.Info.reset();
    };
    empty();
    Reader r;
    Json root;
    auto product = [&](const Json& j, const std::string& at, ProductTaxonomyProduct& p) {
        return r.Text(j, "Name", at, p.Name) && r.Text(j, "Description", at, p.Description) &&
               r.Text(j, "Code", at, p.Code);
    };
    auto sub = [&](const Json& j, const std::string& at, ProductTaxonomyEntry& e) {
        return r.Text(j, "Code", at, e.Code) && r.Text(j, "Name", at, e.Name) &&
               Entries(r, j, "Products", at, e.Products, product);
    };
    auto main = [&](const Json& j, const std::string& at, ProductTaxonomyEntry& e) {
        return r.Text(j, "Code", at, e.Code) && r.Text(j, "Name", at, e.Name) &&
               Entries(r, j, "Entries", at, e.Entries, sub);
    };
    auto group = [&](const Json& j, const std::string& at, ProductTaxonomyGroup& g) {
        return Entries(r, j, "Entries", at, g.Entries, main);
    };
    bool whole = r.Parse(reply, root) && Entries(r, root, "Groups", "reply", registry.Groups, group);
    if (whole) {
        auto info = std::make_unique<ProductRegistryInfo>();
        const Json* j = r.Member(root, "Info", "reply");
        whole = j && r.Text(*j, "MakerId", "reply.Info", info->MakerId) &&
                r.Text(*j, "Updated", "reply.Info", info->Updated);
        if (whole) registry.Info = std::move(info);
    }
    return Finish(whole, r, problem, empty);
}

int32 ReadProductReply(const std::string& reply, ProductItemQX& product, std::string& problem) {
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
    empty();
    Reader r;
    Json root;
    auto size = [&](const Json& j, const std::string& at, ProductSizeItem& s) {
        return r.Text(j, "Label", at, s.Label) && r.Text(j, "Code", at, s.Code) && r.Text(j, "Width", at, s.Width) &&
               r.Text(j, "Height", at, s.Height) && r.Text(j, "BleedTop", at, s.BleedTop) &&
               r.Text(j, "BleedBottom", at, s.BleedBottom) && r.Text(j, "BleedInside", at, s.BleedInside) &&
               r.Text(j, "BleedOutside", at, s.BleedOutside);
    };
    auto spot = [&](const Json& j, const std::string& at, ProductSpotItem& s) {
        return r.Text(j, "Name", at, s.Name) && r.Text(j, "Code", at, s.Code);
    };
    auto colours = [&](const Json& j, const std::string& at, ProductPrintingColorsItem& c) {
        return r.Items(j, "Spots", at, c.Spots, spot) && r.Text(j, "Name", at, c.Name) && r.Text(j, "Code", at, c.Code);
    };
    auto printing = [&](const Json& j, const std::string& at, ProductPrintingTypeItem& t) {
        return r.Items(j, "Colors", at, t.Colors, colours) && r.Text(j, "Name", at, t.Name) &&
               r.Text(j, "Code", at, t.Code);
    };
    auto paperColour = [&](const Json& j, const std::string& at, ProductPaperColorItem& c) {
        return r.Text(j, "Name", at, c.Name) && r.Text(j, "Code", at, c.Code) && r.Texts(j, "Weights", at, c.Weights);
    };
    auto option = [&](const Json& j, const std::string& at, ProductPostPressOption& o) {
        return r.Text(j, "Code", at, o.Code) && r.Text(j, "Name", at, o.Name);
    };
    auto postPress = [&](const Json& j, const std::string& at, ProductPostPressItem& p) {
        return r.Items(j, "Options", at, p.Options, option) && r.Texts(j, "Values", at, p.Values) &&
               r.Text(j, "Id", at, p.Id) && r.Text(j, "Name", at, p.Name) && r.Text(j, "Code", at, p.Code);
    };
    auto templ = [&](const Json& j, const std::string& at, ProductTemplateItem& t) {
        return r.Text(j, "Number", at, t.Number) && r.Text(j, "Name", at, t.Name) && r.Text(j, "Key", at, t.Key) &&
               r.Text(j, "Caption", at, t.Caption) && r.Text(j, "Category", at, t.Category) &&
               r.Text(j, "Maker", at, t.Maker) && r.Text(j, "Detail1", at, t.Detail1) &&
               r.Text(j, "Detail2", at, t.Detail2) && r.Text(j, "RequiredVersion", at, t.RequiredVersion) &&
               r.Text(j, "Width", at, t.Width) && r.Text(j, "Height", at, t.Height) &&
               r.Text(j, "BleedTop", at, t.BleedTop) && r.Text(j, "BleedBottom", at, t.BleedBottom) &&
               r.Text(j, "BleedInside", at, t.BleedInside) && r.Text(j, "BleedOutside", at, t.BleedOutside) &&
               r.Text(j, "FileAddress", at, t.FileAddress) && r.Text(j, "ThumbnailAddress", at, t.ThumbnailAddress) &&
               r.Texts(j, "Lines", at, t.Lines) && r.Text(j, "FileSize", at, t.FileSize);
    };
    // Papers are keyed by their name.
    auto papers = [&]() {
        const Json* list = r.List(root, "PaperItems", "reply");
        if (!list) return false;
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = "reply.PaperItems[" + std::to_string(i) + "]";
            const Json& j = (*list)[i];
            if (!j.is_object()) return r.Fail(at, "not an object");
            auto paper = std::make_unique<ProductPaperItem>();
            if (!r.Items(j, "Colors", at, paper->Colors, paperColour) || !r.Text(j, "Code", at, paper->Code) ||
                !r.Text(j, "Name", at, paper->Name))
                return false;
            if (product.PaperItems.count(paper->Name)) return r.Fail(at + ".Name", "names a paper a second time");
            const PMString name = paper->Name;
            product.PaperItems[name] = std::move(paper);
        }
        return true;
    };
    const bool whole = r.Parse(reply, root) && r.Items(root, "Sizes", "reply", product.Sizes, size) &&
                       r.Items(root, "PrintingTypes", "reply", product.PrintingTypes, printing) && papers() &&
                       r.Items(root, "PostPressItems", "reply", product.PostPressItems, postPress) &&
                       r.Items(root, "Templates", "reply", product.Templates, templ) &&
                       r.Text(root, "ProductName", "reply", product.ProductName) &&
                       r.Text(root, "ProductDescription", "reply", product.ProductDescription) &&
                       r.Text(root, "ProductKind", "reply", product.ProductKind) &&
                       r.Text(root, "ProductCode", "reply", product.ProductCode);
    return Finish(whole, r, problem, empty);
}

int32 ReadSwatchReply(const std::string& reply, DovaroSwatchQXList& swatches, std::string& problem) {
    swatches.Swatches.clear();
    Reader r;
    Json root;
    auto swatch = [&](const Json& j, const std::string& at, DovaroSwatchQXItem& s) {
        if (!r.Text(j, "Name", at, s.Name) || !r.Text(j, "Code", at, s.Code) || !r.Text(j, "Kind", at, s.Kind) ||
            !r.Text(j, "ColorSpace", at, s.ColorSpace))
            return false;
        const Json* values = r.List(j, "Values", at);
        if (!values) return false;
        for (size_t i = 0; i < values->size(); ++i) {
            const Json& v = (*values)[i];
            if (!v.is_number() || !std::isfinite(v.get<double>()))
                return r.Fail(at + ".Values[" + std::to_string(i) + "]", "not a finite number");
            s.Values.push_back(v.get<double>());
        }
        return true;
    };
    const bool whole = r.Parse(reply, root) && r.Items(root, "Swatches", "reply", swatches.Swatches, swatch);
    return Finish(whole, r, problem, [&] { swatches.Swatches.clear(); });
}
