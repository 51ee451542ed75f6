// How the base plug-in's label suite groups labelled frames under a group
// label and keeps numbering labels. Like the user labels (BaseLabels) they
// live in the items' label stores: a group label is the pair
// "DovaroBaseGroupLabel" -> the record on the group, a frame's numbering
// label "DovaroBaseNumberingLabel" -> the record, a numbering label on a
// text range "DovaroBaseTextNumbering <start> <end>" -> the record. Records
// are JSON objects with the record's members.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DovaroGroupLabelInfo.h"
#include "LabelStore.h"
#include "NumberingLabelData.h"

class IDataBase;

namespace BaseGroupNumbering {

extern const char* const kGroupLabelKey;
extern const char* const kFrameNumberingKey;
std::string TextNumberingKey(int32 start, int32 end);

// The selection as the suite sees it, and how it reads and writes an item's
// whole pair list.
struct Selection {
    IDataBase* db = nullptr;
    bool text = false;       // a text range of the frame items[0]
    std::vector<UID> items;  // layout: the selected items; text: the frame
    int32 start = 0, end = 0;
};
typedef std::function<LabelPairList(UID item)> ReadPairs;
typedef std::function<bool(UID item, const LabelPairList& pairs)> WritePairs;

std::string Encode(const DovaroGroupLabelInfo& info);
std::string Encode(const NumberingLabelData& data);
// False (data untouched) when value is no record.
bool Decode(const std::string& value, NumberingLabelData& data);

// Layout selection: the selected items that carry a frame label become one
// group (the host's group command) which takes the group label. Text
// selection: the group the frame lies in takes it. False when there is no
// labelled frame or no group, or the grouping fails.
bool GroupFrameLabels(const DovaroGroupLabelInfo& info, const Selection& s, const ReadPairs& read,
                      const WritePairs& write);
// Each selected frame, or the selected text (not a caret), takes the label.
bool ApplyNumberingLabel(const NumberingLabelData& data, const Selection& s, const ReadPairs& read,
                         const WritePairs& write);
// The present numbering label: a text range's own, else the numbering pairs
// the label plug-in wrote on the frame; a single frame's own. Left as it
// is when there is none.
void GetNumberingLabel(NumberingLabelData& data, const Selection& s, const ReadPairs& read);

}  // namespace BaseGroupNumbering
