/*
 * Lets the user pick which records take part in a data merge and turns that pick into a list of
 * record numbers. The observer fills the fields once its widgets are attached and keeps the radio
 * buttons and their fields in step with each click. The controller reads the buttons and texts
 * back, has CheckDataMergeChoice test them, and on apply has FillRecordNumbers expand them. Both
 * work on one record held behind IDovaroDataMergeDialogData: the observer takes the record count
 * from it, and the controller stores the numbers there. FillRecordNumbers does no checking of its
 * own, so a choice has to pass CheckDataMergeChoice first.
 */
#include "DovaroDataMergeDialog.h"

#include <string>

#include "DataMergeRanges.h"
#include "DovaroPanelHelpers.h"
#include "PlugIn.h"

// Looks just at the text that belongs to the choice, so a bad range left in its field does not
// block a merge of one record.
WidgetID CheckDataMergeChoice(DataMergeChoice choice, int32 recordCount, const DataMergeChoiceTexts& texts) {
    switch (choice) {
        case DataMergeChoice::kAllRecords:
            // The text is tested for presence alone; the numbers themselves later come from
            // info.recordCount.
            return texts.recordCount.IsEmpty() ? kDataMergeRecordCountWidgetID : kDefaultWidgetId;
        case DataMergeChoice::kOneRecord: {
            if (texts.recordNumber.IsEmpty()) return kDataMergeRecordNumberWidgetID;
            const int32 number = ReadRecordNumber(texts.recordNumber);
            // Both ends count as valid: with 20 records, 1 and 20 pass while 0 and 21 send the
            // user back to the number field.
            return number >= 1 && number <= recordCount ? kDefaultWidgetId : kDataMergeRecordNumberWidgetID;
        }
        case DataMergeChoice::kRecordRanges:
            if (texts.rangeText.IsEmpty() || !ParseRecordRanges(recordCount, texts.rangeText))
                return kDataMergeRecordRangeTextWidgetID;
            return kDefaultWidgetId;
        case DataMergeChoice::kNone:
            break;
    }
    return kDataMergeAllRecordsWidgetID;
}

// Clearing first means that a second call replaces the numbers instead of adding to them. With
// kNone the list stays empty.
void FillRecordNumbers(DovaroDataMergeInfo& info, DataMergeChoice choice, const DataMergeChoiceTexts& texts) {
    info.recordNumbers.clear();
    if (choice == DataMergeChoice::kAllRecords) {
        // Record numbers start at 1, so a count of 3 gives 1, 2, 3.
        for (int32 n = 1; n <= info.recordCount; ++n)
            info.recordNumbers.push_back(n);
    } else if (choice == DataMergeChoice::kOneRecord) {
        info.recordNumbers.push_back(ReadRecordNumber(texts.recordNumber));
    } else if (choice == DataMergeChoice::kRecordRanges) {
        AppendRecordRanges(info, texts.rangeText);
    }
}

namespace {

// Used both to attach the observer and to clear the other buttons of the group. A button missing
// here would be neither heard nor cleared.
const WidgetID kRadioButtons[] = {kDataMergeAllRecordsWidgetID, kDataMergeOneRecordWidgetID,
                                  kDataMergeRecordRangesWidgetID};

// The fields each radio button enables; the others are disabled.
struct RadioFields {
    WidgetID radio;
    std::vector<WidgetID> enabled;
};
// A radio button needs a row here, since EnableFieldsOf changes nothing for one it cannot find.
// The number's label is listed with its field so that both are greyed together.
const RadioFields kRadioFields[] = {
    {kDataMergeAllRecordsWidgetID, {kDataMergeRecordCountWidgetID}},
    {kDataMergeOneRecordWidgetID, {kDataMergeRecordNumberLabelWidgetID, kDataMergeRecordNumberWidgetID}},
    {kDataMergeRecordRangesWidgetID, {kDataMergeRecordRangeTextWidgetID}},
};

// Marks the text as final, so that numbers and ranges are not looked up as string keys when shown.
PMString Untranslated(const std::string& text) {
    PMString shown(text);
    shown.SetTranslatable(kFalse);
    return shown;
}

// Ties the shared dialog runner to this plug-in's ID and dialog resource; the running itself is
// inherited.
class DovaroDataMergeDialogRunUtils
    : public RunDialogUtils<IDovaroDataMergeDialogRunUtils, IDovaroDataMergeDialogData, DovaroDataMergeInfo,
                            kDovaroLabelPluginID.Get(), kDovaroDataMergeDialogRsrcID> {
public:
    using RunDialogUtils::RunDialogUtils;
};

typedef RunDialogData<IDovaroDataMergeDialogData, DovaroDataMergeInfo> DovaroDataMergeDialogData;

class DovaroDataMergeUtilDialogController : public RunDialogController<IDovaroDataMergeDialogData> {
public:
    using RunDialogController::RunDialogController;

    // Resets the cancelled flag alone; the starting texts and buttons are set by the observer in
    // WidgetsAttached.
    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IDovaroDataMergeDialogData> data(this, IDovaroDataMergeDialogData::kDefaultIID);
        if (data) data->SetCancelled(kFalse);
    }

    // kDefaultWidgetId lets the dialog close; another ID keeps it open with that widget to
    // correct.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        const DovaroDataMergeInfo* record = EditedRecord();
        if (!record) return kDefaultWidgetId;
        return CheckDataMergeChoice(Choice(), record->recordCount, Texts());
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<IDovaroDataMergeDialogData> data(this, IDovaroDataMergeDialogData::kDefaultIID);
        if (!data) return;
        // Works on a copy, so the record count and whatever else the record holds are carried over
        // when it is stored back.
        DovaroDataMergeInfo record = *data->GetInfo();
        FillRecordNumbers(record, Choice(), Texts());
        data->SetInfo(record);
    }

