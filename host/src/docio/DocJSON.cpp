// The document as JSON and back (the format is described in
// docs/document-format.md). Reading builds a scratch document and hands it
// over only when every value has passed its checks, so a bad file never
// leaves a half-read document behind. Writing first checks the model with the
// loader's rules, so a file that was saved always loads, then streams the
// text straight from the model.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "DocIO.h"
#include "StoryEdit.h"
#include "StringUtils.h"
#include "Utf16.h"

namespace hostdoc {
namespace {

using Json = nlohmann::ordered_json;

// Two paths run through this code. To write, WriteDocumentJSON runs SaveChecks over the model,
// then WriteDocument drives a JsonOut, which hands the text to the caller's sink in pieces;
// DocumentToJSON takes the same path with a string as the sink. To read, DocumentFromJSON parses a
// tree and a Loader turns it into a model. SaveChecks and Loader both derive from DocumentRules
// and share its checks and its record of UIDs. A broken rule throws a FormatError through Fail,
// which WriteDocumentJSON and DocumentFromJSON catch and turn into a message and kFailure.
constexpr const char* kFormatName = "dovaro-document";
constexpr int64 kFormatVersion = 1;
// The format nests six levels deep; anything far deeper is not ours.
constexpr int kMaxDepth = 16;
// Limits that keep a hostile file from asking for absurd work.
constexpr PMReal kMaxCoordinate = 1e7;
// Two sides at the limit make 10000 x 10000 = 100,000,000 cells, so products of rows and columns
// do not overflow and a cell's index still fits the int that CheckMerges stores in owner.
constexpr int64 kMaxTableSide = 10000;

// Carries one broken rule up to the entry functions. It does not derive from std::exception, so it
// needs a catch clause of its own there.
struct FormatError {
    std::string message;
};

// The message reads "where: what", for example "items[3].uid: 7 is used twice". Because the
// function never returns, a caller can go on after the check as if the value were good.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw FormatError{where + ": " + what}; }

using StringUtils::Hex;

// Paths grow one step at a time: At("items", 3) gives "items[3]", and At("items[3]", "uid") gives
// "items[3].uid".
std::string At(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }
// With an empty path the key stands alone, without a leading dot.
std::string At(const std::string& path, const char* key) { return path.empty() ? key : path + "." + key; }

// ---------------------------------------------------------------- writing

// The range rules of a loaded value, shared by the loader and by the checks a
// save makes on the model before it writes. shown is the value as the file
// gives it, for the message (the model's own value when there is no file).
int64 CheckInteger(int64 n, const std::string& path, int64 lo, int64 hi) {
    // Both ends belong to the range. The value arrives as int64, so a number too large for an
    // int32 or a UID is caught here, before the caller narrows it.
    if (n < lo || n > hi)
        Fail(path, std::to_string(n) + " is out of range " + std::to_string(lo) + " to " + std::to_string(hi));
    return n;
}

PMReal CheckReal(PMReal d, const std::string& path, PMReal lo, PMReal hi, const Json* shown = nullptr) {
    // NaN compares false with both bounds, so it needs the isfinite test to be caught. Without
    // shown, the value is formatted through Json like the bounds are, and NaN appears in the
    // message as null.
    if (!std::isfinite(d) || d < lo || d > hi)
        Fail(path, (shown ? shown->dump() : Json(d).dump()) + " is out of range " + Json(lo).dump() + " to " +
                       Json(hi).dump());
    return d;
}

UID CheckUID(int64 n, const std::string& path, bool allowInvalid) {
    // The cast keeps the value, as the upper bound is the largest uint32. allowInvalid only moves
    // the lower bound: 0 passes where a reference may be empty and is refused where an object must
    // be named.
    return UID(CheckInteger(n, path, allowInvalid ? 0 : 1, UINT32_MAX));
}

// Limits of single values.
constexpr PMReal kMaxFontSize = 10000, kMaxScale = 100000, kMaxStrokeWeight = 10000, kMaxTint = 100;

// The runs of equal attributes a story's text is written in: [start, end).
template <class Fn>
void EachRun(const Story& s, Fn fn) {
    // The run grows while the next entry equals the first one. Attributes A A A B B give fn(0, 3)
    // and fn(3, 5); a story without text gives no call. Runs are as long as they can be, so two
    // neighbouring runs differ.
    size_t i = 0;
    while (i < s.attrs.size()) {
        size_t e = i + 1;
        while (e < s.attrs.size() && s.attrs[e] == s.attrs[i])
            ++e;
        fn(i, e);
        i = e;
    }
}

// JSON text streamed in pieces to a sink, laid out as people read it: a
// value whose compact form fits in 120 characters stays on one line, a
// longer object or array spreads its members over lines of their own,
// indented one space a level. Whether a value fits is found by a measuring
// pass over it that stops as soon as it is too long, so each byte is
// formatted about once however deep it lies. Numbers and strings are written
// exactly as nlohmann::json dumps them.
class JsonOut {
public:
    using Sink = std::function<bool(const char*, size_t)>;
    // The sink is held by reference, so it must live as long as this object.
    explicit JsonOut(const Sink& sink) : fSink(sink) { fBuffer.reserve(kBufferSize + 256); }

    // The longest int64, -9223372036854775808, has 20 characters and the longest uint64 has 20
    // digits, so a buffer of 24 is enough here and in Uint.
    void Int(int64 v) {
        char buf[24];
        Value(buf, size_t(std::to_chars(buf, buf + sizeof buf, v).ptr - buf));
    }
    void Uint(uint64 v) {
        char buf[24];
        Value(buf, size_t(std::to_chars(buf, buf + sizeof buf, v).ptr - buf));
    }
    void Real(double v) {
        // JSON has no form for NaN or infinity, and the formatting function below expects a finite
        // number.
        if (!std::isfinite(v)) return Value("null", 4);
        char buf[64];
        // A whole number keeps a fraction part, so 12 is written as 12.0, the way nlohmann dumps a
        // floating-point value.
        Value(buf, size_t(nlohmann::detail::to_chars(buf, buf + sizeof buf, v) - buf));
    }
    void Bool(bool v) { v ? Value("true", 4) : Value("false", 5); }
    // The text must be valid UTF-8, because Escaped copies bytes from 0x80 up unchanged.
    // SaveChecks refuses other text before writing starts.
    void Str(const std::string& s) {
        Begin();
        Quoted(s.data(), s.size());
    }
    // UTF-16 text, as UTF16ToUTF8 converts it, in slices that never split a
    // surrogate pair.
    void Str16(const char16_t* s, size_t n) {
        Begin();
        Put("\"", 1);
        size_t i = 0;
        // While measuring, the loop ends once the text is too long for one line, so a long story
        // is not converted whole just to learn that.
        while (i < n && !Full()) {
            size_t e = std::min(n, i + 2048);
            // If the slice would end on a high surrogate, it takes in one more unit: a slice from
            // 0 whose unit 2047 is a high surrogate ends at 2049 and not at 2048.
            if (e < n && s[e - 1] >= 0xD800 && s[e - 1] <= 0xDBFF) ++e;
            const std::string piece = UTF16ToUTF8(s + i, e - i);
            Escaped(piece.data(), piece.size());
            i = e;
        }
        Put("\"", 1);
    }
    // The separator for the whole member is written here, and fAfterKey tells the value that
    // follows not to write another. So each key must be followed by exactly one value.
    void Key(const std::string& k) {
        Separate();
        Quoted(k.data(), k.size());
        fMode == kPretty ? Put(": ", 2) : Put(":", 1);
        fAfterKey = true;
    }
    // fn may run several times: to measure this object, to write it, and again while an enclosing
    // structure is being measured. It must therefore only write, and write the same members each
    // time; a change of state inside it would be repeated.
    template <class Fn>
    void Object(Fn&& fn) {
        Structure('{', '}', fn);
    }
    template <class Fn>
    void Array(Fn&& fn) {
        Structure('[', ']', fn);
    }
    // Keys and values in one call, for the many small members.
    template <class T>
    void Member(const char* key, const T& value) {
        Key(key);
        Scalar(value);
    }
    // Ends the text with a line end and hands over what is left; false
    // when the sink refused a piece.
    bool Finish() {
        // Must be the last call. Text below kBufferSize waits in the buffer until this Drain, and
        // a refusal by the sink is reported only through this result.
        Put("\n", 1);
        Drain();
        return !fFailed;
    }

private:
    // kPretty spreads a structure over lines, kCompact writes it without spaces or line breaks,
    // and kMeasure writes nothing and only counts the bytes that kCompact would give.
    enum Mode { kPretty, kCompact, kMeasure };
    // kFlat limits the bytes of the value alone. The key before it and the indentation are not
    // counted, so a finished line can be longer than 120.
    static constexpr size_t kFlat = 120, kBufferSize = 64 * 1024;

    void Scalar(const std::string& v) { Str(v); }
    // Without this overload a const char* would become a bool, a built-in conversion that C++
    // prefers to the one to std::string, and the format name would be written as true.
    void Scalar(const char* v) { Str(v); }
    void Scalar(bool v) { Bool(v); }
    void Scalar(double v) { Real(v); }
    void Scalar(int16 v) { Int(v); }
    void Scalar(int32 v) { Int(v); }
    void Scalar(int64 v) { Int(v); }
    void Scalar(uint32 v) { Uint(v); }

    // A count of exactly 120 still fits; 121 is the first that does not. Outside the measuring
    // pass this is false, so the early exits that ask it cannot cut real output short.
    bool Full() const { return fMode == kMeasure && fCount > kFlat; }

    void Put(const char* p, size_t n) {
        if (fMode == kMeasure) {
            fCount += n;
            return;
        }
        // A piece is appended whole before the size is looked at, so the sink can receive somewhat
        // more than kBufferSize at once.
        fBuffer.append(p, n);
        if (fBuffer.size() >= kBufferSize) Drain();
    }
    void Pad(int n) {
        for (int i = 0; i < n; ++i)
            Put(" ", 1);
    }
    void Drain() {
        // After the first refusal the sink is not called again. The buffer is still emptied below,
        // so it does not keep growing while the walk over the document goes on to its end.
        if (!fFailed && !fBuffer.empty() && !fSink(fBuffer.data(), fBuffer.size())) fFailed = true;
        fBuffer.clear();
    }

