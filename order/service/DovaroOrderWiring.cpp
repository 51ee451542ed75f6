// Connects the order plug-in's parts where one calls another through a
// handler slot: the menu, the panel and the open-product flow reach the
// requests, dialogs, the metadata tree and the template requests here, at
// load time, so each part stays testable with its own stand-ins.
#include "CartAndPriceRequests.h"
#include "DocumentMetaDataTree.h"
#include "DovaroOrderActionComponent.h"
#include "DovaroOrderID.h"
#include "GlobalOrder.h"
#include "IDovaroOrderDialogRunUtils.h"
#include "OpenProduct.h"
#include "OrderPanelHandlers.h"
#include "OrderServiceRequests.h"
#include "RunDialogUtils.h"
#include "TemplateRequests.h"

namespace {

// RunRecordDialog writes to a separate record, and order is overwritten only once the dialog was
// confirmed, so a cancel leaves the caller's order untouched.
bool RunOrderDialog(DovaroOrderRegInfo& order) {
    DovaroOrderRegInfo edited;
    if (!RunRecordDialog<IDovaroOrderDialogRunUtils>(order, edited)) return false;
    order = edited;
    return true;
}

// A namespace constant whose initialiser does the work: the lambda runs once when the plug-in is
// loaded, and the value true serves only to have something to initialise. Until then the slots
// filled here are not set, and the panel skips empty ones.
const bool kWired = [] {
    DovaroOrderActionHandlers& actions = OrderActionHandlers();
    // The menu passes flag 0 and no document, while the panel's own handler passes 1 and the front
    // document through its slot.
    actions.openProduct = [] { OpenProduct(0, UIDRef::gNull); };
    actions.openOptionPage = OpenOrderOptionPage;

    OpenProductSteps& steps = OpenProductHandlers();
    steps.DownloadAndOpenTemplate = DownloadAndOpenTemplate;
    steps.SetMetaDataPageSize = SetMetaDataPageSize;
    steps.SetMetaDataBleeds = SetMetaDataBleeds;
    steps.ApplyPostPressSwatches = [](DovaroMetaData& description) { ApplyPostPressSwatches(description); };
    steps.SetDocumentInfoText = SetDocumentInfoText;
    steps.BuildDocumentMetaDataTree = [] { BuildDocumentMetaDataTree(); };

    // The cart's slot hands over a document, which is dropped here because the tree builder is
    // called without one.
    TheOrderCartHandlers().BuildDocumentMetaDataTree = [](const UIDRef&) { BuildDocumentMetaDataTree(); };

    OrderPanelHandlers& panel = TheOrderPanelHandlers();
    panel.openProduct = [](int32 flag, const UIDRef& document) { OpenProduct(int16(flag), document); };
    panel.fetchMakerList = [](int32 force) { FetchMakerList(int16(force)); };
    panel.runOrderDialog = RunOrderDialog;
    panel.collectOrderMetaData = CollectOrderMetaData;
    panel.addToCart = AddToCart;
    panel.setDocumentInfoText = SetDocumentInfoText;
    panel.buildDocumentMetaDataTree = [] { BuildDocumentMetaDataTree(); };
    panel.clearDocumentMetaDataTree = ClearDocumentMetaDataTree;
    panel.copyMetaDataValueToClipboard = CopyMetaDataValueToClipboard;
    // Turns the slot's reference into the pointer the request takes; it points at the caller's
    // local record and must not be kept after the call.
    panel.uploadQXTemplateRequest = [](UIDRef document, DovaroMetaData& description) {
        UploadQXTemplateRequest(document, &description);
    };
    panel.applySwatches = [] { ApplySwatches(); };
    panel.deleteFolderFiles = [](const PMString& folder) { GlobalOrder::DeleteFolderFiles(folder); };
    panel.deleteFolderTwoLevels = [](const PMString& folder) { GlobalOrder::DeleteFolderTwoLevels(folder); };
    return true;
}();

}  // namespace
