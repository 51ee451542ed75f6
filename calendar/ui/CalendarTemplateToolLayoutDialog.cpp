#include "CalendarTemplateToolLayoutDialog.h"

#include <vector>

#include "CalendarDialogWidgets.h"
#include "GlobalCalendar.h"
#include "IDovaroCalendarSuite.h"
#include "PlugIn.h"
#include "Selection.h"

namespace {

const char* const kKindKeys[] = {
    "0x1bf500kCalendarTypeMainStaticTextKey",     "0x1bf500kCalendarTypeBigMiniStaticTextKey",
    "0x1bf500kCalendarTypeMiniStaticTextKey",     "0x1bf500kCalendarTypeLineStaticTextKey",
    "0x1bf500kCalendarTypeTextDataStaticTextKey", "0x1bf500kCalendarTypeMonthTitleStaticTextKey",
    "0x1bf500kCalendarTypeImageStaticTextKey",
};
const char* const kPageFindKeys[] = {
    "0x1bf500kPageFindOptionWholePageStaticTextKey",
    "0x1bf500kPageFindOptionOnlyCurrentPageStaticTextKey",
    "0x1bf500kPageFindOptionCurrentPageAfterStaticTextKey",
};
const char* const kFrameFindKeys[] = {
    "0x1bf500kFrameFindOptionHasTableFramesStaticTextKey",
    "0x1bf500kFrameFindOptionTextFramesStaticTextKey",
    "0x1bf500kFrameFindOptionImageFrameStaticTextKey",
    "0x1bf500kFrameFindOptionAllFramesStaticTextKey",
};
constexpr int32 kMonthTitleCount = 38;
constexpr int32 kPositionCount = 4;
constexpr int32 kThresholdCount = 8;
// The years offered run from two before the current year to five after it;
// the year after the current one is preselected.
constexpr int32 kYearsBefore = 2;
constexpr int32 kYearsAfter = 5;

PMString Translated(const std::string& key) {
    PMString text(key.c_str(), PMString::kTranslateDuringCall);
    text.SetTranslatable(kFalse);
    return text;
}

PMString Digits(int32 n) {
    PMString text = PMString::AsNumber(n);
    text.SetTranslatable(kFalse);
    return text;
}

std::vector<PMString> Keys(const char* const* keys, size_t count) {
    std::vector<PMString> texts;
    for (size_t i = 0; i < count; ++i)
        texts.push_back(Translated(keys[i]));
    return texts;
}

std::vector<PMString> NumberedKeys(const char* prefix, int32 first, int32 last, const char* suffix) {
    std::vector<PMString> texts;
    for (int32 i = first; i <= last; ++i)
        texts.push_back(Translated(prefix + std::to_string(i) + suffix));
    return texts;
}

std::vector<PMString> Suffixed(const std::vector<int32>& numbers, const char* key) {
    const PMString suffix = Translated(key);
    std::vector<PMString> texts;
    for (int32 n : numbers) {
        PMString text = Digits(n);
        text.Append(suffix);
        texts.push_back(text);
    }
    return texts;
}

bool InList(int32 index, size_t count) { return index >= 0 && size_t(index) < count; }

}  // namespace

class CalendarTemplateToolLayoutUtil
    : public RunDialogUtils<ICalendarTemplateToolLayoutUtil, ICalendarTemplateToolLayoutData,
                            CalendarAnnotationLayoutInfo, kDovaroCalendarPluginID.Get(),
                            kCalendarTemplateToolLayoutDialogRsrcID> {
public:
    using RunDialogUtils::RunDialogUtils;
};

typedef RunDialogData<ICalendarTemplateToolLayoutData, CalendarAnnotationLayoutInfo> CalendarTemplateToolLayoutData;

