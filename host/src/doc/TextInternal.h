// Host-internal: implementation IDs of the text, table, swatch and font
// implementations, and how they find their entries in the plain model.
#pragma once

#include <vector>

#include "DocDataBase.h"
#include "StoryEdit.h"
#include "TextIDs.h"
#include "TextModel.h"

// Stories
constexpr ImplementationID kTextModelImpl{0x100200};
constexpr ImplementationID kFrameListImpl{0x100201};
constexpr ImplementationID kFrameListComposerImpl{0x100202};
constexpr ImplementationID kStoryThreadDictImpl{0x100203};
constexpr ImplementationID kStoryThreadDictHierImpl{0x100204};
constexpr ImplementationID kTextAttributeRunsImpl{0x100205};
constexpr ImplementationID kTextModelCmdsImpl{0x100206};
constexpr ImplementationID kTextStoryThreadImpl{0x100207};
// Attributes
constexpr ImplementationID kAttrReportImpl{0x100210};
constexpr ImplementationID kTextAttrUIDImpl{0x100211};
constexpr ImplementationID kTextAttrStringImpl{0x100212};
constexpr ImplementationID kTextAttrRealImpl{0x100213};
constexpr ImplementationID kTextAttrEnumImpl{0x100214};
constexpr ImplementationID kTableAttrRealImpl{0x100215};
constexpr ImplementationID kTableAttrInt32Impl{0x100216};
// Tables
constexpr ImplementationID kTableModelImpl{0x100220};
constexpr ImplementationID kTableCommandsImpl{0x100221};
constexpr ImplementationID kTableGeometryImpl{0x100222};
constexpr ImplementationID kTableTextContainerImpl{0x100223};
constexpr ImplementationID kTableThreadDictImpl{0x100224};
constexpr ImplementationID kTableUtilsImpl{0x100225};
constexpr ImplementationID kTableTargetImpl{0x100226};
// Swatches, colours and fonts
constexpr ImplementationID kSwatchListImpl{0x100230};
constexpr ImplementationID kSwatchUtilsImpl{0x100231};
constexpr ImplementationID kRenderingObjectImpl{0x100232};
constexpr ImplementationID kColorDataImpl{0x100233};
constexpr ImplementationID kColorOverridesImpl{0x100234};
constexpr ImplementationID kDocFontMgrImpl{0x100235};
constexpr ImplementationID kFontFamilyImpl{0x100236};
// Commands
constexpr ImplementationID kRangeDataImpl{0x100240};
constexpr ImplementationID kInsertTextCmdImpl{0x100241};
constexpr ImplementationID kInlineAnchorCmdImpl{0x100242};
constexpr ImplementationID kNewColorCmdImpl{0x100243};
constexpr ImplementationID kAddSwatchCmdImpl{0x100244};
constexpr ImplementationID kConvertToTextFrameCmdImpl{0x100245};
constexpr ImplementationID kInsertTextDataImpl{0x100246};

namespace textmodel {
// The model entry of the object that carries obj, or nil.
hostdoc::Story* StoryOf(const IPMUnknown* obj);
hostdoc::Table* TableOf(const IPMUnknown* obj);
// The UID of the object that carries obj.
UID UIDOf(const IPMUnknown* obj);
// A new thread object for the thread (table, gridID) of the story (one
// reference), or nil.
ITextStoryThread* NewThread(IDataBase* db, UID story, UID table, int32 gridID);
// A new attribute object of the class holding the value a character has
// (one reference to its IAttrReport), or nil.
IPMUnknown* NewAttribute(ClassID cls, const hostdoc::CharAttrs& attrs);

// Tables and page items that a text edit removed from the model (a table in
// deleted text, a frame anchored there) leave the database too. The edit
// adds their UIDs to List(); Forget then removes them from the database.
class RemovedObjects {
public:
    explicit RemovedObjects(DocDataBase* db) : fDB(db) {}
    std::vector<UID>* List() { return &fRemoved; }
    void Forget();

private:
    DocDataBase* fDB;
    std::vector<UID> fRemoved;
};
}  // namespace textmodel
