// The driver's "creator" and "category" steps: they answer the order
// plug-in's product creator and its template category selector with a
// scripted run, as a user would fill in the dialog's record and confirm or
// cancel it. Each step queues one answer; the next run takes it (a run with
// no answer queued counts as cancelled, as a dialog that cannot be shown
// does).
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DriverSteps.h"
#include "HostRecorder.h"
#include "HostSwitches.h"
#include "IDovaroCategorySelectorUtil.h"
#include "IDovaroCreatorUtil.h"
#include "IDovaroUtils.h"

namespace {

template <class Record>
using TextMember = PMString Record::*;

// The description's texts by the names the driver's lines give.
const auto& kDescriptionFields = kDovaroMetaDataTexts;

// The template registration's texts the category selector edits.
const std::pair<const char*, TextMember<DovaroQXTemplateRegInfo>> kRegistrationFields[] = {
    {"Category1", &DovaroQXTemplateRegInfo::Category1},       {"Category2", &DovaroQXTemplateRegInfo::Category2},
    {"Category3", &DovaroQXTemplateRegInfo::Category3},       {"ProductCode", &DovaroQXTemplateRegInfo::ProductCode},
    {"TemplateName", &DovaroQXTemplateRegInfo::TemplateName},
};

template <class Record, size_t N>
TextMember<Record> FindField(const std::pair<const char*, TextMember<Record>> (&fields)[N], const std::string& name) {
    for (const auto& f : fields)
        if (name == f.first) return f.second;
    return nullptr;
}

// One queued answer: the fields to set, or none and cancelled.
template <class Record>
struct Answer {
    bool cancel = false;
    std::vector<std::pair<TextMember<Record>, std::string>> fields;
    std::string words;
};

template <class Record>
std::deque<Answer<Record>>& Answers() {
    static std::deque<Answer<Record>> answers;
    return answers;
}

// The scripted run utility; name is the dialog's name in the transcript.
template <class IUtils, class Record>
class ScriptedRun : public CPMUnknown<IUtils> {
public:
    ScriptedRun(IPMUnknown* boss, const char* name) : CPMUnknown<IUtils>(boss), fName(name) {}
    IPMUnknown* Boss() const { return this->GetBoss(); }
    void SetInfo(const Record& d) override { fRecord = d; }
    Record GetInfo() override { return fRecord; }
    void RunDialog() override {
        std::vector<std::string>& notes = HostRecorder::Transcript();
        fCancelled = kFalse;
        if (!fEnabled) return;
        if (Answers<Record>().empty()) {
            notes.push_back(fName + ": no answer queued, cancelled");
            fCancelled = kTrue;
            return;
        }
        const Answer<Record> answer = Answers<Record>().front();
        Answers<Record>().pop_front();
        if (answer.cancel) {
            notes.push_back(fName + ": cancelled");
            fCancelled = kTrue;
            return;
        }
        for (const auto& f : answer.fields)
            fRecord.*f.first = PMString(f.second);
        notes.push_back(fName + ": confirmed" + answer.words);
    }
    bool16 IsCancelled() override { return fCancelled; }
    void SetEnabled(bool16 enabled) override { fEnabled = enabled; }
    bool16 IsEnabled() override { return fEnabled; }
    void SetDialogFlag(bool16 flag) override { fDialogFlag = flag; }
    bool16 GetDialogFlag() override { return fDialogFlag; }
    IDialog* CreateDialog() override { return nil; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }

private:
    std::string fName;
    Record fRecord;
    bool16 fCancelled = kFalse;
    bool16 fEnabled = kTrue;
    bool16 fDialogFlag = kTrue;
};

// From the first step on, the utilities object answers with the scripted
// run utility (one per such object): the object that carries the creator,
// and the one that carries the base plug-in's utilities for the selector,
// which has no run utility of its own yet.
template <class IUtils, class Record>
void StandIn(const char* name, PMIID iid, bool onUtilities) {
    static std::unique_ptr<ScriptedRun<IUtils, Record>> run;
    HostSwitches::StandInInterface(iid, [name, onUtilities](IPMUnknown* object, IPMUnknown* own) -> IPMUnknown* {
        if (!own && !onUtilities) return nil;
        if (!own) {
            IPMUnknown* utils = object->QueryInterface(IID_IDOVAROUTILS);
            if (!utils) return nil;
            utils->Release();
        }
        if (!run || run->Boss() != object) run = std::make_unique<ScriptedRun<IUtils, Record>>(object, name);
        return run.get();
    });
}

template <class IUtils, class Record, size_t N>
DriverSteps::Handler QueueAnswer(const char* name, PMIID iid, bool onUtilities,
                                 const std::pair<const char*, TextMember<Record>> (&fields)[N]) {
    return [name, iid, onUtilities, &fields](const std::vector<std::string>& w, std::ostream& out) {
        Answer<Record> answer;
        if (w.size() == 2 && w[1] == "cancel") {
            answer.cancel = true;
        } else {
            for (size_t i = 1; i < w.size(); ++i) {
                const size_t eq = w[i].find('=');
                TextMember<Record> member = eq == std::string::npos ? nullptr : FindField(fields, w[i].substr(0, eq));
                if (!member) {
                    out << name << ": no field " << w[i] << '\n';
                    return false;
                }
                answer.fields.push_back({member, w[i].substr(eq + 1)});
                answer.words += " " + w[i];
            }
        }
        StandIn<IUtils, Record>(name, iid, onUtilities);
        Answers<Record>().push_back(answer);
        return true;
    };
}

DriverSteps::Step gCreator("creator", "creator FIELD=VALUE ... | creator cancel   the product creator's next answer",
                           QueueAnswer<IDovaroCreatorUtil, DovaroMetaData>("creator", IID_IDOVAROCREATORUTIL, false,
                                                                           kDescriptionFields));
DriverSteps::Step gCategory("category",
                            "category FIELD=VALUE ... | category cancel   the template category selector's next answer",
                            QueueAnswer<IDovaroCategorySelectorUtil, DovaroQXTemplateRegInfo>(
                                "category", IID_IDOVAROCATEGORYSELECTORUTIL, true, kRegistrationFields));

}  // namespace
