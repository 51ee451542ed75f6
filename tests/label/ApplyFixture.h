// The label plug-in in a host session with the base plug-in, for the tests
// that label page items from the element tree and use the panel's direct
// base calls: a small label panel (the element tree and the label-name
// field), the plug-in's own classes, views and strings, and stand-ins for
// the user-label and menu-board label dialogs that record what they were
// given and answer as the test says.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DocHarness.h"
#include "DovaroLabelID.h"
#include "DovaroMenuPanLabelInfo.h"
#include "DovaroUserLabelInfo.h"
#include "FakeRunDialog.h"
#include "FileUtils.h"
#include "HostRecorder.h"
#include "IMenuPanLabelDialogRunUtils.h"
#include "LabelCatalogueApply.h"
#include "ObjectModel.h"
#include "PanelHarness.h"
#include "PlugIn.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "TreeScript.h"
#include "UserLabelDialog.h"

namespace applytest {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The stand-ins of the user-label and menu-board label dialogs: the records
// they were given, and the test's answer (an edit of the record; false
// cancels).
using UserLabelAnswers = RunDialogAnswers<DovaroUserLabelInfo>;
using MenuLabelAnswers = RunDialogAnswers<DovaroMenuPanLabelInfo>;

constexpr ImplementationID kUserLabelStandInImpl{0x1BFBF6};
constexpr ImplementationID kMenuLabelStandInImpl{0x1BFBF7};

inline IPlugIn* LabelPlugIn() {
    static PlugIn plugIn(kDovaroLabelPluginID, "DovaroLabel", "label");
    return &plugIn;
}

// The resources: base as shipped; label with the stand-in dialogs in place
// of the real ones, the shipped row and prompt views and a panel of the
// tree and (when asked) the label-name field.
inline std::string MakeResources(const TempFolder& folder, bool withNameField) {
    const std::string source = DOVARO_SOURCE_DIR "/resources/";
    for (const char* plugin : {"base", "label"}) {
        FileUtils::CreateFolderIfNeeded(folder.File(plugin));
        for (const char* file : {"classes.json", "strings.en.json", "strings.ko.json", "menus.json"}) {
            std::ifstream in(source + plugin + "/" + file, std::ios::binary);
            if (in) std::ofstream(folder.Path() + plugin + "/" + file, std::ios::binary) << in.rdbuf();
        }
    }
    nlohmann::json classes = nlohmann::json::parse(std::ifstream(source + "label/classes.json"));
    for (auto& addin : classes["addins"]) {
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& i : addin["interfaces"])
            if (i["iid"] != "0x1BFB06" && i["iid"] != "0x1BFB0F") kept.push_back(i);
        addin["interfaces"] = kept;
    }
    classes["addins"].push_back(nlohmann::json::parse(R"({"class": "kUtilsBoss", "interfaces": [
        {"iid": "0x1BFB06", "impl": "0x1BFBF6", "name": "IUserLabelDialogRunUtils"},
        {"iid": "0x1BFB0F", "impl": "0x1BFBF7", "name": "IMenuPanLabelDialogRunUtils"}]})"));
    std::ofstream(folder.Path() + "label/classes.json") << classes.dump(1);

    nlohmann::json views = nlohmann::json::parse(std::ifstream(source + "label/views.json"));
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& view : views["views"])
        if (view["id"] == 5875 || view["id"] == 5884) kept.push_back(view);
    nlohmann::json panel = nlohmann::json::parse(R"({"id": 5999, "widget": {"kind": "palette", "id": "0x1BFB00",
        "children": [{"kind": "treeview", "class": "kLabelElementTreeViewBoss", "id": "0x1BFB01",
                      "frame": [0, 0, 220, 300]},
                     {"kind": "counter", "id": "0x1BFB05"}]}})");
    if (withNameField)
        panel["widget"]["children"].push_back(
            nlohmann::json::parse(R"({"kind": "statictext", "id": "0x1BFB4D", "frame": [0, 310, 220, 330]})"));
    kept.push_back(panel);
    std::ofstream(folder.Path() + "label/views.json") << nlohmann::json{{"views", kept}}.dump(1);
    return folder.Path();
}

inline HostOptions Options(const std::string& resources) {
    HostOptions o;
    o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
    o.inProcessPlugins.push_back(LabelPlugIn());
    o.resourceFolder = resources;
    return o;
}

inline std::vector<std::string> AlertKeys() {
    std::vector<std::string> keys;
    for (const AlertRecord& a : HostRecorder::Alerts())
        keys.push_back(a.message.GetUTF8String());
    return keys;
}

}  // namespace applytest
