// A session of the order plug-in (linked into the test) with the base
// plug-in loaded from its library, its settings and files in a fresh home
// folder, and the print service answering from the test fixtures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "OrderSession.h"

class TemplateSession : public OrderSession {
protected:
    // Starts the session; settings are members of one JSON object.
    void Start(const std::string& settings = std::string()) {
        StartWith(OrderPlugIn(),
                  R"("serviceFixtureFolder": ")" + FixtureFolder() + R"(", "cacheFolder": ")" + fHome.Path() +
                      R"(cache/")" + (settings.empty() ? "" : ", " + settings),
                  DOVARO_SOURCE_DIR "/resources");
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
};
