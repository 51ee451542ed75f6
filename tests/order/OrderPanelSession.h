// A session of the order plug-in (linked into the test, resources from the
// source tree) with the base plug-in loaded from its library, its settings
// and folders in a fresh home folder, and the panel's handler slots replaced
// by recorders for the time of a test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DialogScript.h"
#include "DocHarness.h"
#include "DovaroOrderID.h"
#include "GlobalOrder.h"
#include "HostRecorder.h"
#include "ObjectModel.h"
#include "OrderPanelHandlers.h"
#include "PanelHarness.h"
#include "PlugIn.h"
#include "ScriptedUser.h"
#include "TempFolder.h"
#include "TestHost.h"

class OrderPanelSession : public ::testing::Test {
protected:
    static IPlugIn* OrderPlugIn() {
        static PlugIn plugIn(kDovaroOrderPluginID, "DovaroOrder", "order");
        return &plugIn;
    }
    void SetUp() override {
        setenv("DOVARO_HOME", fHome.Path().c_str(), 1);
        setenv("DOVARO_SETTINGS", (fHome.Path() + "settings.json").c_str(), 1);
        fSaved = TheOrderPanelHandlers();
        TheOrderPanelHandlers() = OrderPanelHandlers();
        OrderPanelHandlers& h = TheOrderPanelHandlers();
        h.fetchMakerList = [this](int32 force) { Called("fetchMakerList " + std::to_string(force)); };
        h.openProduct = [this](int32 flag, const UIDRef&) { Called("openProduct " + std::to_string(flag)); };
        h.setDocumentInfoText = [this](const PMString& t) { Called("setDocumentInfoText " + t.GetUTF8String()); };
        h.buildDocumentMetaDataTree = [this]() { Called("buildDocumentMetaDataTree"); };
        h.clearDocumentMetaDataTree = [this]() { Called("clearDocumentMetaDataTree"); };
        h.copyMetaDataValueToClipboard = [this]() { Called("copyMetaDataValueToClipboard"); };
        h.deleteFolderFiles = [this](const PMString& f) { Called("deleteFolderFiles " + f.GetUTF8String()); };
        h.deleteFolderTwoLevels = [this](const PMString& f) { Called("deleteFolderTwoLevels " + f.GetUTF8String()); };
    }
    void TearDown() override {
        fHost.reset();
        TheOrderPanelHandlers() = fSaved;
        GlobalOrder& g = TheGlobalOrder();
        g.SelectedMaker.reset();
        g.MakerList.reset();
        g.SwatchList.reset();
        g.ProductRegistry.reset();
        g.CurrentProductTemplate = nullptr;
        g.CurrentProduct.reset();
        unsetenv("DOVARO_SETTINGS");
        unsetenv("DOVARO_HOME");
    }
    void Start(const std::string& settings = std::string()) {
        std::string all = R"("serviceFixtureFolder": ")" + std::string(DOVARO_SOURCE_DIR) +
                          R"(/tests/fixtures/service", "workFolder": ")" + fHome.Path() +
                          R"(work/", "cacheFolder": ")" + fHome.Path() + R"(cache/")";
        if (!settings.empty()) all += ", " + settings;
        std::ofstream(fHome.Path() + "settings.json") << "{" << all << "}";
        HostOptions o;
        o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
        o.inProcessPlugins.push_back(OrderPlugIn());
        o.resourceFolder = DOVARO_SOURCE_DIR "/resources";
        fHost = std::make_unique<TestHost>(o);
        for (const std::string& error : fHost->Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
    }
    template <class I>
    static InterfacePtr<I> Utils() {
        return InterfacePtr<I>(UtilsBoss::QueryUtils<I>());
    }
    static void Queue(RsrcID dialog, ScriptedUser::DialogAction script) {
        ScriptedUser::QueueDialog(kDovaroOrderPluginID, dialog, std::move(script));
    }
    static std::vector<std::string> AlertKeys() {
        std::vector<std::string> keys;
        for (const AlertRecord& a : HostRecorder::Alerts())
            keys.push_back(a.message.GetUTF8String());
        return keys;
    }
    static int32 CountLines(const std::string& prefix) {
        int32 n = 0;
        for (const std::string& line : HostRecorder::Transcript())
            if (line.compare(0, prefix.size(), prefix) == 0) ++n;
        return n;
    }
    void Called(const std::string& what) { fCalls.push_back(what); }
    bool WasCalled(const std::string& prefix) const {
        for (const std::string& c : fCalls)
            if (c.compare(0, prefix.size(), prefix) == 0) return true;
        return false;
    }

    TempFolder fHome;
    std::unique_ptr<TestHost> fHost;
    OrderPanelHandlers fSaved;
    std::vector<std::string> fCalls;
};
