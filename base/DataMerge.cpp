/*
 * Fills labelled frames with the cells of data records, either in copies of the template's spreads
 * added to the document or in the pages of a PDF. Both ways choose the template with Template,
 * walk the records with MergeEachRecord and fill with FillFrames, which matches each frame's label
 * to a column. A merge into the document marks the spreads and frames it makes, so that a later
 * merge does not take them for the template. A merge to PDF leaves the document as it is. Cells
 * that cannot be placed are noted in the Report and do not stop a merge.
 */
#include "DataMerge.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "DocRender.h"
#include "DovaroLabelPrefix.h"
#include "PMString.h"
#include "StoryEdit.h"

namespace BaseMerge {

namespace {

// The gap the host leaves between spreads on the pasteboard.
constexpr PMReal kSpreadGap = 36;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string RealPath(const std::string& path) {
    // With a null buffer realpath allocates the result itself, so it must be freed here. Links are
    // followed, and a path that does not exist gives "".
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return std::string();
    std::string out = resolved;
    std::free(resolved);
    return out;
}

// Whether the file is a regular file that starts like a PNG, the one image
// format the renderer draws. The file is opened without blocking, so a
// FIFO or a device named by a cell cannot hold the merge up.
bool IsPNG(const std::string& path, std::string& reason) {
    // This check comes before the open, so a FIFO or a device is normally turned away without
    // being opened at all.
    struct stat st = {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = "not a regular file";
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = "unreadable";
        return false;
    }
    // What was opened is checked too: the name may have changed since.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        reason = "not a regular file";
        return false;
    }
    unsigned char head[8] = {};
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A file shorter than 8 bytes gives a smaller n and is refused without a look at the bytes.
    if (n == 8 && std::equal(head, head + 8, kSignature)) return true;
    reason = "not a PNG image";
    return false;
}

void SetText(hostdoc::Document& doc, hostdoc::PageItem& item, const std::string& cell) {
    auto s = doc.stories.find(item.story);
    if (s == doc.stories.end()) return;
    // Lengths are in UTF-16 units. For an old text of 4 units and a new one of 6, the story grows
    // from 5 to 11, then 4 units are erased from position 6, which leaves the new text and the
    // final character.
    const int32 old = int32(s->second.text.size()) - 1;  // without the final character
    const std::u16string text = PMString(cell).Utf16();
    // The new text goes in front, so it takes the first character's
    // attributes, then the old text goes.
    if (!text.empty() && !hostdoc::InsertText(doc, item.story, 0, text)) return;
    // An empty cell inserts nothing, so this line alone empties the frame's text down to the final
    // character.
    if (old > 0) hostdoc::EraseText(doc, item.story, int32(text.size()), old);
}

// Items in document order: the spreads' layers, each item before its
// children.
void Collect(const hostdoc::Document& doc, UID uid, std::vector<UID>& out, std::set<UID>& seen) {
    auto it = doc.items.find(uid);
    // seen is shared over a whole walk, so an item reached twice is listed once, and a loop among
    // the children ends here.
    if (it == doc.items.end() || !seen.insert(uid).second) return;
    out.push_back(uid);
    for (UID child : it->second.children)
        Collect(doc, child, out, seen);
}

std::vector<UID> ItemsOfSpreads(const hostdoc::Document& doc, const std::vector<UID>& spreads) {
    std::vector<UID> out;
    std::set<UID> seen;
    for (UID s : spreads) {
        auto spread = doc.spreadData.find(s);
        if (spread == doc.spreadData.end()) continue;
        for (UID sl : spread->second.spreadLayers) {
            auto layer = doc.spreadLayers.find(sl);
            if (layer == doc.spreadLayers.end()) continue;
            for (UID item : layer->second.items)
                Collect(doc, item, out, seen);
        }
    }
    return out;
}

// Pasteboard coordinates grow downwards, so a positive dy moves the rectangle lower and its size
// stays the same.
PMRect Moved(const PMRect& r, PMReal dy) { return PMRect(r.Left(), r.Top() + dy, r.Right(), r.Bottom() + dy); }

// Copies of spreads, dy lower on the pasteboard, appended to the spread
// list. Returns the copied items' new UIDs.
class SpreadCopier {
public:
    explicit SpreadCopier(hostdoc::Document& doc) : fDoc(doc) {}

