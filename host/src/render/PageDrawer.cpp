// Drawing pages with cairo and Pango.
//
// Layout is deliberately simple: a text thread (a frame's story or a table
// cell) is a column of blocks, each a paragraph or an anchored table, laid
// from the top of its box; a cell's blocks are then moved down for centred or
// bottom placement. Tables take the row heights and column widths the model
// holds; text that does not fit is drawn anyway (nothing is hidden but what
// lies outside the page). Metrics are not hinted, so a page lays out the same
// at every resolution and in every output format.
#include "PageDrawer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pango/pangocairo.h>
#include <qrencode.h>

#include "../docio/Utf16.h"
#include "HostTrace.h"

namespace hostdoc {

void CMYKToRGB(PMReal c, PMReal m, PMReal y, PMReal k, double& r, double& g, double& b) {
    auto clamp = [](PMReal v) { return std::isfinite(v) ? std::min<PMReal>(1, std::max<PMReal>(0, v)) : 0; };
    r = (1 - clamp(c)) * (1 - clamp(k));
    g = (1 - clamp(m)) * (1 - clamp(k));
    b = (1 - clamp(y)) * (1 - clamp(k));
}

namespace {

// Paragraph alignment values of the text attributes: left, centre, right,
// then justified with the last line left, centred, right or justified.
enum : int32 { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2, kAlignJustifyFull = 6 };
// Cell text placement: top, centre, bottom.
enum : int32 { kPlaceTop = 0, kPlaceCentre = 1, kPlaceBottom = 2 };

constexpr const char* kDefaultFamily = "NanumGothic";

std::atomic<int64> gLaidOutCharacters{0};
// Tables in cells of tables in cells ...; the calendar goes two deep.
constexpr int kMaxNesting = 8;
constexpr int kMaxGroupDepth = 64;

struct GObjectUnref {
    void operator()(void* p) const {
        if (p) g_object_unref(p);
    }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

bool IsParagraphEnd(char16_t c) { return c == u'\r' || c == u'\n' || c == 0x2029; }
// Characters that stand for something else: table anchors, cell ends and
// inline frames.
bool IsPlaceholder(char16_t c) { return c == kInlineFrameChar || c == kTableAnchorChar || c == kCellEndChar; }

PMReal Positive(PMReal v, PMReal fallback) { return std::isfinite(v) && v > 0 ? v : fallback; }
PMReal Finite(PMReal v) { return std::isfinite(v) ? v : 0; }

class Drawer {
public:
    Drawer(cairo_t* cr, const Document& doc, const RenderOptions& options) : fCr(cr), fDoc(doc), fOptions(options) {
        // The thread's font map keeps the fonts it has loaded, so pages and
        // renderings after the first find them ready.
        fContext.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        pango_cairo_context_set_resolution(fContext.get(), 72);
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(fContext.get(), fo);
        cairo_font_options_destroy(fo);
        // The context keeps the identity matrix: text is laid out in points
        // whatever the output, and a text's scales are applied to the
        // drawing only. (Told about a non-uniform matrix, Pango would pick
        // its glyph sizes to undo part of the scale.)
    }