    // Before an element of the structure being written.
    void Separate() {
        // The outermost value has no neighbours and gets no separator.
        if (!fInside) return;
        if (fMode == kPretty) {
            // The first element needs no line break, because Structure has written one after the
            // opening bracket; each later one ends the line before it with a comma.
            if (!fFirst) Put(",\n", 2);
            Pad(fLevel);
        } else if (!fFirst) {
            Put(",", 1);
        }
        fFirst = false;
    }
    // Runs before each value. A value after a key stays on the key's line; an array element has no
    // key, so its separator is written here.
    void Begin() {
        if (fAfterKey)
            fAfterKey = false;
        else
            Separate();
    }
    void Value(const char* p, size_t n) {
        Begin();
        Put(p, n);
    }

    void Quoted(const char* p, size_t n) {
        Put("\"", 1);
        Escaped(p, n);
        Put("\"", 1);
    }
    void Escaped(const char* p, size_t n) {
        // Start of the bytes not copied yet. Ordinary bytes between two escapes go out in one
        // piece: for ab"c these are ab, then the escaped quote, then c after the loop.
        size_t plain = 0;
        for (size_t i = 0; i < n; ++i) {
            // The byte is taken as unsigned because, where char is signed, the bytes of a UTF-8
            // sequence would be negative, pass for control characters and be escaped.
            const unsigned char c = static_cast<unsigned char>(p[i]);
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            Put(p + plain, i - plain);
            plain = i + 1;
            char esc[8];
            switch (c) {
                case '"': Put("\\\"", 2); break;
                case '\\': Put("\\\\", 2); break;
                case '\b': Put("\\b", 2); break;
                case '\f': Put("\\f", 2); break;
                case '\n': Put("\\n", 2); break;
                case '\r': Put("\\r", 2); break;
                case '\t': Put("\\t", 2); break;
                default:
                    std::snprintf(esc, sizeof esc, "\\u%04x", unsigned(c));
                    Put(esc, 6);
            }
            // The count is already over the limit, so leaving out the rest cannot change the
            // measurement's answer.
            if (Full()) return;
        }
        Put(p + plain, n - plain);
    }

    template <class Fn>
    void Compact(char open, char close, Fn& fn) {
        // These describe the enclosing structure and come back after the closing bracket, so that
        // its next element is separated rightly. fLevel needs no saving, as this layout has no
        // indentation.
        const bool first = fFirst, inside = fInside;
        Put(&open, 1);
        fInside = true;
        fFirst = true;
        fn(*this);
        Put(&close, 1);
        fFirst = first;
        fInside = inside;
    }

    template <class Fn>
    void Structure(char open, char close, Fn& fn) {
        // The separator goes out before measuring, in the layout of the enclosing structure, so it
        // does not count towards this value's length.
        Begin();
        if (fMode == kMeasure) {
            // Once the enclosing value is known to be too long, a nested structure is skipped
            // without running its callback.
            if (!Full()) Compact(open, close, fn);
            return;
        }
        // Whatever lies inside a value that fits on one line fits as well, so nothing is measured
        // again here.
        if (fMode == kCompact) return Compact(open, close, fn);
        // From here on the mode was kPretty. The first run of fn only counts: [1,2] gives 5, which
        // fits, so the second run writes it on one line.
        fMode = kMeasure;
        fCount = 0;
        Compact(open, close, fn);
        const bool fits = fCount <= kFlat;
        fMode = fits ? kCompact : kPretty;
        if (fits) {
            Compact(open, close, fn);
            // The compact layout ends with this value; its neighbours are measured for themselves.
            fMode = kPretty;
            return;
        }
        const bool first = fFirst, inside = fInside;
        const int level = fLevel;
        Put(&open, 1);
        // An empty structure does not get here: {} counts 2 and so fits on one line. The line
        // break is therefore followed by at least one element.
        Put("\n", 1);
        fInside = true;
        fFirst = true;
        fLevel = level + 1;
        fn(*this);
        // The last element has no comma or line break after it, so the line is ended here and the
        // closing bracket is set back to the level of the line that opened the structure.
        Put("\n", 1);
        Pad(level);
        Put(&close, 1);
        fLevel = level;
        fFirst = first;
        fInside = inside;
    }