class CalendarTemplateToolLayoutDialogController : public RunDialogController<ICalendarTemplateToolLayoutData> {
public:
    using RunDialogController::RunDialogController;

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<ICalendarTemplateToolLayoutData> data(this, ICalendarTemplateToolLayoutData::kDefaultIID);
        if (!data) return;
        data->SetCancelled(kFalse);
        const CalendarAnnotationLayoutInfo info = *data->GetInfo();
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);

        fKinds = Keys(kKindKeys, sizeof kKindKeys / sizeof *kKindKeys);
        if (FindDialogWidget(kToolSearchNumberWidgetID)) Fill(kToolFrameKindWidgetID, fKinds, info.frameKind);
        ShowMonthTitle(panel, info.frameKind == kMonthTitleFrameKind);

        const int32 year = GetCurrentYear();
        fYears.clear();
        for (int32 y = year - kYearsBefore; y <= year + kYearsAfter; ++y)
            fYears.push_back(y);
        const std::vector<PMString> years = Suffixed(fYears, "0x1bf500kCalendarYearStaticTextKey");
        Fill(kToolFirstYearWidgetID, years, kYearsBefore + 1);
        Fill(kToolSecondYearWidgetID, years, kYearsBefore + 1);
        fMonths.clear();
        for (int32 m = 1; m <= 12; ++m)
            fMonths.push_back(m);
        Fill(kToolMonthWidgetID, Suffixed(fMonths, "0x1bf500kCalendarMonthStaticTextKey"), 0);

        fMonthTitles = NumberedKeys("0x1bf500kCalendarMonthTitleOption", 0, kMonthTitleCount - 1, "StaticTextKey");
        Fill(kToolMonthTitleWidgetID, fMonthTitles, 1);
        fPositions = NumberedKeys("0x1bf500kCalendarAnnotationPosition", 1, kPositionCount, "StaticTextKey");
        Fill(kToolPositionWidgetID, fPositions, 0);
        fPageFinds = Keys(kPageFindKeys, sizeof kPageFindKeys / sizeof *kPageFindKeys);
        Fill(kToolPageFindWidgetID, fPageFinds, 0);
        fFrameFinds = Keys(kFrameFindKeys, sizeof kFrameFindKeys / sizeof *kFrameFindKeys);
        Fill(kToolFrameFindWidgetID, fFrameFinds, info.frameKind == kMonthTitleFrameKind ? 1 : 0);

        PMString number = info.searchNumberText;
        number.SetTranslatable(kFalse);
        SetTextControlData(kToolSearchNumberWidgetID, number);
        data->SetInfo(info);
        fThresholds = NumberedKeys("0x1bf500kCalendarSizeThresholdOption", 1, kThresholdCount, "StaticTextKey");
        Fill(kToolSizeThresholdWidgetID, fThresholds, 0);
    }

    WidgetID ValidateDialogFields(IActiveContext*) override {
        const PMString number = GetTextControlData(kToolSearchNumberWidgetID);
        if (number.IsEmpty() || number.GetAsDouble() <= 0) return kToolSearchNumberWidgetID;
        return kDefaultWidgetId;
    }

    // Stores the settings only when every choice is one the dialog offered;
    // otherwise the record stays as it came in.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<ICalendarTemplateToolLayoutData> data(this, ICalendarTemplateToolLayoutData::kDefaultIID);
        const WidgetID lists[] = {kToolFrameKindWidgetID, kToolFirstYearWidgetID,  kToolSecondYearWidgetID,
                                  kToolMonthWidgetID,     kToolMonthTitleWidgetID, kToolPositionWidgetID,
                                  kToolPageFindWidgetID,  kToolFrameFindWidgetID,  kToolSizeThresholdWidgetID};
        int32 chosen[9];
        for (size_t i = 0; i < 9; ++i) {
            InterfacePtr<IDropDownListController> dropDown(QueryDropDownController(lists[i]));
            if (!dropDown) return;
            chosen[i] = dropDown->GetSelected();
        }
        if (!data) return;
        CalendarAnnotationLayoutInfo info = *data->GetInfo();
        info.searchNumberText = GetTextControlData(kToolSearchNumberWidgetID);
        info.searchNumberText.SetTranslatable(kFalse);

        if (!InList(chosen[0], fKinds.size())) return;
        info.kindName = fKinds[chosen[0]];
        info.frameKind = chosen[0];
        if (!InList(chosen[1], fYears.size())) return;
        info.firstYearText = Digits(fYears[chosen[1]]);
        if (!InList(chosen[2], fYears.size())) return;
        info.secondYearText = Digits(fYears[chosen[2]]);
        if (!InList(chosen[3], fMonths.size())) return;
        info.monthText = Digits(fMonths[chosen[3]]);
        if (!InList(chosen[4], fMonthTitles.size())) return;
        IControlView* monthTitle = FindDialogWidget(kToolMonthTitleWidgetID);
        info.annotationMonthTitleIndex = monthTitle && monthTitle->IsEnabled() ? chosen[4] : -1;
        if (!InList(chosen[5], fPositions.size()) || !InList(chosen[8], fThresholds.size()) ||
            !InList(chosen[6], fPageFinds.size()) || !InList(chosen[7], fFrameFinds.size()))
            return;
        info.annotationPositionIndex = chosen[5];
        info.sizeThresholdIndex = chosen[8];
        info.pageFindIndex = chosen[6];
        info.frameFindIndex = chosen[7];
        data->SetInfo(info);
    }

    static void ShowMonthTitle(IPanelControlData* panel, bool enable) {
        for (const WidgetID& id : {kToolMonthTitleCaptionWidgetID, kToolMonthTitleWidgetID}) {
            if (enable)
                EnableDialogWidget(panel, id);
            else
                DisableDialogWidget(panel, id);
        }
    }

private:
    void Fill(const WidgetID& id, const std::vector<PMString>& entries, int32 selected) {
        InterfacePtr<IStringListControlData> list(QueryListControlDataInterface(id));
        InterfacePtr<IDropDownListController> dropDown(QueryDropDownController(id));
        if (!list || !dropDown) return;
        list->Clear(kFalse, kFalse);
        for (const PMString& entry : entries)
            list->AddString(entry, IStringListControlData::kEnd, kFalse, kFalse);
        dropDown->Select(selected, kTrue, kFalse);
    }

    std::vector<PMString> fKinds;
    std::vector<int32> fYears;
    std::vector<int32> fMonths;
    std::vector<PMString> fMonthTitles;
    std::vector<PMString> fPositions;
    std::vector<PMString> fPageFinds;
    std::vector<PMString> fFrameFinds;
    std::vector<PMString> fThresholds;
};

