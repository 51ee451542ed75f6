// A session of the label plug-in (linked into the test, resources from the
// source tree) with the base plug-in loaded from its library, its settings
// and saved files in a fresh home folder, and readers of what the user was
// told and what the base plug-in recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DialogScript.h"
#include "DocHarness.h"
#include "DovaroLabelID.h"
#include "HostRecorder.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "TempFolder.h"
#include "TestHost.h"

class LabelBaseSession : public ::testing::Test {
protected:
    static IPlugIn* LabelPlugIn() {
        static PlugIn plugIn(kDovaroLabelPluginID, "DovaroLabel", "label");
        return &plugIn;
    }
    void SetUp() override {
        setenv("DOVARO_HOME", fHome.Path().c_str(), 1);
        setenv("DOVARO_SETTINGS", (fHome.Path() + "settings.json").c_str(), 1);
    }
    void TearDown() override {
        fHost.reset();
        unsetenv("DOVARO_SETTINGS");
        unsetenv("DOVARO_HOME");
    }
    // The base plug-in reads its settings (the members of one JSON object)
    // when the session starts.
    void Start(const std::string& settings = std::string()) {
        std::ofstream(fHome.Path() + "settings.json") << "{" << settings << "}";
        HostOptions o;
        o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
        o.inProcessPlugins.push_back(LabelPlugIn());
        o.resourceFolder = DOVARO_SOURCE_DIR "/resources";
        fHost = std::make_unique<TestHost>(o);
        for (const std::string& error : fHost->Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
    }
    static std::string FixtureSetting() {
        return std::string(R"("serviceFixtureFolder": ")") + DOVARO_SOURCE_DIR + R"(/tests/fixtures/service")";
    }
    template <class I>
    static InterfacePtr<I> Utils() {
        return InterfacePtr<I>(UtilsBoss::QueryUtils<I>());
    }
    static void Queue(RsrcID dialog, ScriptedUser::DialogAction script) {
        ScriptedUser::QueueDialog(kDovaroLabelPluginID, dialog, std::move(script));
    }
    static std::string Transcript() {
        std::string all;
        for (const std::string& line : HostRecorder::Transcript())
            all += line + "\n";
        return all;
    }
    static std::vector<std::string> Lines(const std::string& prefix) {
        std::vector<std::string> lines;
        for (const std::string& line : HostRecorder::Transcript())
            if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
        return lines;
    }
    static std::vector<std::string> AlertTexts() {
        std::vector<std::string> texts;
        for (const AlertRecord& a : HostRecorder::Alerts())
            texts.push_back(a.shown.GetUTF8String());
        return texts;
    }
    TempFolder fHome;
    std::unique_ptr<TestHost> fHost;
};