    const Sink& fSink;
    std::string fBuffer;
    bool fFailed = false;
    Mode fMode = kPretty;
    size_t fCount = 0;
    int fLevel = 0;
    // fInside tells that a structure is open, fFirst that its next element is the first one, and
    // fAfterKey that a key waits for its value.
    bool fInside = false, fFirst = true, fAfterKey = false;
};

// The four numbers have no names in the file, so their order is part of the format; ReadRect takes
// them back by position.
void WriteRect(JsonOut& w, const PMRect& r) {
    w.Array([&](JsonOut& a) {
        a.Real(r.Left());
        a.Real(r.Top());
        a.Real(r.Right());
        a.Real(r.Bottom());
    });
}

// JSON keys must be strings, so the numeric keys are written in hexadecimal and ReadRealMap turns
// them back. The map is sorted, so equal maps give equal text.
void WriteRealMap(JsonOut& w, const std::map<uint32, PMReal>& m) {
    w.Object([&](JsonOut& o) {
        for (const auto& p : m) {
            o.Key(Hex(p.first));
            o.Real(p.second);
        }
    });
}

void WriteUIDs(JsonOut& w, const std::vector<UID>& uids) {
    w.Array([&](JsonOut& a) {
        for (UID u : uids)
            a.Uint(u);
    });
}

// Starts, lengths and indexes in a story count UTF-16 units of the text, not bytes of the file: an
// é is one unit here but two bytes in the UTF-8 that is written.
void WriteStory(JsonOut& w, UID uid, const Story& s) {
    w.Object([&](JsonOut& j) {
        j.Member("uid", uid);
        j.Key("frames");
        WriteUIDs(j, s.frames);
        j.Key("text");
        j.Str16(s.text.data(), s.text.size());
        j.Key("runs");
        j.Array([&](JsonOut& runs) {
            EachRun(s, [&](size_t i, size_t e) {
                const CharAttrs& a = s.attrs[i];
                runs.Object([&](JsonOut& r) {
                    // The casts lose nothing, because Writable has refused a text longer than
                    // INT32_MAX before writing began.
                    r.Member("start", int32(i));
                    r.Member("length", int32(e - i));
                    r.Member("font", a.fontFamily);
                    r.Member("face", a.face);
                    r.Member("size", a.size);
                    r.Member("hscale", a.hscale);
                    r.Member("vscale", a.vscale);
                    r.Member("fill", a.fill);
                    r.Member("align", a.align);
                });
            });
        });
        j.Key("threads");
        j.Array([&](JsonOut& threads) {
            for (const TextThread& t : s.threads)
                threads.Object([&](JsonOut& o) {
                    o.Member("table", t.table);
                    o.Member("cell", t.gridID);
                    o.Member("start", t.start);
                    o.Member("length", t.span);
                    // A cell's own text, for readers of the file; checked on
                    // load. The primary thread's text is the story's.
                    if (t.table != kInvalidUID) {
                        o.Key("text");
                        // Keeps the pointer within the text. The sum is made in size_t, as start
                        // plus span could pass the largest int32.
                        if (t.start >= 0 && t.span >= 0 && size_t(t.start) + size_t(t.span) <= s.text.size())
                            o.Str16(s.text.data() + t.start, size_t(t.span));
                        else
                            o.Str("");
                    }
                });
        });
        j.Key("tables");
        WriteUIDs(j, s.tables);
        j.Key("inlineFrames");
        j.Array([&](JsonOut& frames) {
            for (const Story::InlineFrame& f : s.inlineFrames)
                frames.Object([&](JsonOut& o) {
                    o.Member("index", f.index);
                    o.Member("frame", f.frame);
                });
        });
        j.Member("recompositions", s.recompositions);
        j.Member("damaged", s.damaged);
    });
}

// The cells form one array, row after row, so row r and column c is entry r * cols + c: with 3
// columns, row 1 and column 2 is cells[5]. The loader and CheckMerges count the same way.
void WriteTable(JsonOut& w, UID uid, const Table& t) {
    w.Object([&](JsonOut& j) {
        j.Member("uid", uid);
        j.Member("story", t.story);
        j.Member("anchor", t.anchor);
        j.Member("parentTable", t.parentTable);
        j.Member("parentCell", t.parentGridID);
        j.Member("rows", t.rows);
        j.Member("cols", t.cols);
        // Both lists are arrays of numbers, so one loop writes them and the pointer tells which
        // key is due.
        for (const auto* reals : {&t.rowHeights, &t.colWidths}) {
            j.Key(reals == &t.rowHeights ? "rowHeights" : "colWidths");
            j.Array([&](JsonOut& a) {
                for (PMReal v : *reals)
                    a.Real(v);
            });
        }
        j.Key("cells");
        j.Array([&](JsonOut& cells) {
            for (const Cell& c : t.cells)
                cells.Object([&](JsonOut& o) {
                    o.Key("insets");
                    o.Array([&](JsonOut& a) {
                        for (PMReal v : c.insets)
                            a.Real(v);
                    });
                    o.Member("textPlacement", c.textPlacement);
                    o.Member("strokeWeight", c.strokeWeight);
                    o.Member("strokeTint", c.strokeTint);
                    o.Member("strokeColor", c.strokeColor);
                    o.Member("rowSpan", c.rowSpan);
                    o.Member("colSpan", c.colSpan);
                    o.Member("covered", c.covered);
                    o.Key("attrs");
                    WriteRealMap(o, c.reals);
                });
        });
        j.Key("attrs");
        WriteRealMap(j, t.attrs);
        j.Member("areaRefreshes", t.areaRefreshes);
    });
}

void WriteItem(JsonOut& w, UID uid, const PageItem& it) {
    w.Object([&](JsonOut& j) {
        j.Member("uid", uid);
        // The kind is stored as its number, which makes the values of ItemKind part of the format:
        // renumbering them would change what a saved file means.
        j.Member("kind", int32(it.kind));
        j.Member("class", Hex(it.cls.Get()));
        j.Key("bounds");
        WriteRect(j, it.bounds);
        j.Member("parent", it.parent);
        j.Key("children");
        WriteUIDs(j, it.children);
        j.Member("story", it.story);
        j.Member("content", it.content);
        j.Member("textFrame", it.textFrame);
        j.Key("labels");
        // Labels are written as pairs in an array and not as an object, which keeps their order
        // and lets a key occur twice.
        j.Array([&](JsonOut& labels) {
            for (const auto& p : it.labels)
                labels.Array([&](JsonOut& pair) {
                    pair.Str(p.first);
                    pair.Str(p.second);
                });
        });
        j.Key("flags");
        j.Object([&](JsonOut& flags) {
            for (const auto& p : it.flags) {
                flags.Key(p.first);
                flags.Bool(p.second);
            }
        });
        j.Key("tag");
        j.Object([&](JsonOut& tag) {
            tag.Member("present", it.tag.present);
            tag.Member("text", it.tag.text);
            tag.Member("size", it.tag.size);
            tag.Member("flag", it.tag.flag);
            tag.Member("colour", it.tag.colour);
            tag.Member("position", it.tag.position);
            tag.Member("index", it.tag.index);
            tag.Member("secondColour", it.tag.secondColour);
        });
        j.Member("frameLink", it.frameLink);
        j.Member("image", it.image);
        j.Member("qrCode", it.qrCode);
    });
}

// The loader finds members by name, so their order here is free. The entries of the arrays follow
// the model's maps, and SaveChecks counts them the same way when it names one in a message.
void WriteDocument(JsonOut& w, const Document& doc) {
    w.Object([&](JsonOut& j) {
        j.Member("format", kFormatName);
        j.Member("version", kFormatVersion);
        j.Member("name", doc.name);
        j.Member("pageWidth", doc.pageWidth);
        j.Member("pageHeight", doc.pageHeight);
        // Saved so that a loaded document goes on numbering where this one stopped; CheckDocument
        // makes sure it is above the UIDs in use.
        j.Member("nextUID", doc.PeekNextUID());
        j.Member("activeLayer", doc.activeLayer);
        j.Member("workspace", doc.workspace);
        j.Key("bleed");
        WriteRect(j, doc.bleed);
        j.Member("setupNumber", doc.setupNumber);
        j.Member("pageSetupFlag", doc.pageSetupFlag);
        // The arrays of layers, spreads and swatches further down follow the keys of the maps. The
        // order that the document itself gives them would be lost there, so it is kept in these
        // lists of UIDs.
        j.Key("layerOrder");
        WriteUIDs(j, doc.layers);
        j.Key("spreadOrder");
        WriteUIDs(j, doc.spreads);
        j.Key("swatchOrder");
        WriteUIDs(j, doc.swatches);
        j.Key("pluginData");
        j.Object([&](JsonOut& data) {
            for (const auto& p : doc.pluginData) {
                data.Key(p.first);
                data.Str(p.second);
            }
        });
        j.Key("layers");
        j.Array([&](JsonOut& a) {
            for (const auto& p : doc.layerData)
                a.Object([&](JsonOut& o) {
                    o.Member("uid", p.first);
                    o.Member("name", p.second.name);
                    o.Member("visible", p.second.visible);
                    o.Member("locked", p.second.locked);
                });
        });
        j.Key("spreads");
        j.Array([&](JsonOut& a) {
            for (const auto& p : doc.spreadData)
                a.Object([&](JsonOut& o) {
                    o.Member("uid", p.first);
                    o.Key("pages");
                    WriteUIDs(o, p.second.pages);
                    o.Key("spreadLayers");
                    WriteUIDs(o, p.second.spreadLayers);
                });
        });
        j.Key("pages");
        j.Array([&](JsonOut& a) {
            for (const auto& p : doc.pages)
                a.Object([&](JsonOut& o) {
                    o.Member("uid", p.first);
                    o.Member("spread", p.second.spread);
                    o.Key("bounds");
                    WriteRect(o, p.second.bounds);
                    const Margins& m = p.second.margins;
                    o.Key("margins");
                    o.Object([&](JsonOut& mo) {
                        mo.Member("left", m.left);
                        mo.Member("top", m.top);
                        mo.Member("right", m.right);
                        mo.Member("bottom", m.bottom);
                    });
                    o.Member("pageText", p.second.pageText);
                });
        });
        j.Key("spreadLayers");
        j.Array([&](JsonOut& a) {
            for (const auto& p : doc.spreadLayers)
                a.Object([&](JsonOut& o) {
                    o.Member("uid", p.first);
                    o.Member("spread", p.second.spread);
                    o.Member("layer", p.second.layer);
                    o.Member("pagesLayer", p.second.pagesLayer);
                    o.Key("items");
                    WriteUIDs(o, p.second.items);
                });
        });
        j.Key("items");
        j.Array([&](JsonOut& a) {
            for (const auto& p : doc.items)
                WriteItem(a, p.first, p.second);
        });
        j.Key("stories");
        j.Array([&](JsonOut& a) {
            for (const auto& p : doc.stories)
                WriteStory(a, p.first, p.second);
        });
        j.Key("tables");
        j.Array([&](JsonOut& a) {
            for (const auto& p : doc.tables)
                WriteTable(a, p.first, p.second);
        });
        j.Key("swatches");
        j.Array([&](JsonOut& a) {
            for (const auto& p : doc.swatchData)
                a.Object([&](JsonOut& o) {
                    const Swatch& s = p.second;
                    o.Member("uid", p.first);
                    o.Member("name", s.name);
                    o.Member("space", s.space);
                    o.Key("cmyk");
                    o.Array([&](JsonOut& c) {
                        c.Real(s.c);
                        c.Real(s.m);
                        c.Real(s.y);
                        c.Real(s.k);
                    });
                });
        });
        j.Key("fonts");
        j.Array([&](JsonOut& a) {
            for (const auto& p : doc.fontFamilies)
                a.Object([&](JsonOut& o) {
                    o.Member("uid", p.first);
                    o.Member("family", p.second);
                });
        });
    });
}

// ---------------------------------------------------------------- reading

const Json& Member(const Json& obj, const char* key, const std::string& path) {
    // A missing member is an error here; the few optional ones are looked up by their readers
    // before they are read. The result refers into the tree, which must outlive it.
    auto it = obj.find(key);
    if (it == obj.end()) Fail(path, std::string("missing \"") + key + "\"");
    return *it;
}

// Gives v back, so the check can be wrapped around the place where the value is used.
const Json& Object(const Json& v, const std::string& path) {
    if (!v.is_object()) Fail(path, "expected an object");
    return v;
}

const Json& Array(const Json& v, const std::string& path) {
    if (!v.is_array()) Fail(path, "expected an array");
    return v;
}

int64 Integer(const Json& v, const std::string& path, int64 lo, int64 hi) {
    // A number written with a fraction, such as 3.0, is a floating-point value to nlohmann and is
    // refused, although it is whole.
    if (!v.is_number_integer()) Fail(path, "expected an integer");
    int64 n;
    // nlohmann keeps a parsed number without a minus sign as unsigned. Cast straight to int64,
    // 18446744073709551615 would become -1 and might pass a range check, so large values are
    // refused first.
    if (v.is_number_unsigned()) {
        const uint64 u = v.get<uint64>();
        if (u > uint64(INT64_MAX)) Fail(path, "out of range");
        n = int64(u);
    } else {
        n = v.get<int64>();
    }
    return CheckInteger(n, path, lo, hi);
}

// Bounds passed in must lie within int32; then the narrowing cast cannot change the value.
int32 Int32(const Json& v, const std::string& path, int64 lo = INT32_MIN, int64 hi = INT32_MAX) {
    return int32(Integer(v, path, lo, hi));
}

// Accepts 12 as well as 12.0. Unless the caller gives other bounds, the value must lie within
// kMaxCoordinate on either side of 0.
PMReal Real(const Json& v, const std::string& path, PMReal lo = -kMaxCoordinate, PMReal hi = kMaxCoordinate) {
    if (!v.is_number()) Fail(path, "expected a number");
    // Passing v lets the message show the number the way nlohmann prints what it read from the
    // file.
    return CheckReal(v.get<PMReal>(), path, lo, hi, &v);
}

bool Bool(const Json& v, const std::string& path) {
    if (!v.is_boolean()) Fail(path, "expected true or false");
    return v.get<bool>();
}

std::string String(const Json& v, const std::string& path) {
    if (!v.is_string()) Fail(path, "expected a string");
    return v.get<std::string>();
}

UID ReadUID(const Json& v, const std::string& path, bool allowInvalid) {
    const UID uid = UID(Integer(v, path, allowInvalid ? 0 : 1, UINT32_MAX));
    return uid;
}

// A list cannot hold 0, as each entry must name an object. Whether the object exists and whether
// it is listed twice is checked later, when all objects are known.
std::vector<UID> ReadUIDs(const Json& v, const std::string& path) {
    std::vector<UID> out;
    const Json& a = Array(v, path);
    for (size_t i = 0; i < a.size(); ++i)
        out.push_back(ReadUID(a[i], At(path, i), false));
    return out;
}

PMRect ReadRect(const Json& v, const std::string& path) {
    const Json& a = Array(v, path);
    if (a.size() != 4) Fail(path, "expected [left, top, right, bottom]");
    // A plain 0 could also be a null const char*, which would make the call to At ambiguous; the
    // cast picks the overload for an index. The literals 1 to 3 do not have this problem.
    return PMRect(Real(a[0], At(path, size_t(0))), Real(a[1], At(path, 1)), Real(a[2], At(path, 2)),
                  Real(a[3], At(path, 3)));
}

uint32 ReadHex(const std::string& s, const std::string& path) {
    // Allows one to eight digits after the prefix. More than eight would push the leading ones out
    // of the 32 bits of v.
    if (s.size() < 3 || s.size() > 10 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X'))
        Fail(path, "\"" + s + "\" is not a hexadecimal number such as \"0xB62B\"");
    uint32 v = 0;
    for (size_t i = 2; i < s.size(); ++i) {
        const char c = s[i];
        // Set in each branch that goes on; the last branch calls Fail, which does not return.
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            Fail(path, "\"" + s + "\" is not a hexadecimal number such as \"0xB62B\"");
        // Each digit moves the earlier ones up by four bits: "0x2C" gives 2, then (2 << 4) | 12 =
        // 44.
        v = (v << 4) | uint32(d);
    }
    return v;
}

std::map<uint32, PMReal> ReadRealMap(const Json& v, const std::string& path) {
    std::map<uint32, PMReal> out;
    const Json& o = Object(v, path);
    for (auto it = o.begin(); it != o.end(); ++it) {
        const std::string where = At(path, it.key().c_str());
        const uint32 key = ReadHex(it.key(), where);
        // "0xb" and "0xB" are two keys in JSON but one number, so a repeat can show up only after
        // the conversion.
        if (!out.emplace(key, Real(it.value(), where)).second) Fail(where, "given twice");
    }
    return out;
}

// What every document the format carries holds: each object a UID of its
// own, references that lead somewhere, one holder for each page item, group
// trees, stories and tables laid out as the model lays them out. The loader
// checks a file's document with these rules, and a save checks the model
// with them before it writes, so a saved file always loads.
class DocumentRules {
protected:
    // Gives the path that Entry recorded. It is meant for entries of the top-level arrays; for any
    // other UID the path is empty.
    const std::string& PathOf(UID uid) { return fPaths[uid]; }

    // Every object of the document has a UID of its own.
    void Claim(UID uid, const std::string& path) {
        // One set serves all kinds of objects, so a table cannot have the UID of a layer either.
        // The set lives as long as the object, so one Loader or SaveChecks handles one document.
        if (!fUIDs.insert(uid).second) Fail(path, std::to_string(uid) + " is used twice");
    }
    // An entry of a top-level array, with the UID it has.
    void Entry(UID uid, const std::string& path) {
        // The claim comes first: a UID used twice fails before the path of its first owner could
        // be written over.
        Claim(uid, At(path, "uid"));
        fPaths[uid] = path;
    }

    template <class Map>
    static void CheckOrder(const std::vector<UID>& order, const char* path, const Map& map) {
        // Each UID of an order list must lead to an entry of map and may occur once. The message
        // names the position in the list.
        std::set<UID> seen;
        for (size_t i = 0; i < order.size(); ++i) {
            if (!map.count(order[i])) Fail(At(path, i), "no entry with UID " + std::to_string(order[i]));
            if (!seen.insert(order[i]).second) Fail(At(path, i), std::to_string(order[i]) + " is listed twice");
        }
    }

    // The document-wide rules, once every object has been read or claimed.
    void CheckDocument(const Document& doc, UID nextUID) {
        // A document may have no active layer; if it names one, the layer must exist.
        if (doc.activeLayer != kInvalidUID && !doc.layerData.count(doc.activeLayer))
            Fail("activeLayer", "no layer " + std::to_string(doc.activeLayer));
        CheckReferences(doc);
        CheckStoriesAndTables(doc);
        // The set is sorted, so its last element is the highest UID. If that is 57, nextUID must
        // be at least 58, or a new object could get a UID already in use. The set also holds the
        // workspace and the text-frame objects, which have no array of their own.
        if (!fUIDs.empty() && nextUID <= *fUIDs.rbegin())
            Fail("nextUID",
                 std::to_string(nextUID) + " is not above the highest UID in use, " + std::to_string(*fUIDs.rbegin()));
    }

    // Every merged area lies inside the table, holds only covered cells
    // besides its anchor, and every covered cell lies in exactly one area.
    static void CheckMerges(const Table& t, const std::string& cp) {
        // For each covered cell, the index of the anchor whose area holds it, or -1. The cells
        // must number exactly rows x cols; both callers check this beforehand, as the indexing
        // below relies on it.
        std::vector<int> owner(t.cells.size(), -1);
        for (int32 r = 0; r < t.rows; ++r)
            for (int32 c = 0; c < t.cols; ++c) {
                const size_t i = size_t(r) * size_t(t.cols) + size_t(c);
                const Cell& cell = t.cells[i];
                if (cell.covered) {
                    // A covered cell belongs to another cell's area and so cannot open an area of
                    // its own.
                    if (cell.rowSpan != 1 || cell.colSpan != 1) Fail(At(cp, i), "a covered cell cannot span cells");
                    continue;
                }
                if (cell.rowSpan == 1 && cell.colSpan == 1) continue;
                // The area may end at the table's edge but not beyond: in 4 rows, an anchor in row
                // 2 may span 2 rows but not 3. The sums are made in int64 so they cannot overflow.
                if (int64(r) + cell.rowSpan > t.rows || int64(c) + cell.colSpan > t.cols)
                    Fail(At(cp, i), "the merged area reaches beyond the table");
                // In a table of 3 columns, an anchor at row 0 and column 1 that spans 2 x 2 takes
                // in the cells 1, 2, 4 and 5. Cell 1 is the anchor itself; the other three must be
                // covered and free, and get 1 as their owner.
                for (int32 rr = r; rr < r + cell.rowSpan; ++rr)
                    for (int32 cc = c; cc < c + cell.colSpan; ++cc) {
                        const size_t k = size_t(rr) * size_t(t.cols) + size_t(cc);
                        if (k == i) continue;
                        // This also catches an area that takes in another area's anchor, since an
                        // anchor is not covered.
                        if (!t.cells[k].covered) Fail(At(cp, k), "lies in a merged area but is not covered");
                        if (owner[k] >= 0) Fail(At(cp, k), "lies in two merged areas");
                        owner[k] = int(i);
                    }
            }
        // The check the other way round: a covered cell that no anchor reached would belong to
        // nothing.
        for (size_t k = 0; k < t.cells.size(); ++k)
            if (t.cells[k].covered && owner[k] < 0) Fail(At(cp, k), "is covered but lies in no merged area");
    }
    template <class Map>
    void Expect(const Map& map, UID uid, const std::string& where, const char* what) {
        // kInvalidUID stands for an empty reference and passes; any other UID must be a key of
        // map.
        if (uid != kInvalidUID && !map.count(uid)) Fail(where, "no " + std::string(what) + " " + std::to_string(uid));
    }

    // Makes sure that the references lead to objects of the right kind. It must run after all
    // entries are known, since an object may refer to one that comes later in the file.
    void CheckReferences(const Document& doc) {
        for (const auto& p : doc.spreadData) {
            const std::string path = PathOf(p.first);
            for (size_t i = 0; i < p.second.pages.size(); ++i)
                Expect(doc.pages, p.second.pages[i], At(At(path, "pages"), i), "page");
            for (size_t i = 0; i < p.second.spreadLayers.size(); ++i)
                Expect(doc.spreadLayers, p.second.spreadLayers[i], At(At(path, "spreadLayers"), i), "spread layer");
        }
        for (const auto& p : doc.pages)
            Expect(doc.spreadData, p.second.spread, At(PathOf(p.first), "spread"), "spread");
        for (const auto& p : doc.spreadLayers) {
            const std::string path = PathOf(p.first);
            Expect(doc.spreadData, p.second.spread, At(path, "spread"), "spread");
            Expect(doc.layerData, p.second.layer, At(path, "layer"), "layer");
            for (size_t i = 0; i < p.second.items.size(); ++i)
                Expect(doc.items, p.second.items[i], At(At(path, "items"), i), "page item");
        }
        for (const auto& p : doc.items) {
            const std::string path = PathOf(p.first);
            const PageItem& it = p.second;
            // The parent's UID does not say whether it is a spread layer or a group, so either
            // kind will do.
            if (it.parent != kInvalidUID && !doc.spreadLayers.count(it.parent) && !doc.items.count(it.parent))
                Fail(At(path, "parent"), "no spread layer or group " + std::to_string(it.parent));
            for (size_t i = 0; i < it.children.size(); ++i)
                Expect(doc.items, it.children[i], At(At(path, "children"), i), "page item");
            Expect(doc.stories, it.story, At(path, "story"), "story");
        }
        CheckSingleHolders(doc);
        // The walk looks up each child with at(), so it must come after the loop above, which has
        // made sure that the children exist.
        CheckGroupsAreTrees(doc);
        for (const auto& p : doc.stories) {
            for (size_t i = 0; i < p.second.frames.size(); ++i)
                Expect(doc.items, p.second.frames[i], At(At(PathOf(p.first), "frames"), i), "page item");
            for (size_t i = 0; i < p.second.inlineFrames.size(); ++i)
                Expect(doc.items, p.second.inlineFrames[i].frame,
                       At(At(At(PathOf(p.first), "inlineFrames"), i), "frame"), "page item");
        }
    }

    // A page item lies in one spread layer or one group, once.
    void CheckSingleHolders(const Document& doc) {
        // One set for layers and groups, so an item that lies in a layer and also in a group is
        // caught. An item in neither passes, as an inline frame does whose parent was cleared when
        // it was anchored.
        std::set<UID> held;
        for (const auto& p : doc.spreadLayers)
            for (size_t i = 0; i < p.second.items.size(); ++i)
                if (!held.insert(p.second.items[i]).second)
                    Fail(At(At(PathOf(p.first), "items"), i),
                         "item " + std::to_string(p.second.items[i]) + " is listed twice");
        for (const auto& p : doc.items)
            for (size_t i = 0; i < p.second.children.size(); ++i)
                if (!held.insert(p.second.children[i]).second)
                    Fail(At(At(PathOf(p.first), "children"), i),
                         "item " + std::to_string(p.second.children[i]) + " is listed twice");
    }

    // A group that contains itself, however deep, would send every walk of
    // the item tree round for ever. The walk keeps its own stack, so a long
    // chain of groups in a hostile file cannot exhaust the call stack.
    void CheckGroupsAreTrees(const Document& doc) {
        // An item not met yet reads as 0, which is what the map creates for a new key.
        std::map<UID, int> state;  // 1 on the walk's path, 2 done
        for (const auto& root : doc.items) {
            if (state[root.first] == 2) continue;
            // Each stack entry is an item and the index of the child to visit next.
            std::vector<std::pair<UID, size_t>> stack{{root.first, 0}};
            state[root.first] = 1;
            while (!stack.empty()) {
                auto& top = stack.back();
                const std::vector<UID>& children = doc.items.at(top.first).children;
                if (top.second == children.size()) {
                    // All children are done, so the item is free of cycles; other walks that meet
                    // it skip it and each item is expanded once.
                    state[top.first] = 2;
                    stack.pop_back();
                    continue;
                }
                // The index moves on before the push below, because emplace_back may move the
                // stack's elements and leave top dangling; top is not used after that.
                const UID child = children[top.second++];
                int& s = state[child];
                // A child still on the path leads back to itself. If 5 holds 6 and 6 holds 5, the
                // walk marks both with 1, then meets 5 again and fails.
                if (s == 1) Fail(At(PathOf(child), "children"), "the group contains itself");
                if (s == 0) {
                    s = 1;
                    stack.emplace_back(child, 0);
                }
            }
        }
    }

    void CheckStoriesAndTables(const Document& doc) {
        for (const auto& p : doc.stories) {
            const std::string path = PathOf(p.first);
            const Story& s = p.second;
            // The story's tables, once they are found and confirmed to name this story; the
            // threads below may refer only to these.
            std::set<UID> own;
            for (size_t i = 0; i < s.tables.size(); ++i) {
                const std::string tp = At(At(path, "tables"), i);
                auto t = doc.tables.find(s.tables[i]);
                if (t == doc.tables.end()) Fail(tp, "no table " + std::to_string(s.tables[i]));
                if (t->second.story != p.first)
                    Fail(tp, "table " + std::to_string(s.tables[i]) + " belongs to story " +
                                 std::to_string(t->second.story));
                if (!own.insert(s.tables[i]).second) Fail(tp, "listed twice");
            }
            // Threads are disjoint ranges, one per (table, cell).
            std::set<std::pair<UID, int32>> keys;
            int primaries = 0;
            for (size_t i = 0; i < s.threads.size(); ++i) {
                const TextThread& th = s.threads[i];
                const std::string tp = At(At(path, "threads"), i);
                if (th.table != kInvalidUID) {
                    if (!own.count(th.table)) Fail(At(tp, "table"), "not a table of this story");
                    // This lookup cannot miss, as a table gets into own only after it was found in
                    // doc.tables.
                    const Table& t = doc.tables.at(th.table);
                    // Cell numbers begin at 1: a table of 2 rows and 3 columns has the cells 1 to
                    // 6. The product is made in int64.
                    if (th.gridID < 1 || int64(th.gridID) > int64(t.rows) * t.cols)
                        Fail(At(tp, "cell"),
                             std::to_string(th.gridID) + " is not a cell of table " + std::to_string(th.table));
                }
                // Primary threads are counted apart from the keys, because two of them with
                // different grid IDs would make two different keys.
                if (th.table == kInvalidUID && ++primaries > 1) Fail(tp, "a second primary thread");
                if (!keys.insert({th.table, th.gridID}).second) Fail(tp, "a second thread for the same cell");
            }
        }
        for (const auto& p : doc.tables) {
            const std::string path = PathOf(p.first);
            auto s = doc.stories.find(p.second.story);
            if (s == doc.stories.end()) Fail(At(path, "story"), "no story " + std::to_string(p.second.story));
            // The first loop went from the stories to their tables; this one goes back, so that
            // each table is listed by the story it names.
            if (std::find(s->second.tables.begin(), s->second.tables.end(), p.first) == s->second.tables.end())
                Fail(At(path, "story"), "story " + std::to_string(p.second.story) + " does not list the table");
            // The anchor is the index of a unit of text, so a text of 5 allows 0 to 4 and an empty
            // one allows none. Negative anchors were refused before this point.
            if (int64(p.second.anchor) >= int64(s->second.text.size()))
                Fail(At(path, "anchor"), std::to_string(p.second.anchor) + " is beyond the story's text (" +
                                             std::to_string(s->second.text.size()) + " characters)");
        }
        // The layout of each story's text: the primary thread over all of
        // it, each table's anchor followed by its cells, end marks.
        for (const auto& p : doc.stories) {
            // Runs only after the loops above, once stories and tables agree on who belongs to
            // whom. An empty result means that no problem was found.
            const std::string problem = CheckStory(doc, p.first);
            if (!problem.empty()) Fail(PathOf(p.first), problem);
        }
        // A table records the cell (or the primary thread) that holds its
        // anchor; that must be the innermost thread there.
        for (const auto& p : doc.tables) {
            const Table& t = p.second;
            const Story& story = doc.stories.at(t.story);
            // A negative result means that no thread holds the anchor. The grid ID is compared
            // only for a parent table, so for an anchor in the primary thread parentCell is not
            // looked at.
            const int32 at = ThreadAt(story, t.anchor);
            const TextThread* holder = at >= 0 ? &story.threads[size_t(at)] : nullptr;
            if (!holder || holder->table != t.parentTable ||
                (t.parentTable != kInvalidUID && holder->gridID != t.parentGridID))
                Fail(At(PathOf(p.first), "parentTable"), "does not name the thread that holds the table's anchor");
        }
    }

    // Ordered, so that CheckDocument can read the highest UID from its end.
    std::set<UID> fUIDs;
    std::map<UID, std::string> fPaths;
};

// Reads a document from its JSON tree, checking every value on the way.
class Loader : DocumentRules {
public:
    // The tree is held by reference and must outlive the Loader.
    explicit Loader(const Json& root) : fRoot(root) {}

    void Read(Document& doc) {
        Object(fRoot, "document");
        // Format and version are checked first, so a foreign file or another version is refused
        // for that reason and not for some member it lacks.
        const std::string format = String(Member(fRoot, "format", "document"), "format");
        if (format != kFormatName) Fail("format", "\"" + format + "\" is not \"" + kFormatName + "\"");
        const int64 version = Integer(Member(fRoot, "version", "document"), "version", 0, INT32_MAX);
        if (version != kFormatVersion) Fail("version", std::to_string(version) + " is not supported");

        doc.name = String(Get("name"), "name");
        doc.pageWidth = Real(Get("pageWidth"), "pageWidth", 0, kMaxCoordinate);
        doc.pageHeight = Real(Get("pageHeight"), "pageHeight", 0, kMaxCoordinate);
        // Kept aside until all UIDs have been claimed, as only then can it be compared with the
        // highest one.
        const UID nextUID = ReadUID(Get("nextUID"), "nextUID", false);
        doc.activeLayer = ReadUID(Get("activeLayer"), "activeLayer", true);
        doc.workspace = ReadUID(Get("workspace"), "workspace", true);
        // The workspace has no entry in an array, so its UID is claimed here to keep other objects
        // from using it.
        if (doc.workspace != kInvalidUID) Claim(doc.workspace, "workspace");
        doc.bleed = ReadRect(Get("bleed"), "bleed");
        // The bounds given to Int32 are those of int16, so the cast keeps the value.
        doc.setupNumber = int16(Int32(Get("setupNumber"), "setupNumber", INT16_MIN, INT16_MAX));
        doc.pageSetupFlag = int16(Int32(Get("pageSetupFlag"), "pageSetupFlag", INT16_MIN, INT16_MAX));

        // The arrays are read to the end before references are checked, so a page may name a
        // spread, or a story a table, in whatever order they come.
        ReadLayers(doc);
        ReadSpreads(doc);
        ReadPages(doc);
        ReadSpreadLayers(doc);
        ReadItems(doc);
        ReadStories(doc);
        ReadTables(doc);
        ReadSwatches(doc);
        ReadFonts(doc);
        ReadPlugInData(doc);
        // The order lists can be checked only now that the maps they refer to are filled.
        doc.layers = ReadOrder(Get("layerOrder"), "layerOrder", doc.layerData);
        doc.spreads = ReadOrder(Get("spreadOrder"), "spreadOrder", doc.spreadData);
        doc.swatches = ReadOrder(Get("swatchOrder"), "swatchOrder", doc.swatchData);
        CheckDocument(doc, nextUID);
        // Set only after CheckDocument has found it to be above the UIDs in use.
        doc.SetNextUID(nextUID);
    }

private:
    const Json& Get(const char* key) { return Member(fRoot, key, "document"); }

    // Optional: files saved before plug-ins kept data have none.
    void ReadPlugInData(Document& doc) {
        auto it = fRoot.find("pluginData");
        if (it == fRoot.end()) return;
        const Json& data = Object(*it, "pluginData");
        for (auto d = data.begin(); d != data.end(); ++d)
            doc.pluginData[d.key()] = String(d.value(), At("pluginData", d.key().c_str()));
    }

    // The entries of a top-level array, each an object with a UID of its own.
    template <class Fn>
    void Each(const char* key, Fn fn) {
        const Json& a = Array(Get(key), key);
        for (size_t i = 0; i < a.size(); ++i) {
            const std::string path = At(key, i);
            const Json& o = Object(a[i], path);
            const UID uid = ReadUID(Member(o, "uid", path), At(path, "uid"), false);
            // The UID is claimed before fn runs, so the map[uid] in fn creates a new entry and
            // cannot write over an earlier one.
            Entry(uid, path);
            fn(o, uid, path);
        }
    }

    // The entries of an array member of o, each an object, with their paths.
    template <class Fn>
    static void EachObject(const Json& o, const char* key, const std::string& path, Fn fn) {
        // Unlike Each, this claims no UID: runs, threads and inline frames are parts of their
        // story and not objects of their own.
        const std::string ap = At(path, key);
        const Json& a = Array(Member(o, key, path), ap);
        for (size_t i = 0; i < a.size(); ++i) {
            const std::string ep = At(ap, i);
            fn(Object(a[i], ep), ep);
        }
    }

    template <class Map>
    static std::vector<UID> ReadOrder(const Json& v, const char* path, const Map& map) {
        std::vector<UID> order = ReadUIDs(v, path);
        CheckOrder(order, path, map);
        return order;
    }

    void ReadLayers(Document& doc) {
        Each("layers", [&](const Json& o, UID uid, const std::string& p) {
            Layer& l = doc.layerData[uid];
            l.uid = uid;
            l.name = String(Member(o, "name", p), At(p, "name"));
            l.visible = Bool(Member(o, "visible", p), At(p, "visible"));
            l.locked = Bool(Member(o, "locked", p), At(p, "locked"));
        });
    }

    void ReadSpreads(Document& doc) {
        Each("spreads", [&](const Json& o, UID uid, const std::string& p) {
            Spread& s = doc.spreadData[uid];
            s.uid = uid;
            s.pages = ReadUIDs(Member(o, "pages", p), At(p, "pages"));
            s.spreadLayers = ReadUIDs(Member(o, "spreadLayers", p), At(p, "spreadLayers"));
        });
    }

    void ReadPages(Document& doc) {
        Each("pages", [&](const Json& o, UID uid, const std::string& p) {
            Page& pg = doc.pages[uid];
            pg.uid = uid;
            // 0 is accepted as an empty reference; another value is checked against the spreads by
            // CheckReferences.
            pg.spread = ReadUID(Member(o, "spread", p), At(p, "spread"), true);
            pg.bounds = ReadRect(Member(o, "bounds", p), At(p, "bounds"));
            // A page of width or height 0 passes; only edges in the wrong order are refused.
            // SaveChecks has the same rule, so that the two stay in step.
            if (pg.bounds.Width() < 0 || pg.bounds.Height() < 0)
                Fail(At(p, "bounds"), "right or bottom before left or top");
            const std::string mp = At(p, "margins");
            const Json& m = Object(Member(o, "margins", p), mp);
            pg.margins.left = Real(Member(m, "left", mp), At(mp, "left"));
            pg.margins.top = Real(Member(m, "top", mp), At(mp, "top"));
            pg.margins.right = Real(Member(m, "right", mp), At(mp, "right"));
            pg.margins.bottom = Real(Member(m, "bottom", mp), At(mp, "bottom"));
            pg.pageText = String(Member(o, "pageText", p), At(p, "pageText"));
        });
    }

    void ReadSpreadLayers(Document& doc) {
        Each("spreadLayers", [&](const Json& o, UID uid, const std::string& p) {
            SpreadLayer& s = doc.spreadLayers[uid];
            s.uid = uid;
            s.spread = ReadUID(Member(o, "spread", p), At(p, "spread"), true);
            s.layer = ReadUID(Member(o, "layer", p), At(p, "layer"), true);
            s.pagesLayer = Bool(Member(o, "pagesLayer", p), At(p, "pagesLayer"));
            s.items = ReadUIDs(Member(o, "items", p), At(p, "items"));
        });
    }

    void ReadItems(Document& doc) {
        Each("items", [&](const Json& o, UID uid, const std::string& p) {
            PageItem& it = doc.items[uid];
            it.uid = uid;
            // The bounds are the enumerators kTextFrame and kOther, so a number outside that range
            // is refused before it is cast.
            it.kind = ItemKind(
                Int32(Member(o, "kind", p), At(p, "kind"), int32(ItemKind::kTextFrame), int32(ItemKind::kOther)));
            it.cls = ClassID(ReadHex(String(Member(o, "class", p), At(p, "class")), At(p, "class")));
            it.bounds = ReadRect(Member(o, "bounds", p), At(p, "bounds"));
            it.parent = ReadUID(Member(o, "parent", p), At(p, "parent"), true);
            it.children = ReadUIDs(Member(o, "children", p), At(p, "children"));
            it.story = ReadUID(Member(o, "story", p), At(p, "story"), true);
            it.content = ReadUID(Member(o, "content", p), At(p, "content"), true);
            it.textFrame = ReadUID(Member(o, "textFrame", p), At(p, "textFrame"), true);
            const std::string lp = At(p, "labels");
            const Json& labels = Array(Member(o, "labels", p), lp);
            for (size_t i = 0; i < labels.size(); ++i) {
                const std::string ep = At(lp, i);
                const Json& pair = Array(labels[i], ep);
                if (pair.size() != 2) Fail(ep, "expected [key, value]");
                it.labels.emplace_back(String(pair[0], At(ep, size_t(0))), String(pair[1], At(ep, 1)));
            }
            const std::string fp = At(p, "flags");
            const Json& flags = Object(Member(o, "flags", p), fp);
            for (auto f = flags.begin(); f != flags.end(); ++f)
                it.flags[f.key()] = Bool(f.value(), At(fp, f.key().c_str()));
            const std::string gp = At(p, "tag");
            const Json& tag = Object(Member(o, "tag", p), gp);
            it.tag.present = Bool(Member(tag, "present", gp), At(gp, "present"));
            it.tag.text = String(Member(tag, "text", gp), At(gp, "text"));
            it.tag.size = Int32(Member(tag, "size", gp), At(gp, "size"));
            it.tag.flag = Int32(Member(tag, "flag", gp), At(gp, "flag"));
            it.tag.colour = ReadUID(Member(tag, "colour", gp), At(gp, "colour"), true);
            it.tag.position = Int32(Member(tag, "position", gp), At(gp, "position"));
            it.tag.index = Int32(Member(tag, "index", gp), At(gp, "index"));
            it.tag.secondColour = ReadUID(Member(tag, "secondColour", gp), At(gp, "secondColour"), true);
            it.frameLink = ReadUID(Member(o, "frameLink", p), At(p, "frameLink"), true);
            // Files saved before items held images and QR codes lack both.
            if (o.contains("image")) it.image = String(o["image"], At(p, "image"));
            // contains must be asked first, because nlohmann's operator[] on a constant object
            // requires the key to exist.
            if (o.contains("qrCode")) it.qrCode = String(o["qrCode"], At(p, "qrCode"));
            // The text-frame object is an object of its own.
            if (it.textFrame != kInvalidUID) Claim(it.textFrame, At(p, "textFrame"));
        });
    }

    void ReadStories(Document& doc) {
        Each("stories", [&](const Json& o, UID uid, const std::string& p) {
            Story& s = doc.stories[uid];
            s.uid = uid;
            s.frames = ReadUIDs(Member(o, "frames", p), At(p, "frames"));
            const std::string utf8 = String(Member(o, "text", p), At(p, "text"));
            if (!UTF8ToUTF16(utf8, s.text)) Fail(At(p, "text"), "not valid UTF-8");
            // Indexes into the text are int32. The reads below that pass length as an upper bound
            // for Int32 rely on this limit.
            if (s.text.size() > size_t(INT32_MAX)) Fail(At(p, "text"), "too long");
            const int64 length = int64(s.text.size());

            // There is one CharAttrs for each UTF-16 unit of the text; the runs are unpacked into
            // this form.
            s.attrs.reserve(s.text.size());
            EachObject(o, "runs", p, [&](const Json& r, const std::string& ep) {
                const int64 start = Integer(Member(r, "start", ep), At(ep, "start"), 0, length);
                // The runs must follow each other without gap or overlap. In a text of 5 units, a
                // first run with start 0 and length 3 means that the next must start at 3 and can
                // be 2 long at most.
                if (start != int64(s.attrs.size()))
                    Fail(At(ep, "start"), std::to_string(start) + " does not follow the run before (" +
                                              std::to_string(s.attrs.size()) + ")");
                // A run cannot be empty. If start is already the end of the text, no length is in
                // range, so a run too many is refused here.
                const int64 count = Integer(Member(r, "length", ep), At(ep, "length"), 1, length - start);
                CharAttrs a;
                a.fontFamily = ReadUID(Member(r, "font", ep), At(ep, "font"), true);
                a.face = String(Member(r, "face", ep), At(ep, "face"));
                a.size = Real(Member(r, "size", ep), At(ep, "size"), 0, kMaxFontSize);
                a.hscale = Real(Member(r, "hscale", ep), At(ep, "hscale"), 0, kMaxScale);
                a.vscale = Real(Member(r, "vscale", ep), At(ep, "vscale"), 0, kMaxScale);
                a.fill = ReadUID(Member(r, "fill", ep), At(ep, "fill"), true);
                a.align = Int32(Member(r, "align", ep), At(ep, "align"));
                s.attrs.insert(s.attrs.end(), size_t(count), a);
            });
            // No run can reach beyond the text, so at this point the runs can only have stopped
            // too early. A story without text needs no runs.
            if (s.attrs.size() != s.text.size())
                Fail(At(p, "runs"), "the runs cover " + std::to_string(s.attrs.size()) + " of " +
                                        std::to_string(length) + " characters");

            EachObject(o, "threads", p, [&](const Json& t, const std::string& ep) {
                TextThread th;
                th.table = ReadUID(Member(t, "table", ep), At(ep, "table"), true);
                th.gridID = Int32(Member(t, "cell", ep), At(ep, "cell"));
                th.start = Int32(Member(t, "start", ep), At(ep, "start"), 0, length);
                // The bound depends on the start just read, so the thread cannot reach past the
                // end of the text.
                th.span = Int32(Member(t, "length", ep), At(ep, "length"), 0, length - th.start);
                if (th.table != kInvalidUID) {
                    const std::string text = String(Member(t, "text", ep), At(ep, "text"));
                    // The slice is converted from the story's text in the same way as when it is
                    // written, so a saved file matches. A file edited in only one of the two
                    // places is refused, as it would be unclear which text is meant.
                    if (text != UTF16ToUTF8(s.text.data() + th.start, size_t(th.span)))
                        Fail(At(ep, "text"), "does not match the story's text at " + std::to_string(th.start) + " to " +
                                                 std::to_string(th.start + th.span));
                }
                s.threads.push_back(th);
            });
            s.tables = ReadUIDs(Member(o, "tables", p), At(p, "tables"));
            EachObject(o, "inlineFrames", p, [&](const Json& f, const std::string& ep) {
                Story::InlineFrame frame;
                // For an empty text the upper bound is -1, so no index is in range and an inline
                // frame is refused.
                frame.index = Int32(Member(f, "index", ep), At(ep, "index"), 0, length - 1);
                frame.frame = ReadUID(Member(f, "frame", ep), At(ep, "frame"), false);
                s.inlineFrames.push_back(frame);
            });
            s.recompositions = Int32(Member(o, "recompositions", p), At(p, "recompositions"), 0);
            s.damaged = Bool(Member(o, "damaged", p), At(p, "damaged"));
        });
    }

    void ReadTables(Document& doc) {
        Each("tables", [&](const Json& o, UID uid, const std::string& p) {
            Table& t = doc.tables[uid];
            t.uid = uid;
            t.story = ReadUID(Member(o, "story", p), At(p, "story"), false);
            // Only the lower bound is known here; CheckStoriesAndTables compares the anchor with
            // the length of the story's text.
            t.anchor = Int32(Member(o, "anchor", p), At(p, "anchor"), 0);
            t.parentTable = ReadUID(Member(o, "parentTable", p), At(p, "parentTable"), true);
            // Accepted as it stands; when the anchor lies in a cell, the number is later compared
            // with the grid ID of that cell's thread.
            t.parentGridID = Int32(Member(o, "parentCell", p), At(p, "parentCell"));
            t.rows = Int32(Member(o, "rows", p), At(p, "rows"), 0, kMaxTableSide);
            t.cols = Int32(Member(o, "cols", p), At(p, "cols"), 0, kMaxTableSide);
            const std::string hp = At(p, "rowHeights"), wp = At(p, "colWidths"), cp = At(p, "cells");
            const Json& heights = Array(Member(o, "rowHeights", p), hp);
            const Json& widths = Array(Member(o, "colWidths", p), wp);
            const Json& cells = Array(Member(o, "cells", p), cp);
            // The counts must match before the values are read, since later code indexes these
            // lists by row, column and cell.
            if (heights.size() != size_t(t.rows))
                Fail(hp, std::to_string(heights.size()) + " heights for " + std::to_string(t.rows) + " rows");
            if (widths.size() != size_t(t.cols))
                Fail(wp, std::to_string(widths.size()) + " widths for " + std::to_string(t.cols) + " columns");
            if (cells.size() != size_t(t.rows) * size_t(t.cols))
                Fail(cp, std::to_string(cells.size()) + " cells for " + std::to_string(t.rows) + " x " +
                             std::to_string(t.cols));
            for (size_t i = 0; i < heights.size(); ++i)
                t.rowHeights.push_back(Real(heights[i], At(hp, i), 0));
            for (size_t i = 0; i < widths.size(); ++i)
                t.colWidths.push_back(Real(widths[i], At(wp, i), 0));
            for (size_t i = 0; i < cells.size(); ++i) {
                const std::string ep = At(cp, i);
                const Json& c = Object(cells[i], ep);
                Cell cell;
                const std::string ip = At(ep, "insets");
                const Json& insets = Array(Member(c, "insets", ep), ip);
                // The order is top, left, bottom, right, unlike that of a rectangle, which begins
                // with left.
                if (insets.size() != 4) Fail(ip, "expected [top, left, bottom, right]");
                for (size_t k = 0; k < 4; ++k)
                    cell.insets[k] = Real(insets[k], At(ip, k));
                cell.textPlacement = Int32(Member(c, "textPlacement", ep), At(ep, "textPlacement"));
                cell.strokeWeight = Real(Member(c, "strokeWeight", ep), At(ep, "strokeWeight"), 0, kMaxStrokeWeight);
                // The tint runs from 0 to 100, whereas the parts of a swatch's colour run from 0
                // to 1.
                cell.strokeTint = Real(Member(c, "strokeTint", ep), At(ep, "strokeTint"), 0, kMaxTint);
                cell.strokeColor = ReadUID(Member(c, "strokeColor", ep), At(ep, "strokeColor"), true);
                // An unmerged cell has a span of 1 in both directions; 0 is not allowed, as a cell
                // covers at least itself.
                cell.rowSpan = Int32(Member(c, "rowSpan", ep), At(ep, "rowSpan"), 1, kMaxTableSide);
                cell.colSpan = Int32(Member(c, "colSpan", ep), At(ep, "colSpan"), 1, kMaxTableSide);
                cell.covered = Bool(Member(c, "covered", ep), At(ep, "covered"));
                cell.reals = ReadRealMap(Member(c, "attrs", ep), At(ep, "attrs"));
                t.cells.push_back(cell);
            }
            t.attrs = ReadRealMap(Member(o, "attrs", p), At(p, "attrs"));
            t.areaRefreshes = Int32(Member(o, "areaRefreshes", p), At(p, "areaRefreshes"), 0);
            // Needs the complete list of cells and the count check above, as it looks at
            // neighbours in all directions.
            CheckMerges(t, cp);
        });
    }

    void ReadSwatches(Document& doc) {
        Each("swatches", [&](const Json& o, UID uid, const std::string& p) {
            Swatch& s = doc.swatchData[uid];
            s.uid = uid;
            s.name = String(Member(o, "name", p), At(p, "name"));
            s.space = Int32(Member(o, "space", p), At(p, "space"));
            const std::string cp = At(p, "cmyk");
            const Json& c = Array(Member(o, "cmyk", p), cp);
            // The four parts are stored by position, each from 0 to 1, so half cyan is 0.5 in the
            // first place.
            if (c.size() != 4) Fail(cp, "expected [c, m, y, k]");
            s.c = Real(c[0], At(cp, size_t(0)), 0, 1);
            s.m = Real(c[1], At(cp, 1), 0, 1);
            s.y = Real(c[2], At(cp, 2), 0, 1);
            s.k = Real(c[3], At(cp, 3), 0, 1);
        });
    }

    // A font family the document uses is an object of the document too.
    void ReadFonts(Document& doc) {
        // Going through Each gives the family a claimed UID like other objects, although the model
        // stores nothing but its name.
        Each("fonts", [&](const Json& o, UID uid, const std::string& p) {
            doc.fontFamilies[uid] = String(Member(o, "family", p), At(p, "family"));
        });
    }

    const Json& fRoot;
};

// The checks a save makes on the model before it writes a byte: first what
// the file cannot carry (text that is not UTF-8, attributes that do not cover
// a story's text), in the order the file holds it, then every rule the loader
// applies, in the loader's order and with its messages.
class SaveChecks : DocumentRules {
public:
    // Writable goes first, so that by the time Loadable walks the runs, which are made from the
    // attributes, they are known to cover the text. Use a new object for each document, as the
    // claimed UIDs stay in it.
    void Run(const Document& doc) {
        Writable(doc);
        Loadable(doc);
    }

private:
    // where names the object in words and by its UID, such as "layer 12 name", and not by a path
    // in the file.
    static void Text(const std::string& s, const std::string& where) {
        if (!IsValidUTF8(s)) Fail(where, "text is not valid UTF-8");
    }

    static void Writable(const Document& doc) {
        Text(doc.name, "document name");
        for (const auto& p : doc.pluginData) {
            Text(p.first, "plug-in data owner");
            Text(p.second, "plug-in data of " + p.first);
        }
        for (const auto& p : doc.layerData)
            Text(p.second.name, "layer " + std::to_string(p.first) + " name");
        for (const auto& p : doc.pages)
            Text(p.second.pageText, "page " + std::to_string(p.first) + " text");
        for (const auto& p : doc.items) {
            const std::string where = "item " + std::to_string(p.first);
            const PageItem& it = p.second;
            for (const auto& l : it.labels) {
                Text(l.first, where + " label key");
                Text(l.second, where + " label");
            }
            for (const auto& f : it.flags)
                Text(f.first, where + " flag name");
            Text(it.tag.text, where + " tag");
            Text(it.image, where + " image");
            Text(it.qrCode, where + " QR code");
        }
        for (const auto& p : doc.stories) {
            const std::string where = "story " + std::to_string(p.first);
            const Story& s = p.second;
            // The runs are made from the attributes alone. With fewer attributes than text units
            // they would not cover the text, and the loader would refuse the file.
            if (s.attrs.size() != s.text.size())
                Fail(where,
                     std::to_string(s.attrs.size()) + " attributes for " + std::to_string(s.text.size()) + " characters");
            if (s.text.size() > size_t(INT32_MAX)) Fail(where, "text too long");
            // All units of a run share one face, so it is checked once per run and not once per
            // unit.
            EachRun(s, [&](size_t i, size_t) { Text(s.attrs[i].face, where + " face"); });
        }
        for (const auto& p : doc.swatchData)
            Text(p.second.name, "swatch " + std::to_string(p.first) + " name");
        for (const auto& p : doc.fontFamilies)
            Text(p.second, "font " + std::to_string(p.first) + " family");
    }

    static void Rect(const PMRect& r, const std::string& path) {
        // Listed in the order WriteRect uses, so the index in a message is the one the value would
        // have in the file.
        const PMReal v[4] = {r.Left(), r.Top(), r.Right(), r.Bottom()};
        for (size_t i = 0; i < 4; ++i)
            CheckReal(v[i], At(path, i), -kMaxCoordinate, kMaxCoordinate);
    }
    // Sizes pass 0 as lo, while positions may be negative and keep the default.
    static void Coordinate(PMReal v, const std::string& path, PMReal lo = -kMaxCoordinate) {
        CheckReal(v, path, lo, kMaxCoordinate);
    }
    static void UIDs(const std::vector<UID>& uids, const std::string& path) {
        for (size_t i = 0; i < uids.size(); ++i)
            CheckUID(uids[i], At(path, i), false);
    }
    static void RealMap(const std::map<uint32, PMReal>& m, const std::string& path) {
        // The key is shown in hexadecimal, the way it is written as a member name.
        for (const auto& p : m)
            Coordinate(p.second, At(path, Hex(p.first).c_str()));
    }

    template <class Map>
    static void Order(const std::vector<UID>& order, const char* path, const Map& map) {
        // ReadUIDs refuses 0 in a list before CheckOrder runs; the same two steps are taken here.
        UIDs(order, path);
        CheckOrder(order, path, map);
    }

    // The entries of one top-level array, in file order.
    template <class Map, class Fn>
    void Each(const char* key, const Map& map, Fn fn) {
        // Counts the entries in map order, which is the order WriteDocument writes them in, so
        // "items[3]" means the same entry in a message about the model and in one about the file.
        size_t i = 0;
        for (const auto& p : map) {
            const std::string path = At(key, i++);
            // The map's key is what gets written as the entry's UID, so the key is checked and not
            // the uid field of the entry.
            CheckUID(p.first, At(path, "uid"), false);
            Entry(p.first, path);
            fn(p.second, path);
        }
    }

    void Loadable(const Document& doc) {
        Coordinate(doc.pageWidth, "pageWidth", 0);
        Coordinate(doc.pageHeight, "pageHeight", 0);
        CheckUID(doc.PeekNextUID(), "nextUID", false);
        // Claimed before the arrays, as in Loader::Read, so a clash is reported at the same object
        // in both.
        if (doc.workspace != kInvalidUID) Claim(doc.workspace, "workspace");
        Rect(doc.bleed, "bleed");

        // Nothing but the UID is left to check: the name was checked in Writable, and the other
        // two members are booleans.
        Each("layers", doc.layerData, [](const Layer&, const std::string&) {});
        Each("spreads", doc.spreadData, [](const Spread& s, const std::string& p) {
            UIDs(s.pages, At(p, "pages"));
            UIDs(s.spreadLayers, At(p, "spreadLayers"));
        });
        Each("pages", doc.pages, [](const Page& pg, const std::string& p) {
            Rect(pg.bounds, At(p, "bounds"));
            if (pg.bounds.Width() < 0 || pg.bounds.Height() < 0)
                Fail(At(p, "bounds"), "right or bottom before left or top");
            const std::string mp = At(p, "margins");
            Coordinate(pg.margins.left, At(mp, "left"));
            Coordinate(pg.margins.top, At(mp, "top"));
            Coordinate(pg.margins.right, At(mp, "right"));
            Coordinate(pg.margins.bottom, At(mp, "bottom"));
        });
        Each("spreadLayers", doc.spreadLayers,
             [](const SpreadLayer& s, const std::string& p) { UIDs(s.items, At(p, "items")); });
        Each("items", doc.items, [&](const PageItem& it, const std::string& p) {
            CheckInteger(int32(it.kind), At(p, "kind"), int32(ItemKind::kTextFrame), int32(ItemKind::kOther));
            Rect(it.bounds, At(p, "bounds"));
            UIDs(it.children, At(p, "children"));
            // The text-frame object takes a UID of its own, so it is claimed in the same place as
            // when reading.
            if (it.textFrame != kInvalidUID) Claim(it.textFrame, At(p, "textFrame"));
        });
        Each("stories", doc.stories, [](const Story& s, const std::string& p) {
            UIDs(s.frames, At(p, "frames"));
            const int64 length = int64(s.text.size());
            // EachRun gives positions in the text, so the number of the run is counted here for
            // the path. Start and length need no check, as EachRun makes runs that follow each
            // other.
            size_t run = 0;
            EachRun(s, [&](size_t i, size_t) {
                const std::string ep = At(At(p, "runs"), run++);
                const CharAttrs& a = s.attrs[i];
                CheckReal(a.size, At(ep, "size"), 0, kMaxFontSize);
                CheckReal(a.hscale, At(ep, "hscale"), 0, kMaxScale);
                CheckReal(a.vscale, At(ep, "vscale"), 0, kMaxScale);
            });
            for (size_t i = 0; i < s.threads.size(); ++i) {
                const std::string ep = At(At(p, "threads"), i);
                const TextThread& th = s.threads[i];
                CheckInteger(th.start, At(ep, "start"), 0, length);
                // The start has passed the check above, so length - start is not negative.
                CheckInteger(th.span, At(ep, "length"), 0, length - th.start);
            }
            UIDs(s.tables, At(p, "tables"));
            for (size_t i = 0; i < s.inlineFrames.size(); ++i) {
                const std::string ep = At(At(p, "inlineFrames"), i);
                // As when reading, a story without text has -1 as the upper bound and so cannot
                // hold an inline frame.
                CheckInteger(s.inlineFrames[i].index, At(ep, "index"), 0, length - 1);
                CheckUID(s.inlineFrames[i].frame, At(ep, "frame"), false);
            }
            CheckInteger(s.recompositions, At(p, "recompositions"), 0, INT32_MAX);
        });
        Each("tables", doc.tables, [](const Table& t, const std::string& p) {
            CheckUID(t.story, At(p, "story"), false);
            CheckInteger(t.anchor, At(p, "anchor"), 0, INT32_MAX);
            CheckInteger(t.rows, At(p, "rows"), 0, kMaxTableSide);
            CheckInteger(t.cols, At(p, "cols"), 0, kMaxTableSide);
            const std::string hp = At(p, "rowHeights"), wp = At(p, "colWidths"), cp = At(p, "cells");
            // These three counts are checked before the lists are used, because CheckMerges
            // indexes the cells by rows and columns without looking at the size of the list.
            if (t.rowHeights.size() != size_t(t.rows))
                Fail(hp, std::to_string(t.rowHeights.size()) + " heights for " + std::to_string(t.rows) + " rows");
            if (t.colWidths.size() != size_t(t.cols))
                Fail(wp, std::to_string(t.colWidths.size()) + " widths for " + std::to_string(t.cols) + " columns");
            if (t.cells.size() != size_t(t.rows) * size_t(t.cols))
                Fail(cp, std::to_string(t.cells.size()) + " cells for " + std::to_string(t.rows) + " x " +
                             std::to_string(t.cols));
            for (size_t i = 0; i < t.rowHeights.size(); ++i)
                Coordinate(t.rowHeights[i], At(hp, i), 0);
            for (size_t i = 0; i < t.colWidths.size(); ++i)
                Coordinate(t.colWidths[i], At(wp, i), 0);
            for (size_t i = 0; i < t.cells.size(); ++i) {
                const std::string ep = At(cp, i);
                const Cell& c = t.cells[i];
                for (size_t k = 0; k < 4; ++k)
                    Coordinate(c.insets[k], At(At(ep, "insets"), k));
                CheckReal(c.strokeWeight, At(ep, "strokeWeight"), 0, kMaxStrokeWeight);
                CheckReal(c.strokeTint, At(ep, "strokeTint"), 0, kMaxTint);
                // Spans of at least 1 are checked for all cells before CheckMerges adds them up.
                CheckInteger(c.rowSpan, At(ep, "rowSpan"), 1, kMaxTableSide);
                CheckInteger(c.colSpan, At(ep, "colSpan"), 1, kMaxTableSide);
                RealMap(c.reals, At(ep, "attrs"));
            }
            RealMap(t.attrs, At(p, "attrs"));
            CheckInteger(t.areaRefreshes, At(p, "areaRefreshes"), 0, INT32_MAX);
            CheckMerges(t, cp);
        });
        Each("swatches", doc.swatchData, [](const Swatch& s, const std::string& p) {
            const std::string cp = At(p, "cmyk");
            const PMReal v[4] = {s.c, s.m, s.y, s.k};
            for (size_t i = 0; i < 4; ++i)
                CheckReal(v[i], At(cp, i), 0, 1);
        });
        Each("fonts", doc.fontFamilies, [](const std::string&, const std::string&) {});
        Order(doc.layers, "layerOrder", doc.layerData);
        Order(doc.spreads, "spreadOrder", doc.spreadData);
        Order(doc.swatches, "swatchOrder", doc.swatchData);
        // Last, because it needs the claims and the paths of all entries above. The model's own
        // next UID takes the place of the one a file would give.
        CheckDocument(doc, doc.PeekNextUID());
    }
};

// error may be null when the caller does not want the message. The result is the same each time,
// so a caller can report and return in one statement.
ErrorCode Report(const std::string& message, std::string* error) {
    if (error) *error = message;
    return kFailure;
}

}  // namespace

// The checks run before the first call of write, so for a document that breaks a rule write is not
// called at all. SaveDocumentJSON builds on this and creates its temporary file only in the first
// call.
ErrorCode WriteDocumentJSON(const Document& doc, const std::function<bool(const char*, size_t)>& write,
                            std::string* error) {
    try {
        SaveChecks().Run(doc);
        JsonOut out(write);
        WriteDocument(out, doc);
        // A refused piece does not stop WriteDocument; it shows up here, when Finish reports it.
        // By then write may have taken some earlier pieces, which the caller has to discard.
        if (!out.Finish()) return Report("the document cannot be saved: its text could not be written", error);
        return kSuccess;
    } catch (const FormatError& e) {
        return Report("the document cannot be saved: " + e.message, error);
    } catch (const std::exception& e) {
        // Takes other failures, such as running out of memory, so that they come back as kFailure
        // too.
        return Report(std::string("the document cannot be saved: ") + e.what(), error);
    }
}

// Collects the text in a string of its own and swaps it in at the end, so json keeps its old
// content when the save fails. This sink accepts every piece.
ErrorCode DocumentToJSON(const Document& doc, std::string& json, std::string* error) {
    std::string out;
    const auto append = [&](const char* data, size_t size) {
        out.append(data, size);
        return true;
    };
    if (WriteDocumentJSON(doc, append, error) != kSuccess) return kFailure;
    json.swap(out);
    return kSuccess;
}

ErrorCode DocumentFromJSON(const std::string& json, Document& doc, std::string* error) {
    try {
        bool tooDeep = false;
        const Json j = Json::parse(
            json,
            [&](int depth, Json::parse_event_t, Json&) {
                // Depth counts the enclosing arrays and objects. Once the limit is passed, the
                // callback refuses each element that follows, so the parser does not go on
                // building a tree from the rest.
                if (depth > kMaxDepth) tooDeep = true;
                return !tooDeep;
            },
            true);
        // Must come before the Loader runs: elements were dropped from the tree, and the Loader
        // would complain about missing members instead of the real reason.
        if (tooDeep) return Report("the document is nested too deeply to be ours", error);
        Document loaded;
        Loader(j).Read(loaded);
        // The text does not say where it came from, so the file name of the target document is
        // carried over. A document just read counts as unmodified.
        loaded.file = doc.file;
        loaded.modified = false;
        // The target changes only here, after the last step that can refuse the text.
        doc = std::move(loaded);
        return kSuccess;
    } catch (const FormatError& e) {
        return Report(e.message, error);
    } catch (const Json::parse_error& e) {
        // Must stand before the clause for std::exception, from which parse_error derives;
        // otherwise text that is not JSON would get the general message.
        return Report(std::string("not JSON: ") + e.what(), error);
    } catch (const std::exception& e) {
        return Report(std::string("cannot read the document: ") + e.what(), error);
    }
}

}  // namespace hostdoc
