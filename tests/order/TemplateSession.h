// A session of the order plug-in (linked into the test) with the base
// plug-in loaded from its library, its settings and files in a fresh home
// folder, the print service answering from the test fixtures, and a
// scripted category selector on the utilities object: the test says how
// the user edits the registration record, or that the user cancels.
#pragma once

#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "IDovaroCategorySelectorUtil.h"
#include "OrderSession.h"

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

class TemplateSession : public OrderSession {
protected:
    void SetUp() override {
        OrderSession::SetUp();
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
    // Starts the session; settings are members of one JSON object.
    void Start(const std::string& settings = std::string()) {
        StartWith(OrderPlugIn(),
                  R"("serviceFixtureFolder": ")" + FixtureFolder() + R"(", "cacheFolder": ")" + fHome.Path() +
                      R"(cache/")" + (settings.empty() ? "" : ", " + settings),
                  fResources);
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
    // The service requests of this method whose address ends with tail.
    static std::vector<std::string> Requests(const std::string& tail) {
        std::vector<std::string> found;
        for (const std::string& line : HostRecorder::Transcript())
            if (line.compare(0, 9, "service: ") == 0 && line.find(tail) != std::string::npos &&
                line.compare(9, 6, "reply ") != 0 && line.compare(9, 4, "not ") != 0)
                found.push_back(line.substr(9));
        return found;
    }
    std::string fResources;
};
