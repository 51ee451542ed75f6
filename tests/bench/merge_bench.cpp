// The base stand-in's merge into one PDF: merging 1,000 records into a
// one-page badge template (three text frames and a QR code), from the merge
// call to the closed file, against a plain cairo program drawing the same
// 1,000 pages (the same fonts and text runs, the QR codes as images of one
// pixel a module), in interleaved rounds compared by the median of the
// per-round ratios; rendering the same pages merged beforehand is shown
// beside them. And the peak memory of merging 10,000 records against 100,
// each merge in a process of its own.
//
//   dovaro-merge-bench [ROUNDS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cairo-pdf.h>
#include <pango/pangocairo.h>
#include <qrencode.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "DataMerge.h"
#include "DocRender.h"
#include "StoryEdit.h"

namespace {

using namespace hostdoc;

// Adds one labelled frame to a spread layer and returns its UID. A text frame also gets a story
// with placeholder text; the QR frame gets neither story nor text frame UID.
UID AddFrame(Document& doc, UID spreadLayer, ItemKind kind, const PMRect& bounds, const char* column,
             const char* type) {
    const UID uid = doc.NewUID();
    PageItem& item = doc.items[uid];
    item.uid = uid;
    item.kind = kind;
    item.bounds = bounds;
    item.parent = spreadLayer;
    // The column name appears twice: "Name" gives the label name "Label-Name" and the Db value
    // "Name". The prefix has to equal the labelPrefix in Settings(), and the column has to be a
    // key of the records that Records() makes.
    item.labels = {{"DovaroLabel_Name", std::string("Label-") + column},
                   {"DovaroLabel_Tag", ""},
                   {"DovaroLabel_Db", column},
                   {"DovaroLabel_Type", type},
                   {"DovaroLabel", "true"}};
    if (kind == ItemKind::kTextFrame) {
        item.textFrame = doc.NewUID();
        item.story = doc.NewUID();
        // The link runs both ways: the item names its story and the story lists the frame.
        MakeStory(doc, item.story).frames.push_back(uid);
        InsertText(doc, item.story, 0, u"placeholder");
        // "placeholder" has 11 letters and the range from 0 runs to 12, so a longer text here
        // needs a larger number. The size of 14 is the one PlainCairo draws with; change both
        // together or the two programs no longer draw the same text.
        ApplyAttrs(doc, item.story, 0, 12, [](CharAttrs& a) { a.size = 14; });
    }
    // The item already names the layer as its parent; this enters it in the layer's own list as
    // well.
    doc.spreadLayers[spreadLayer].items.push_back(uid);
    return uid;
}

// A 252 x 144 pt badge: name, company and title frames and a QR code.
Document Template() {
    Document doc;
    doc.name = "badge";
    const UID pagesLayer = doc.NewUID(), content = doc.NewUID();
    for (UID l : {pagesLayer, content}) {
        doc.layerData[l].uid = l;
        doc.layers.push_back(l);
    }
    doc.activeLayer = content;
    const UID spread = doc.NewUID(), page = doc.NewUID();
    doc.spreads.push_back(spread);
    doc.spreadData[spread].uid = spread;
    doc.spreadData[spread].pages.push_back(page);
    doc.pages[page].uid = page;
    doc.pages[page].spread = spread;
    doc.pages[page].bounds = PMRect(0, 0, 252, 144);
    UID sl[2];
    // Pairs sl[0] with pagesLayer and sl[1] with content. The badge's frames go to sl[1], the
    // spread layer of the content layer.
    for (int i = 0; i < 2; ++i) {
        sl[i] = doc.NewUID();
        SpreadLayer& s = doc.spreadLayers[sl[i]];
        s.uid = sl[i];
        s.spread = spread;
        s.layer = i == 0 ? pagesLayer : content;
        s.pagesLayer = i == 0;
        doc.spreadData[spread].spreadLayers.push_back(sl[i]);
    }
    // The corners are left, top, right, bottom, so this frame is 170 - 12 = 158 pt wide.
    // PlainCairo repeats these positions and widths in its own table, and both must change
    // together.
    AddFrame(doc, sl[1], ItemKind::kTextFrame, PMRect(12, 12, 170, 40), "Name", "text");
    AddFrame(doc, sl[1], ItemKind::kTextFrame, PMRect(12, 50, 170, 74), "Company", "text");
    AddFrame(doc, sl[1], ItemKind::kTextFrame, PMRect(12, 84, 170, 108), "Title", "text");
    // A square, 244 - 176 = 124 - 56 = 68 pt a side, which PlainCairo scales its QR image to.
    AddFrame(doc, sl[1], ItemKind::kGraphicFrame, PMRect(176, 56, 244, 124), "QR", "qrcode");
    return doc;
}

// Makes records numbered from 1. The number is part of the QR text, so no two records share a
// code, and the names hold Hangul, which the font has to cover.
std::vector<BaseMerge::Record> Records(int count) {
    std::vector<BaseMerge::Record> records;
    records.reserve(size_t(count));
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        records.push_back({{"Name", "김민수 " + n},
                           {"Company", "Dovaro Printing " + n},
                           {"Title", "Designer"},
                           {"QR", "https://dovaro.example/badge/" + n}});
    }
    return records;
}

