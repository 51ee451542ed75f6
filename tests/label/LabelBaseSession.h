// A session of the label plug-in with the base plug-in (PlugInSession.h).
#pragma once

#include "DocHarness.h"
#include "DovaroLabelID.h"
#include "PlugInSession.h"

// Puts the label plug-in into the shared session: Start hands StartWith a single static plug-in
// instance with the caller's settings, Queue files dialog scripts under the label plug-in's ID,
// and FixtureSetting yields one JSON member without enclosing braces.
class LabelBaseSession : public PlugInSession {
protected:
    static IPlugIn* LabelPlugIn() {
        static PlugIn plugIn(kDovaroLabelPluginID, "DovaroLabel", "label");
        return &plugIn;
    }
    void Start(const std::string& settings = std::string()) { StartWith(LabelPlugIn(), settings); }
    static std::string FixtureSetting() { return R"("serviceFixtureFolder": ")" + FixtureFolder() + "\""; }
    static void Queue(RsrcID dialog, ScriptedUser::DialogAction script) {
        ScriptedUser::QueueDialog(kDovaroLabelPluginID, dialog, std::move(script));
    }
};
