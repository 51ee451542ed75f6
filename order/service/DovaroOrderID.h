// IDs of the order plug-in (range 0xEC400).
#pragma once

#include "HostTypes.h"

// Names by number the interfaces, implementations, classes, resources, widgets and menu actions of
// the order plug-in, so that code and resources can refer to the same things. Each kind of ID has
// its own number space: 0xEC400 is at once the plug-in, an interface, an implementation, a widget
// and an action. A number must therefore be unique only within its kind. The sections follow the
// features and not the numbers, so look through the whole header, and the headers it points to for
// further IDs, before taking a new one.
constexpr PluginID kDovaroOrderPluginID{0xEC400};

// The document metadata tree of the order panel.
constexpr PMIID IID_IMETADATATREEMODEL{0xEC400};
// The host's standard row handling, bound on each row beside the row's own
// handler, which hands every event on to it.
constexpr PMIID IID_IMETADATATREESTANDARDNODEEH{0xEC401};
// The tree's implementations take 0xEC403 to 0xEC407; the two numbers before them, 0xEC401 and
// 0xEC402, belong to the order panel's observer and view further down.
constexpr ImplementationID kMetaDataTreeViewWidgetMgrImpl{0xEC403};
constexpr ImplementationID kMetaDataTreeViewHierarchyAdapterImpl{0xEC404};
constexpr ImplementationID kMetaDataTreeViewObserverImpl{0xEC405};
constexpr ImplementationID kMetaDataTreeViewNodeEHImpl{0xEC406};
constexpr ImplementationID kMetaDataTreeModelImpl{0xEC407};
// ShowOrderPanel gives this ID to the panel manager twice, to ask whether the panel is shown and
// to show it.
constexpr WidgetID kDovaroOrderPanelWidgetID{0xEC400};
// The same widget is also named kOrderPanelDocInfoTextWidgetID below; the two values must change
// together.
constexpr WidgetID kDocumentInfoTextWidgetID{0xEC405};
// Also named kOrderPanelMetaDataTreeWidgetID below, with the same number; keep both equal.
constexpr WidgetID kMetaDataTreeViewWidgetID{0xEC406};
// The row's widgets take 0xEC407 to 0xEC409, wedged between the tree at 0xEC406 and the copy
// button at 0xEC40A, so a further row widget needs a number from elsewhere.
constexpr WidgetID kMetaDataTreeRowWidgetID{0xEC407};
constexpr WidgetID kMetaDataTreeNameWidgetID{0xEC408};
constexpr WidgetID kMetaDataTreeValueWidgetID{0xEC409};
// Resource IDs are small numbers outside the 0xEC400 range. This one stands right before the order
// dialog's 5786.
constexpr RsrcID kMetaDataTreeRowRsrcID = 5785;
// The tree widget's and the row's classes ("kMetaDataTreeViewWidgetBoss",
// "kMetaDataTreeNodeWidgetBoss" in the resources).
constexpr ClassID kMetaDataTreeViewWidgetBoss{0xEC640};
constexpr ClassID kMetaDataTreeNodeWidgetBoss{0xEC641};
// The login dialog ('VIEW' 5794) and its run utility; the order plug-in's
// test stand-ins take their IDs from 0xEC650 on.
constexpr PMIID IID_IDOVAROAUTHENTICATEDATA{0xEC414};
constexpr PMIID IID_IDOVAROAUTHENTICATEDIALOGRUNUTIL{0xEC415};
// The login dialog's implementations are not in one run: 0xEC43F, 0xEC441 and 0xEC442 here, and
// the observer at 0xEC650.
constexpr ImplementationID kDovaroAuthenticateDialogControllerImpl{0xEC43F};
constexpr ImplementationID kDovaroAuthenticateDataImpl{0xEC441};
constexpr ImplementationID kDovaroAuthenticateDialogRunUtilImpl{0xEC442};
constexpr ImplementationID kDovaroAuthenticateDialogObserverImpl{0xEC650};
constexpr ClassID kDovaroAuthenticateDialogBoss{0xEC651};
constexpr RsrcID kDovaroAuthenticateDialogRsrcID = 5794;
constexpr WidgetID kDovaroLoginLogoWidgetID{0xEC59C};
constexpr WidgetID kDovaroLoginUserIDWidgetID{0xEC59D};
constexpr WidgetID kDovaroLoginPasswordWidgetID{0xEC59F};
// Menu actions, the maker list dialog and the requests that run it.
constexpr ActionID kDovaroOrderAboutActionID{0xEC400};
// Handled exactly like the first About action: both are enabled by the state update and show the
// same box.
constexpr ActionID kDovaroOrderAbout2ActionID{0xEC403};
// Shows the order panel, fetches the maker list and opens a product only when a maker is selected.
// The state update leaves this action as the host set it.
constexpr ActionID kDovaroOrderOpenProductActionID{0xEC405};
// Runs the openOptionPage handler, and does nothing while that is unset.
constexpr ActionID kDovaroOrderOptionPageActionID{0xEC407};
// Fetches the maker list with flag 1, where opening a product passes 0.
constexpr ActionID kDovaroOrderChooseMakerActionID{0xEC40A};