    void Page(UID pageUID) {
        const hostdoc::Page& page = fDoc.pages.at(pageUID);
        const PMRect& b = page.bounds;
        fPageBottom = Finite(std::max(b.Top(), b.Bottom()));
        cairo_save(fCr);
        cairo_rectangle(fCr, 0, 0, Finite(b.Width()), Finite(b.Height()));
        cairo_clip(fCr);
        cairo_set_source_rgb(fCr, 1, 1, 1);
        cairo_paint(fCr);
        cairo_translate(fCr, -Finite(b.Left()), -Finite(b.Top()));
        auto spread = fDoc.spreadData.find(page.spread);
        if (spread != fDoc.spreadData.end()) {
            for (UID sl : SpreadLayersInOrder(spread->second)) {
                const SpreadLayer& layer = fDoc.spreadLayers.at(sl);
                auto l = fDoc.layerData.find(layer.layer);
                if (l != fDoc.layerData.end() && !l->second.visible) continue;
                for (UID item : layer.items)
                    Item(item, 0);
            }
            if (fOptions.drawItemLabels) {
                for (UID sl : SpreadLayersInOrder(spread->second)) {
                    const SpreadLayer& layer = fDoc.spreadLayers.at(sl);
                    auto l = fDoc.layerData.find(layer.layer);
                    if (l != fDoc.layerData.end() && !l->second.visible) continue;
                    for (UID item : layer.items)
                        LabelTags(item, 0);
                }
            }
        }
        cairo_restore(fCr);
    }

private:
    // The spread's layers back to front: by their document layer's position
    // in the layer list, the pages layers before the others.
    std::vector<UID> SpreadLayersInOrder(const Spread& spread) const {
        std::vector<std::pair<std::pair<int, size_t>, UID>> order;
        for (size_t i = 0; i < spread.spreadLayers.size(); ++i) {
            const UID sl = spread.spreadLayers[i];
            auto it = fDoc.spreadLayers.find(sl);
            if (it == fDoc.spreadLayers.end()) continue;
            auto pos = std::find(fDoc.layers.begin(), fDoc.layers.end(), it->second.layer);
            int rank = pos == fDoc.layers.end() ? int(fDoc.layers.size()) : int(pos - fDoc.layers.begin());
            if (it->second.pagesLayer) rank = -1;
            order.push_back({{rank, i}, sl});
        }
        std::sort(order.begin(), order.end());
        std::vector<UID> out;
        for (const auto& o : order)
            out.push_back(o.second);
        return out;
    }

    void Item(UID uid, int depth) {
        auto it = fDoc.items.find(uid);
        if (it == fDoc.items.end() || depth > kMaxGroupDepth || !fDrawn.insert(uid).second) return;
        const PageItem& item = it->second;
        switch (item.kind) {
            case ItemKind::kGroup:
                for (UID child : item.children)
                    Item(child, depth + 1);
                break;
            case ItemKind::kTextFrame:
                TextFrame(item);
                break;
            default:
                // Graphic frames and rectangles carry no stroke in the model.
                break;
        }
        if (item.kind == ItemKind::kGroup) return;
        if (!item.image.empty()) Image(item);
        if (!item.qrCode.empty()) QRCode(item);
    }

public:
    // The height of a text frame's text as Page lays it out, and the height
    // it has to fit in (the frames of its story together); false for an
    // item that draws no text of its own.
    bool TextHeights(const PageItem& item, double& text, double& room) {
        const Story* story = OwnStory(item);
        if (!story) return false;
        const int32 span = int32(std::min<size_t>(story->text.size(), INT32_MAX));
        room = Room(item, *story);
        // Whether the text fits needs its layout only a little past the room:
        // text beyond that is overset however long it is.
        text = TextHeight(Blocks(*story, 0, span, std::fabs(Finite(item.bounds.Width())), room + 1));
        return true;
    }

private:
    // The story a text frame draws, nil for an item that draws no text of its
    // own (a story threaded through several frames is drawn in its first).
    const Story* OwnStory(const PageItem& item) const {
        auto s = fDoc.stories.find(item.story);
        if (item.kind != ItemKind::kTextFrame || s == fDoc.stories.end()) return nil;
        const Story& story = s->second;
        if (!story.frames.empty() && story.frames.front() != item.uid &&
            std::find(story.frames.begin(), story.frames.end(), item.uid) != story.frames.end())
            return nil;
        return &story;
    }

    // The height a frame's text has to fit in: the frames of its story together.
    double Room(const PageItem& item, const Story& story) const {
        double room = std::fabs(Finite(item.bounds.Height()));
        for (UID f : story.frames) {
            auto other = fDoc.items.find(f);
            if (f != item.uid && other != fDoc.items.end()) room += std::fabs(Finite(other->second.bounds.Height()));
        }
        return room;
    }

    // The frame's box, normalised.
    static void Box(const PageItem& item, double& x, double& y, double& w, double& h) {
        const PMRect& b = item.bounds;
        x = Finite(std::min(b.Left(), b.Right()));
        y = Finite(std::min(b.Top(), b.Bottom()));
        w = std::fabs(Finite(b.Width()));
        h = std::fabs(Finite(b.Height()));
    }

