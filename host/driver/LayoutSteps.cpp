// The driver's layout steps: making a document, placing text and graphic
// frames on it, and selecting frames, so a scenario can build a template the
// way a user would before labelling it. Sizes and positions are millimetres
// from the page's top-left corner.
#include <cstdlib>
#include <iostream>

#include "DocHarness.h"
#include "DriverSteps.h"
#include "PMString.h"
#include "ScenarioCommands.h"
#include "StoryEdit.h"

namespace {

// 72 points and 25.4 mm both make an inch, so a width of 210 mm becomes about 595.28 points.
constexpr double kPointsPerMM = 72.0 / 25.4;

// Takes a word only when the whole of it is a number within low and high: "12mm" fails because the
// parse stops at the "m". An empty word needs its own test, since strtod leaves end on the
// terminator there and *end alone would pass it. The value is written even when the result is
// false, so callers must not use it then.
bool ReadNumber(const std::string& word, double& value, double low, double high) {
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end && *end == '\0' && !word.empty() && value >= low && value <= high;
}

// The front document's frames in the order the "frames" step lists them:
// page items that are not groups, by their UID, so it is the order they
// were made in.
std::vector<UID> Frames(const hostdoc::Document& model) {
    std::vector<UID> frames;
    for (const auto& entry : model.items)
        if (entry.second.kind != hostdoc::ItemKind::kGroup) frames.push_back(entry.first);
    return frames;
}

const char* KindName(hostdoc::ItemKind kind) {
    switch (kind) {
        case hostdoc::ItemKind::kTextFrame:
            return "text";
        case hostdoc::ItemKind::kGraphicFrame:
            return "graphic";
        case hostdoc::ItemKind::kRectangle:
            return "rectangle";
        default:
            return "other";
    }
}

}  // namespace

namespace ScenarioCommands {

bool New(const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() < 3 || w.size() > 5) return false;
    // Pages stays 1 when the line gives no count. It is read as a double like the sizes, and the
    // cast below drops a fraction: 2.5 makes 2 pages.
    double width = 0, height = 0, pages = 1;
    if (!ReadNumber(w[1], width, 10, 5000) || !ReadNumber(w[2], height, 10, 5000) ||
        (w.size() >= 4 && !ReadNumber(w[3], pages, 1, 999))) {
        out << "new: a size of 10 to 5000 mm and 1 to 999 pages\n";
        return false;
    }
    DocHarness::DocumentSpec spec{int32(pages)};
    spec.width = width * kPointsPerMM;
    spec.height = height * kPointsPerMM;
    if (w.size() == 5) spec.name = w[4];
    DocHarness::MakeDocument(spec);
    out << "made a document of " << int32(pages) << " page(s), " << w[1] << " x " << w[2] << " mm\n";
    return true;
}

bool Frame(const std::vector<std::string>& words, std::ostream& out) {
    // Works on a copy so that the optional "master" can be taken out and the later words keep the
    // same positions: "frame master text 10 20 50 30" is then read as "frame text 10 20 50 30".
    std::vector<std::string> w = words;
    const bool master = w.size() > 1 && w[1] == "master";
    if (master) w.erase(w.begin() + 1);
    if (w.size() < 6 || w.size() > 8 || (w[1] != "text" && w[1] != "graphic")) return false;
    IDocument* doc = DocHarness::FrontDocument();
    if (!doc) {
        out << "no document is open\n";
        return false;
    }
    double box[4];
    // The first two numbers are the position and may be negative, which puts a frame partly or
    // wholly off the page. The last two are width and height and must be at least 1 mm.
    for (int i = 0; i < 4; ++i)
        if (!ReadNumber(w[2 + i], box[i], i < 2 ? -5000 : 1, 5000)) {
            out << "frame: positions and sizes in mm\n";
            return false;
        }
    double size = 12;
    if (w.size() == 8 && !ReadNumber(w[7], size, 1, 500)) {
        out << "frame: a text size of 1 to 500 pt\n";
        return false;
    }
    const bool text = w[1] == "text";
    // The words after the box are a text and its size, which a graphic frame does not take.
    if (!text && w.size() > 6) return false;
    DocHarness::ItemSpec spec;
    spec.kind = text ? hostdoc::ItemKind::kTextFrame : hostdoc::ItemKind::kGraphicFrame;
    // The line gives a position and a size, the rectangle wants its edges: 10 20 50 30 becomes
    // left 10, top 20, right 60 and bottom 50 mm, each turned into points.
    spec.bounds = PMRect(box[0] * kPointsPerMM, box[1] * kPointsPerMM, (box[0] + box[2]) * kPointsPerMM,
                         (box[1] + box[3]) * kPointsPerMM);
    if (master) spec.flags["master"] = true;
    const UID uid = DocHarness::AddItem(doc, spec);
    hostdoc::Document* model = DocHarness::Model(doc);
    if (uid == kInvalidUID || !model) return false;
    if (text && w.size() >= 7) {
        const UID story = model->items[uid].story;
        const std::u16string chars = PMString(w[6].c_str()).Utf16();
        if (!hostdoc::InsertText(*model, story, 0, chars)) return false;
        // The range reaches one position past the inserted characters: for "Hello" it runs from 0
        // to 6. The size is applied even when the line gives none, which makes the text 12 pt.
        hostdoc::ApplyAttrs(*model, story, 0, int32(chars.size()) + 1,
                            [size](hostdoc::CharAttrs& a) { a.size = size; });
    }
    // The count after adding serves as the new frame's number. That agrees with the "frames" list
    // as long as a new item gets a higher UID than those before it.
    out << "frame " << Frames(*model).size() << ": " << w[1] << (master ? " on the master page" : "") << '\n';
    return true;
}