    std::vector<UID> Copy(const std::vector<UID>& spreads, PMReal dy) {
        // The map and the item list belong to one call, so each record gets copies of its own.
        // fSpreads is not cleared, because the caller marks the spreads of all records together at
        // the end.
        fMap.clear();
        fItems.clear();
        for (UID s : spreads) {
            auto found = fDoc.spreadData.find(s);
            if (found == fDoc.spreadData.end()) continue;
            const hostdoc::Spread from = found->second;
            hostdoc::Spread to;
            // The new spread's UID is needed first, since the copied pages and layers refer back
            // to it.
            to.uid = fDoc.NewUID();
            for (UID p : from.pages) {
                auto page = fDoc.pages.find(p);
                if (page == fDoc.pages.end()) continue;
                hostdoc::Page copy = page->second;
                copy.uid = fDoc.NewUID();
                copy.spread = to.uid;
                copy.bounds = Moved(copy.bounds, dy);
                fDoc.pages[copy.uid] = copy;
                to.pages.push_back(copy.uid);
            }
            for (UID sl : from.spreadLayers) {
                auto layer = fDoc.spreadLayers.find(sl);
                if (layer == fDoc.spreadLayers.end()) continue;
                hostdoc::SpreadLayer copy = layer->second;
                copy.uid = fDoc.NewUID();
                copy.spread = to.uid;
                copy.items.clear();
                fMap[sl] = copy.uid;
                fDoc.spreadLayers[copy.uid] = copy;
                to.spreadLayers.push_back(copy.uid);
                for (UID item : layer->second.items) {
                    const UID c = CopyItem(item, copy.uid, dy);
                    // The layer was stored before its items were copied, so the new UIDs must go
                    // into the stored layer; adding them to the local copy would lose them.
                    if (c != kInvalidUID) fDoc.spreadLayers[copy.uid].items.push_back(c);
                }
            }
            fDoc.spreadData[to.uid] = to;
            fDoc.spreads.push_back(to.uid);
            fSpreads.push_back(to.uid);
        }
        // Stories wait until all the spreads are copied, because a text may flow through frames on
        // several of them and each frame needs its entry in fMap first.
        CopyStories();
        return fItems;
    }

    // Every spread the copier made so far.
    const std::vector<UID>& SpreadsMade() const { return fSpreads; }

private:
    UID CopyItem(UID uid, UID parent, PMReal dy) {
        auto found = fDoc.items.find(uid);
        // An item already in fMap is not copied again, which also ends a loop among the children,
        // as the entry is made before the children are visited.
        if (found == fDoc.items.end() || fMap.count(uid)) return kInvalidUID;
        hostdoc::PageItem copy = found->second;
        copy.uid = fDoc.NewUID();
        fMap[uid] = copy.uid;
        copy.parent = parent;
        copy.bounds = Moved(copy.bounds, dy);
        // The text frame and the content get UIDs of their own, so the copy does not share them
        // with the template's item.
        if (copy.textFrame != kInvalidUID) copy.textFrame = fDoc.NewUID();
        if (copy.content != kInvalidUID) copy.content = fDoc.NewUID();
        copy.children.clear();
        fItems.push_back(copy.uid);
        for (UID child : found->second.children) {
            const UID c = CopyItem(child, copy.uid, dy);
            if (c != kInvalidUID) copy.children.push_back(c);
        }
        // The copy still names the template's story at this point; CopyStories swaps in the new
        // one once it exists.
        if (copy.story != kInvalidUID) fStories.insert(copy.story);
        fDoc.items[copy.uid] = copy;
        return copy.uid;
    }

    UID Mapped(UID uid) const {
        auto it = fMap.find(uid);
        return it == fMap.end() ? kInvalidUID : it->second;
    }