    // A PNG file as a cairo surface; nil when it is missing, no PNG, or not
    // a regular file. Only regular files are read, and the file is opened
    // without blocking, so an image naming a FIFO or a device cannot hold
    // the rendering up; such an image is noted in the trace.
    static cairo_surface_t* LoadPNG(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return nullptr;
        struct stat st = {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            HostTrace::Note("render: the image " + path + " is not a regular file; its frame shows nothing");
            return nullptr;
        }
        int file = fd;
        cairo_surface_t* loaded = cairo_image_surface_create_from_png_stream(
            [](void* closure, unsigned char* data, unsigned int length) {
                const int from = *static_cast<int*>(closure);
                while (length > 0) {
                    const ssize_t n = ::read(from, data, length);
                    if (n <= 0) return CAIRO_STATUS_READ_ERROR;
                    data += n;
                    length -= unsigned(n);
                }
                return CAIRO_STATUS_SUCCESS;
            },
            &file);
        ::close(fd);
        if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(loaded);
            return nullptr;
        }
        return loaded;
    }

    // A placed image, fitted into the frame keeping its proportions and
    // centred. A file that is missing or not a PNG draws nothing.
    void Image(const PageItem& item) {
        auto found = fImages.find(item.image);
        if (found == fImages.end())
            found = fImages.emplace(item.image, std::unique_ptr<cairo_surface_t, SurfaceUnref>(LoadPNG(item.image)))
                        .first;
        cairo_surface_t* image = found->second.get();
        if (!image) return;
        const int iw = cairo_image_surface_get_width(image), ih = cairo_image_surface_get_height(image);
        double x, y, w, h;
        Box(item, x, y, w, h);
        if (iw <= 0 || ih <= 0 || w <= 0 || h <= 0) return;
        const double scale = std::min(w / iw, h / ih);
        cairo_save(fCr);
        cairo_rectangle(fCr, x, y, w, h);
        cairo_clip(fCr);
        cairo_translate(fCr, x + (w - iw * scale) / 2, y + (h - ih * scale) / 2);
        cairo_scale(fCr, scale, scale);
        cairo_set_source_surface(fCr, image, 0, 0);
        cairo_paint(fCr);
        cairo_restore(fCr);
    }

    // A QR code: black modules on a white square with the quiet zone around
    // them, the largest square that fits the frame, centred. The square is
    // one image of one pixel a module, scaled without smoothing, so every
    // output keeps the modules' sharp edges and a PDF holds one small image
    // in place of a path of many rectangles.
    void QRCode(const PageItem& item) {
        QRModules modules;
        if (!EncodeQRCode(item.qrCode, modules)) return;
        double x, y, w, h;
        Box(item, x, y, w, h);
        const double side = std::min(w, h);
        if (side <= 0) return;
        const int32 n = modules.width + 2 * kQRQuietZone;
        std::unique_ptr<cairo_surface_t, SurfaceUnref> image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, n, n));
        if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return;
        cairo_surface_flush(image.get());
        unsigned char* data = cairo_image_surface_get_data(image.get());
        const int stride = cairo_image_surface_get_stride(image.get());
        for (int32 r = 0; r < n; ++r) {
            uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(r) * size_t(stride));
            for (int32 c = 0; c < n; ++c) {
                const int32 mr = r - kQRQuietZone, mc = c - kQRQuietZone;
                const bool dark = mr >= 0 && mc >= 0 && mr < modules.width && mc < modules.width && modules.At(mc, mr);
                row[c] = dark ? 0x000000 : 0xFFFFFF;
            }
        }
        cairo_surface_mark_dirty(image.get());
        cairo_save(fCr);
        cairo_translate(fCr, x + (w - side) / 2, y + (h - side) / 2);
        cairo_scale(fCr, side / n, side / n);
        cairo_set_source_surface(fCr, image.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(fCr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(fCr, 0, 0, n, n);
        cairo_fill(fCr);
        cairo_restore(fCr);
    }

    void LabelTags(UID uid, int depth) {
        auto it = fDoc.items.find(uid);
        if (it == fDoc.items.end() || depth > kMaxGroupDepth || !fTagged.insert(uid).second) return;
        const PageItem& item = it->second;
        for (UID child : item.children)
            LabelTags(child, depth + 1);
        if (item.tag.present) LabelTag(item.bounds, item.tag);
    }

    // A small tag at the item's top left corner: the label's text on the
    // label's colour (pale yellow without one).
    void LabelTag(const PMRect& bounds, const ItemTag& tag) {
        const std::string text = SanitizeUTF8(tag.text);
        LayoutPtr layout(pango_layout_new(fContext.get()));
        PangoFontDescription* fd = pango_font_description_new();
        pango_font_description_set_family(fd, kDefaultFamily);
        pango_font_description_set_absolute_size(fd, 6 * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), fd);
        pango_font_description_free(fd);
        pango_layout_set_text(layout.get(), text.c_str(), int(text.size()));
        int w = 0, h = 0;
        pango_layout_get_size(layout.get(), &w, &h);
        const double x = Finite(bounds.Left()), y = Finite(bounds.Top());
        cairo_save(fCr);
        cairo_rectangle(fCr, x, y, double(w) / PANGO_SCALE + 3, double(h) / PANGO_SCALE + 2);
        double r = 1, g = 0.95, b = 0.6;
        if (fDoc.swatchData.count(tag.colour)) Colour(tag.colour, r, g, b);
        cairo_set_source_rgb(fCr, r, g, b);
        cairo_fill_preserve(fCr);
        cairo_set_source_rgb(fCr, 0.4, 0.4, 0.4);
        cairo_set_line_width(fCr, 0.3);
        cairo_stroke(fCr);
        const double light = 0.3 * r + 0.59 * g + 0.11 * b;
        cairo_set_source_rgb(fCr, light < 0.5 ? 1 : 0, light < 0.5 ? 1 : 0, light < 0.5 ? 1 : 0);
        cairo_move_to(fCr, x + 1.5, y + 1);
        pango_cairo_show_layout(fCr, layout.get());
        cairo_restore(fCr);
    }

