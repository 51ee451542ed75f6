// Host-internal: what a command class does when it is processed. A command
// class is a class whose parent is kCommandBoss and which lists its data
// interfaces; its handler is registered here:
//
//   static ErrorCode DoRenameLayer(ICommand* cmd) { ... }
//   static CommandHandlerNode gRename(kSetLayerNameCmdBoss, &DoRenameLayer);
//
// A handler that fails must leave the document as it was.
#pragma once

#include "Commands.h"

class DocDataBase;

typedef ErrorCode (*CommandHandler)(ICommand* command);

struct CommandHandlerNode {
    CommandHandlerNode(ClassID cls, CommandHandler handler);
    ClassID cls;
    CommandHandler handler;
    CommandHandlerNode* next;
};

// The document database of the command's item list, or nil.
DocDataBase* ItemListDataBase(const ICommand* command);