    // Each story shown by a copied frame is copied once, with its tables;
    // the copy flows through the copied frames only.
    void CopyStories() {
        for (UID s : fStories) {
            auto found = fDoc.stories.find(s);
            if (found == fDoc.stories.end()) continue;
            hostdoc::Story copy = found->second;
            copy.uid = fDoc.NewUID();
            fMap[s] = copy.uid;
            copy.frames.clear();
            for (UID f : found->second.frames)
                if (Mapped(f) != kInvalidUID) copy.frames.push_back(Mapped(f));
            for (UID& t : copy.tables) {
                const UID nt = fDoc.NewUID();
                fMap[t] = nt;
                t = nt;
            }
            fDoc.stories[copy.uid] = copy;
        }
        // References are rewritten in a second pass, when every copied story and table has its new
        // UID in fMap. In a single pass, one that names a later copy would not be found.
        for (UID s : fStories) {
            const UID cs = Mapped(s);
            if (cs == kInvalidUID) continue;
            hostdoc::Story& copy = fDoc.stories[cs];
            for (hostdoc::TextThread& th : copy.threads)
                if (th.table != kInvalidUID) th.table = Mapped(th.table);
            for (auto& inl : copy.inlineFrames)
                if (Mapped(inl.frame) != kInvalidUID) inl.frame = Mapped(inl.frame);
            // The walk goes over the template story's list, because the table data is still stored
            // under the old UIDs; the copy's list already holds the new ones.
            for (UID t : fDoc.stories[s].tables) {
                hostdoc::Table table = fDoc.tables[t];
                table.uid = Mapped(t);
                table.story = cs;
                if (table.parentTable != kInvalidUID) table.parentTable = Mapped(table.parentTable);
                fDoc.tables[table.uid] = table;
            }
        }
        // fMap also holds layers, stories and tables, so the values are first checked to be page
        // items.
        for (auto& p : fMap)
            if (fDoc.items.count(p.second)) {
                hostdoc::PageItem& item = fDoc.items[p.second];
                if (item.story != kInvalidUID && Mapped(item.story) != kInvalidUID) item.story = Mapped(item.story);
            }
        // The next Copy must start with no stories, or it would copy those of this call again.
        fStories.clear();
    }

