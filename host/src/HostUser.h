// The user, as the host asks for one: whoever drives the host (the scripted
// user of the tests and the driver) installs itself here, and the host asks
// it what happens in each modal dialog, which button an alert gets and what a
// chooser answers. With no user installed nothing is answered: a dialog
// opens without anyone acting in it, an alert gets its default button and a
// chooser chooses nothing.
#pragma once

#include <functional>
#include <string>

#include "Dialogs.h"

namespace HostUser {

// What the user does in one dialog, given the dialog while it is open.
typedef std::function<void(IDialog*)> DialogTurn;

class User {
public:
    virtual ~User() = default;
    // The user's turn in the dialog of this plug-in and resource, when the
    // user has one for it (taken: asked again, the user may have another).
    virtual bool TakeDialog(PluginID plugin, RsrcID resource, DialogTurn& turn) = 0;
    virtual bool TakeAlert(int16& answer) = 0;
    virtual bool TakeFolder(std::string& folder) = 0;
    virtual bool TakeOpenFile(std::string& file) = 0;
    virtual bool TakeSaveFile(std::string& path) = 0;
};

// The user the host asks from now on (nil: none).
void Install(User* user);

bool TakeDialog(PluginID plugin, RsrcID resource, DialogTurn& turn);
bool TakeAlert(int16& answer);
bool TakeFolder(std::string& folder);
bool TakeOpenFile(std::string& file);
bool TakeSaveFile(std::string& path);

}  // namespace HostUser
