// The short-address dialog: its run utility, data interface, controller and
// observer. Both text fields are required; each pair of choices always has
// exactly one selected.
#include "IDovaroShortURLDialogRunUtil.h"
#include "DovaroPanelHelpers.h"
#include "PlugIn.h"

namespace {

// One either/or choice. The observer uses kPairs both to build its list of attached widgets and to
// find the partner of a changed one, so a pair added here is kept exclusive without further code
// there. Its starting state still has to be set in InitializeDialogFields.
struct ChoicePair {
    WidgetID first, second;
};
const ChoicePair kPairs[] = {{kShortURLAllWidgetID, kShortURLNotAllWidgetID},
                             {kShortURLOption0WidgetID, kShortURLOption1WidgetID}};

typedef RunDialogUtils<IDovaroShortURLDialogRunUtil, IDovaroShortURLData, ShortURLMetaData, 0xEC400,
                       kDovaroShortURLDialogRsrcID>
    DovaroShortURLDialogRunUtil;
typedef RunDialogData<IDovaroShortURLData, ShortURLMetaData> DovaroShortURLData;

class DovaroShortURLDialogController : public RunDialogController<IDovaroShortURLData> {
public:
    using RunDialogController<IDovaroShortURLData>::RunDialogController;

    // Clears a cancelled flag left from an earlier run and takes the first choice of each pair.
    // The stored record is not read here, so the choices start the same way whatever it holds.
    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IDovaroShortURLData> data(this, IDovaroShortURLData::kDefaultIID);
        if (data) data->SetCancelled(kFalse);
        SetTriStateControlData(kShortURLAllWidgetID, kTrue, nil, kTrue, kTrue);
        SetTriStateControlData(kShortURLOption0WidgetID, kTrue, nil, kTrue, kTrue);
        SetTriStateControlData(kShortURLNotAllWidgetID, kFalse, nil, kTrue, kTrue);
        SetTriStateControlData(kShortURLOption1WidgetID, kFalse, nil, kTrue, kTrue);
    }

    // Returns the first empty field, the first text before the second, so that the host can send
    // the user back to it; kDefaultWidgetId means that the fields are accepted. Without a panel
    // nothing can be checked, and ApplyDialogFields, which makes the same panel test, then stores
    // nothing.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        if (!panel) return kDefaultWidgetId;
        if (GetTextControlData(kShortURLText1WidgetID).empty()) return kShortURLText1WidgetID;
        if (GetTextControlData(kShortURLText2WidgetID).empty()) return kShortURLText2WidgetID;
        return kDefaultWidgetId;
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        InterfacePtr<IDovaroShortURLData> data(this, IDovaroShortURLData::kDefaultIID);
        if (!panel || !data) return;
        // Work on a copy of the stored record, so that members ApplyShortURLFields does not set
        // come back unchanged with SetInfo.
        ShortURLMetaData record = *data->GetInfo();
        PMString text1 = GetTextControlData(kShortURLText1WidgetID);
        PMString text2 = GetTextControlData(kShortURLText2WidgetID);
        // Typed text must not be looked up as a string key and replaced by a translation.
        text1.SetTranslatable(kFalse);
        text2.SetTranslatable(kFalse);
        // Reading the first choice of each pair is enough, because the observer keeps the second
        // one its opposite.
        ApplyShortURLFields(record, text1, text2,
                            GetTriStateControlData(kShortURLAllWidgetID) == ITriStateControlData::kSelected,
                            GetTriStateControlData(kShortURLOption0WidgetID) == ITriStateControlData::kSelected);
        data->SetInfo(record);
    }
};

class DovaroShortURLDialogObserver : public WidgetTableDialogObserver<CDialogObserver> {
public:
    using WidgetTableDialogObserver::WidgetTableDialogObserver;

    const AttachedWidgetList& AttachedWidgets() const override {
        // Built at the first call and kept, so the returned reference stays valid. The two pairs
        // become four entries, each watched for tri-state changes.
        static const AttachedWidgetList widgets = [] {
            AttachedWidgetList list;
            for (const ChoicePair& pair : kPairs) {
                list.emplace_back(pair.first, IID_ITRISTATECONTROLDATA);
                list.emplace_back(pair.second, IID_ITRISTATECONTROLDATA);
            }
            return list;
        }();
        return widgets;
    }

    // The host observer goes first, so its own handling runs for every change, including those the
    // protocol test below drops.
    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
        if (protocol != IID_ITRISTATECONTROLDATA) return;
        InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        if (!view || !panel) return;
        const WidgetID changed = view->GetWidgetID();
        for (const ChoicePair& pair : kPairs) {
            if (changed != pair.first && changed != pair.second) continue;
            // The partner is whichever widget of the pair did not change: for
            // kShortURLNotAllWidgetID it is kShortURLAllWidgetID.
            const WidgetID other = changed == pair.first ? pair.second : pair.first;
            InterfacePtr<ITriStateControlData> state(panel->FindWidget(other, 9999), IID_ITRISTATECONTROLDATA);
            if (!state) return;
            // Taking one choice drops the other; dropping it takes the other.
            // A choice already in that state is left alone, so the two
            // choices' notifications cannot set each other off without end.
            const bool16 select = theChange != kTrueStateMessage;
            if (state->IsSelected() == select) return;
            // Both calls notify, so Update runs again for the partner. Taking NotAll deselects
            // All; that notification asks for NotAll to be selected, finds it already so and
            // returns at the test above.
            if (select)
                state->Select(kTrue, kTrue);
            else
                state->Deselect(kTrue, kTrue);
        }
    }
};

}  // namespace

// Changes the record in place and touches no widget, so the rule works without an open dialog.
void ApplyShortURLFields(ShortURLMetaData& record, const PMString& text1, const PMString& text2, bool allSelected,
                         bool option0Selected) {
    record.Text1 = text1;
    record.Text2 = text2;
    if (allSelected) record.Text4 = PMString("All");
    record.Option = option0Selected ? 0 : 1;
}

// Each macro ties a class to the implementation ID by which the plug-in's resources name it, so
// class and ID must stay paired.
CREATE_PMINTERFACE(DovaroShortURLDialogRunUtil, kDovaroShortURLDialogRunUtilImpl);
CREATE_PMINTERFACE(DovaroShortURLData, kDovaroShortURLDataImpl);
CREATE_PMINTERFACE(DovaroShortURLDialogController, kDovaroShortURLDialogControllerImpl);
CREATE_PMINTERFACE(DovaroShortURLDialogObserver, kDovaroShortURLDialogObserverImpl);