constexpr ImplementationID kDovaroOrderActionComponentImpl{0xEC400};
// The maker list's implementations fill 0xEC427 to 0xEC42F without a gap, though they are not
// listed in numeric order; this one falls between the dialog observer and the tree's widget
// manager.
constexpr ImplementationID kDovaroMakerLogoIconViewImpl{0xEC42B};
constexpr ImplementationID kDovaroMakerListDialogDataImpl{0xEC427};
constexpr ImplementationID kDovaroMakerListDialogUtilsImpl{0xEC428};
constexpr ImplementationID kDovaroMakerListDialogControllerImpl{0xEC429};
constexpr ImplementationID kDovaroMakerListDialogObserverImpl{0xEC42A};
constexpr ImplementationID kDovaroMakerListTreeViewWidgetMgrImpl{0xEC42C};
constexpr ImplementationID kDovaroMakerListTreeViewAdpaterImpl{0xEC42D};
constexpr ImplementationID kDovaroMakerListTreeViewObserverImpl{0xEC42E};
constexpr ImplementationID kDovaroMakerListNodeIconViewImpl{0xEC42F};

// The data and utility interfaces of the maker list dialog take these two as their kDefaultIID, so
// a query that names no IID looks for these numbers.
constexpr PMIID IID_IDOVAROMAKERLISTDIALOGDATA{0xEC40E};
constexpr PMIID IID_IDOVAROMAKERLISTDIALOGUTILS{0xEC40F};

constexpr RsrcID kDovaroMakerListDialogRsrcID = 5792;
constexpr RsrcID kDovaroMakerListNodeRsrcID = 5793;

// The panel the option page is switched to when it is opened. kOrderOptionPanelWidgetID below is
// the same number and must stay equal to it.
constexpr WidgetID kDovaroOrderOptionPanelWidgetID{0xEC53F};
// The creator dialog's logo, kCreatorMakerLogoWidgetID, has this number too. A search has to start
// from the right dialog's panel, because the ID alone does not tell the two apart.
constexpr WidgetID kDovaroMakerLogoWidgetID{0xEC530};
constexpr WidgetID kDovaroMakerCodeWidgetID{0xEC532};
constexpr WidgetID kDovaroMakerServerWidgetID{0xEC534};
constexpr WidgetID kDovaroMakerListWidgetID{0xEC536};
// The four parts of a maker row are numbered in a run, 0xEC538 to 0xEC53B.
constexpr WidgetID kDovaroMakerRowIdWidgetID{0xEC538};
constexpr WidgetID kDovaroMakerRowLogoWidgetID{0xEC539};
constexpr WidgetID kDovaroMakerRowCodeWidgetID{0xEC53A};
constexpr WidgetID kDovaroMakerRowServerWidgetID{0xEC53B};
constexpr WidgetID kDovaroMakerSelectButtonWidgetID{0xEC53D};
constexpr WidgetID kDovaroMakerSkipCheckBoxWidgetID{0xEC53E};