    void TextFrame(const PageItem& item) {
        const Story* story = OwnStory(item);
        if (!story) return;
        // The primary thread spans the whole text, tables included.
        const int32 start = 0, span = int32(std::min<size_t>(story->text.size(), INT32_MAX));
        const PMRect& b = item.bounds;
        const double x = Finite(std::min(b.Left(), b.Right())), y = Finite(std::min(b.Top(), b.Bottom()));
        const double w = std::fabs(Finite(b.Width()));
        // Text that runs off the page is drawn too (it is overset, not
        // hidden), but only what can reach the page is laid out.
        const double limit = std::max(0.0, fPageBottom - y);
        const std::vector<Block> blocks = Blocks(*story, start, span, w, limit);
        if (fOptions.oversetWatch) WatchOverset(item, *story, blocks, limit);
        DrawBlocks(*story, blocks, x, y, w, 0);
    }

    // ------------------------------------------------------------ threads

    struct Block {
        LayoutPtr layout;  // a paragraph; null for a table
        const Table* table = nullptr;
        double hs = 1, vs = 1;  // the paragraph's scales
        double height = 0;
    };

    // The height of laid-out text, less the empty paragraphs at its end (the
    // story's final mark after a table, blank lines), which hold no text that
    // could be lost.
    static double TextHeight(const std::vector<Block>& blocks) {
        size_t end = blocks.size();
        while (end > 0 && blocks[end - 1].layout && pango_layout_get_character_count(blocks[end - 1].layout.get()) == 0)
            --end;
        double h = 0;
        for (size_t i = 0; i < end; ++i)
            h += blocks[i].height;
        return h;
    }

    // A watched frame's text against its room, from the blocks laid out to
    // draw it when they reach a little past the room (text beyond that is
    // overset however long it is), else from a layout of its own.
    void WatchOverset(const PageItem& item, const Story& story, const std::vector<Block>& drawn, double limit) {
        OversetWatch& watch = *fOptions.oversetWatch;
        if (std::find(watch.frames.begin(), watch.frames.end(), item.uid) == watch.frames.end()) return;
        double room = Room(item, story), text = 0;
        if (limit >= room + 1)
            text = TextHeight(drawn);
        else if (!TextHeights(item, text, room))
            return;
        watch.checked.push_back(item.uid);
        // Half a point of slack: the layout's rounding is not an overset.
        if (text > room + 0.5) watch.overset.push_back(item.uid);
    }

    const CharAttrs* AttrsAt(const Story& story, int32 i) const {
        if (i >= 0 && size_t(i) < story.attrs.size()) return &story.attrs[size_t(i)];
        return nullptr;
    }

    // Where a story's tables and cells are, gathered once per story.
    struct StoryIndex {
        std::map<int32, const Table*> anchors;                     // by anchor index
        std::map<UID, int32> blockEnds;                            // after a table's last cell end mark
        std::map<std::pair<UID, int32>, const TextThread*> cells;  // by (table, grid ID)
    };

