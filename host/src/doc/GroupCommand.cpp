// The group command: the items of its item list (top-level items of one
// spread layer) become one group in the place of the frontmost of them;
// afterwards the item list holds the new group.
#include "DocCommands.h"
#include "DocDataBase.h"
#include "DocItems.h"
#include "Registry.h"

namespace {

HostClassNode gGroupCmd(kGroupCmdBoss, "kGroupCmdBoss", kCommandBoss, {});

ErrorCode DoGroup(ICommand* command) {
    DocDataBase* db = ItemListDataBase(command);
    if (!db || command->GetItemList()->IsEmpty()) return kFailure;
    const UID group = docitems::GroupItems(*db, command->GetItemList()->UIDs());
    if (group == kInvalidUID) return kFailure;
    UIDList made(db);
    made.Append(group);
    command->SetItemList(made);
    return kSuccess;
}
CommandHandlerNode gGroup(kGroupCmdBoss, &DoGroup);

}  // namespace