// Hands the records to the merge one at a time by index. The callback keeps a reference to the
// vector, not a copy, so the vector must outlive the merge; index 0 is reported as record number
// 1.
BaseMerge::Records Source(const std::vector<BaseMerge::Record>& records) {
    BaseMerge::Records source;
    source.count = records.size();
    source.get = [&records](size_t i, BaseMerge::Record& record, int32& number) {
        number = int32(i) + 1;
        record = records[i];
        return true;
    };
    return source;
}

BaseMerge::Settings Settings() {
    BaseMerge::Settings settings;
    settings.labelPrefix = "Label-";
    return settings;
}

// Ends the program with status 2 on failure. The error text comes by reference, so in
// Check(call(..., &error), error) it shows what the call wrote, whichever argument is evaluated
// first.
void Check(ErrorCode result, const std::string& error) {
    if (result == kSuccess) return;
    std::fprintf(stderr, "merge bench: %s\n", error.c_str());
    std::exit(2);
}

// The peak resident memory (KiB) of a process that merges count records
// into one PDF.
long MergePeakKiB(const Document& doc, int count, const std::string& pdf) {
    const pid_t child = fork();
    if (child == 0) {
        // The records are built in the child, so their memory counts in its peak and grows with
        // count.
        const std::vector<BaseMerge::Record> records = Records(count);
        BaseMerge::Report report;
        std::string error;
        const ErrorCode result = BaseMerge::MergeToPDF(doc, 1, Source(records), pdf, Settings(), report, &error);
        if (result != kSuccess) std::fprintf(stderr, "merge bench: %s\n", error.c_str());
        // _exit leaves the stdio buffers inherited from the parent alone. With exit, result lines
        // still buffered in the parent, as when the output goes to a pipe, would be printed a
        // second time by the child.
        _exit(result == kSuccess ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, which keeps the two merges' peaks apart;
    // RUSAGE_CHILDREN would give the largest of all children waited for. A failed fork stops the
    // test before the wait.
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "merge bench: the merge of %d records failed\n", count);
        std::exit(2);
    }
    return usage.ru_maxrss;
}

// Returns a reference into the record, valid as long as the record is; a missing column ends the
// program.
const std::string& Field(const BaseMerge::Record& record, const char* column) {
    for (const auto& field : record)
        if (field.first == column) return field.second;
    std::fprintf(stderr, "merge bench: no column %s\n", column);
    std::exit(2);
}