    const StoryIndex& IndexOf(const Story& story) {
        auto found = fIndexes.find(&story);
        if (found != fIndexes.end()) return found->second;
        StoryIndex& index = fIndexes[&story];
        for (UID t : story.tables) {
            auto it = fDoc.tables.find(t);
            if (it == fDoc.tables.end()) continue;
            index.anchors.emplace(it->second.anchor, &it->second);
            index.blockEnds[t] = it->second.anchor + 1;
        }
        for (const TextThread& th : story.threads) {
            if (th.table == kInvalidUID) continue;
            index.cells.emplace(std::make_pair(th.table, th.gridID), &th);
            auto end = index.blockEnds.find(th.table);
            if (end != index.blockEnds.end())
                end->second =
                    int32(std::min<int64>(INT32_MAX, std::max<int64>(end->second, int64(th.start) + th.span + 1)));
        }
        return index;
    }

    PangoFontDescription* FontFor(const CharAttrs& a, double sizeFactor) const {
        PangoFontDescription* fd = pango_font_description_new();
        auto fam = fDoc.fontFamilies.find(a.fontFamily);
        const std::string family =
            fam != fDoc.fontFamilies.end() && !fam->second.empty() ? SanitizeUTF8(fam->second) : kDefaultFamily;
        pango_font_description_set_family(fd, family.c_str());
        std::string face = a.face;
        std::transform(face.begin(), face.end(), face.begin(), [](char c) { return char(std::tolower(uchar(c))); });
        if (face.find("extrabold") != std::string::npos || face.find("extra bold") != std::string::npos ||
            face.find("heavy") != std::string::npos)
            pango_font_description_set_weight(fd, PANGO_WEIGHT_ULTRABOLD);
        else if (face.find("bold") != std::string::npos)
            pango_font_description_set_weight(fd, PANGO_WEIGHT_BOLD);
        else if (face.find("light") != std::string::npos)
            pango_font_description_set_weight(fd, PANGO_WEIGHT_LIGHT);
        if (face.find("italic") != std::string::npos || face.find("oblique") != std::string::npos)
            pango_font_description_set_style(fd, PANGO_STYLE_ITALIC);
        const double size = std::min<double>(Positive(a.size, 12) * sizeFactor, 10000);
        pango_font_description_set_absolute_size(fd, std::max(1.0, size * PANGO_SCALE));
        return fd;
    }

    void Colour(UID fill, double& r, double& g, double& b) const {
        r = g = b = 0;
        auto s = fDoc.swatchData.find(fill);
        if (s != fDoc.swatchData.end()) CMYKToRGB(s->second.c, s->second.m, s->second.y, s->second.k, r, g, b);
    }

