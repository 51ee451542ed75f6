// A host session for one test: scripted user, recorders and switches start
// empty; at the end the session stops, and the test fails if a dialog or
// chooser ran unscripted, a script left its dialog open or acted on a widget
// out of reach, an observer went while attached, a queued answer was never
// used, or an object outlived the session.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
        fSession->Stop();
        EXPECT_TRUE(HostRecorder::Failures().empty()) << "failures: " << Failures();
        EXPECT_TRUE(ScriptedUser::Unused().empty()) << "queued answers not used: " << Join(ScriptedUser::Unused());
        EXPECT_TRUE(fSession->StopErrors().empty()) << Join(fSession->StopErrors());
        fSession.reset();
        ScriptedUser::Clear();
        ResetFileSwitches();
        HostClock::Reset();
    }
    HostSession& Session() { return *fSession; }
    static std::string Failures() { return Join(HostRecorder::Failures()); }
    static std::string Join(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& l : lines)
            all += l + "; ";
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

// The transcript so far as one text, a line each.
inline std::string Transcript() {
    std::string all;
    for (const std::string& line : HostRecorder::Transcript())
        all += line + "\n";
    return all;
}

// The alerts so far, as shown.
inline std::vector<std::string> AlertTexts() {
    std::vector<std::string> texts;
    for (const AlertRecord& a : HostRecorder::Alerts())
        texts.push_back(a.shown.GetUTF8String());
    return texts;
}