    hostdoc::Document& fDoc;
    std::map<UID, UID> fMap;
    std::vector<UID> fItems;
    std::vector<UID> fSpreads;
    std::set<UID> fStories;
};

std::set<UID> MergedSpreadList(const hostdoc::Document& doc) {
    std::set<UID> spreads;
    auto found = doc.pluginData.find(kMergedSpreadsOwner);
    if (found == doc.pluginData.end()) return spreads;
    const char* p = found->second.c_str();
    char* end = nullptr;
    // strtoll leaves end at p when no number follows, which ends the loop: "12 15 x 20" gives 12
    // and 15. Numbers outside 1 to INT32_MAX are skipped.
    for (long long v = std::strtoll(p, &end, 10); end != p; v = std::strtoll(p, &end, 10)) {
        if (v > 0 && v <= INT32_MAX) spreads.insert(UID(v));
        p = end;
    }
    return spreads;
}

void AddMergedSpreads(hostdoc::Document& doc, const std::vector<UID>& added) {
    // The stored list is read first so that spreads of earlier merges stay marked. The set drops
    // duplicates and sorts: 12 and 15 with a new 20 are stored as "12 15 20".
    std::set<UID> spreads = MergedSpreadList(doc);
    spreads.insert(added.begin(), added.end());
    std::string text;
    for (UID s : spreads)
        text += (text.empty() ? "" : " ") + std::to_string(s);
    doc.pluginData[kMergedSpreadsOwner] = text;
}

// Template needs this function before its definition further down; both unnamed namespaces in this
// file are the same one, so the two match.
bool HoldsMergedItems(const hostdoc::Document& doc, UID spread);

bool HoldsMergedItem(const hostdoc::Document& doc, UID uid, int depth) {
    auto it = doc.items.find(uid);
    // The depth limit ends the descent if the children form a loop; a mark nested more than 64
    // levels down is not seen.
    if (it == doc.items.end() || depth > 64) return false;
    for (const auto& pair : it->second.labels)
        if (pair.first == kMergedRecordKey) return true;
    for (UID child : it->second.children)
        if (HoldsMergedItem(doc, child, depth + 1)) return true;
    return false;
}

// The template's spreads and the page indexes of its pages: the pages of
// spreads no merge made, among the first count pages (every page when count
// is 0 or more than the document has).
void Template(const hostdoc::Document& doc, int32 count, std::vector<UID>& spreads, std::vector<int32>& pages) {
    const std::vector<UID> order = doc.PagesInOrder();
    if (count <= 0 || size_t(count) > order.size()) count = int32(order.size());
    const std::set<UID> merged = MergedSpreadList(doc);
    // The answer is kept per spread because pages of one spread come here one after another, and
    // looking through all its items again would be wasted work.
    std::map<UID, bool> isMerged;
    for (int32 i = 0; i < count; ++i) {
        auto page = doc.pages.find(order[size_t(i)]);
        if (page == doc.pages.end()) continue;
        const UID spread = page->second.spread;
        auto known = isMerged.find(spread);
        if (known == isMerged.end())
            known = isMerged.emplace(spread, merged.count(spread) > 0 || HoldsMergedItems(doc, spread)).first;
        if (known->second) continue;
        pages.push_back(i);
        // A spread is listed once and whole, even when count ends in its middle. With count 1 and
        // two pages on the first spread, pages holds only 0, yet a merge into the document copies
        // both pages.
        if (std::find(spreads.begin(), spreads.end(), spread) == spreads.end()) spreads.push_back(spread);
    }
}

bool Extent(const hostdoc::Document& doc, const std::vector<UID>& spreads, PMReal& top, PMReal& bottom) {
    bool any = false;
    for (UID s : spreads) {
        auto spread = doc.spreadData.find(s);
        if (spread == doc.spreadData.end()) continue;
        for (UID p : spread->second.pages) {
            auto page = doc.pages.find(p);
            if (page == doc.pages.end()) continue;
            const PMRect& b = page->second.bounds;
            // The first page found sets both limits, so values passed in play no part. If no page
            // is found, top and bottom stay untouched and the result is false.
            top = any ? std::min(top, b.Top()) : b.Top();
            bottom = any ? std::max(bottom, b.Bottom()) : b.Bottom();
            any = true;
        }
    }
    return any;
}

ErrorCode Fail(const std::string& why, std::string* error) {
    if (error) *error = why;
    return kFailure;
}

}  // namespace

// This key and the next are stored in documents. With either changed, marks of that kind from
// earlier merges would no longer be recognised.
const char* const kMergedRecordKey = "DovaroBaseMergedRecord";
const char* const kMergedSpreadsOwner = "DovaroBaseMergedSpreads";
const char* const kMissingCellFiller = "####";

bool IsMergedSpread(const hostdoc::Document& doc, UID spread) {
    // Either sign is enough: the stored list covers spreads without labelled frames, and the mark
    // on a frame still works when the list is gone.
    return MergedSpreadList(doc).count(spread) > 0 || HoldsMergedItems(doc, spread);
}

namespace {

// A spread one of whose items is a merged copy's frame (kept for documents
// whose list of merged spreads was lost).
bool HoldsMergedItems(const hostdoc::Document& doc, UID spread) {
    auto found = doc.spreadData.find(spread);
    if (found == doc.spreadData.end()) return false;
    for (UID sl : found->second.spreadLayers) {
        auto layer = doc.spreadLayers.find(sl);
        if (layer == doc.spreadLayers.end()) continue;
        for (UID item : layer->second.items)
            if (HoldsMergedItem(doc, item, 0)) return true;
    }
    return false;
}

}  // namespace

