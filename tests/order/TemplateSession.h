// A session of the order plug-in (linked into the test) with the base
// plug-in loaded from its library, its settings and files in a fresh home
// folder, the print service answering from the test fixtures, and a
// scripted category selector on the utilities object: the test says how
// the user edits the registration record, or that the user cancels.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogScript.h"
#include "DovaroOrderID.h"
#include "GlobalOrder.h"
#include "HostRecorder.h"
#include "IDovaroCategorySelectorUtil.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "ScriptedUser.h"
#include "TempFolder.h"
#include "TestHost.h"

// What the scripted category selector does when it runs.
struct ScriptedSelector {
    static bool& Cancel() {
        static bool cancel = false;
        return cancel;
    }
    static std::function<void(DovaroQXTemplateRegInfo&)>& Edit() {
        static std::function<void(DovaroQXTemplateRegInfo&)> edit;
        return edit;
    }
    static std::vector<DovaroQXTemplateRegInfo>& Shown() {
        static std::vector<DovaroQXTemplateRegInfo> shown;
        return shown;
    }
};

class TemplateSession : public ::testing::Test {
protected:
    static IPlugIn* OrderPlugIn() {
        static PlugIn plugIn(kDovaroOrderPluginID, "DovaroOrder", "order");
        return &plugIn;
    }
    void SetUp() override {
        setenv("DOVARO_HOME", fHome.Path().c_str(), 1);
        setenv("DOVARO_SETTINGS", (fHome.Path() + "settings.json").c_str(), 1);
        ScriptedSelector::Cancel() = false;
        ScriptedSelector::Edit() = nullptr;
        ScriptedSelector::Shown().clear();
        // The plug-ins' resources, with the scripted selector added to the
        // order plug-in's classes.
        const std::string src = DOVARO_SOURCE_DIR "/resources/";
        const std::string res = fHome.Path() + "resources/";
        ::mkdir(res.c_str(), 0777);
        ::mkdir((res + "order").c_str(), 0777);
        EXPECT_EQ(::symlink((src + "base").c_str(), (res + "base").c_str()), 0);
        for (const char* f : {"views.json", "strings.en.json", "strings.ko.json"})
            EXPECT_EQ(::symlink((src + "order/" + f).c_str(), (res + "order/" + f).c_str()), 0);
        std::ifstream in(src + "order/classes.json");
        std::string classes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string addins = "\"addins\": [";
        const size_t at = classes.find(addins);
        EXPECT_NE(at, std::string::npos);
        classes.insert(at + addins.size(),
                       R"({"class": "kUtilsBoss", "interfaces": [{"iid": "0xEC402", "impl": "0xEC652",)"
                       R"( "name": "IDovaroCategorySelectorUtil"}]},)");
        std::ofstream(res + "order/classes.json") << classes;
        fResources = res;
    }
    void TearDown() override {
        // Records the base plug-in made go before its library does.
        GlobalOrder& g = TheGlobalOrder();
        g.CurrentProductTemplate = nullptr;
        g.CurrentProduct.reset();
        g.SelectedMaker.reset();
        fHost.reset();
        unsetenv("DOVARO_SETTINGS");
        unsetenv("DOVARO_HOME");
    }
    // Starts the session; settings are members of one JSON object.
    void Start(const std::string& settings = std::string()) {
        std::ofstream(fHome.Path() + "settings.json")
            << "{"
            << R"("serviceFixtureFolder": ")" DOVARO_SOURCE_DIR R"(/tests/fixtures/service", "cacheFolder": ")"
            << fHome.Path() << R"(cache/")" << (settings.empty() ? "" : ", " + settings) << "}";
        HostOptions o;
        o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
        o.inProcessPlugins.push_back(OrderPlugIn());
        o.resourceFolder = fResources;
        fHost = std::make_unique<TestHost>(o);
        for (const std::string& error : fHost->Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
    }
    static void SelectMaker(const char* id = "M01", const char* code = "DP") {
        auto maker = std::make_unique<DovaroMaker>();
        maker->Id = PMString(id);
        maker->Code = PMString(code);
        TheGlobalOrder().SelectedMaker = std::move(maker);
    }
    // The user types these into the login dialog and presses OK.
    static void QueueLogin(const char* user, const char* password) {
        ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroAuthenticateDialogRsrcID,
                                  [user, password](DialogScript& d) {
                                      d.Type(kDovaroLoginUserIDWidgetID, PMString(user));
                                      d.Type(kDovaroLoginPasswordWidgetID, PMString(password));
                                      d.OK();
                                  });
    }
    static void QueueLoginCancel() {
        ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroAuthenticateDialogRsrcID,
                                  [](DialogScript& d) { d.Cancel(); });
    }
    static std::string Transcript() {
        std::string all;
        for (const std::string& line : HostRecorder::Transcript())
            all += line + "\n";
        return all;
    }
    static std::vector<std::string> AlertKeys() {
        std::vector<std::string> keys;
        for (const AlertRecord& a : HostRecorder::Alerts())
            keys.push_back(a.message.GetUTF8String());
        return keys;
    }
    // The service requests of this method whose address ends with tail.
    static std::vector<std::string> Requests(const std::string& tail) {
        std::vector<std::string> found;
        for (const std::string& line : HostRecorder::Transcript())
            if (line.compare(0, 9, "service: ") == 0 && line.find(tail) != std::string::npos &&
                line.compare(9, 6, "reply ") != 0 && line.compare(9, 4, "not ") != 0)
                found.push_back(line.substr(9));
        return found;
    }
    TempFolder fHome;
    std::string fResources;
    std::unique_ptr<TestHost> fHost;
};