// The baseline: the badges drawn straight with cairo and Pango into a PDF
// file, each text run laid out as the renderer lays out a frame's paragraph
// (NanumGothic 14 pt, black, wrapped to the frame's width), each QR code
// one image of one pixel a module (quiet zone included) scaled with
// nearest-neighbour filtering into its square.
void PlainCairo(const std::vector<BaseMerge::Record>& records, const std::string& pdf) {
    cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), 252, 144);
    cairo_t* cr = cairo_create(surface);
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_resolution(context, 72);
    cairo_font_options_t* fo = cairo_font_options_create();
    // Without hinting, glyph advances are not rounded to whole pixels, so line breaks follow the
    // unrounded widths.
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, fo);
    cairo_font_options_destroy(fo);
    PangoFontDescription* font = pango_font_description_from_string("NanumGothic");
    // An absolute size is in device units, here points, and does not depend on the resolution set
    // above.
    pango_font_description_set_absolute_size(font, 14 * PANGO_SCALE);
    const struct {
        const char* column;
        double x, y, w;
    } frames[] = {{"Name", 12, 12, 158}, {"Company", 12, 50, 158}, {"Title", 12, 84, 158}};
    for (const BaseMerge::Record& record : records) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (const auto& f : frames) {
            const std::string& text = Field(record, f.column);
            PangoLayout* layout = pango_layout_new(context);
            pango_layout_set_font_description(layout, font);
            pango_layout_set_text(layout, text.c_str(), int(text.size()));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
            pango_layout_set_width(layout, int(f.w * PANGO_SCALE));
            // The source is still the white that painted the page; without this the first text
            // would be white on white.
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_move_to(cr, f.x, f.y);
            pango_cairo_show_layout(cr, layout);
            g_object_unref(layout);
        }
        const std::string& qr = Field(record, "QR");
        QRcode* code = QRcode_encodeData(int(qr.size()), reinterpret_cast<const unsigned char*>(qr.data()), 0,
                                         QR_ECLEVEL_M);
        if (code) {
            // Four modules of quiet zone on each side: 29 + 8 = 37 pixels.
            const int side = code->width + 8;
            cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
            unsigned char* data = cairo_image_surface_get_data(image);
            const int stride = cairo_image_surface_get_stride(image);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const bool inside = x >= 4 && y >= 4 && x < side - 4 && y < side - 4;
                    // Only the lowest bit of a module's byte tells dark from light. Testing inside
                    // first keeps the index within the code's data: pixel (4, 4) reads module 0,
                    // and the quiet zone reads nothing.
                    const bool dark = inside && (code->data[(y - 4) * code->width + (x - 4)] & 1);
                    // The stride counts bytes, so the row is found on the byte pointer before the
                    // cast to 32-bit pixels.
                    reinterpret_cast<uint32_t*>(data + y * stride)[x] = dark ? 0 : 0xFFFFFF;
                }
            cairo_surface_mark_dirty(image);
            QRcode_free(code);
            // The saved state keeps this page's shift and scale from adding up on the next pages.
            cairo_save(cr);
            // Shifting before scaling keeps 176 and 56 in points. With 37 pixels a side, each
            // module then becomes 68 / 37, about 1.84 pt.
            cairo_translate(cr, 176, 56);
            cairo_scale(cr, 68.0 / side, 68.0 / side);
            cairo_set_source_surface(cr, image, 0, 0);
            // The filter belongs to the pattern that cairo_set_source_surface has just made, so it
            // must be set after that call.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(image);
        }
        cairo_show_page(cr);
    }
    pango_font_description_free(font);
    g_object_unref(context);
    cairo_destroy(cr);
    // Finishing writes out the rest of the PDF. The status is read after it, to catch late write
    // errors, and before the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "merge bench: the plain cairo PDF failed: %s\n", cairo_status_to_string(status));
        std::exit(2);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (AskedForHelp(argc, argv, "usage: dovaro-merge-bench [ROUNDS]\nmerging 1,000 records into one PDF against a plain cairo program drawing the same pages,\nand the peak memory of merging 10,000 records against 100 (ROUNDS: 5)\n")) return 0;
    // Text that is not a number reads as 0 and is raised to 1 round.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    char pattern[] = "/tmp/dovaro-merge-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) return 2;
    const std::string folder = std::string(made) + "/";
    const std::string pdf = folder + "merged.pdf";

    const Document doc = Template();
    // Built before the clock starts, so neither side's time includes making the records.
    const std::vector<BaseMerge::Record> records = Records(1000);
    // The same 1,000 pages merged beforehand: the template's copies.
    Document merged = doc;
    BaseMerge::Report report;
    std::string error;
    Check(BaseMerge::MergeIntoDocument(merged, 1, Source(records), Settings(), report, &error), error);
    RenderOptions copies;
    for (int32 i = 1; i <= 1000; ++i)
        copies.pages.push_back(i);

    const std::string plainPdf = folder + "plain.pdf";
    std::vector<double> merge, render, plain, ratios;
    for (int r = 0; r < rounds; ++r) {
        auto start = std::chrono::steady_clock::now();
        BaseMerge::Report round;
        Check(BaseMerge::MergeToPDF(doc, 1, Source(records), pdf, Settings(), round, &error), error);
        merge.push_back(Seconds(std::chrono::steady_clock::now() - start));
        start = std::chrono::steady_clock::now();
        PlainCairo(records, plainPdf);
        plain.push_back(Seconds(std::chrono::steady_clock::now() - start));
        // Dividing within the round cancels a slow spell that hits both programs: 3.0 s / 2.0 s
        // and 1.5 s / 1.0 s both give 1.5.
        ratios.push_back(merge.back() / plain.back());
        start = std::chrono::steady_clock::now();
        // Writes over the merge's file, which is not read again.
        Check(RenderPDF(merged, pdf, copies, &error), error);
        render.push_back(Seconds(std::chrono::steady_clock::now() - start));
    }
    // The median of the ratios need not equal the quotient of the two medians printed below.
    const double ratio = Median(ratios);
    std::printf("merge of 1,000 records into one PDF: %.3f s; plain cairo program: %.3f s; "
                "rendering the merged pages: %.3f s\n",
                Median(merge), Median(plain), Median(render));
    std::printf("%-52s %6.2fx  (goal: within 1.5x) %s\n", "merge against a plain cairo program", ratio,
                ratio <= 1.5 ? "met" : "NOT MET");

    const long small = MergePeakKiB(doc, 100, pdf), large = MergePeakKiB(doc, 10000, pdf);
    // KiB to MB: a growth of 10,240 KiB gives 10.0. Subtracting also removes what both children
    // have in common, such as memory taken over from this process.
    const double difference = double(large - small) / 1024;
    std::printf("peak memory: 100 records %.1f MB, 10,000 records %.1f MB\n", small / 1024.0, large / 1024.0);
    std::printf("%-52s %6.1f MB (goal: within 100 MB) %s\n", "merge of 10,000 records against 100", difference,
                difference <= 100 ? "met" : "NOT MET");
    std::remove(pdf.c_str());
    std::remove(plainPdf.c_str());
    // rmdir removes only an empty folder, so both PDFs have to go first.
    rmdir(folder.c_str());
    return 0;
}
