// The driver's picture step: a PNG of a widget of the dialog whose script
// runs, as the host and the plug-ins' views draw it.
#include <filesystem>
#include <iostream>

#include "DialogScript.h"
#include "DriverSteps.h"
#include "ScenarioCommands.h"
#include "ViewPicture.h"

namespace {}  // namespace

namespace ScenarioCommands {

bool Picture(const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() != 3) return false;
    DialogScript* dialog = DriverSteps::CurrentDialog();
    if (!dialog) {
        out << "picture: no dialog is running its script\n";
        return false;
    }
    const WidgetID id(uint32(std::strtoul(w[1].c_str(), nullptr, 0)));
    // 0 (or the panel's own ID) stands for the whole dialog.
    const bool whole = id == kInvalidWidgetID || id == dialog->Panel()->GetWidgetID();
    IControlView* view = whole ? dialog->Panel() : dialog->Widget(id);
    if (!view) return false;
    std::error_code ignored;
    const std::filesystem::path file(w[2]);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::string error;
    if (!ViewPicture::SavePNG(view, w[2], 1, &error)) {
        out << "picture " << w[1] << ": " << error << '\n';
        return false;
    }
    const PMRect box = view->GetBBox();
    out << "picture " << w[1] << " saved to " << w[2] << " (" << box.Width() << " x " << box.Height() << ")\n";
    return true;
}

}  // namespace ScenarioCommands
