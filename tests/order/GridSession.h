// A session of the order plug-in whose resources add a small dialog holding
// the template grid (container 0xEC559 with the grid view 0xEC55E, 560 x 400,
// and its scroll bar 0xEC55F) and the search row (box 0xEC448, button
// 0xEC449), so that the grid and the search box are driven as a user would.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Commands.h"
#include "DocIDs.h"
#include "DovaroOrderID.h"
#include "IGridCellData.h"
#include "ISubject.h"
#include "OrderSession.h"
#include "RunDialogUtils.h"

constexpr RsrcID kGridTestDialogRsrcID = 5796;
constexpr WidgetID kGridTestContainerWidgetID{0xEC559};
constexpr WidgetID kGridTestSearchRowWidgetID{0xEC446};

class GridSession : public OrderSession {
protected:
    // gridFrame: the grid view's frame in the dialog (window coordinates).
    void Start(const std::string& gridFrame = "[20, 20, 580, 420]", const std::string& extraChildren = "") {
        namespace fs = std::filesystem;
        const fs::path resources(fResources.Path() + "resources");
        fs::copy(DOVARO_SOURCE_DIR "/resources", resources, fs::copy_options::recursive);
        std::ifstream in(resources / "order" / "views.json");
        std::stringstream all;
        all << in.rdbuf();
        std::string views = all.str();
        const std::string view = R"({"id": 5796, "widget": {"kind": "dialog", "frame": [0, 0, 640, 520], "children": [
            {"kind": "panel", "id": "0xEC559", "class": "kGridContainerWidgetBoss", "frame": [0, 0, 640, 440],
             "children": [
               {"kind": "panel", "id": "0xEC55E", "class": "kGridViewWidgetBoss", "frame": )" +
                                 gridFrame + R"(},
               {"kind": "counter", "id": "0xEC55F", "frame": [584, 20, 600, 420], "min": 0, "max": 0}]},
            {"kind": "panel", "id": "0xEC446", "frame": [20, 450, 600, 480], "children": [
               {"kind": "editbox", "id": "0xEC448", "class": "kQueryEditBoxWidgetBoss", "frame": [20, 450, 400, 476]},
               {"kind": "button", "id": "0xEC449", "text": "Search", "frame": [410, 450, 500, 476]})" +
                                 extraChildren + R"(]},
            {"kind": "button", "id": "0x602", "text": "OK", "frame": [520, 488, 600, 512]}]}},
)";
        const size_t at = views.find('[', views.find("\"views\"")) + 1;
        views.insert(at, view);
        std::ofstream(resources / "order" / "views.json") << views;
        StartWith(OrderPlugIn(), "", resources.string());
    }
    // Runs the test dialog with the script.
    void Run(ScriptedUser::DialogAction script) {
        Queue(kGridTestDialogRsrcID, std::move(script));
        IDialog* dialog = CreateRunDialog(kDovaroOrderPluginID, kGridTestDialogRsrcID);
        ASSERT_TRUE(dialog);
        dialog->Open();
        dialog->WaitForDialog();
    }
    static InterfacePtr<IGridCellData> Data(DialogScript& d) {
        return InterfacePtr<IGridCellData>(d.Widget(kGridTestContainerWidgetID), IID_IGRIDCELLDATA);
    }
    static void SetKey(IControlView* cell, int32 key) {
        InterfacePtr<IIntData> data(cell, IID_IINTDATA);
        if (data) data->Set(key);
    }
    // Broadcasts of the grid's chosen-cell message, with their changed-by.
    static std::vector<void*> CellChosenMessages() {
        std::vector<void*> sent;
        for (const SubjectRecord& r : HostRecorder::Subjects())
            if (r.kind == SubjectRecord::kBroadcast && r.change == kCreatorGridCellChosenMessage &&
                r.protocol == IID_ICREATORGRIDPROTOCOL)
                sent.push_back(r.changedBy);
        return sent;
    }
    static int32 Broadcasts(WidgetID widget, ClassID change, PMIID protocol) {
        int32 n = 0;
        for (const SubjectRecord& r : HostRecorder::Subjects())
            if (r.kind == SubjectRecord::kBroadcast && r.subjectWidget == widget && r.change == change &&
                r.protocol == protocol)
                ++n;
        return n;
    }
    TempFolder fResources;
};
