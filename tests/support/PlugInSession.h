// A session of one plug-in (linked into the test, resources from the source
// tree unless a test gives its own) with the base plug-in loaded from its
// library, its settings file and folders in a fresh home folder, and readers
// of what the user was told and what the plug-ins recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DialogScript.h"
#include "HostRecorder.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "ScriptedUser.h"
#include "TempFolder.h"
#include "TestHost.h"

class PlugInSession : public ::testing::Test {
protected:
    void SetUp() override { UseHome(fHome); }
    void TearDown() override {
        fHost.reset();
        LeaveHome();
    }
    // The base plug-in reads its settings (members, the text of one JSON
    // object without its braces) when the session starts.
    void StartWith(IPlugIn* plugIn, const std::string& members,
                   const std::string& resources = DOVARO_SOURCE_DIR "/resources") {
        std::ofstream(fHome.Path() + "settings.json") << "{" << members << "}";
        HostOptions o;
        o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
        o.inProcessPlugins.push_back(plugIn);
        o.resourceFolder = resources;
        fHost = std::make_unique<TestHost>(o);
        for (const std::string& error : fHost->Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
    }
    static std::string FixtureFolder() { return DOVARO_SERVICE_FIXTURES; }
    template <class I>
    static InterfacePtr<I> Utils() {
        return InterfacePtr<I>(UtilsBoss::QueryUtils<I>());
    }
    static std::vector<std::string> Lines(const std::string& prefix) {
        std::vector<std::string> lines;
        for (const std::string& line : HostRecorder::Transcript())
            if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
        return lines;
    }
    static int32 CountLines(const std::string& prefix) { return int32(Lines(prefix).size()); }
    // The alerts by the keys they were given (AlertTexts: as shown).
    static std::vector<std::string> AlertKeys() {
        std::vector<std::string> keys;
        for (const AlertRecord& a : HostRecorder::Alerts())
            keys.push_back(a.message.GetUTF8String());
        return keys;
    }

    TempFolder fHome;
    std::unique_ptr<TestHost> fHost;
};
