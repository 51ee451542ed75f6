// A session of the order plug-in (linked into the test, resources from the
// source tree) with the base plug-in loaded from its library, its settings,
// work folder and service fixtures in a fresh home folder, and readers of
// what the user was told and what the base plug-in recorded.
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
#include "PlugIn.h"
#include "ScriptedUser.h"
#include "TempFolder.h"
#include "PlugInSession.h"
#include "TestHost.h"

class OrderCartSession : public PlugInSession {
protected:
    static IPlugIn* OrderPlugIn() {
        static PlugIn plugIn(kDovaroOrderPluginID, "DovaroOrder", "order");
        return &plugIn;
    }
    void TearDown() override {
        TheGlobalOrder().MakerList.reset();
        PlugInSession::TearDown();
    }
    // The base plug-in reads its settings (the members of one JSON object)
    // when the session starts.
    void Start(const std::string& settings) { StartWith(OrderPlugIn(), settings); }
    static std::string Setting(const char* name, const std::string& value) {
        return std::string("\"") + name + "\": \"" + value + "\"";
    }
    // The makers of the shipped maker list, by code: DVP has an address
    // without a scheme, PLN a plain http one.
    static void UseMakers() {
        auto list = std::make_unique<DovaroMakerList>();
        const char* const makers[][3] = {{"M01", "order.dovaro.example", "DVP"},
                                         {"M02", "https://order.hanbit.example", "HBP"},
                                         {"M03", "https://order.seoulcards.example", "SCD"},
                                         {"M04", "http://order.plain.example", "PLN"}};
        int i = 0;
        for (const auto& m : makers) {
            auto maker = std::make_unique<DovaroMaker>();
            maker->Id = m[0];
            maker->ServerAddress = m[1];
            maker->Code = m[2];
            list->Makers[PMString(("0000" + std::to_string(i++)).c_str())] = std::move(maker);
        }
        TheGlobalOrder().MakerList = std::move(list);
    }
};