    // One paragraph [from, to) of the story (placeholders left out), laid to
    // the width.
    Block Paragraph(const Story& story, int32 from, int32 to, int32 attrIndex, double width) {
        Block block;
        const CharAttrs defaults;
        const CharAttrs* first = AttrsAt(story, attrIndex);
        if (!first) first = &defaults;
        block.hs = Positive(first->hscale, 100) / 100;
        block.vs = Positive(first->vscale, 100) / 100;

        std::string utf8;
        PangoAttrList* list = pango_attr_list_new();
        int32 i = from;
        while (i < to) {
            const CharAttrs* a = AttrsAt(story, i);
            if (!a) a = &defaults;
            int32 e = i + 1;
            while (e < to && AttrsAt(story, e) && *AttrsAt(story, e) == *a)
                ++e;
            std::u16string piece;
            for (int32 k = i; k < e; ++k)
                if (!IsPlaceholder(story.text[size_t(k)])) piece += story.text[size_t(k)];
            const guint startByte = guint(utf8.size());
            utf8 += UTF16ToUTF8(piece);
            const guint endByte = guint(utf8.size());
            if (endByte > startByte) {
                // Mixed scales in one paragraph: the first character's scales
                // apply to the whole line, a run's own vertical scale to its size.
                PangoFontDescription* fd = FontFor(*a, Positive(a->vscale, 100) / 100 / block.vs);
                PangoAttribute* font = pango_attr_font_desc_new(fd);
                pango_font_description_free(fd);
                font->start_index = startByte;
                font->end_index = endByte;
                pango_attr_list_insert(list, font);
                double r, g, b;
                Colour(a->fill, r, g, b);
                PangoAttribute* colour = pango_attr_foreground_new(guint16(r * 65535 + 0.5), guint16(g * 65535 + 0.5),
                                                                   guint16(b * 65535 + 0.5));
                colour->start_index = startByte;
                colour->end_index = endByte;
                pango_attr_list_insert(list, colour);
            }
            i = e;
        }

        gLaidOutCharacters += to > from ? to - from : 0;
        block.layout.reset(pango_layout_new(fContext.get()));
        PangoLayout* layout = block.layout.get();
        // An empty paragraph still takes a line in the size of its mark.
        PangoFontDescription* base = FontFor(*first, 1);
        pango_layout_set_font_description(layout, base);
        pango_font_description_free(base);
        pango_layout_set_text(layout, utf8.c_str(), int(utf8.size()));
        pango_layout_set_attributes(layout, list);
        pango_attr_list_unref(list);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        const double w = width / block.hs;
        pango_layout_set_width(layout, w > 0 && w < 1e6 ? int(w * PANGO_SCALE) : -1);
        switch (first->align) {
            case kAlignCentre:
            case 4:
                pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
                break;
            case kAlignRight:
            case 5:
                pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
                break;
            default:
                pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
                break;
        }
        if (first->align >= 3 && first->align <= kAlignJustifyFull) {
            pango_layout_set_justify(layout, TRUE);
            if (first->align == kAlignJustifyFull) pango_layout_set_justify_last_line(layout, TRUE);
        }
        int lw = 0, lh = 0;
        pango_layout_get_size(layout, &lw, &lh);
        block.height = double(lh) / PANGO_SCALE * block.vs;
        return block;
    }

