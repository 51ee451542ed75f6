// How the base plug-in keeps user labels in a page item's label store.
// A frame label is the pair "DovaroBaseFrameLabel" -> the record; a label on
// a text range of the frame's story is "DovaroBaseTextLabel <start> <end>"
// -> the record. Records are JSON objects with the record's members. The
// catalogue labels a plug-in writes itself ("DovaroLabel" = "kTrue" or
// "true", with the shown text in "DovaroLabel_Name") count as frame labels
// too. Every other pair of the item is left as it is.
#pragma once

#include <string>
#include <vector>

#include "DovaroUserLabelInfo.h"
#include "LabelStore.h"

namespace BaseLabels {

extern const char* const kFrameLabelKey;

// True when key is prefix followed by "<start> <end>" and nothing else; the
// range goes to start and end. Text labels and text numbering labels are kept
// under such keys.
bool IsRangeKey(const std::string& key, const std::string& prefix, int32& start, int32& end);

std::string TextLabelKey(int32 start, int32 end);
// True when key is a text label's key; its range goes to start and end.
bool IsTextLabelKey(const std::string& key, int32& start, int32& end);

std::string Encode(const DovaroUserLabelInfo& info);
// False (info untouched) when value is no record.
bool Decode(const std::string& value, DovaroUserLabelInfo& info);

// The labels found in an item's pairs.
struct ItemLabels {
    bool hasFrameLabel = false;
    DovaroUserLabelInfo frameLabel;  // the base's own or the catalogue's (only its text)
    struct TextLabel {
        int32 start = 0, end = 0;
        DovaroUserLabelInfo info;
    };
    std::vector<TextLabel> textLabels;  // in the order of the pairs
};
ItemLabels Read(const LabelPairList& pairs);

// Whether a text label of [labelStart, labelEnd) belongs to the selected
// range: they overlap, or a caret sits inside or at either end.
bool Touches(int32 labelStart, int32 labelEnd, int32 start, int32 end);

// The pairs without the labels a clear removes: when frame is set, the frame
// labels (the base's user, numbering and group labels and the label
// plug-in's own "DovaroLabel", "LabelNumbering" and "MenuLabel" keys), and
// the text and text-numbering labels that touch [start, end) (all when
// start < 0). Other plug-ins' pairs stay.
LabelPairList WithoutLabels(const LabelPairList& pairs, bool frame, int32 start, int32 end);

}  // namespace BaseLabels
