/*
 * Keeps group labels and numbering labels as JSON text in the label pairs of page items, and reads
 * numbering labels back. Pairs are reached only through the caller's read and write functions: a
 * change reads an item's whole pair list, alters a copy and hands the whole list back, so pairs it
 * does not concern survive. A layout selection is handled item by item, while a text selection to
 * be numbered uses the pair list of its frame, items[0], with the character range held in the key.
 */
#include "BaseGroupNumbering.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "BaseLabels.h"
#include "Commands.h"
#include "IDataBase.h"
#include "InterfacePtr.h"
#include "LabelRecordJson.h"
#include "ObjectModel.h"
#include "PageItems.h"

namespace BaseGroupNumbering {

// BaseLabels.cpp spells out both keys again for clearing a frame, so a change here must be made
// there too, or a clear would leave these labels behind.
const char* const kGroupLabelKey = "DovaroBaseGroupLabel";
const char* const kFrameNumberingKey = "DovaroBaseNumberingLabel";

namespace {

// The space at the end belongs to the prefix: the start number follows it directly, both when a
// key is built and when it is parsed.
const std::string kTextNumberingPrefix = "DovaroBaseTextNumbering ";

bool IsTextNumberingKey(const std::string& key, int32& start, int32& end) {
    return BaseLabels::IsRangeKey(key, kTextNumberingPrefix, start, end);
}

std::string Utf8(const PMString& s) { return s.GetUTF8String(); }

// The pairs with key (one pair) set to value, in place or at the end.
LabelPairList WithPair(LabelPairList pairs, const std::string& key, const std::string& value) {
    // The list came in by value, so the caller's own list stays as it was. Only the first pair
    // with the key is replaced, and it keeps its place in the order.
    for (LabelPair& pair : pairs)
        if (Utf8(pair.Key()) == key) {
            pair = LabelPair(PMString(key), PMString(value));
            return pairs;
        }
    pairs.push_back(LabelPair(PMString(key), PMString(value)));
    return pairs;
}

std::string Value(const LabelPairList& pairs, const std::string& key) {
    for (const LabelPair& pair : pairs)
        if (Utf8(pair.Key()) == key) return Utf8(pair.Value());
    // An absent key and a key with an empty value look the same to the caller.
    return std::string();
}

UID GroupOf(IDataBase* db, UID item) {
    InterfacePtr<IHierarchy> hierarchy(db, item, UseDefaultIID());
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    if (!hierarchy || !types) return kInvalidUID;
    // Only the direct parent counts: a frame in a group that lies in another group gives the inner
    // group, and a frame whose parent is no group gives kInvalidUID.
    const UID parent = hierarchy->GetParentUID();
    return types->IsGroup(UIDRef(db, parent)) ? parent : kInvalidUID;
}

// The items as one group, made by the host's group command; kInvalidUID when
// it cannot be made.
UID Group(IDataBase* db, const std::vector<UID>& items) {
    // Once begun, the sequence must be ended on each path, so a command that cannot be made or
    // that fails still runs on to EndCommandSequence below.
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    if (!sequence) return kInvalidUID;
    UID group = kInvalidUID;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kGroupCmdBoss));
    if (command) {
        UIDList list(db);
        for (UID item : items)
            list.Append(item);
        command->SetItemList(list);
        // The new group is read from the command's item list after it has run; any length other
        // than 1 counts as a failure.
        if (CmdUtils::ProcessCommand(command.get()) == kSuccess && command->GetItemList()->Length() == 1)
            group = (*command->GetItemList())[0];
    }
    CmdUtils::EndCommandSequence(sequence);
    return group;
}

}  // namespace

std::string TextNumberingKey(int32 start, int32 end) {
    return kTextNumberingPrefix + std::to_string(start) + " " + std::to_string(end);
}

std::string Encode(const DovaroGroupLabelInfo& info) {
    nlohmann::json j = {{"labelText", Utf8(info.labelText)},
                        {"reservedText1", Utf8(info.reservedText1)},
                        {"position", info.position},
                        {"labelSize", info.labelSize},
                        {"reservedFlag", info.reservedFlag}};
    return j.dump();
}

std::string Encode(const NumberingLabelData& d) {
    nlohmann::json j = {{"labelText", Utf8(d.labelText)},
                        {"reservedText1", Utf8(d.reservedText1)},
                        {"reservedText2", Utf8(d.reservedText2)},
                        {"userDefined", d.userDefined},
                        {"position", d.position},
                        {"colorUID1", d.colorUID1},
                        {"colorUID2", d.colorUID2},
                        {"labelSize", d.labelSize},
                        {"reservedFlag", d.reservedFlag},
                        {"multiline", d.multiline},
                        {"csvUsage", d.csvUsage},
                        {"startNumber", Utf8(d.startNumber)},
                        {"sameNumber", d.sameNumber}};
    return j.dump();
}

