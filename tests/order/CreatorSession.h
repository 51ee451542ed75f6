// A session for the product creator dialog: the order plug-in with the base
// plug-in, the print service answering from the test fixtures, maker M01
// selected and its product registry fetched, as the open-product step
// leaves them before it runs the creator. Open() runs the real creator
// dialog on a description, answered by the scripted user.
#pragma once

#include <string>
#include <vector>

#include "DialogScript.h"
#include "DovaroOrderID.h"
#include "DovaroXCreatorDialogObserver.h"
#include "IDovaroCreatorUtil.h"
#include "OrderServiceRequests.h"
#include "OrderSession.h"
#include "ScriptedUser.h"

class CreatorSession : public OrderSession {
protected:
    void SetUp() override {
        OrderSession::SetUp();
        StartWith(OrderPlugIn(), R"("serviceFixtureFolder": ")" + FixtureFolder() + R"(", "cacheFolder": ")" +
                                     fHome.Path() + R"(cache/")");
        UseMaker("M01");
    }
    // The maker whose registry the creator lists (nil registry for an
    // unknown maker).
    static void UseMaker(const char* id) {
        GlobalOrder& global = TheGlobalOrder();
        global.SelectedMaker = std::make_unique<DovaroMaker>();
        global.SelectedMaker->SetId(id);
        global.ProductRegistry = FetchProductRegistry(PMString(id));
    }
    // A new product's description.
    static DovaroMetaData NewProduct(const char* title = "Summer flyer") {
        DovaroMetaData d;
        d.ProductName = title;
        return d;
    }
    // Runs the creator on the description with the script as the user;
    // false when the run was cancelled. The edited description comes back
    // in *confirmed.
    static bool Open(const DovaroMetaData& description, ScriptedUser::DialogAction script,
                     DovaroMetaData* confirmed = nullptr) {
        InterfacePtr<IDovaroCreatorUtil> creator(UtilsBoss::QueryUtils<IDovaroCreatorUtil>());
        EXPECT_TRUE(creator);
        if (!creator) return false;
        ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroCreatorDialogRsrcID, std::move(script));
        creator->SetInfo(description);
        creator->RunDialog();
        if (creator->IsCancelled()) return false;
        if (confirmed) *confirmed = creator->GetInfo();
        return true;
    }
    static std::vector<std::string> Entries(DialogScript& d, const WidgetID& id) {
        std::vector<std::string> texts;
        for (const PMString& s : d.Entries(id))
            texts.push_back(s.GetUTF8String());
        return texts;
    }
    static std::string Text(DialogScript& d, const WidgetID& id) { return d.Text(id).GetUTF8String(); }
};
