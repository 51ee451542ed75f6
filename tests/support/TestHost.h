// A host session for one test: scripted user, recorders and switches start
// empty; at the end the test fails if a dialog or chooser ran unscripted or a
// script left its dialog open.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FileSwitches.h"
#include "HostRecorder.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "WindowsShim.h"

class TestHost {
public:
    explicit TestHost(HostOptions options = HostOptions()) {
        ScriptedUser::Clear();
        ResetFileSwitches();
        HostClock::Set(2014, 6, 15, 10, 0, 0);
        fSession = std::make_unique<HostSession>(options);
    }
    ~TestHost() {
        EXPECT_TRUE(HostRecorder::Failures().empty()) << "scripted user: " << Failures();
        EXPECT_EQ(ScriptedUser::PendingDialogs(), 0) << "queued dialog scripts were not used";
        fSession.reset();
        ScriptedUser::Clear();
        ResetFileSwitches();
        HostClock::Reset();
    }
    HostSession& Session() { return *fSession; }
    static std::string Failures() {
        std::string all;
        for (const std::string& f : HostRecorder::Failures())
            all += f + "; ";
        return all;
    }

    // Options that load the built plug-in libraries through GetPlugIn.
    static HostOptions BuiltPlugins() {
        HostOptions o;
        o.pluginFolder = DOVARO_PLUGIN_DIR;
        return o;
    }
    // Options for plug-in objects linked into the test, with resources from
    // the source tree (or another folder).
    static HostOptions InProcess(IPlugIn* plugin, const std::string& resources = DOVARO_SOURCE_DIR "/resources") {
        HostOptions o;
        o.inProcessPlugins.push_back(plugin);
        o.resourceFolder = resources;
        return o;
    }

private:
    std::unique_ptr<HostSession> fSession;
};
