// A session of the order plug-in with the base plug-in (PlugInSession.h);
// the order records are emptied before and after each test, and before the
// base plug-in's library goes, since the records it made go with it.
#pragma once

#include "DovaroOrderID.h"
#include "GlobalOrder.h"
#include "PlugInSession.h"

class OrderSession : public PlugInSession {
protected:
    static IPlugIn* OrderPlugIn() {
        static PlugIn plugIn(kDovaroOrderPluginID, "DovaroOrder", "order");
        return &plugIn;
    }
    void SetUp() override {
        PlugInSession::SetUp();
        ResetGlobal();
    }
    void TearDown() override {
        ResetGlobal();
        PlugInSession::TearDown();
    }
    static void ResetGlobal() {
        GlobalOrder& global = TheGlobalOrder();
        global.CurrentProductTemplate = nullptr;
        global.CurrentProduct.reset();
        global.MakerList.reset();
        global.SelectedMaker.reset();
        global.SwatchList.reset();
        global.ProductRegistry.reset();
        // The creator's tab and grid layout as the plug-in starts with them.
        global.GridSource = 0;
        global.GridCellLayout = 1;
        global.TabTitleCount = 4;
    }
    static void Queue(RsrcID dialog, ScriptedUser::DialogAction script) {
        ScriptedUser::QueueDialog(kDovaroOrderPluginID, dialog, std::move(script));
    }
};