private:
    // The buttons are asked in turn and the first selected one wins. kNone results when none of
    // them is selected, which validation then refuses.
    DataMergeChoice Choice() const {
        if (GetTriStateControlData(kDataMergeAllRecordsWidgetID) == ITriStateControlData::kSelected)
            return DataMergeChoice::kAllRecords;
        if (GetTriStateControlData(kDataMergeOneRecordWidgetID) == ITriStateControlData::kSelected)
            return DataMergeChoice::kOneRecord;
        if (GetTriStateControlData(kDataMergeRecordRangesWidgetID) == ITriStateControlData::kSelected)
            return DataMergeChoice::kRecordRanges;
        return DataMergeChoice::kNone;
    }
    DataMergeChoiceTexts Texts() const {
        DataMergeChoiceTexts texts;
        texts.recordCount = GetTextControlData(kDataMergeRecordCountWidgetID);
        texts.recordNumber = GetTextControlData(kDataMergeRecordNumberWidgetID);
        texts.rangeText = GetTextControlData(kDataMergeRecordRangeTextWidgetID);
        return texts;
    }
};

class DovaroDataMergeUtilDialogObserver : public WidgetTableDialogObserver<CDialogObserver> {
public:
    using WidgetTableDialogObserver::WidgetTableDialogObserver;

    const AttachedWidgetList& AttachedWidgets() const override {
        static const AttachedWidgetList widgets = [] {
            AttachedWidgetList list;
            for (const WidgetID& radio : kRadioButtons)
                list.emplace_back(radio, IID_ITRISTATECONTROLDATA);
            return list;
        }();
        return widgets;
    }

    // Starts with all records chosen. For a count of 20 the fields read "20", "1" and "1-20", so
    // whichever button is chosen next already has a text to work from.
    void WidgetsAttached(IPanelControlData* panel) override {
        SetRadio(panel, kDataMergeAllRecordsWidgetID, kTrue);
        SetRadio(panel, kDataMergeOneRecordWidgetID, kFalse);
        SetRadio(panel, kDataMergeRecordRangesWidgetID, kFalse);
        EnableFieldsOf(panel, kDataMergeAllRecordsWidgetID);

        InterfacePtr<IDovaroDataMergeDialogData> data(this, IDovaroDataMergeDialogData::kDefaultIID);
        const int32 count = data ? data->GetInfo()->recordCount : 0;
        SetText(panel, kDataMergeRecordCountWidgetID, Untranslated(std::to_string(count)));
        SetText(panel, kDataMergeRecordNumberWidgetID, Untranslated("1"));
        SetText(panel, kDataMergeRecordRangeTextWidgetID, Untranslated("1-" + std::to_string(count)));
    }

    // A cleared button reports a different change, so it ends at the first test and just the newly
    // chosen button gets further.
    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
        if (theChange != kTrueStateMessage || protocol != IID_ITRISTATECONTROLDATA) return;
        InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        if (!view || !panel) return;
        const WidgetID selected = view->GetWidgetID();
        // The three buttons are one group: choosing one clears the others.
        for (const WidgetID& radio : kRadioButtons)
            if (radio != selected) SetRadio(panel, radio, kFalse, kFalse);
        EnableFieldsOf(panel, selected);
    }

private:
    // A widget the panel does not have is skipped. With notify off the button changes without
    // telling its observers, which Update uses so that clearing the group does not call back into
    // it.
    static void SetRadio(IPanelControlData* panel, const WidgetID& id, bool16 selected, bool16 notify = kTrue) {
        InterfacePtr<ITriStateControlData> state(panel->FindWidget(id), IID_ITRISTATECONTROLDATA);
        if (!state) return;
        if (selected)
            state->Select(kTrue, notify);
        else
            state->Deselect(kTrue, notify);
    }
    static void SetText(IPanelControlData* panel, const WidgetID& id, const PMString& text) {
        InterfacePtr<ITextControlData> field(panel->FindWidget(id), IID_ITEXTCONTROLDATA);
        if (field) field->SetString(text);
    }
    static void EnableFieldsOf(IPanelControlData* panel, const WidgetID& radio) {
        for (const RadioFields& entry : kRadioFields) {
            if (entry.radio != radio) continue;
            // Walks all rows, not just the matching one, so the other choices' fields are disabled
            // in the same pass. Comparing addresses tells the chosen row: for one record, the
            // label and number are enabled while the count and range fields are disabled.
            for (const RadioFields& other : kRadioFields)
                for (const WidgetID& id : other.enabled)
                    if (IControlView* field = panel->FindWidget(id)) field->Enable(&other == &entry);
        }
    }
};

}  // namespace

// These bind the classes to their implementation IDs, through which the object model creates them.
CREATE_PMINTERFACE(DovaroDataMergeDialogRunUtils, kDovaroDataMergeDialogRunUtilsImpl);
CREATE_PMINTERFACE(DovaroDataMergeDialogData, kDovaroDataMergeDialogDataImpl);
CREATE_PMINTERFACE(DovaroDataMergeUtilDialogController, kDovaroDataMergeUtilDialogControllerImpl);
CREATE_PMINTERFACE(DovaroDataMergeUtilDialogObserver, kDovaroDataMergeUtilDialogObserverImpl);
