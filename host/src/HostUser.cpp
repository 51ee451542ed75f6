/*
 * Keeps one pointer to the installed user and passes each question on to it; with no user
 * installed the answer is false and the caller's output argument stays untouched.
 */
#include "HostUser.h"

namespace {
HostUser::User* gUser = nullptr;
}

namespace HostUser {
void Install(User* user) { gUser = user; }
bool TakeDialog(PluginID plugin, RsrcID resource, DialogTurn& turn) {
    return gUser && gUser->TakeDialog(plugin, resource, turn);
}
bool TakeAlert(int16& answer) { return gUser && gUser->TakeAlert(answer); }
bool TakeFolder(std::string& folder) { return gUser && gUser->TakeFolder(folder); }
bool TakeOpenFile(std::string& file) { return gUser && gUser->TakeOpenFile(file); }
bool TakeSaveFile(std::string& path) { return gUser && gUser->TakeSaveFile(path); }
}  // namespace HostUser