bool ReadFrameLabel(const hostdoc::PageItem& item, FrameLabel& label) {
    bool named = false;
    for (const auto& pair : item.labels) {
        // A merged copy is refused whatever other labels it has, so its text is not filled again.
        // label may be partly set by then and is of use only when the result is true.
        if (pair.first == kMergedRecordKey) return false;
        if (pair.first == "DovaroLabel_Name") {
            label.name = pair.second;
            named = true;
        } else if (pair.first == "DovaroLabel_Db") {
            label.db = pair.second;
        } else if (pair.first == "DovaroLabel_Type") {
            label.type = pair.second;
        }
    }
    // Only the name is required. Without a type the frame later counts as kOther and is passed
    // over.
    return named;
}

FrameType TypeOf(const std::string& type) {
    // The order decides when a type holds several of the words: "qrcode_image" is a QR code. Case
    // matters, so "Image" gives kOther.
    if (Contains(type, "qrcode")) return FrameType::kQRCode;
    if (Contains(type, "image")) return FrameType::kImage;
    if (Contains(type, "text")) return FrameType::kText;
    return FrameType::kOther;
}

int32 MatchColumn(const FrameLabel& label, const Record& record, const std::string& prefix) {
    const std::string name = DovaroLabelPrefix::Without(label.name, prefix);
    for (size_t i = 0; i < record.size(); ++i)
        if (record[i].first == name) return int32(i);
    // The second search starts only after the name has matched no column at all. With columns A
    // and B, a label named B with db A gives 1, although A comes first.
    if (label.db.empty()) return -1;
    for (size_t i = 0; i < record.size(); ++i)
        if (record[i].first == label.db) return int32(i);
    return -1;
}

bool ResolveImage(const std::string& folder, const std::string& cell, std::string& path, std::string& reason) {
    if (folder.empty()) {
        reason = "no data folder is known";
        return false;
    }
    const std::string root = RealPath(folder);
    if (root.empty()) {
        reason = "the data folder " + folder + " is missing";
        return false;
    }
    std::string relative = cell;
    // Cells may use backslashes between folders; "img\a.png" is looked up as "img/a.png".
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // An absolute path is taken as it stands, but it has to pass the same folder test below as a
    // relative one.
    const std::string candidate = !relative.empty() && relative[0] == '/' ? relative : root + "/" + relative;
    const std::string resolved = RealPath(candidate);
    if (resolved.empty()) {
        // Name the escape rather than the absence when the text leads out.
        const bool escapes = relative[0] == '/' || relative == ".." || relative.compare(0, 3, "../") == 0 ||
                             Contains(relative, "/../") ||
                             (relative.size() >= 3 && relative.compare(relative.size() - 3, 3, "/..") == 0);
        reason = escapes ? "outside the data folder" : "missing";
        return false;
    }
    // Both sides have their links resolved, so a link inside the folder that leads elsewhere
    // counts as outside. The slash is part of the test: for the folder "/data/shop", the file
    // "/data/shop2/a.png" is refused.
    if (resolved.compare(0, root.size() + 1, root + "/") != 0) {
        reason = "outside the data folder";
        return false;
    }
    if (::access(resolved.c_str(), R_OK) != 0) {
        reason = "unreadable";
        return false;
    }
    if (!IsPNG(resolved, reason)) return false;
    // path is set only when all checks have passed; on failure the caller gets reason instead.
    path = resolved;
    return true;
}

