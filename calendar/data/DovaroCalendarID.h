// IDs of the calendar plug-in (range 0x1BF500). Interface, implementation,
// widget and resource IDs are separate kinds and may share numbers.
#pragma once

#include "HostTypes.h"

// Gives the calendar plug-in its fixed numbers: its own ID, two error codes, and the IDs of its
// interfaces, implementations, widget classes and resources. The header holds constants and no
// logic; other code refers to the numbers by name. Each kind has its own C++ type, and a number
// must be unique within its kind, while 0x1BF503 may stand for an error code, an interface and an
// implementation at once. The lists have gaps, and the block for the label catalogue tree at the
// end fills some of them, so the whole header must be searched before a number is taken.
constexpr PluginID kDovaroCalendarPluginID{0x1BF500};
// A macro rather than a constant, so it expands to a string literal that the compiler can join
// with adjacent literals.
#define kDovaroCalendarPluginName "DovaroCalendar"

// Error code of a CSV file that cannot be read.
constexpr ErrorCode kDovaroCalendarCSVReadError = 0x1BF502;
// Error code of a calendar refused for its paper size (too small for its
// margins, too large, or not a number), before anything was made.
constexpr ErrorCode kDovaroCalendarPaperSizeError = 0x1BF503;

// Run utilities and dialog data
constexpr PMIID IID_ICALENDARWIZARDRUNDIALOGUTILS{0x1BF500};
// Interface and implementation numbers do not run in parallel: this interface is 0x1BF501, while
// the implementation named after it, kCalendarWizardRunDialogDataImpl, is 0x1BF504. Neither number
// can be worked out from the other.
constexpr PMIID IID_ICALENDARWIZARDRUNDIALOGDATA{0x1BF501};
constexpr PMIID IID_IDOVAROCONFIGCALENDARRUNDIALOGDATA{0x1BF502};
constexpr PMIID IID_IDOVAROCALENDARFACADE{0x1BF503};
constexpr PMIID IID_IDOVAROCALENDARSUITE{0x1BF504};
constexpr PMIID IID_IDOVAROCONFIGCALENDARRUNDIALOGUTILS{0x1BF505};
constexpr PMIID IID_ICALENDARLABELELEMENTDATAMODEL{0x1BF506};
// The list steps from 0x1BF506 to 0x1BF508 because 0x1BF507 is an interface of the label catalogue
// tree, declared near the end of this header. 0x1BF50C, 0x1BF50F and 0x1BF510 are not declared
// here either.
constexpr PMIID IID_ICALENDARUSERLABELDIALOGRUNUTILS{0x1BF508};
constexpr PMIID IID_ICALENDARUSERLABELDIALOGDATA{0x1BF509};
constexpr PMIID IID_ICUSTOMPAPERSIZEUTILS{0x1BF50A};
constexpr PMIID IID_ICUSTOMPAPERSIZEDATA{0x1BF50B};
constexpr PMIID IID_ICALENDARFONTSTYLESETUTILS{0x1BF50D};
constexpr PMIID IID_ICALENDARFONTSTYLESETDATA{0x1BF50E};
constexpr PMIID IID_ICALENDARHOLIDAYSETUTILS{0x1BF511};
constexpr PMIID IID_ICALENDARHOLIDAYSETDATA{0x1BF512};
constexpr PMIID IID_ICALENDARLUNARSETUTILS{0x1BF513};
constexpr PMIID IID_ICALENDARLUNARSETDATA{0x1BF514};
constexpr PMIID IID_ICALENDARSOLARTERMSETUTILS{0x1BF515};
constexpr PMIID IID_ICALENDARSOLARTERMSETDATA{0x1BF516};
constexpr PMIID IID_ICALENDARBIGMINILAYOUTUTIL{0x1BF517};
constexpr PMIID IID_ICALENDARBIGMINILAYOUTDATA{0x1BF518};
constexpr PMIID IID_ICALENDARLINELAYOUTUTIL{0x1BF519};
constexpr PMIID IID_ICALENDARLINELAYOUTDATA{0x1BF51A};
constexpr PMIID IID_ICALENDARTEMPLATEUPLOADDIALOGDATA{0x1BF51B};
constexpr PMIID IID_ICALENDARTEMPLATEUPLOADDIALOGRUNUTILS{0x1BF51C};
constexpr PMIID IID_ICALENDARTEMPLATETOOLLAYOUTUTIL{0x1BF51D};
// The highest interface number in this header; 0x1BF51F is the first one above it.
constexpr PMIID IID_ICALENDARTEMPLATETOOLLAYOUTDATA{0x1BF51E};

