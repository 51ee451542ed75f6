// The command that moves page items to another document layer (class
// 0x30A): its IUIDData names the layer, its item list the items. Each item
// goes to the front of that layer's spread layer on its own spread; items
// inside a group move with their group only.
#include "DocCommands.h"
#include "DocDataBase.h"
#include "DocImplIDs.h"
#include "DocItems.h"
#include "Registry.h"

#include <algorithm>

namespace {

HostClassNode gMoveToLayerCmd(kMoveToLayerCmdBoss, "kMoveToLayerCmdBoss", kCommandBoss, {{IID_IUIDDATA, kUIDDataImpl}});

ErrorCode DoMoveToLayer(ICommand* command) {
    InterfacePtr<IUIDData> target(command, UseDefaultIID());
    DocDataBase* db = ItemListDataBase(command);
    if (!target || !db || command->GetItemList()->IsEmpty()) return kFailure;
    hostdoc::Document& doc = db->Model();
    const UID layer = target->GetUID();
    if (!doc.layerData.count(layer) || layer == doc.layers.front()) return kFailure;
    // Check every item first, so that a refused command changes nothing.
    std::vector<std::pair<UID, UID>> moves;  // item, new parent
    for (UID uid : command->GetItemList()->UIDs()) {
        auto item = doc.items.find(uid);
        if (item == doc.items.end()) return kFailure;
        if (!doc.spreadLayers.count(item->second.parent)) continue;  // inside a group
        const UID to = docitems::SpreadLayerFor(doc, docitems::SpreadOfItem(doc, uid), layer);
        if (to == kInvalidUID) return kFailure;
        moves.emplace_back(uid, to);
    }
    for (const auto& move : moves) {
        hostdoc::PageItem& item = doc.items[move.first];
        std::vector<UID>& from = doc.spreadLayers[item.parent].items;
        from.erase(std::remove(from.begin(), from.end(), move.first), from.end());
        doc.spreadLayers[move.second].items.push_back(move.first);
        item.parent = move.second;
    }
    return kSuccess;
}
CommandHandlerNode gMoveToLayer(kMoveToLayerCmdBoss, &DoMoveToLayer);

}  // namespace