bool Decode(const std::string& value, NumberingLabelData& data) {
    LabelRecordJson j;
    if (!j.Parse(value)) return false;
    // Members go into a fresh record that replaces data only at the end, so the caller never gets
    // a mix of old and new values.
    NumberingLabelData r;
    j.Text("labelText", r.labelText);
    j.Text("reservedText1", r.reservedText1);
    j.Text("reservedText2", r.reservedText2);
    j.Number("userDefined", r.userDefined);
    j.Number("position", r.position);
    j.Number("colorUID1", r.colorUID1);
    j.Number("colorUID2", r.colorUID2);
    j.Number("labelSize", r.labelSize);
    j.Number("reservedFlag", r.reservedFlag);
    j.Number("multiline", r.multiline);
    j.Number("csvUsage", r.csvUsage);
    j.Text("startNumber", r.startNumber);
    j.Number("sameNumber", r.sameNumber);
    data = r;
    return true;
}

bool GroupFrameLabels(const DovaroGroupLabelInfo& info, const Selection& s, const ReadPairs& read,
                      const WritePairs& write) {
    if (s.items.empty()) return false;
    UID group = kInvalidUID;
    if (s.text) {
        // A text selection makes no new group: it labels the one its frame is already in, and
        // fails when there is none.
        group = GroupOf(s.db, s.items[0]);
    } else {
        std::vector<UID> labelled;
        // Read also accepts a catalogue label as a frame label, so such items join the group;
        // unlabelled items stay outside it.
        for (UID item : s.items)
            if (BaseLabels::Read(read(item)).hasFrameLabel) labelled.push_back(item);
        if (labelled.empty()) return false;
        group = Group(s.db, labelled);
    }
    if (group == kInvalidUID) return false;
    return write(group, WithPair(read(group), kGroupLabelKey, Encode(info)));
}

bool ApplyNumberingLabel(const NumberingLabelData& data, const Selection& s, const ReadPairs& read,
                         const WritePairs& write) {
    if (s.items.empty()) return false;
    const std::string value = Encode(data);
    if (s.text) {
        if (s.start == s.end) return false;  // a caret holds no text to number
        LabelPairList kept;
        // Overlapped numbering labels are dropped whole, not trimmed: with a label on 0 to 5 and a
        // new one on 3 to 9, the old pair goes and only 3 to 9 is numbered. A label on 0 to 3
        // stays, since ranges that merely meet do not touch.
        for (const LabelPair& pair : read(s.items[0])) {
            int32 start = 0, end = 0;
            if (IsTextNumberingKey(Utf8(pair.Key()), start, end) && BaseLabels::Touches(start, end, s.start, s.end))
                continue;
            kept.push_back(pair);
        }
        kept.push_back(LabelPair(PMString(TextNumberingKey(s.start, s.end)), PMString(value)));
        return write(s.items[0], kept);
    }
    bool applied = false;
    for (UID item : s.items)
        applied = write(item, WithPair(read(item), kFrameNumberingKey, value)) || applied;
    return applied;
}

void GetNumberingLabel(NumberingLabelData& data, const Selection& s, const ReadPairs& read) {
    if (s.items.size() != 1) return;
    const LabelPairList pairs = read(s.items[0]);
    if (!s.text) {
        const std::string own = Value(pairs, kFrameNumberingKey);
        // The result of Decode can be ignored because a value that is no record leaves data as it
        // was.
        if (!own.empty()) Decode(own, data);
        return;
    }
    // The first touching pair that decodes wins, in the order of the pairs; one that does not
    // decode is passed over. A caret finds a label here too, even at the label's very end.
    for (const LabelPair& pair : pairs) {
        int32 start = 0, end = 0;
        if (IsTextNumberingKey(Utf8(pair.Key()), start, end) && BaseLabels::Touches(start, end, s.start, s.end) &&
            Decode(Utf8(pair.Value()), data))
            return;
    }
    // A numbered text keeps its label in the pairs the label plug-in wrote.
    if (Value(pairs, "LabelNumbering") != "true") return;
    // Starting from a fresh record gives members these pairs do not carry, such as position and
    // the colours, their defaults instead of whatever the caller had in data.
    NumberingLabelData r;
    r.labelText = PMString(Value(pairs, "DovaroLabel_Name"));
    r.multiline = Value(pairs, "DovaroLabel_Multiline") == "true" ? 1 : 0;
    r.csvUsage = Value(pairs, "DovaroLabel_CSVUsage") == "true" ? 1 : 0;
    r.startNumber = PMString(Value(pairs, "LabelNumbering_StartNumber"));
    r.sameNumber = Value(pairs, "LabelNumbering_SameNumber") == "true" ? 1 : 0;
    data = r;
}

}  // namespace BaseGroupNumbering