// Implementations
constexpr ImplementationID kCalendarWizardRunDialogUtilsImpl{0x1BF503};
constexpr ImplementationID kCalendarWizardRunDialogDataImpl{0x1BF504};
// The dialog controllers and observers have implementation IDs but no interface ID of their own in
// this header, one more reason why the two lists differ in length.
constexpr ImplementationID kCalendarWizardRunDialogControllerImpl{0x1BF505};
constexpr ImplementationID kCalendarWizardRunDialogObserverImpl{0x1BF506};
constexpr ImplementationID kDovaroCalendarFacadeImpl{0x1BF507};
// Four suite implementations follow, against the single interface ID IID_IDOVAROCALENDARSUITE, so
// the lists cannot be paired entry by entry.
constexpr ImplementationID kDovaroCalendarSuiteASBImpl{0x1BF508};
constexpr ImplementationID kDovaroCalendarSuiteCSBImpl{0x1BF509};
constexpr ImplementationID kDovaroCalendarSuiteLayoutCSBImpl{0x1BF50A};
constexpr ImplementationID kDovaroCalendarSuiteTextCSBImpl{0x1BF50B};
constexpr ImplementationID kDovaroConfigCalendarRunDialogUtilsImpl{0x1BF50C};
constexpr ImplementationID kDovaroConfigCalendarRunDialogControllerImpl{0x1BF50D};
constexpr ImplementationID kDovaroConfigCalendarRunDialogDataImpl{0x1BF50E};
constexpr ImplementationID kDovaroConfigCalendarRunDialogObserverImpl{0x1BF50F};
constexpr ImplementationID kCalendarLabelElementDataModelImpl{0x1BF510};
// The jump from 0x1BF510 to 0x1BF515 leaves room for the four label catalogue tree
// implementations, 0x1BF511 to 0x1BF514, which are declared at the end of this header.
constexpr ImplementationID kCalendarUserLabelDialogRunUtilsImpl{0x1BF515};
constexpr ImplementationID kCalendarUserLabelDialogControllerImpl{0x1BF516};
constexpr ImplementationID kCalendarUserLabelDialogObserverImpl{0x1BF517};
constexpr ImplementationID kCalendarUserLabelDialogDataImpl{0x1BF518};
constexpr ImplementationID kCalendarPictureWidgetEventImpl{0x1BF519};
constexpr ImplementationID kCustomPaperSizeUtilsImpl{0x1BF51A};
constexpr ImplementationID kCustomPaperSizeDataImpl{0x1BF51B};
constexpr ImplementationID kCustomPaperSizeDialogControllerImpl{0x1BF51C};
constexpr ImplementationID kCustomPaperSizeDialogObserverImpl{0x1BF51D};
constexpr ImplementationID kCalendarCustomPaperSizeTreeViewWidgetMgrImpl{0x1BF51E};
// Spelled "Adpater" here and in the holiday, lunar and solar term tree names, but "Adapter" in the
// label catalogue tree, so a text search for one spelling misses the other.
constexpr ImplementationID kCalendarCustomPaperSizeTreeViewAdpaterImpl{0x1BF51F};
constexpr ImplementationID kCalendarCustomPaperSizeTreeViewNodeEHImpl{0x1BF520};
constexpr ImplementationID kCalendarCustomPaperSizeTreeViewObserverImpl{0x1BF521};
constexpr ImplementationID kCalendarFontStyleSetUtilsImpl{0x1BF523};
constexpr ImplementationID kCalendarFontStyleSetDataImpl{0x1BF524};
constexpr ImplementationID kCalendarFontStyleSetDialogControllerImpl{0x1BF525};
constexpr ImplementationID kCalendarFontStyleSetDialogObserverImpl{0x1BF526};
constexpr ImplementationID kCalendarHolidaySetUtilsImpl{0x1BF52F};
constexpr ImplementationID kCalendarHolidaySetDataImpl{0x1BF530};
constexpr ImplementationID kCalendarHolidaySetDialogControllerImpl{0x1BF531};
constexpr ImplementationID kCalendarHolidaySetDialogObserverImpl{0x1BF532};
constexpr ImplementationID kCalendarHolidayTreeViewAdpaterImpl{0x1BF533};
constexpr ImplementationID kCalendarHolidayTreeViewWidgetMgrImpl{0x1BF534};
constexpr ImplementationID kCalendarHolidayTreeViewObserverImpl{0x1BF535};
constexpr ImplementationID kCalendarLunarSetUtilsImpl{0x1BF537};
constexpr ImplementationID kCalendarLunarSetDataImpl{0x1BF538};
constexpr ImplementationID kCalendarLunarSetDialogControllerImpl{0x1BF539};
constexpr ImplementationID kCalendarLunarSetDialogObserverImpl{0x1BF53A};
constexpr ImplementationID kCalendarLunarTreeViewAdpaterImpl{0x1BF53B};
constexpr ImplementationID kCalendarLunarTreeViewWidgetMgrImpl{0x1BF53C};
constexpr ImplementationID kCalendarLunarTreeViewObserverImpl{0x1BF53D};
constexpr ImplementationID kCalendarSolarTermSetUtilsImpl{0x1BF53F};
constexpr ImplementationID kCalendarSolarTermSetDataImpl{0x1BF540};
constexpr ImplementationID kCalendarSolarTermSetDialogControllerImpl{0x1BF541};
constexpr ImplementationID kCalendarSolarTermSetDialogObserverImpl{0x1BF542};
constexpr ImplementationID kCalendarSolarTermTreeViewAdpaterImpl{0x1BF543};
constexpr ImplementationID kCalendarSolarTermTreeViewWidgetMgrImpl{0x1BF544};
constexpr ImplementationID kCalendarSolarTermTreeViewObserverImpl{0x1BF545};
constexpr ImplementationID kCalendarBigMiniLayoutUtilImpl{0x1BF546};
constexpr ImplementationID kCalendarBigMiniLayoutDataImpl{0x1BF547};
constexpr ImplementationID kCalendarBigMiniLayoutDialogControllerImpl{0x1BF548};
constexpr ImplementationID kCalendarLineLayoutUtilImpl{0x1BF549};
constexpr ImplementationID kCalendarLineLayoutDataImpl{0x1BF54A};
constexpr ImplementationID kCalendarLineLayoutDialogControllerImpl{0x1BF54B};
constexpr ImplementationID kCalendarTemplateUploadDialogRunUtilsImpl{0x1BF54C};
constexpr ImplementationID kCalendarTemplateUploadDialogDataImpl{0x1BF54D};
constexpr ImplementationID kDovaroCalendarTemplateUploadDialogControllerImpl{0x1BF54E};
constexpr ImplementationID kDovaroCalendarTemplateUploadDialogObserverImpl{0x1BF54F};
constexpr ImplementationID kCalendarTemplateToolLayoutUtilImpl{0x1BF550};
constexpr ImplementationID kCalendarTemplateToolLayoutDataImpl{0x1BF551};
constexpr ImplementationID kCalendarTemplateToolLayoutDialogControllerImpl{0x1BF552};
// The highest implementation number in this header; 0x1BF554 is the first one above it.
constexpr ImplementationID kCalendarTemplateToolLayoutDialogObserverImpl{0x1BF553};