// Classes of the resources.
constexpr ClassID kDovaroOrderActionComponentBoss{0xEC600};
// Classes are numbered in blocks by feature: 0xEC600 for the menu and maker list, 0xEC620 the
// order dialog, 0xEC630 the panel, short address and option page, 0xEC640 the metadata tree,
// 0xEC660 the creator, 0xEC670 post-press and load-template, 0xEC680 template registration,
// 0xEC690 the grid and search box, and 0xEC6A0 the NCR dialog. The grid cell class and the
// plug-in's own messages stand outside these blocks, in the 0xEC400s.
constexpr ClassID kDovaroMakerListDialogBoss{0xEC601};
constexpr ClassID kDovaroMakerListTreeViewBoss{0xEC602};
constexpr ClassID kDovaroMakerLogoIconViewBoss{0xEC603};
constexpr ClassID kDovaroMakerListNodeIconViewBoss{0xEC604};
// The maker list dialog's own widget and its rows' panel.
constexpr WidgetID kDovaroMakerListDialogWidgetID{0xEC605};
// A widget ID, although its number continues the run of class IDs above; being of another kind, it
// does not use up a class number.
constexpr WidgetID kDovaroMakerListNodePanelWidgetID{0xEC606};
// The order dialog ('VIEW' 5786): its interfaces, implementations, boss and widgets.
constexpr PMIID IID_IDOVAROORDERDIALOGRUNUTILS{0xEC408};
// Interface and implementation numbers do not match up here: this interface is 0xEC409 and its
// implementation 0xEC40A, while implementation 0xEC409 is the run utility. Never work out one from
// the other.
constexpr PMIID IID_IDOVAROORDERDIALOGDATA{0xEC409};
constexpr ImplementationID kDovaroOrderDialogRunUtilsImpl{0xEC409};
constexpr ImplementationID kDovaroOrderDialogDataImpl{0xEC40A};
constexpr ImplementationID kDovaroOrderDialogControllerImpl{0xEC40B};
constexpr ImplementationID kDovaroOrderDialogObserverImpl{0xEC40C};
constexpr ClassID kDovaroOrderDialogBoss{0xEC620};
constexpr RsrcID kDovaroOrderDialogRsrcID = 5786;
constexpr WidgetID kOrderMakerWidgetID{0xEC412};
constexpr WidgetID kOrderServerWidgetID{0xEC414};
// The three category lists are numbered in a run, 0xEC418 to 0xEC41A.
constexpr WidgetID kOrderCategory1WidgetID{0xEC418};
constexpr WidgetID kOrderCategory2WidgetID{0xEC419};
constexpr WidgetID kOrderCategory3WidgetID{0xEC41A};
constexpr WidgetID kOrderProductNameWidgetID{0xEC41C};
constexpr WidgetID kOrderPersonNameWidgetID{0xEC41E};
constexpr WidgetID kOrderCountWidgetID{0xEC420};
constexpr WidgetID kOrderQuantityPresetWidgetID{0xEC421};
constexpr WidgetID kOrderUnitWidgetID{0xEC423};
constexpr WidgetID kOrderUnitHintWidgetID{0xEC424};
constexpr WidgetID kOrderPriceButtonWidgetID{0xEC425};
constexpr WidgetID kOrderPriceWidgetID{0xEC426};
constexpr WidgetID kOrderCostWidgetID{0xEC427};
// Opening a product: the product creator's run utility and dialog data,
// and the creator dialog's resource.
constexpr ImplementationID kDovaroCreatorDataImpl{0xEC411};
constexpr ImplementationID kDovaroCreatorUtilImpl{0xEC412};
// The controller and observer of this dialog are the kDovaroXCreator implementations further down.
constexpr RsrcID kDovaroCreatorDialogRsrcID{5700};
// --- the order panel, the PDF registration, document events, option page ---
// Interfaces
constexpr PMIID IID_IDOVAROSHORTURLDATA{0xEC40A};
constexpr PMIID IID_IDOVAROSHORTURLDIALOGRUNUTIL{0xEC40B};
constexpr PMIID IID_IDOVAROORDEROPTIONOBSERVER{0xEC410};
// Used both to instantiate the observer on a document and to attach it to the document's subject.
// Attaching, detaching and the IsAttached test must all pass this same IID.
constexpr PMIID IID_IDOVAROORDERDOCOBSERVER{0xEC419};
// Implementations
constexpr ImplementationID kDovaroOrderPanelObserverImpl{0xEC401};
constexpr ImplementationID kDovaroOrderPanelViewImpl{0xEC402};
constexpr ImplementationID kBleedPictureWidgetEventImpl{0xEC415};
constexpr ImplementationID kDovaroShortURLDialogRunUtilImpl{0xEC41D};
constexpr ImplementationID kDovaroShortURLDataImpl{0xEC41E};
constexpr ImplementationID kDovaroShortURLDialogControllerImpl{0xEC41F};
constexpr ImplementationID kDovaroShortURLDialogObserverImpl{0xEC420};
// Registered for DovaroOrderDocResponder, which acts on the signals that the provider below asks
// for.
constexpr ImplementationID kDovaroOrderDocResponderImpl{0xEC421};
constexpr ImplementationID kDovaroOrderDocServiceProviderImpl{0xEC422};
constexpr ImplementationID kDovaroOrderOptionDialogControllerImpl{0xEC432};
constexpr ImplementationID kDovaroOrderOptionDialogObserverImpl{0xEC433};
constexpr ImplementationID kDovaroOrderOptionPanelCreatorImpl{0xEC434};
// Bound to the document itself, which is why it is reached by instantiating the document's UID and
// has no class of its own in the list below.
constexpr ImplementationID kDovaroOrderDocObserverImpl{0xEC449};
// Classes
constexpr ClassID kDovaroOrderPanelBoss{0xEC630};
constexpr ClassID kDovaroShortURLDialogBoss{0xEC631};
constexpr ClassID kDovaroOrderDocResponderBoss{0xEC632};
constexpr ClassID kDovaroOrderOptionDialogBoss{0xEC633};
constexpr ClassID kBleedPictureWidgetBoss{0xEC634};
constexpr ClassID kDovaroOrderOptionPanelCreatorBoss{0xEC635};
// Resources
constexpr RsrcID kDovaroOrderPanelRsrcID{5780};
constexpr RsrcID kDovaroShortURLDialogRsrcID{5790};
// The one resource number of this header outside the 5700 to 5820 range of the others.
constexpr RsrcID kDovaroOrderOptionPanelRsrcID{850};
// Widgets of the order panel
constexpr WidgetID kOrderPanelOpenProductButtonWidgetID{0xEC402};
constexpr WidgetID kOrderPanelRegisterPDFButtonWidgetID{0xEC403};
constexpr WidgetID kOrderPanelPutInCartButtonWidgetID{0xEC404};
// The panel's second name for kDocumentInfoTextWidgetID; the tree on the next line likewise
// repeats kMetaDataTreeViewWidgetID.
constexpr WidgetID kOrderPanelDocInfoTextWidgetID{0xEC405};
constexpr WidgetID kOrderPanelMetaDataTreeWidgetID{0xEC406};
constexpr WidgetID kOrderPanelCopyValueButtonWidgetID{0xEC40A};
constexpr WidgetID kOrderPanelExportPDFButtonWidgetID{0xEC40B};
constexpr WidgetID kOrderPanelOpenTemplateButtonWidgetID{0xEC40C};
constexpr WidgetID kOrderPanelUploadTemplateButtonWidgetID{0xEC40D};
constexpr WidgetID kOrderPanelLoadSwatchesButtonWidgetID{0xEC40E};
// Widgets of the short-address dialog
constexpr WidgetID kShortURLText1WidgetID{0xEC50C};
constexpr WidgetID kShortURLText2WidgetID{0xEC50E};
constexpr WidgetID kShortURLAllWidgetID{0xEC510};
constexpr WidgetID kShortURLNotAllWidgetID{0xEC511};
constexpr WidgetID kShortURLOption0WidgetID{0xEC513};
constexpr WidgetID kShortURLOption1WidgetID{0xEC514};
// Widgets of the option page and the creator's bleed toggle
constexpr WidgetID kOrderOptionPanelWidgetID{0xEC53F};
constexpr WidgetID kOrderOptionMakerCodeWidgetID{0xEC543};
// The option page's logo has a number of its own, unlike the creator's, which repeats that of the
// maker list.
constexpr WidgetID kOrderOptionMakerLogoWidgetID{0xEC544};
constexpr WidgetID kOrderOptionMakerServerWidgetID{0xEC546};
constexpr WidgetID kOrderOptionShowMakersWidgetID{0xEC548};
// Lies among the creator dialog's bleed fields, directly after kCreatorBleedBottomWidgetID at
// 0xEC472, so a new creator widget must not take 0xEC473.
constexpr WidgetID kBleedPictureWidgetID{0xEC473};
// --- the template registration dialog ('VIEW' 5787; its interface IDs and
// resource ID are in IDovaroCategorySelectorUtil.h) ---
// Implementations
constexpr ImplementationID kDovaroCategoryDataImpl{0xEC40D};
constexpr ImplementationID kDovaroCategorySelectorUtilImpl{0xEC40E};
constexpr ImplementationID kDovaroCategorySelectorDialogControllerImpl{0xEC40F};
constexpr ImplementationID kDovaroCategorySelectorDialogObserverImpl{0xEC410};
// Classes
constexpr ClassID kDovaroCategorySelectorDialogBoss{0xEC680};
// Widgets
constexpr WidgetID kCategorySelectorDialogWidgetID{0xEC451};
// This number and the next two recur in the creator dialog as its three category lists, so 0xEC454
// is the product here but the third category there. Code shared by both dialogs cannot go by the
// ID alone.
constexpr WidgetID kCategorySelectorCategory1WidgetID{0xEC452};
constexpr WidgetID kCategorySelectorCategory2WidgetID{0xEC453};
constexpr WidgetID kCategorySelectorProductWidgetID{0xEC454};
constexpr WidgetID kCategorySelectorTemplateNameWidgetID{0xEC432};
constexpr WidgetID kCategorySelectorMakerCodeWidgetID{0xEC434};
// The user texts are two apart: text n is 0xEC434 + 2n, so text 1 is 0xEC436 and text 5 is
// 0xEC43E. A loop over them must step by two.
constexpr WidgetID kCategorySelectorUserText1WidgetID{0xEC436};
constexpr WidgetID kCategorySelectorUserText2WidgetID{0xEC438};
constexpr WidgetID kCategorySelectorUserText3WidgetID{0xEC43A};
constexpr WidgetID kCategorySelectorUserText4WidgetID{0xEC43C};
constexpr WidgetID kCategorySelectorUserText5WidgetID{0xEC43E};
// Each thumbnail has a pair of neighbours, the use widget and then the choose widget: 0xEC42C and
// 0xEC42D, then 0xEC42E and 0xEC42F.
constexpr WidgetID kCategorySelectorUseThumbnail1WidgetID{0xEC42C};
constexpr WidgetID kCategorySelectorChooseThumbnail1WidgetID{0xEC42D};
constexpr WidgetID kCategorySelectorUseThumbnail2WidgetID{0xEC42E};
constexpr WidgetID kCategorySelectorChooseThumbnail2WidgetID{0xEC42F};
// The NCR dialog ('VIEW' 5798): its data interface on the dialog, its
// controller, observer and data, and its run utility (IID in
// IDovaroNCRDialogRunUtils.h) on the utilities object.
constexpr PMIID IID_IDOVARONCRDATA{0xEC417};
constexpr ImplementationID kDovaroNCRDialogControllerImpl{0xEC445};
constexpr ImplementationID kDovaroNCRDialogObserverImpl{0xEC446};
constexpr ImplementationID kDovaroNCRDataImpl{0xEC447};
constexpr ImplementationID kDovaroNCRDialogRunUtilsImpl{0xEC448};
constexpr ClassID kDovaroNCRDialogBoss{0xEC6A0};
constexpr RsrcID kDovaroNCRDialogRsrcID = 5798;
constexpr WidgetID kDovaroNCRDialogWidgetID{0xEC5D8};
// Per sheet: paper, paper colour, weight, printing colours, spot.
constexpr WidgetID kNCRUpperPaperWidgetID{0xEC5A9};
// The upper sheet is spaced differently from the others: its five widgets lie at 0, 2, 3, 5 and 6
// from its paper widget, so the offsets of the other sheets do not fit it.
constexpr WidgetID kNCRUpperPaperColorWidgetID{0xEC5AB};
constexpr WidgetID kNCRUpperWeightWidgetID{0xEC5AC};
constexpr WidgetID kNCRUpperPrintingColorsWidgetID{0xEC5AE};
constexpr WidgetID kNCRUpperSpotWidgetID{0xEC5AF};
// From here the sheets follow one pattern: they start nine apart (lower, then middle 1 to 3) and
// their widgets lie at 0, 1, 2, 4 and 5. The weight of middle 2 is thus 0xEC5B1 + 2 * 9 + 2 =
// 0xEC5C5.
constexpr WidgetID kNCRLowerPaperWidgetID{0xEC5B1};
constexpr WidgetID kNCRLowerPaperColorWidgetID{0xEC5B2};
constexpr WidgetID kNCRLowerWeightWidgetID{0xEC5B3};
constexpr WidgetID kNCRLowerPrintingColorsWidgetID{0xEC5B5};
constexpr WidgetID kNCRLowerSpotWidgetID{0xEC5B6};
constexpr WidgetID kNCRMiddle1PaperWidgetID{0xEC5BA};
constexpr WidgetID kNCRMiddle1PaperColorWidgetID{0xEC5BB};
constexpr WidgetID kNCRMiddle1WeightWidgetID{0xEC5BC};
constexpr WidgetID kNCRMiddle1PrintingColorsWidgetID{0xEC5BE};
constexpr WidgetID kNCRMiddle1SpotWidgetID{0xEC5BF};
constexpr WidgetID kNCRMiddle2PaperWidgetID{0xEC5C3};
constexpr WidgetID kNCRMiddle2PaperColorWidgetID{0xEC5C4};
constexpr WidgetID kNCRMiddle2WeightWidgetID{0xEC5C5};
constexpr WidgetID kNCRMiddle2PrintingColorsWidgetID{0xEC5C7};
constexpr WidgetID kNCRMiddle2SpotWidgetID{0xEC5C8};
constexpr WidgetID kNCRMiddle3PaperWidgetID{0xEC5CC};
constexpr WidgetID kNCRMiddle3PaperColorWidgetID{0xEC5CD};
constexpr WidgetID kNCRMiddle3WeightWidgetID{0xEC5CE};
constexpr WidgetID kNCRMiddle3PrintingColorsWidgetID{0xEC5D0};
constexpr WidgetID kNCRMiddle3SpotWidgetID{0xEC5D1};
constexpr WidgetID kNCRDifferOptionWidgetID{0xEC5D6};
// --- the post-press dialog and the load-template dialog ---
// The post-press dialog (its run utility's interface is IPostPressDialogUtil).
constexpr PMIID IID_IPOSTPRESSDIALOGDATA{0xEC407};
constexpr ImplementationID kPostPressDialogUtilImpl{0xEC416};
constexpr ImplementationID kPostPressDialogDataImpl{0xEC417};
constexpr ImplementationID kPostPressDialogControllerImpl{0xEC418};
constexpr ImplementationID kPostPressDialogObserverImpl{0xEC419};
constexpr ClassID kPostPressDialogBoss{0xEC670};
constexpr RsrcID kPostPressDialogRsrcID{5789};
// Rows of group name, first and second option; the dialog uses the first
// of each, the further name rows are hidden.
constexpr WidgetID kPostPressNameWidgetID{0xEC4A6};
// First and last bound a run of 30 numbers, 0xEC4A6 to 0xEC4C3, both included.
constexpr WidgetID kPostPressLastNameWidgetID{0xEC4C3};
constexpr WidgetID kPostPressOption1WidgetID{0xEC4C4};
// Also 30 long, so a row's first option is its name ID plus 0x1E and its second option the name ID
// plus 0x3C: the first row has 0xEC4A6, 0xEC4C4 and 0xEC4E2.
constexpr WidgetID kPostPressLastOption1WidgetID{0xEC4E1};
constexpr WidgetID kPostPressOption2WidgetID{0xEC4E2};
// The run ends right before kCreatorPostPressPaneWidgetID at 0xEC500, and the three runs touch
// each other, so none can grow in place.
constexpr WidgetID kPostPressLastOption2WidgetID{0xEC4FF};
// The number group (foil and embossing) and the corner group.
constexpr WidgetID kPostPressNumber1LabelWidgetID{0xEC516};
// Each number field follows its label by one.
constexpr WidgetID kPostPressNumber1WidgetID{0xEC517};
constexpr WidgetID kPostPressNumber2LabelWidgetID{0xEC518};
constexpr WidgetID kPostPressNumber2WidgetID{0xEC519};
// The corners are numbered in a run, 0xEC51A to 0xEC51D.
constexpr WidgetID kPostPressCorner1WidgetID{0xEC51A};
constexpr WidgetID kPostPressCorner2WidgetID{0xEC51B};
constexpr WidgetID kPostPressCorner3WidgetID{0xEC51C};
constexpr WidgetID kPostPressCorner4WidgetID{0xEC51D};
// The load-template dialog.
constexpr PMIID IID_ILOADTEMPLATEDIALOGDATA{0xEC40D};
constexpr PMIID IID_ILOADTEMPLATEDIALOGUTILS{0xEC416};
constexpr ImplementationID kLoadTemplateDialogUtilsImpl{0xEC423};
constexpr ImplementationID kLoadTemplateDialogDataImpl{0xEC424};
constexpr ImplementationID kLoadTemplateDialogControllerImpl{0xEC425};
constexpr ImplementationID kLoadTemplateDialogObserverImpl{0xEC426};
constexpr ClassID kLoadTemplateDialogBoss{0xEC671};
constexpr RsrcID kLoadTemplateDialogRsrcID{5791};
constexpr WidgetID kLoadTemplatePathWidgetID{0xEC441};
constexpr WidgetID kLoadTemplateChooseButtonWidgetID{0xEC442};
// --- the product creator dialog ('VIEW' 5700): controller, observer, tab titles ---
constexpr ImplementationID kDovaroXCreatorDialogControllerImpl{0xEC435};
constexpr ImplementationID kDovaroXCreatorDialogObserverImpl{0xEC436};
constexpr ImplementationID kTabTitleStaticViewImpl{0xEC437};
constexpr ImplementationID kTabTitleStaticEventImpl{0xEC438};
constexpr ClassID kDovaroXCreatorDialogBoss{0xEC660};
constexpr ClassID kTabTitleStaticWidgetBoss{0xEC661};
constexpr RsrcID kCreatorHeaderPictureRsrcID{5810};
// The tab titles' pictures (normal, selected).
constexpr RsrcID kTabTitlePictureRsrcID{5811};
// One above the normal picture; the two must stay distinct for a selected title to look different.
constexpr RsrcID kTabTitleSelectedPictureRsrcID{5812};
// The plug-in's own messages: a grid cell was chosen, a tab title was clicked.
constexpr ClassID kCreatorGridCellChosenMessage{0xEC401};
// Messages are class IDs because an observer's Update receives the change as a ClassID. They
// therefore share their number space with the classes, and no class may take 0xEC401 or 0xEC402.
constexpr ClassID kCreatorTabChangedMessage{0xEC402};
constexpr PMIID IID_ICREATORGRIDPROTOCOL{0xEC412};
// Update receives the protocol beside the message, so a grid choice and a tab change can be told
// apart by either.
constexpr PMIID IID_ICREATORTABPROTOCOL{0xEC413};
// Widgets of the creator dialog
constexpr WidgetID kCreatorSearchRowWidgetID{0xEC446};
constexpr WidgetID kCreatorSearchBoxWidgetID{0xEC448};
constexpr WidgetID kCreatorSearchButtonWidgetID{0xEC449};
constexpr WidgetID kCreatorDeleteTemplateButtonWidgetID{0xEC44A};
constexpr WidgetID kCreatorCategory1WidgetID{0xEC452};
constexpr WidgetID kCreatorCategory2WidgetID{0xEC453};
constexpr WidgetID kCreatorCategory3WidgetID{0xEC454};
constexpr WidgetID kCreatorDocumentTitleWidgetID{0xEC456};
constexpr WidgetID kCreatorDescriptionWidgetID{0xEC458};
constexpr WidgetID kCreatorProductCodeWidgetID{0xEC45A};
constexpr WidgetID kCreatorWidthWidgetID{0xEC468};
constexpr WidgetID kCreatorHeightWidgetID{0xEC46B};
constexpr WidgetID kCreatorBleedTopWidgetID{0xEC46F};
constexpr WidgetID kCreatorBleedBottomWidgetID{0xEC472};
constexpr WidgetID kCreatorBleedInsideWidgetID{0xEC476};
constexpr WidgetID kCreatorBleedOutsideWidgetID{0xEC479};
constexpr WidgetID kCreatorPrintingColorsWidgetID{0xEC47B};
constexpr WidgetID kCreatorPrintingTypeWidgetID{0xEC47C};
constexpr WidgetID kCreatorPrintingSpotWidgetID{0xEC47D};
constexpr WidgetID kCreatorSpareListWidgetID{0xEC47E};
constexpr WidgetID kCreatorPaperLabelWidgetID{0xEC47F};
constexpr WidgetID kCreatorPaperWidgetID{0xEC480};
constexpr WidgetID kCreatorPaperColorWidgetID{0xEC481};
constexpr WidgetID kCreatorPaperWeightWidgetID{0xEC482};
constexpr WidgetID kCreatorFirstPostPressBoxWidgetID{0xEC487};
// First and last bound 30 boxes, as many as the post-press dialog has name rows. 0xEC4A5 alone
// separates them from the first of those rows.
constexpr WidgetID kCreatorLastPostPressBoxWidgetID{0xEC4A4};
constexpr WidgetID kCreatorPostPressPaneWidgetID{0xEC500};
constexpr WidgetID kCreatorPostPressHeaderWidgetID{0xEC501};
constexpr WidgetID kCreatorPostPressListWidgetID{0xEC502};
constexpr WidgetID kCreatorHeaderPictureWidgetID{0xEC52F};
constexpr WidgetID kCreatorMakerLogoWidgetID{0xEC530};
constexpr WidgetID kCreatorFirstTabTitleWidgetID{0xEC554};
constexpr WidgetID kCreatorSecondTabTitleWidgetID{0xEC555};
constexpr WidgetID kCreatorThirdTabTitleWidgetID{0xEC556};
// The titles are numbered in a run, so a title's index is its ID less 0xEC554; this one gives 3.
constexpr WidgetID kCreatorFourthTabTitleWidgetID{0xEC557};
constexpr WidgetID kCreatorGridPaneWidgetID{0xEC559};
constexpr WidgetID kCreatorGridWidgetID{0xEC55E};
constexpr WidgetID kCreatorGridScrollBarWidgetID{0xEC55F};
constexpr WidgetID kCreatorNCRButtonWidgetID{0xEC5A3};
constexpr WidgetID kCreatorNCRSummaryWidgetID{0xEC5A4};
// The captions of the printing and paper choices, shown and hidden with them.
constexpr WidgetID kCreatorPrintingColorsCaptionWidgetID{0xEC561};
// Captions have no fixed distance from their choices: the colours caption is 0xE6 above its
// choice, and this one is 0xE5 above. Pair them by name, not by arithmetic.
constexpr WidgetID kCreatorPrintingSpotCaptionWidgetID{0xEC562};
constexpr WidgetID kCreatorPaperCaptionWidgetID{0xEC563};
constexpr WidgetID kCreatorPaperColorCaptionWidgetID{0xEC564};
constexpr WidgetID kCreatorPaperWeightCaptionWidgetID{0xEC565};
// Creator printing, post-press list and NCR summary
constexpr ImplementationID kPostPressTreeViewWidgetMgrImpl{0xEC41A};
constexpr ImplementationID kPostPressTreeViewAdpaterImpl{0xEC41B};
constexpr ImplementationID kPostPressTreeViewObserverImpl{0xEC41C};
// Numbered in the creator's class block, since the list is part of that dialog.
constexpr ClassID kPostPressTreeViewBoss{0xEC66A};
constexpr RsrcID kPostPressRowRsrcID{5820};
// The row's three widgets run from 0xEC504 to 0xEC506, after the pane, header and list at 0xEC500
// to 0xEC502.
constexpr WidgetID kPostPressRowNameWidgetID{0xEC504};
constexpr WidgetID kPostPressRowOption1WidgetID{0xEC505};
constexpr WidgetID kPostPressRowOption2WidgetID{0xEC506};
// The template grid and the template search box
constexpr ImplementationID kGridCellDataImpl{0xEC439};
constexpr ImplementationID kGridViewImpl{0xEC43A};
constexpr ImplementationID kGridObserverImpl{0xEC43B};
constexpr ImplementationID kGridEventHandlerImpl{0xEC43C};
constexpr ImplementationID kQueryEditBoxEventHandlerImpl{0xEC443};
constexpr ImplementationID kQueryEditBoxObserverImpl{0xEC444};
// Shares its number with kPostPressTreeViewAdpaterImpl, which is harmless because one is a class
// and the other an implementation.
constexpr ClassID kGridCellWidgetBoss{0xEC41B};
constexpr ClassID kGridContainerWidgetBoss{0xEC690};
constexpr ClassID kGridViewWidgetBoss{0xEC691};
constexpr ClassID kQueryEditBoxWidgetBoss{0xEC692};
// Cell widgets are numbered from here, above every widget ID of the
// plug-in's resources, so that no lookup of a dialog widget finds a cell.
constexpr uint32 kGridCellFirstWidgetID = 0xED000;
// The template grid's cells: their view and tool tips, and the picture of a
// print-size cell
constexpr ImplementationID kGridCellViewImpl{0xEC43D};
constexpr ImplementationID kGridCellToolTipsImpl{0xEC43E};
constexpr RsrcID kGridCellSizePictureRsrcID = 5750;
