// A session of the order plug-in (OrderSession.h) whose settings name the
// test fixtures and a cache folder in the home folder, with readers of the
// saved order settings and the maker list dialog's runs.
#pragma once

#include "IDovaroOrderSettingsUtils.h"
#include "OrderSession.h"

class OrderBaseSession : public OrderSession {
protected:
    // The cache folder lies in the home folder.
    void Start(const std::string& settings = std::string(), const std::string& fixtures = FixtureFolder()) {
        StartWith(OrderPlugIn(), "\"serviceFixtureFolder\": \"" + fixtures + "\", \"cacheFolder\": \"" + CacheFolder() +
                                     "\"" + (settings.empty() ? "" : ", ") + settings);
    }
    std::string CacheFolder() const { return fHome.Path() + "cache/"; }
    std::string LogoFolder() const { return CacheFolder() + "Logos/"; }
    // The five saved order settings as the settings file holds them.
    static std::string Saved(const std::string& skip, const std::string& id = "M02") {
        return "\"orderSettings\": [\"/logos/" + id + ".png\", \"" + skip +
               "\", \"HBP\", \"https://order.hanbit.example\", \"" + id + "\"]";
    }
    static void QueueMakerDialog(ScriptedUser::DialogAction script) {
        Queue(kDovaroMakerListDialogRsrcID, std::move(script));
    }
    static int32 MakerDialogRuns() {
        int32 runs = 0;
        for (const DialogRecord& d : HostRecorder::Dialogs())
            if (d.plugin == kDovaroOrderPluginID && d.resource == kDovaroMakerListDialogRsrcID) ++runs;
        return runs;
    }
    // The saved values as the base plug-in gives them back.
    static std::vector<std::string> SavedValues() {
        std::vector<std::string> values;
        InterfacePtr<IDovaroOrderSettingsUtils> settings = Utils<IDovaroOrderSettingsUtils>();
        if (!settings || !settings->HasValues(0)) return values;
        for (int32 i = 0; i < 5; ++i)
            values.push_back(settings->GetValue(i).GetUTF8String());
        return values;
    }
};