bool ReadAnnotationCheck(IPanelControlData* panel, CalendarAnnotationLayoutInfo& info) {
    IControlView* number = panel ? panel->FindWidget(kToolSearchNumberWidgetID, 9999) : nil;
    InterfacePtr<ITextControlData> numberText(number, IID_ITEXTCONTROLDATA);
    if (!numberText) return false;
    PMString firstYear, secondYear, month;
    const int32 kind = GetDropDownSelection(panel, kToolFrameKindWidgetID);
    const int32 firstYearIndex = GetDropDownSelection(panel, kToolFirstYearWidgetID, &firstYear);
    const int32 secondYearIndex = GetDropDownSelection(panel, kToolSecondYearWidgetID, &secondYear);
    const int32 monthIndex = GetDropDownSelection(panel, kToolMonthWidgetID, &month);
    const int32 monthTitle = GetDropDownSelection(panel, kToolMonthTitleWidgetID);
    const int32 threshold = GetDropDownSelection(panel, kToolSizeThresholdWidgetID);
    const int32 pageFind = GetDropDownSelection(panel, kToolPageFindWidgetID);
    const int32 frameFind = GetDropDownSelection(panel, kToolFrameFindWidgetID);
    for (int32 selected :
         {kind, firstYearIndex, secondYearIndex, monthIndex, monthTitle, threshold, pageFind, frameFind})
        if (selected < 0) return false;

    info = CalendarAnnotationLayoutInfo();
    info.searchNumberText = Digits(numberText->GetString().GetAsNumber());
    info.frameKind = kind;
    info.firstYearText = Digits(firstYear.GetAsNumber());
    info.secondYearText = Digits(secondYear.GetAsNumber());
    info.monthText = Digits(month.GetAsNumber());
    IControlView* monthTitleView = panel->FindWidget(kToolMonthTitleWidgetID, 9999);
    info.annotationMonthTitleIndex = monthTitleView->IsEnabled() ? monthTitle : -1;
    info.frameFindIndex = frameFind;
    info.sizeThresholdIndex = threshold;
    info.pageFindIndex = pageFind;
    return true;
}

namespace {

InterfacePtr<IDovaroCalendarSuite> QuerySelectionSuite() {
    InterfacePtr<IContextUtils> contexts(UtilsBoss::QueryUtils<IContextUtils>());
    InterfacePtr<IPMUnknown> object(contexts ? contexts->QueryActiveContext() : nil);
    InterfacePtr<IActiveContext> context(object.get(), IID_IACTIVECONTEXT);
    InterfacePtr<IPMUnknown> selection(context ? context->QueryContextInterface(IID_ISELECTIONMANAGER) : nil);
    return InterfacePtr<IDovaroCalendarSuite>(selection.get(), IID_IDOVAROCALENDARSUITE);
}

}  // namespace

class CalendarTemplateToolLayoutDialogObserver : public RunDialogObserver {
public:
    explicit CalendarTemplateToolLayoutDialogObserver(IPMUnknown* boss)
        : RunDialogObserver(boss, Options{{kToolCheckButtonWidgetID}, {kToolFrameKindWidgetID}, false, false}) {}

protected:
    void DropDownChanged(const WidgetID&) override {
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        const bool monthTitle = GetDropDownSelection(panel, kToolFrameKindWidgetID) == kMonthTitleFrameKind;
        CalendarTemplateToolLayoutDialogController::ShowMonthTitle(panel, monthTitle);
    }
    void ButtonPressed(const WidgetID&) override { CheckAnnotationsFromDialog(); }

private:
    // Counts what the current settings would annotate; the suite's builder
    // reports it. Nothing happens without one selected item.
    void CheckAnnotationsFromDialog() {
        InterfacePtr<IDovaroCalendarSuite> suite(QuerySelectionSuite());
        if (!suite) return;
        UIDRef item = UIDRef::gNull;
        suite->GetSelectedItem(item);
        if (item == UIDRef::gNull) return;
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        CalendarAnnotationLayoutInfo info;
        if (!ReadAnnotationCheck(panel, info)) return;
        suite->CheckAnnotations(item, info);
    }
};

CREATE_PMINTERFACE(CalendarTemplateToolLayoutUtil, kCalendarTemplateToolLayoutUtilImpl);
CREATE_PMINTERFACE(CalendarTemplateToolLayoutData, kCalendarTemplateToolLayoutDataImpl);
CREATE_PMINTERFACE(CalendarTemplateToolLayoutDialogController, kCalendarTemplateToolLayoutDialogControllerImpl);
CREATE_PMINTERFACE(CalendarTemplateToolLayoutDialogObserver, kCalendarTemplateToolLayoutDialogObserverImpl);
