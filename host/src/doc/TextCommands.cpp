// Commands on text: the text model commands' insert, inline anchoring of a
// frame at its U+FFFC (class 0x20A) and turning a frame into a text frame
// (class 0x2C37); the range data of commands.
#include <algorithm>

#include "CPMUnknown.h"
#include "DocCommands.h"
#include "DocImplIDs.h"
#include "DocItems.h"
#include "Registry.h"
#include "TextCommandData.h"
#include "TextInternal.h"

namespace {

// Carries out three document commands: inserting text, anchoring a frame inline in a story, and
// turning frames into text frames. A caller fills the command's data interfaces and item list; the
// Do function tied to the command's class by a CommandHandlerNode then reads them back, checks
// them and edits the plain model. The HostClassNode entries at the end say which data interfaces
// each command class carries. The handlers return kFailure when data is missing or does not fit,
// so the data must be set before the command is processed.
class RangeDataImpl : public CPMUnknown<IRangeData> {
public:
    explicit RangeDataImpl(IPMUnknown* boss) : CPMUnknown<IRangeData>(boss) {}
    void Set(TextIndex start, TextIndex end, int32 lean) override {
        // Any lean other than 0 becomes kLeanBack; 0 becomes kLeanForward.
        fRange = RangeData(start, end, lean ? RangeData::kLeanBack : RangeData::kLeanForward);
    }
    RangeData GetRange() const override { return fRange; }

private:
    RangeData fRange;
};
HOST_IMPLEMENTATION(RangeDataImpl, kRangeDataImpl);

class InsertTextCmdDataImpl : public CPMUnknown<IInsertTextCmdData> {
public:
    explicit InsertTextCmdDataImpl(IPMUnknown* boss) : CPMUnknown<IInsertTextCmdData>(boss) {}
    void Set(const UIDRef& story, TextIndex position, const WideString& text) override {
        fStory = story;
        fPosition = position;
        fText = text;
    }
    UIDRef GetStory() const override { return fStory; }
    TextIndex GetPosition() const override { return fPosition; }
    const WideString& GetText() const override { return fText; }

private:
    UIDRef fStory;
    TextIndex fPosition = 0;
    WideString fText;
};
HOST_IMPLEMENTATION(InsertTextCmdDataImpl, kInsertTextDataImpl);

// The database and the story come from the command's own data, not from its item list. Empty text
// is a failure here, not an insert that changes nothing.
ErrorCode DoInsertText(ICommand* cmd) {
    InterfacePtr<IInsertTextCmdData> data(cmd, UseDefaultIID());
    DocDataBase* db = data ? DocDataBaseOf(data->GetStory().GetDataBase()) : nil;
    if (!db || data->GetText().IsEmpty()) return kFailure;
    return hostdoc::InsertText(db->Model(), data->GetStory().GetUID(), data->GetPosition(), data->GetText().Utf16())
               ? kSuccess
               : kFailure;
}
CommandHandlerNode gInsertText(kInsertTextCmdBoss, &DoInsertText);

// The frame leaves the spread layer or group it lay in: it now moves with
// the text.
void DetachFromParent(hostdoc::Document& doc, hostdoc::PageItem& item) {
    // Takes out every occurrence of the item, and does nothing if the list does not hold it.
    auto remove = [&](std::vector<UID>& list) {
        list.erase(std::remove(list.begin(), list.end(), item.uid), list.end());
    };
    // The parent's UID does not tell which kind of holder it is, so it is looked up among the
    // spread layers and among the items.
    auto layer = doc.spreadLayers.find(item.parent);
    if (layer != doc.spreadLayers.end()) remove(layer->second.items);
    auto group = doc.items.find(item.parent);
    if (group != doc.items.end()) remove(group->second.children);
    item.parent = kInvalidUID;
}

// The item list holds the story and nothing else, the IUIDData names the frame, and the start of
// the range is the text position; the range's end and lean are not used.
ErrorCode DoInlineAnchor(ICommand* cmd) {
    DocDataBase* db = ItemListDataBase(cmd);
    InterfacePtr<IRangeData> range(cmd, UseDefaultIID());
    InterfacePtr<IUIDData> frameData(cmd, UseDefaultIID());
    const UIDList* items = cmd->GetItemList();
    if (!db || !range || !frameData || !items || items->Length() != 1) return kFailure;
    hostdoc::Document& doc = db->Model();
    const UID story = items->At(0), frame = frameData->GetUID();
    auto item = doc.items.find(frame);
    // A UID means something only within its own database, so the frame must come from the story's
    // database.
    if (item == doc.items.end() || frameData->GetRef().GetDataBase() != db) return kFailure;
    // Anchoring comes before detaching: if it is refused, the frame still lies in its old layer or
    // group.
    if (!hostdoc::AnchorInlineFrame(doc, story, range->GetRange().Start(), frame)) return kFailure;
    DetachFromParent(doc, item->second);
    // Marks the story for recomposition; its frame list reports damage until
    // RecomposeThruLastFrame clears the mark.
    doc.stories[story].damaged = true;
    return kSuccess;
}
CommandHandlerNode gInlineAnchor(kInlineAnchorCmdBoss, &DoInlineAnchor);

// Frames of the item list that are not text frames get a story; an item
// that is no frame (a group, another kind) refuses the whole command.
ErrorCode DoConvertToTextFrame(ICommand* cmd) {
    DocDataBase* db = ItemListDataBase(cmd);
    const UIDList* items = cmd->GetItemList();
    if (!db || !items || items->IsEmpty()) return kFailure;
    hostdoc::Document& doc = db->Model();
    // This loop only checks. The next one changes the model, so a bad item at the end of the list
    // cannot leave the frames before it converted.
    for (UID uid : items->UIDs()) {
        auto it = doc.items.find(uid);
        if (it == doc.items.end() || it->second.kind == hostdoc::ItemKind::kGroup ||
            it->second.kind == hostdoc::ItemKind::kOther)
            return kFailure;
    }
    for (UID uid : items->UIDs()) {
        hostdoc::PageItem& item = doc.items[uid];
        // A text frame that already has a story keeps it, so its text is not replaced by a new
        // story.
        if (item.kind == hostdoc::ItemKind::kTextFrame && item.story != kInvalidUID) continue;
        item.content = kInvalidUID;
        docitems::MakeStoryForFrame(*db, uid);
    }
    return kSuccess;
}
CommandHandlerNode gConvertToTextFrame(kConvertToTextFrameCmdBoss, &DoConvertToTextFrame);

// The interface IDs here are the ones the handler asks for; without the data interface
// DoInsertText returns kFailure.
HostClassNode gInsertTextCmd(kInsertTextCmdBoss, "kInsertTextCmdBoss", kCommandBoss,
                             {{IID_IINSERTTEXTCMDDATA, kInsertTextDataImpl}});
HostClassNode gInlineAnchorCmd(kInlineAnchorCmdBoss, "kInlineAnchorCmdBoss", kCommandBoss,
                               {{IID_IRANGEDATA, kRangeDataImpl}, {IID_IUIDDATA, kUIDDataImpl}});
HostClassNode gConvertToTextFrameCmd(kConvertToTextFrameCmdBoss, "kConvertToTextFrameCmdBoss", kCommandBoss, {});

}  // namespace