void FillFrames(hostdoc::Document& doc, const Record& record, const Settings& settings, Report& report,
                const std::vector<UID>* items) {
    std::vector<UID> all;
    if (!items) {
        for (const auto& p : doc.items)
            all.push_back(p.first);
        items = &all;
    }
    // This list covers the present record only, as the overset checks after each call need it. The
    // counters in the report are not reset and add up over the merge.
    report.textFramesFilled.clear();
    for (UID uid : *items) {
        auto found = doc.items.find(uid);
        if (found == doc.items.end()) continue;
        hostdoc::PageItem& item = found->second;
        FrameLabel label;
        if (!ReadFrameLabel(item, label)) continue;
        const FrameType type = TypeOf(label.type);
        // Frames of another type are passed over before the column search, so they do not appear
        // among the frames without a column.
        if (type == FrameType::kOther) continue;
        const int32 column = MatchColumn(label, record, settings.labelPrefix);
        if (column < 0) {
            report.framesWithoutColumn.insert(DovaroLabelPrefix::Without(label.name, settings.labelPrefix));
            continue;
        }
        const std::string& cell = record[size_t(column)].second;
        // The filler is only counted; it is still used as the cell's value, so a text frame shows
        // "####".
        if (cell == kMissingCellFiller) ++report.fillerCells;
        switch (type) {
            case FrameType::kText:
                SetText(doc, item, cell);
                report.textFramesFilled.push_back(uid);
                break;
            case FrameType::kQRCode: {
                std::string why;
                hostdoc::QRModules modules;
                // The template's code is removed first, so an empty cell or one that cannot be
                // encoded leaves the frame without a code. Images are handled the same way below.
                item.qrCode.clear();
                if (cell.empty()) break;
                // The encoding is only a trial: modules is thrown away, and the item keeps the
                // cell's text.
                if (hostdoc::EncodeQRCode(cell, modules, &why)) {
                    item.qrCode = cell;
                } else {
                    report.qrProblems.emplace(cell, why);
                    ++report.qrCodesNotPlaced;
                }
                break;
            }
            case FrameType::kImage: {
                item.image.clear();
                if (cell.empty()) break;
                std::string path, why;
                if (ResolveImage(settings.imageFolder, cell, path, why)) {
                    item.image = path;
                } else {
                    report.imageProblems.emplace(cell, why);
                    ++report.imagesNotPlaced;
                }
                break;
            }
            case FrameType::kOther:
                break;
        }
        // This counts each frame that found its column, including those whose cell was empty or
        // could not be placed. Inside the switch, break leaves only the switch and so still
        // arrives here.
        ++report.framesFilled;
    }
}

namespace {

// Hands each record that exists, with its number, to merge in turn and counts
// it merged; a record that does not exist is reported. Stops at the first
// record merge fails on.
template <class Merge>
ErrorCode MergeEachRecord(const Records& records, Report& report, Merge merge) {
    Record record;
    for (size_t i = 0; i < records.count; ++i) {
        int32 number = 0;
        record.clear();
        if (!records.get(i, record, number)) {
            // get has to set number even when it returns false, because that number names the
            // record in the report; otherwise 0 is noted.
            report.unknownRecords.push_back(number);
            continue;
        }
        if (merge(record, number) != kSuccess) return kFailure;
        ++report.recordsMerged;
    }
    return kSuccess;
}

// Counts the record when text it filled in runs out of its frames.
void CheckOverset(const hostdoc::Document& doc, Report& report) {
    // When no text frame was filled, the overset check is not run. A record counts once, however
    // many of its frames overflow.
    if (!report.textFramesFilled.empty() && !hostdoc::OversetTextFrames(doc, report.textFramesFilled).empty())
        ++report.oversetRecords;
}

}  // namespace

ErrorCode MergeIntoDocument(hostdoc::Document& doc, int32 templatePages, const Records& records,
                            const Settings& settings, Report& report, std::string* error) {
    std::vector<UID> spreads;
    std::vector<int32> pages;
    Template(doc, templatePages, spreads, pages);
    PMReal top = 0, bottom = 0, end = 0, last = 0;
    // The second call measures all spreads of the document, not just the template's, because new
    // copies go below the lowest one. Only its bottom, end, is used later; last merely takes the
    // top.
    if (!Extent(doc, spreads, top, bottom) || !Extent(doc, doc.spreads, last, end))
        return Fail("the document has no pages that no merge made", error);
    SpreadCopier copier(doc);
    // The function passed here returns kSuccess in each case, so the loop goes through all the
    // records and its result need not be looked at.
    MergeEachRecord(records, report, [&](const Record& record, int32 number) {
        // With a template from 0 to 800 and end at 800, dy is 836 and the copy lies from 836 to
        // 1636. end then becomes 1636, so the next dy is 1672. Several template spreads move by
        // the same dy and keep their distances.
        const PMReal dy = end + kSpreadGap - top;
        const std::vector<UID> items = copier.Copy(spreads, dy);
        end += kSpreadGap + (bottom - top);
        FillFrames(doc, record, settings, report, &items);
        CheckOverset(doc, report);
        // The mark must come after FillFrames, because a marked frame is no longer read as a label
        // and would stay unfilled. Items without a label name get no mark; their spreads are known
        // from the stored list.
        for (UID uid : items) {
            FrameLabel label;
            hostdoc::PageItem& item = doc.items[uid];
            if (ReadFrameLabel(item, label)) item.labels.emplace_back(kMergedRecordKey, std::to_string(number));
        }
        return kSuccess;
    });
    // recordsMerged is not reset here, so the caller must pass a report that starts at 0. If no
    // record existed, no spread was copied and the document is unchanged.
    if (report.recordsMerged == 0) return Fail("no record to merge", error);
    AddMergedSpreads(doc, copier.SpreadsMade());
    doc.modified = true;
    return kSuccess;
}