// Dialog resources ('VIEW')
enum : RsrcID {
    // Dialog numbers start at 1610 and have gaps, such as 1611 to 1614 and 1619. The enum is
    // unscoped, so its names are global and must not clash with those of the second resource enum
    // below.
    kCalendarWizardDialogRsrcID = 1610,
    kDovaroConfigCalendarDialogRsrcID = 1615,
    kCalendarUserLabelDialogRsrcID = 1616,
    kCustomPaperSizeDialogRsrcID = 1617,
    kCalendarFontStyleSetDialogRsrcID = 1618,
    kCalendarHolidaySetDialogRsrcID = 1620,
    kCalendarLunarSetDialogRsrcID = 1621,
    kCalendarSolarTermSetDialogRsrcID = 1622,
    kCalendarBigMiniLayoutDialogRsrcID = 1623,
    kCalendarLineLayoutDialogRsrcID = 1624,
    kCalendarTemplateUploadDialogRsrcID = 1630,
    kCalendarTemplateToolLayoutDialogRsrcID = 1631,
};

// The label catalogue tree of the calendar panel
constexpr PMIID IID_ICALENDARLABELELEMENTSTANDARDNODEEH{0x1BF507};  // the host's row handling on a tree row
// These four numbers fill the gap left in the main implementation list between 0x1BF510 and
// 0x1BF515.
constexpr ImplementationID kCalendarLabelElementTreeViewHierarchyAdapterImpl{0x1BF511};
constexpr ImplementationID kCalendarLabelElementTreeViewWidgetMgrImpl{0x1BF512};
constexpr ImplementationID kCalendarLabelElementTreeViewObserverImpl{0x1BF513};
constexpr ImplementationID kCalendarLabelElementTreeViewNodeEHImpl{0x1BF514};
// The class IDs sit 0x2C0 above the plug-in ID, well clear of the interface and implementation
// numbers, which end at 0x1BF553.
constexpr ClassID kCalendarLabelElementTreeViewBoss{0x1BF7C0};
constexpr ClassID kCalendarLabelElementTreeNodeWidgetBoss{0x1BF7C1};
enum : RsrcID {
    // Tree rows and icons use 1601 to 1603, below the first dialog number, 1610.
    kCalendarLabelElementRowRsrcID = 1601,
    kCalendarLabelElementTextIconRsrcID = 1602,
    kCalendarLabelElementImageIconRsrcID = 1603,
};
