// The base plug-in's saved order settings as this stand-in gives them: the
// five texts live in the settings file and are read afresh at every call.
#include <vector>

#include "BaseSettings.h"
#include "CPMUnknown.h"
#include "DovaroBaseID.h"
#include "HostTrace.h"
#include "IDovaroOrderSettingsUtils.h"
#include "OrderSettingsStore.h"
#include "PlugIn.h"

namespace {

// Answers from the settings file through ReadOrderSettings and WriteOrderSettings. The operations
// on values ask Scripted first, so a scripted result is given without touching the file.
class OrderSettingsUtilsStandIn : public CPMUnknown<IDovaroOrderSettingsUtils> {
public:
    // The path is fixed here for the object's lifetime; later calls reread the file's content but
    // do not look for its place again.
    explicit OrderSettingsUtilsStandIn(IPMUnknown* boss)
        : CPMUnknown<IDovaroOrderSettingsUtils>(boss), fSettingsFile(BaseSettings::Load("").settingsFile) {}

    int32 Reserved3() override { return kFailure; }

    bool16 HasValues(int32 which) override {
        int32 scripted = 0;
        if (Scripted("HasValues", scripted)) return scripted ? kTrue : kFalse;
        std::vector<std::string> values;
        return ReadOrderSettings(SettingsFile(), values) ? kTrue : kFalse;
    }

    bool16 IsSkipSet(int32 which) override {
        int32 scripted = 0;
        if (Scripted("IsSkipSet", scripted)) return scripted ? kTrue : kFalse;
        std::vector<std::string> values;
        // A successful read guarantees five texts, which is what makes values[1] valid, so the
        // read must stay in front of the comparison. The comparison is exact: "skip" does not
        // count.
        return ReadOrderSettings(SettingsFile(), values) && values[1] == "Skip" ? kTrue : kFalse;
    }

    // A scripted result gives an empty text whatever its number is, since this method has no
    // result code to return.
    PMString GetValue(int32 index) override {
        int32 scripted = 0;
        if (Scripted("GetValue", scripted)) return PMString();
        std::vector<std::string> values;
        // Valid indexes are 0 to 4. The negative test comes before the cast to size_t, which would
        // turn -1 into a huge number, and the size is compared after the read has filled the list.
        if (index < 0 || !ReadOrderSettings(SettingsFile(), values) || size_t(index) >= values.size())
            return PMString();
        return PMString(values[size_t(index)]);
    }

    // The texts are handed on in the given order as UTF-8; a list of any length but five is
    // refused by WriteOrderSettings and gives kFailure.
    int32 SetValues(const K2Vector<WideString>& values) override {
        int32 scripted = 0;
        if (Scripted("SetValues", scripted)) return scripted;
        std::vector<std::string> texts;
        for (const WideString& v : values)
            texts.push_back(v.GetUTF8String());
        std::string problem;
        const bool saved = WriteOrderSettings(SettingsFile(), texts, problem);
        HostTrace::Note(saved ? "base: SetValues saved the order settings" : "base: SetValues refused: " + problem);
        // The settings are loaded again to learn why saving failed: the user is alerted if the
        // file is unreadable, while a wrong number of texts goes to the transcript alone.
        if (!saved && BaseSettings::Load("").unreadable) AlertUnreadableSettings(SettingsFile());
        return saved ? kSuccess : kFailure;
    }

private:
    const std::string& SettingsFile() const { return fSettingsFile; }

    // True means the operation has been answered and result is set; on false result keeps its
    // value and the caller goes on with the real work.
    static bool Scripted(const char* operation, int32& result) {
        int answer = 0;
        if (!HostTrace::ScriptedResult(operation, answer)) return false;
        result = int32(answer);
        HostTrace::Note(std::string("base: ") + operation + " answers the scripted result " + std::to_string(result));
        return true;
    }

    std::string fSettingsFile;
};
CREATE_PMINTERFACE(OrderSettingsUtilsStandIn, kDovaroOrderSettingsUtilsStandInImpl);

}  // namespace
