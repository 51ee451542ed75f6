// The calendar palette panel: its view keeps the panel between 350 x 300 and
// 1024 x 800; its observer prepares the plug-in's folders and data when the
// panel is shown, fills the year drop-down, dispatches the buttons and shows
// the labels of the selection.
#pragma once

#include "ActiveSelectionObserver.h"
#include "DovaroCalendarID.h"
#include "K2Vector.h"
#include "PMString.h"
#include "Panels.h"
#include "UIDRef.h"

class IActiveContext;

// Panel widgets.
constexpr WidgetID kCalendarPanelWidgetID{0x1BF500};
constexpr WidgetID kCalendarMakeButtonWidgetID{0x1BF50A};
constexpr WidgetID kCalendarBigMiniButtonWidgetID{0x1BF50B};
constexpr WidgetID kCalendarLineButtonWidgetID{0x1BF50C};
constexpr WidgetID kCalendarUserLabelButtonWidgetID{0x1BF50D};
constexpr WidgetID kCalendarClearLabelButtonWidgetID{0x1BF50E};
constexpr WidgetID kCalendarNotifyButtonWidgetID{0x1BF50F};
constexpr WidgetID kCalendarPictureToggleWidgetID{0x1BF510};
constexpr WidgetID kCalendarUploadButtonWidgetID{0x1BF512};
constexpr WidgetID kCalendarFirstMonthButtonWidgetID{0x1BF695};  // month 1; 0x1BF6A0 is month 12
constexpr WidgetID kCalendarLayoutAnnotationsButtonWidgetID{0x1BF6A1};
constexpr WidgetID kCalendarDeleteAnnotationButtonWidgetID{0x1BF6A2};
constexpr WidgetID kCalendarBuildFromAnnotationsButtonWidgetID{0x1BF6A3};
constexpr WidgetID kCalendarYearDropDownWidgetID{0x1BF691};
constexpr WidgetID kCalendarLabelTreeWidgetID{0x1BF502};
constexpr WidgetID kCalendarLabelTextWidgetID{0x1BF508};
constexpr WidgetID kCalendarLabelTextCounterWidgetID{0x1BF506};

constexpr ImplementationID kDovaroCalendarPanelViewImpl{0x1BF501};
constexpr ImplementationID kDovaroCalendarPanelObserverImpl{0x1BF502};

class DovaroCalendarPanelView : public PalettePanelView {
public:
    explicit DovaroCalendarPanelView(IPMUnknown* boss) : PalettePanelView(boss) {}
    void Resize(const PMPoint& dimensions, bool16 invalidate) override;
    PMPoint ConstrainDimensions(const PMPoint& proposed) const override;
};

class DovaroCalendarPanelObserver : public ActiveSelectionObserver {
public:
    explicit DovaroCalendarPanelObserver(IPMUnknown* boss);
    ~DovaroCalendarPanelObserver() override;

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
    void HandleSelectionChanged(const ISelectionMessage* message) override;

    // Button handlers.
    void MakeCalendar();
    void MakeBigMiniCalendar();
    void MakeLineCalendar();
    void ApplyUserLabel();
    void ClearLabel();
    void NotifyPanelButton();
    void UploadCalendarTemplate();
    void MakeMonth(int32 month);
    void LayoutAnnotations();
    void DeleteAnnotation();
    void BuildFromAnnotations();

    void RefreshLabelText();

private:
    void AttachToWidgets(bool16 attach);
    void PrepareFolders();
    void FillYearList();
    // The year chosen in the year drop-down; false when none is chosen.
    bool ChosenYear(int32& year) const;

    PMString fDefaultYearText;
    K2Vector<PMString> fYearList;
    PMString fFirstUploadFolder;
    PMString fSecondUploadFolder;
};

// The widget of a panel, found through the host's panel manager; nil when the
// panel or the widget is missing.
IControlView* FindPanelWidget(const WidgetID& panelWidgetID, const WidgetID& widgetID);

// The panel's alerts: a message with "OK", and a question with "Yes" and
// "No" that is true only for "Yes".
void CalendarPanelAlert(const char* key);
bool CalendarPanelAsk(const PMString& message);
// Shows the builder's refusal of a calendar that it does not show itself
// (a paper size that cannot take calendar pages).
void ShowCalendarFailure(ErrorCode result);
// After a change to the front document the host redraws it.
void RefreshFrontDocument(IActiveContext* context);