// Each form of the line fills a SelectionSpec, which is handed over at the very end, so a line
// refused halfway leaves the document's selection as it was.
bool Select(const std::vector<std::string>& w, std::ostream& out) {
    IDocument* doc = DocHarness::FrontDocument();
    hostdoc::Document* model = doc ? DocHarness::Model(doc) : nullptr;
    if (!model || w.size() < 2) {
        out << "select: no document is open\n";
        return false;
    }
    const std::vector<UID> frames = Frames(*model);
    auto frameAt = [&](const std::string& word, UID& uid) {
        double n = 0;
        // Frame numbers start at 1 and must be whole: 2.5 lies in the range of a three-frame
        // document but differs from its int32 value. With no frames the upper limit is 0, below
        // the lower one, so no number passes.
        if (!ReadNumber(word, n, 1, double(frames.size())) || n != int32(n)) {
            out << "select: no frame " << word << " (the document has " << frames.size() << ")\n";
            return false;
        }
        uid = frames[size_t(n) - 1];
        return true;
    };
    DocHarness::SelectionSpec selection;
    if (w[1] == "none" && w.size() == 2) {
        selection.kind = DocHarness::SelectionSpec::Kind::kNone;
    } else if (w[1] == "direct") {
        UID frame = kInvalidUID;
        if (w.size() != 3 || !frameAt(w[2], frame)) return false;
        selection.kind = DocHarness::SelectionSpec::Kind::kPageItems;
        selection.items.push_back(frame);
        selection.direct = true;
    } else if (w[1] == "text") {
        UID frame = kInvalidUID;
        double start = 0, end = 0;
        // The start is the lower limit for the end, so a reversed range is refused while an equal
        // pair, an empty range, passes. The limit of 1e9 keeps both within int32 for the casts
        // below.
        if (w.size() != 5 || !frameAt(w[2], frame) || !ReadNumber(w[3], start, 0, 1e9) ||
            !ReadNumber(w[4], end, start, 1e9))
            return false;
        selection.kind = DocHarness::SelectionSpec::Kind::kTextRange;
        selection.story = model->items[frame].story;
        // A frame without a story cannot carry a text range, so this is tested before the
        // selection is set.
        if (selection.story == kInvalidUID) {
            out << "select: frame " << w[2] << " holds no text\n";
            return false;
        }
        selection.start = int32(start);
        selection.end = int32(end);
    } else {
        // What is left must be a list of frame numbers. "none" followed by more words also lands
        // here and is refused, as it is no number.
        selection.kind = DocHarness::SelectionSpec::Kind::kPageItems;
        for (size_t i = 1; i < w.size(); ++i) {
            UID uid = kInvalidUID;
            if (!frameAt(w[i], uid)) return false;
            selection.items.push_back(uid);
        }
    }
    DocHarness::SetSelection(doc, selection);
    out << "selected "
        << (w[1] == "none"     ? std::string("nothing")
            : w[1] == "text"   ? "text"
            : w[1] == "direct" ? "1 frame directly"
                               : std::to_string(w.size() - 1) + " frame(s)")
        << '\n';
    return true;
}

bool FrameList(const std::vector<std::string>& w, std::ostream& out) {
    const hostdoc::Document* model = DocHarness::FrontModel();
    if (!model) {
        out << "no document is open\n";
        return false;
    }
    // Counts through the same Frames() list that "select" indexes, so the numbers printed here are
    // the ones to give there.
    int n = 0;
    for (UID uid : Frames(*model)) {
        const hostdoc::PageItem& item = model->items.at(uid);
        out << "frame " << ++n << ": " << KindName(item.kind);
        for (const auto& pair : item.labels)
            out << " " << pair.first << "=\"" << pair.second << '"';
        out << '\n';
    }
    return true;
}

}  // namespace ScenarioCommands