ErrorCode MergeToPDF(const hostdoc::Document& doc, int32 templatePages, const Records& records, const std::string& path,
                     const Settings& settings, Report& report, std::string* error) {
    std::vector<UID> spreads;
    hostdoc::RenderOptions options;
    Template(doc, templatePages, spreads, options.pages);
    // This comes before Begin, so a document without template pages fails before the PDF is
    // started.
    if (options.pages.empty()) return Fail("the document has no pages", error);
    hostdoc::PDFWriter pdf;
    if (pdf.Begin(path, doc.name, error) != kSuccess) return kFailure;
    // The frames to fill: the labelled items of the template's spreads.
    std::vector<UID> items;
    for (UID uid : ItemsOfSpreads(doc, spreads)) {
        FrameLabel label;
        // ItemsOfSpreads returns only UIDs found in doc.items, so at cannot throw here. The list
        // is made once and serves each record, since a copied document keeps the UIDs.
        if (ReadFrameLabel(doc.items.at(uid), label)) items.push_back(uid);
    }
    // The filled frames are checked for overset text as their pages are
    // drawn; a frame no drawn page laid out is checked on its own.
    hostdoc::OversetWatch watch;
    options.oversetWatch = &watch;
    const ErrorCode merged = MergeEachRecord(records, report, [&](const Record& record, int32) {
        // Each record starts from the template as it is; only this one
        // merged copy is in memory.
        hostdoc::Document copy = doc;
        FillFrames(copy, record, settings, report, &items);
        // options points at this one watch for the whole merge, so the frames and results of the
        // record before must be replaced ahead of AddPages.
        watch.frames = report.textFramesFilled;
        watch.checked.clear();
        watch.overset.clear();
        if (pdf.AddPages(copy, options, error) != kSuccess) return kFailure;
        std::vector<UID> unchecked;
        for (UID uid : watch.frames)
            if (std::find(watch.checked.begin(), watch.checked.end(), uid) == watch.checked.end())
                unchecked.push_back(uid);
        // Frames that no page checked are laid out only when the drawn pages showed no overset
        // text, because one overflowing frame is enough to count the record.
        if (!watch.overset.empty() || (!unchecked.empty() && !hostdoc::OversetTextFrames(copy, unchecked).empty()))
            ++report.oversetRecords;
        return kSuccess;
    });
    // A page that could not be added ends the merge here without Finish; the same goes for a merge
    // in which no record existed.
    if (merged != kSuccess) return kFailure;
    if (report.recordsMerged == 0) return Fail("no record to merge", error);
    return pdf.Finish(error);
}

std::vector<std::string> MissingFonts(const hostdoc::Document& doc,
                                      const std::function<bool(const std::string& family)>& known) {
    std::vector<std::string> missing;
    // Several font entries may name the same family; it is listed once, at the place of its first
    // entry.
    for (const auto& p : doc.fontFamilies)
        if (!known(p.second) && std::find(missing.begin(), missing.end(), p.second) == missing.end())
            missing.push_back(p.second);
    return missing;
}

}  // namespace BaseMerge