    // A paragraph laid out no further than needed to fill maxHeight: a
    // longer one is laid out from its start in growing pieces until the
    // lines before the piece's last (the one line the cut can change) are
    // taller than maxHeight. Lines past that height may then differ from
    // the whole paragraph's, or be missing.
    Block BoundedParagraph(const Story& story, int32 from, int32 to, int32 attrIndex, double width,
                           double maxHeight) {
        enum : int32 { kFirstPiece = 2048 };
        if (!std::isfinite(maxHeight) || to - from <= kFirstPiece) return Paragraph(story, from, to, attrIndex, width);
        for (int64 piece = kFirstPiece;; piece *= 4) {
            const int32 cut = int32(std::min<int64>(to, from + piece));
            Block block = Paragraph(story, from, cut, attrIndex, width);
            if (cut == to) return block;
            PangoLayout* layout = block.layout.get();
            const int lines = pango_layout_get_line_count(layout);
            PangoRectangle last = {};
            if (lines > 0) pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, lines - 1), nullptr, &last);
            if (block.height - double(last.height) / PANGO_SCALE * block.vs > maxHeight) return block;
        }
    }

    // The blocks of a thread; with a finite maxHeight, only those that start
    // within it, the last laid out no further than needed to fill it.
    std::vector<Block> Blocks(const Story& story, int32 start, int32 span, double width,
                              double maxHeight = std::numeric_limits<double>::infinity()) {
        std::vector<Block> blocks;
        const int32 end = int32(std::min<int64>(int64(start) + span, int64(story.text.size())));
        if (start < 0 || start >= end) return blocks;
        const StoryIndex& index = IndexOf(story);
        double height = 0;
        int32 from = start;
        for (int32 i = start; i <= end; ++i) {
            if (height > maxHeight) break;
            const bool atEnd = i == end;
            auto table = index.anchors.end();
            if (!atEnd && story.text[size_t(i)] == kTableAnchorChar) table = index.anchors.find(i);
            const bool paragraphEnd = !atEnd && IsParagraphEnd(story.text[size_t(i)]);
            if (!atEnd && table == index.anchors.end() && !paragraphEnd) continue;
            // The text before a table is a paragraph only when it holds
            // something; a paragraph mark always closes one.
            if (i > from || paragraphEnd) {
                blocks.push_back(BoundedParagraph(story, from, i, i > from ? from : i, width, maxHeight - height));
                height += blocks.back().height;
            }
            from = i + 1;
            if (table != index.anchors.end()) {
                Block b;
                b.table = table->second;
                for (PMReal h : b.table->rowHeights)
                    b.height += std::max<PMReal>(0, Finite(h));
                height += b.height;
                blocks.push_back(std::move(b));
                // The table's cells follow its anchor; the thread goes on
                // after them.
                auto blockEnd = index.blockEnds.find(b.table->uid);
                if (blockEnd != index.blockEnds.end()) from = std::max(from, blockEnd->second);
                i = from - 1;
            }
        }
        return blocks;
    }

    static double Height(const std::vector<Block>& blocks) {
        double h = 0;
        for (const Block& b : blocks)
            h += b.height;
        return h;
    }

    void DrawBlocks(const Story& story, const std::vector<Block>& blocks, double x, double y, double width,
                    int nesting) {
        for (const Block& b : blocks) {
            if (b.table) {
                DrawTable(story, *b.table, x, y, nesting + 1);
            } else {
                cairo_save(fCr);
                cairo_translate(fCr, x, y);
                cairo_scale(fCr, b.hs, b.vs);
                cairo_move_to(fCr, 0, 0);
                pango_cairo_show_layout(fCr, b.layout.get());
                cairo_restore(fCr);
            }
            y += b.height;
        }
        (void)width;
    }

    // ------------------------------------------------------------- tables

    const TextThread* CellThread(const Story& story, UID table, int32 gridID) {
        const StoryIndex& index = IndexOf(story);
        auto it = index.cells.find({table, gridID});
        return it == index.cells.end() ? nullptr : it->second;
    }

    void DrawTable(const Story& story, const Table& t, double x, double y, int nesting) {
        if (nesting > kMaxNesting || t.rows <= 0 || t.cols <= 0) return;
        if (t.rowHeights.size() < size_t(t.rows) || t.colWidths.size() < size_t(t.cols) ||
            t.cells.size() < size_t(t.rows) * size_t(t.cols))
            return;
        std::vector<double> xs(size_t(t.cols) + 1, x), ys(size_t(t.rows) + 1, y);
        for (int32 c = 0; c < t.cols; ++c)
            xs[size_t(c) + 1] = xs[size_t(c)] + std::max<PMReal>(0, Finite(t.colWidths[size_t(c)]));
        for (int32 r = 0; r < t.rows; ++r)
            ys[size_t(r) + 1] = ys[size_t(r)] + std::max<PMReal>(0, Finite(t.rowHeights[size_t(r)]));

        for (int32 r = 0; r < t.rows; ++r)
            for (int32 c = 0; c < t.cols; ++c) {
                const Cell& cell = t.cells[size_t(r) * size_t(t.cols) + size_t(c)];
                if (cell.covered) continue;
                const int32 r2 = std::min<int32>(t.rows, r + std::max<int32>(1, cell.rowSpan));
                const int32 c2 = std::min<int32>(t.cols, c + std::max<int32>(1, cell.colSpan));
                const double left = xs[size_t(c)], top = ys[size_t(r)];
                const double right = xs[size_t(c2)], bottom = ys[size_t(r2)];
                if (cell.strokeWeight > 0 && std::isfinite(cell.strokeWeight)) {
                    cairo_save(fCr);
                    double cr, cg, cb;
                    Colour(cell.strokeColor, cr, cg, cb);
                    const double tint =
                        std::isfinite(cell.strokeTint) ? std::min(100.0, std::max(0.0, cell.strokeTint)) / 100 : 1;
                    cairo_set_source_rgb(fCr, 1 - tint * (1 - cr), 1 - tint * (1 - cg), 1 - tint * (1 - cb));
                    cairo_set_line_width(fCr, std::min<PMReal>(cell.strokeWeight, 1000));
                    cairo_rectangle(fCr, left, top, right - left, bottom - top);
                    cairo_stroke(fCr);
                    cairo_restore(fCr);
                }
                const TextThread* th = CellThread(story, t.uid, r * t.cols + c + 1);
                if (!th) continue;
                const double boxLeft = left + Finite(cell.insets[1]);
                const double boxTop = top + Finite(cell.insets[0]);
                const double boxWidth = std::max(0.0, right - left - Finite(cell.insets[1]) - Finite(cell.insets[3]));
                const double boxHeight = bottom - top - Finite(cell.insets[0]) - Finite(cell.insets[2]);
                std::vector<Block> blocks = Blocks(story, th->start, th->span, boxWidth);
                const double h = Height(blocks);
                double offset = 0;
                if (cell.textPlacement == kPlaceCentre)
                    offset = (boxHeight - h) / 2;
                else if (cell.textPlacement == kPlaceBottom)
                    offset = boxHeight - h;
                DrawBlocks(story, blocks, boxLeft, boxTop + offset, boxWidth, nesting);
            }
    }

    cairo_t* fCr;
    // The bottom edge of the page being drawn, in pasteboard coordinates.
    double fPageBottom = std::numeric_limits<double>::infinity();
    const Document& fDoc;
    const RenderOptions& fOptions;
    std::unique_ptr<PangoContext, GObjectUnref> fContext;
    std::map<const Story*, StoryIndex> fIndexes;
    // An item is drawn once per page, however often a broken model lists it.
    std::set<UID> fDrawn, fTagged;
    struct SurfaceUnref {
        void operator()(cairo_surface_t* s) const {
            if (s) cairo_surface_destroy(s);
        }
    };
    // Images by file, loaded once per page (nil: not drawable).
    std::map<std::string, std::unique_ptr<cairo_surface_t, SurfaceUnref>> fImages;
};

}  // namespace

