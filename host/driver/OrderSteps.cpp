// The driver's "creator" step: it answers the order plug-in's product
// creator with a scripted run, as a user would fill in the creator's
// description and confirm or cancel it. The step queues one answer; the
// next creator run takes it (a run with no answer queued counts as
// cancelled, as a creator that cannot be shown does).
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DriverSteps.h"
#include "HostRecorder.h"
#include "HostSwitches.h"
#include "IDovaroCreatorUtil.h"

namespace {

typedef PMString DovaroMetaData::*TextMember;

// The description's texts by the names the driver's lines give.
const std::pair<const char*, TextMember> kFields[] = {
    {"Category1", &DovaroMetaData::Category1},
    {"Category2", &DovaroMetaData::Category2},
    {"Category3", &DovaroMetaData::Category3},
    {"ProductCode", &DovaroMetaData::ProductCode},
    {"ProductName", &DovaroMetaData::ProductName},
    {"ProductDescription", &DovaroMetaData::ProductDescription},
    {"PaperWidth", &DovaroMetaData::PaperWidth},
    {"PaperHeight", &DovaroMetaData::PaperHeight},
    {"BleedTop", &DovaroMetaData::BleedTop},
    {"BleedBottom", &DovaroMetaData::BleedBottom},
    {"BleedInside", &DovaroMetaData::BleedInside},
    {"BleedOutside", &DovaroMetaData::BleedOutside},
    {"PrintingType", &DovaroMetaData::PrintingType},
    {"PrintingTypeCode", &DovaroMetaData::PrintingTypeCode},
    {"PrintingColors", &DovaroMetaData::PrintingColors},
    {"PrintingColorsCode", &DovaroMetaData::PrintingColorsCode},
    {"PrintingSpot", &DovaroMetaData::PrintingSpot},
    {"PrintingSpotCode", &DovaroMetaData::PrintingSpotCode},
    {"PrintingUnit", &DovaroMetaData::PrintingUnit},
    {"PrintingUnitCode", &DovaroMetaData::PrintingUnitCode},
    {"OrderVolumePerUnit", &DovaroMetaData::OrderVolumePerUnit},
    {"Paper", &DovaroMetaData::Paper},
    {"PaperCode", &DovaroMetaData::PaperCode},
    {"PaperColor", &DovaroMetaData::PaperColor},
    {"PaperColorCode", &DovaroMetaData::PaperColorCode},
    {"PaperWeight", &DovaroMetaData::PaperWeight},
    {"DocumentPageNum", &DovaroMetaData::DocumentPageNum},
    {"NCRPaperDifferOption", &DovaroMetaData::NCRPaperDifferOption},
    {"NCRSummary", &DovaroMetaData::NCRSummary},
};

TextMember FindField(const std::string& name) {
    for (const auto& f : kFields)
        if (name == f.first) return f.second;
    return nullptr;
}

// One queued answer: the fields to set, or none and cancelled.
struct Answer {
    bool cancel = false;
    std::vector<std::pair<TextMember, std::string>> fields;
    std::string words;
};

std::deque<Answer>& Answers() {
    static std::deque<Answer> answers;
    return answers;
}

class ScriptedCreator : public CPMUnknown<IDovaroCreatorUtil> {
public:
    explicit ScriptedCreator(IPMUnknown* boss) : CPMUnknown<IDovaroCreatorUtil>(boss) {}
    IPMUnknown* Boss() const { return GetBoss(); }
    void SetInfo(const DovaroMetaData& d) override { fRecord = d; }
    DovaroMetaData GetInfo() override { return fRecord; }
    void RunDialog() override {
        std::vector<std::string>& notes = HostRecorder::Transcript();
        notes.push_back("creator: given ProductName=\"" + fRecord.ProductName.GetUTF8String() + "\"");
        fCancelled = kFalse;
        if (!fEnabled) return;
        if (Answers().empty()) {
            notes.push_back("creator: no answer queued, cancelled");
            fCancelled = kTrue;
            return;
        }
        const Answer answer = Answers().front();
        Answers().pop_front();
        if (answer.cancel) {
            notes.push_back("creator: cancelled");
            fCancelled = kTrue;
            return;
        }
        for (const auto& f : answer.fields)
            fRecord.*f.first = PMString(f.second);
        notes.push_back("creator: confirmed" + answer.words);
    }
    bool16 IsCancelled() override { return fCancelled; }
    void SetEnabled(bool16 enabled) override { fEnabled = enabled; }
    bool16 IsEnabled() override { return fEnabled; }
    void SetDialogFlag(bool16 flag) override { fDialogFlag = flag; }
    bool16 GetDialogFlag() override { return fDialogFlag; }
    IDialog* CreateDialog() override { return nil; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }

private:
    DovaroMetaData fRecord;
    bool16 fCancelled = kFalse;
    bool16 fEnabled = kTrue;
    bool16 fDialogFlag = kTrue;
};

// From the first creator step on, the object that carries the creator's run
// utility answers with the scripted one (one per such object).
void StandIn() {
    static std::unique_ptr<ScriptedCreator> creator;
    HostSwitches::StandInInterface(IID_IDOVAROCREATORUTIL, [](IPMUnknown* object) -> IPMUnknown* {
        if (!creator || creator->Boss() != object) creator = std::make_unique<ScriptedCreator>(object);
        return creator.get();
    });
}

DriverSteps::Step gCreator("creator", "creator FIELD=VALUE ... | creator cancel   the product creator's next answer",
                           [](const std::vector<std::string>& w, std::ostream& out) {
                               Answer answer;
                               if (w.size() == 2 && w[1] == "cancel") {
                                   answer.cancel = true;
                               } else {
                                   for (size_t i = 1; i < w.size(); ++i) {
                                       const size_t eq = w[i].find('=');
                                       TextMember member =
                                           eq == std::string::npos ? nullptr : FindField(w[i].substr(0, eq));
                                       if (!member) {
                                           out << "creator: no description field " << w[i] << '\n';
                                           return false;
                                       }
                                       answer.fields.push_back({member, w[i].substr(eq + 1)});
                                       answer.words += " " + w[i];
                                   }
                               }
                               StandIn();
                               Answers().push_back(answer);
                               return true;
                           });

}  // namespace
