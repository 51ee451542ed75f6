// The label plug-in's menu actions and the handlers they start.
#pragma once

#include <functional>

#include "DovaroLabelID.h"
#include "IPMUnknown.h"

constexpr ActionID kDovaroLabelAboutActionID{0x1BFB00};
constexpr ActionID kDovaroLabelSelectDataMergeFileActionID{0x1BFB02};
constexpr ActionID kDovaroLabelMergeToPDFActionID{0x1BFB03};
constexpr ActionID kDovaroLabelReloadDataMergeFileActionID{0x1BFB04};
constexpr ActionID kDovaroLabelRemoveDataMergeFileActionID{0x1BFB05};
constexpr ActionID kDovaroLabelMergeIntoDocumentActionID{0x1BFB06};
constexpr ActionID kDovaroLabelMenuPanModeOnActionID{0x1BFB08};
constexpr ActionID kDovaroLabelRegisterMenuPanStoreActionID{0x1BFB09};
constexpr ActionID kDovaroLabelUploadMenuPanListActionID{0x1BFB0A};
constexpr ActionID kDovaroLabelMenuPanModeOffActionID{0x1BFB0C};
constexpr ActionID kDovaroLabelAbout2ActionID{0x1BFB0E};
constexpr ActionID kDovaroLabelOpenLabelDialogActionID{0x1BFB0F};

// The dialog that action 0x1BFB0F opens.
constexpr RsrcID kDovaroLabelDialogRsrcID = 250;

// What the data-source, merge and menu-board actions run. The data-source and
// merge handlers get the label panel's widget container (no reference). An
// unset handler makes its action do nothing.
struct DovaroLabelActionHandlers {
    std::function<void(IPMUnknown* panel)> selectDataMergeFile;
    std::function<void(IPMUnknown* panel)> mergeToPDF;
    std::function<void(IPMUnknown* panel)> reloadDataMergeFile;
    std::function<void(IPMUnknown* panel)> removeDataMergeFile;
    std::function<void(IPMUnknown* panel)> mergeIntoDocument;
    std::function<void()> registerMenuPanStore;
    std::function<void()> uploadMenuPanList;

    // What the label panel's buttons run; each gets the panel's widget
    // container (no reference). The panel itself handles the record
    // navigation and picks the frame or text variant of the user label.
    std::function<void(IPMUnknown* panel)> applyFrameUserLabel;
    std::function<void(IPMUnknown* panel)> applyTextUserLabel;
    std::function<void(IPMUnknown* panel)> applyGroupLabel;
    std::function<void(IPMUnknown* panel)> applyNumberingLabel;
    std::function<void(IPMUnknown* panel)> assignLabelLayer;
    std::function<void(IPMUnknown* panel)> fitLabelTextAutomatically;
    std::function<void(IPMUnknown* panel)> removeSelectionLabels;
    // The three command buttons 0x1BFB0C, 0x1BFB0E and 0x1BFB11, by widget ID.
    std::function<void(IPMUnknown* panel, WidgetID button)> runCommandButton;
    std::function<void(IPMUnknown* panel)> uploadTemplate;
    // Shows the label texts of the selection in the panel's label-name field.
    std::function<void(IPMUnknown* panel)> showSelectionLabels;
};
DovaroLabelActionHandlers& LabelActionHandlers();

// Whether the state update enables the action: the plug-in's actions 0x1BFB00
// to 0x1BFB0E that do something. The others are left as they are.
bool IsEnabledLabelAction(ActionID action);
