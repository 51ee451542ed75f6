// Host-internal: the resource files of the plug-ins (classes, views, menus,
// strings). Each file is read once and checked into typed records; nothing
// after the reading looks at JSON. A file that does not check out is a load
// error naming the plug-in and the file, and gives no records; the session
// carries on with the other files and plug-ins.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PluginTable.h"
#include "PMRect.h"

// A class named by number or by name. Names are resolved once every library
// has been read, so a plug-in may name a class of a plug-in loaded after it.
struct ClassRef {
    uint32 id = 0;
    std::string name;  // empty: by number
    std::string Describe() const;
};

enum class WidgetKind {
    kDialog,
    kPanel,
    kGroup,
    kButton,
    kStaticText,
    kEditBox,
    kPasswordBox,
    kNumberBox,
    kDropDown,
    kCheckBox,
    kRadioButton,
    kListBox,
    kCounter,
    kPicture,
    kPictureToggle,
    kFontFamilyDropDown,
    kColorDropDown,
    kPalette,   // a palette panel's top widget
    kTreeView,  // a list or tree view (its rows come from row resources)
    kTreeNode   // a tree view's row
};

// One widget of a view resource, as checked when it was read.
struct WidgetRecord {
    WidgetKind kind = WidgetKind::kPanel;
    std::optional<ClassRef> classRef;  // a class of the resource's own
    ClassID cls;                       // resolved: classRef's class, else the kind's host class
    WidgetID id;
    std::optional<PMRect> frame;
    RsrcID picture = 0;                    // the picture shown
    RsrcID pictureOff = 0, pictureOn = 0;  // a picture widget's unselected and selected pictures
    std::vector<std::string> entries;      // list entries (UTF-8)
    std::optional<int32> selected;
    std::optional<std::string> text;
    std::optional<std::string> title;  // a dialog's window title
    bool checked = false;
    bool multiple = false;                           // a list box that selects several rows
    std::optional<int32> value;                      // a counter's value
    std::optional<std::pair<PMReal, PMReal>> range;  // minimum, maximum
    bool enabled = true;
    bool visible = true;
    std::vector<WidgetRecord> children;
};

struct ViewRecord {
    PluginID plugin;
    RsrcID id = 0;
    std::string file;
    WidgetRecord root;
};

namespace Resources {
// Reads and checks "classes.json", "views.json", "menus.json" and
// "strings.<locale>.json" of one plug-in's resource folder. Missing files are
// fine. Strings are registered at once; classes, menus and views wait for
// Resolve.
void ReadPluginResources(const std::string& folder, LoadedPlugin& plugin, std::vector<std::string>& errors);
// After every library has been read: defines the plug-ins' classes, applies
// their add-ins, resolves class names, checks each class entry's interface ID
// against its implementation's, and registers menus and views. Fills the
// lists of each LoadedPlugin.
void Resolve(std::vector<LoadedPlugin>& plugins, std::vector<std::string>& errors);
// The checked view, or nil.
const ViewRecord* FindView(PluginID plugin, RsrcID id);
// Every checked view, by plug-in and resource ID.
std::vector<const ViewRecord*> AllViews();
void Clear();
}  // namespace Resources