ErrorCode SelectPages(const Document& doc, const RenderOptions& options, std::vector<UID>& pages, std::string* error) {
    const std::vector<UID> all = doc.PagesInOrder();
    pages.clear();
    auto fail = [&](const std::string& message) {
        if (error) *error = message;
        return kFailure;
    };
    if (options.pages.empty()) {
        for (UID p : all)
            if (doc.pages.count(p)) pages.push_back(p);
    } else {
        for (int32 i : options.pages) {
            if (i < 0 || size_t(i) >= all.size())
                return fail("page index " + std::to_string(i) + " is not one of the document's " +
                            std::to_string(all.size()) + " pages");
            if (!doc.pages.count(all[size_t(i)]))
                return fail("page " + std::to_string(all[size_t(i)]) + " is listed but missing");
            pages.push_back(all[size_t(i)]);
        }
    }
    if (pages.empty()) return fail("the document has no pages to render");
    return kSuccess;
}

namespace {

template <class EachItem>
std::vector<UID> OversetAmong(const Document& doc, EachItem eachItem) {
    std::vector<UID> overset;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    const RenderOptions options;
    Drawer drawer(cr, doc, options);
    eachItem([&](const PageItem& item) {
        double text = 0, room = 0;
        // Half a point of slack: the layout's rounding is not an overset.
        if (drawer.TextHeights(item, text, room) && text > room + 0.5) overset.push_back(item.uid);
    });
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return overset;
}

}  // namespace

std::vector<UID> OversetTextFrames(const Document& doc) {
    return OversetAmong(doc, [&doc](const auto& check) {
        for (const auto& p : doc.items)
            check(p.second);
    });
}

std::vector<UID> OversetTextFrames(const Document& doc, const std::vector<UID>& items) {
    return OversetAmong(doc, [&](const auto& check) {
        for (UID uid : items) {
            auto it = doc.items.find(uid);
            if (it != doc.items.end()) check(it->second);
        }
    });
}

int64 LaidOutCharacters() { return gLaidOutCharacters.load(); }

bool EncodeQRCode(const std::string& text, QRModules& modules, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (text.empty()) return fail("a QR code needs some text");
    if (text.size() > size_t(INT32_MAX)) return fail("the text is too long for a QR code");
    // A code is often asked for twice in a row (a merge checks a record's
    // text, then the page is drawn): the thread keeps the last one it made.
    thread_local std::string lastText;
    thread_local QRModules lastModules;
    if (lastModules.width > 0 && lastText == text) {
        modules = lastModules;
        return true;
    }
    QRcode* code =
        QRcode_encodeData(int(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M);
    if (!code) return fail("the text is too long for a QR code");
    modules.width = code->width;
    modules.dark.assign(size_t(code->width) * size_t(code->width), false);
    for (size_t i = 0; i < modules.dark.size(); ++i)
        modules.dark[i] = (code->data[i] & 1) != 0;
    QRcode_free(code);
    lastText = text;
    lastModules = modules;
    return true;
}

bool DrawPage(cairo_t* cr, const Document& doc, UID page, const RenderOptions& options) {
    Drawer(cr, doc, options).Page(page);
    return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

}  // namespace hostdoc
