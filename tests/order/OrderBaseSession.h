// A session of the order plug-in (linked into the test, resources from the
// source tree) with the base plug-in loaded from its library, its settings,
// cache and saved files in a fresh home folder, and readers of what the user
// was told and what the base plug-in did.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DialogScript.h"
#include "DovaroOrderID.h"
#include "GlobalOrder.h"
#include "HostRecorder.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "TempFolder.h"
#include "TestHost.h"

class OrderBaseSession : public ::testing::Test {
protected:
    static IPlugIn* OrderPlugIn() {
        static PlugIn plugIn(kDovaroOrderPluginID, "DovaroOrder", "order");
        return &plugIn;
    }
    void SetUp() override {
        setenv("DOVARO_HOME", fHome.Path().c_str(), 1);
        setenv("DOVARO_SETTINGS", (fHome.Path() + "settings.json").c_str(), 1);
        ResetGlobal();
    }
    void TearDown() override {
        ResetGlobal();
        fHost.reset();
        unsetenv("DOVARO_SETTINGS");
        unsetenv("DOVARO_HOME");
    }
    static void ResetGlobal() {
        GlobalOrder& global = TheGlobalOrder();
        global.CurrentProductTemplate = nullptr;
        global.CurrentProduct.reset();
        global.MakerList.reset();
        global.SelectedMaker.reset();
        global.SwatchList.reset();
        global.ProductRegistry.reset();
    }
    // The base plug-in reads its settings (members of one JSON object) when
    // the session starts; the cache folder lies in the home folder.
    void Start(const std::string& settings = std::string(), const std::string& fixtures = FixtureFolder()) {
        std::ofstream(fHome.Path() + "settings.json")
            << "{\"serviceFixtureFolder\": \"" << fixtures << "\", \"cacheFolder\": \"" << CacheFolder() << "\""
            << (settings.empty() ? "" : ", ") << settings << "}";
        HostOptions o;
        o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
        o.inProcessPlugins.push_back(OrderPlugIn());
        o.resourceFolder = DOVARO_SOURCE_DIR "/resources";
        fHost = std::make_unique<TestHost>(o);
        for (const std::string& error : fHost->Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
    }
    static std::string FixtureFolder() { return DOVARO_SOURCE_DIR "/tests/fixtures/service"; }
    std::string CacheFolder() const { return fHome.Path() + "cache/"; }
    std::string LogoFolder() const { return CacheFolder() + "Logos/"; }
    // The five saved order settings as the settings file holds them.
    static std::string Saved(const std::string& skip, const std::string& id = "M02") {
        return "\"orderSettings\": [\"/logos/" + id + ".png\", \"" + skip +
               "\", \"HBP\", \"https://order.hanbit.example\", \"" + id + "\"]";
    }
    static void QueueMakerDialog(ScriptedUser::DialogAction script) {
        ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroMakerListDialogRsrcID, std::move(script));
    }
    static std::vector<std::string> Lines(const std::string& prefix) {
        std::vector<std::string> lines;
        for (const std::string& line : HostRecorder::Transcript())
            if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
        return lines;
    }
    static int32 MakerDialogRuns() {
        int32 runs = 0;
        for (const DialogRecord& d : HostRecorder::Dialogs())
            if (d.plugin == kDovaroOrderPluginID && d.resource == kDovaroMakerListDialogRsrcID) ++runs;
        return runs;
    }
    static std::vector<std::string> AlertMessages() {
        std::vector<std::string> texts;
        for (const AlertRecord& a : HostRecorder::Alerts())
            texts.push_back(a.message.GetUTF8String());
        return texts;
    }
    // The saved values as the base plug-in gives them back.
    static std::vector<std::string> SavedValues();

    TempFolder fHome;
    std::unique_ptr<TestHost> fHost;
};

#include "IDovaroOrderSettingsUtils.h"

inline std::vector<std::string> OrderBaseSession::SavedValues() {
    std::vector<std::string> values;
    InterfacePtr<IDovaroOrderSettingsUtils> settings(UtilsBoss::QueryUtils<IDovaroOrderSettingsUtils>());
    if (!settings || !settings->HasValues(0)) return values;
    for (int32 i = 0; i < 5; ++i)
        values.push_back(settings->GetValue(i).GetUTF8String());
    return values;
}
