/*
 * Turns the label pairs of a page item into user labels, encodes labels for storing, and picks out
 * the pairs a clear removes. The key alone tells what a pair is: fixed names mark frame labels,
 * and a prefix with two numbers marks a label on a text range. Read sorts the pairs by key and
 * decodes their values, while WithoutLabels combines the same kind of key tests with Touches to
 * decide which pairs stay. Nothing here changes a document; callers get new lists and values.
 */
#include "BaseLabels.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "LabelRecordJson.h"

namespace BaseLabels {

const char* const kFrameLabelKey = "DovaroBaseFrameLabel";
namespace {
const std::string kTextPrefix = "DovaroBaseTextLabel ";

// 12 is the length of "DovaroLabel_", underscore included, so "DovaroLabel_Db" matches and
// "DovaroLabels" does not.
bool IsCatalogueKey(const std::string& key) { return key == "DovaroLabel" || key.compare(0, 12, "DovaroLabel_") == 0; }
// With a start position of 0, rfind can match only at the front of the key and does not search the
// rest.
bool StartsWith(const std::string& key, const char* prefix) { return key.rfind(prefix, 0) == 0; }
// The frame's other labels: the numbering and group labels the suite keeps,
// and the numbering and menu-board pairs the label plug-in writes itself.
bool IsOtherFrameLabelKey(const std::string& key) {
    return key == "DovaroBaseNumberingLabel" || key == "DovaroBaseGroupLabel" || StartsWith(key, "LabelNumbering") ||
           StartsWith(key, "MenuLabel");
}
// A numbering label of a text range, "DovaroBaseTextNumbering <start> <end>".
bool IsTextNumberingKey(const std::string& key, int32& start, int32& end) {
    static const std::string prefix = "DovaroBaseTextNumbering ";
    if (!StartsWith(key, prefix.c_str())) return false;
    return std::sscanf(key.c_str() + prefix.size(), "%d %d", &start, &end) == 2;
}
}  // namespace

std::string TextLabelKey(int32 start, int32 end) {
    return kTextPrefix + std::to_string(start) + " " + std::to_string(end);
}

bool IsRangeKey(const std::string& key, const std::string& prefix, int32& start, int32& end) {
    if (key.compare(0, prefix.size(), prefix) != 0) return false;
    int s = 0, e = 0;
    char rest = 0;
    // The %c catches anything after the second number: "3 9" converts two values and passes, "3
    // 9x" converts three and "3" only one, so both fail. start and end are written only after this
    // test.
    if (std::sscanf(key.c_str() + prefix.size(), "%d %d%c", &s, &e, &rest) != 2) return false;
    start = s;
    end = e;
    return true;
}

bool IsTextLabelKey(const std::string& key, int32& start, int32& end) {
    return IsRangeKey(key, kTextPrefix, start, end);
}

std::string Encode(const DovaroUserLabelInfo& info) {
    // These member names are the stored form. Decode looks up the same ones, so a rename must be
    // made in both places and would still cut off the values in records already stored.
    nlohmann::json j = {{"labelText", info.labelText.GetUTF8String()},
                        {"secondText", info.secondText.GetUTF8String()},
                        {"thirdText", info.thirdText.GetUTF8String()},
                        {"firstShort", info.firstShort},
                        {"firstNumber", info.firstNumber},
                        {"firstUID", info.firstUID},
                        {"secondUID", info.secondUID},
                        {"secondNumber", info.secondNumber},
                        {"secondShort", info.secondShort},
                        {"thirdNumber", info.thirdNumber},
                        {"fourthNumber", info.fourthNumber}};
    return j.dump();
}

bool Decode(const std::string& value, DovaroUserLabelInfo& info) {
    LabelRecordJson j;
    if (!j.Parse(value)) return false;
    DovaroUserLabelInfo r;
    j.Text("labelText", r.labelText);
    j.Text("secondText", r.secondText);
    j.Text("thirdText", r.thirdText);
    j.Number("firstShort", r.firstShort);
    j.Number("firstNumber", r.firstNumber);
    j.Number("firstUID", r.firstUID);
    j.Number("secondUID", r.secondUID);
    j.Number("secondNumber", r.secondNumber);
    j.Number("secondShort", r.secondShort);
    j.Number("thirdNumber", r.thirdNumber);
    j.Number("fourthNumber", r.fourthNumber);
    info = r;
    return true;
}

ItemLabels Read(const LabelPairList& pairs) {
    ItemLabels labels;
    bool catalogue = false;
    PMString catalogueName;
    for (const LabelPair& pair : pairs) {
        const std::string key = pair.Key().GetUTF8String();
        const std::string value = pair.Value().GetUTF8String();
        int32 start = 0, end = 0;
        if (key == kFrameLabelKey) {
            // The || keeps a label found earlier when a later pair with this key does not decode.
            // If none decodes, the catalogue label may still be used after the loop.
            labels.hasFrameLabel = Decode(value, labels.frameLabel) || labels.hasFrameLabel;
        } else if (IsTextLabelKey(key, start, end)) {
            ItemLabels::TextLabel t;
            t.start = start;
            t.end = end;
            // A text label whose record does not decode is left out without a sign to the caller.
            if (Decode(value, t.info)) labels.textLabels.push_back(t);
        } else if (key == "DovaroLabel") {
            catalogue = value == "kTrue" || value == "true";
        } else if (key == "DovaroLabel_Name") {
            catalogueName = pair.Value();
        }
    }
    // This waits for the end of the loop because the two catalogue pairs may come in either order,
    // and because the base's own label goes first wherever it stands in the list.
    if (!labels.hasFrameLabel && catalogue) {
        labels.hasFrameLabel = true;
        labels.frameLabel = DovaroUserLabelInfo();
        labels.frameLabel.labelText = catalogueName;
    }
    return labels;
}

bool Touches(int32 labelStart, int32 labelEnd, int32 start, int32 end) {
    // For a caret both ends count: one at 5 touches a label on 2 to 5. A selection from 5 to 8
    // does not touch that label, as 5 < 5 is false.
    if (start == end) return labelStart <= start && start <= labelEnd;
    return labelStart < end && start < labelEnd;
}

LabelPairList WithoutLabels(const LabelPairList& pairs, bool frame, int32 start, int32 end) {
    LabelPairList kept;
    for (const LabelPair& pair : pairs) {
        const std::string key = pair.Key().GetUTF8String();
        int32 s = 0, e = 0;
        // The frame test and the range test below are independent, so clearing a text range with
        // frame false leaves the frame's own labels in place.
        if (frame && (key == kFrameLabelKey || IsCatalogueKey(key) || IsOtherFrameLabelKey(key))) continue;
        if ((IsTextLabelKey(key, s, e) || IsTextNumberingKey(key, s, e)) && (start < 0 || Touches(s, e, start, end)))
            continue;
        kept.push_back(pair);
    }
    return kept;
}

}  // namespace BaseLabels
