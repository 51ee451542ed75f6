// A session of the order plug-in (OrderSession.h) whose settings name the
// test fixtures and work and cache folders in the home folder, with the
// panel's handler slots replaced by recorders for the time of a test.
#pragma once

#include "DocHarness.h"
#include "OrderPanelHandlers.h"
#include "OrderSession.h"
#include "PanelHarness.h"

// Swaps the global handler table for recorders that append each call as one line of text to
// fCalls, which tests then search with WasCalled. SetUp installs the recorders but does not start
// the plug-in; a test calls Start itself, after adding any settings of its own.
class OrderPanelSession : public OrderSession {
protected:
    void SetUp() override {
        OrderSession::SetUp();
        fSaved = TheOrderPanelHandlers();
        // Starts from a fresh table, so a slot not assigned below keeps its default instead of the
        // saved handler.
        TheOrderPanelHandlers() = OrderPanelHandlers();
        OrderPanelHandlers& h = TheOrderPanelHandlers();
        h.fetchMakerList = [this](int32 force) { Called("fetchMakerList " + std::to_string(force)); };
        // Only the flag is recorded; the document reference is dropped.
        h.openProduct = [this](int32 flag, const UIDRef&) { Called("openProduct " + std::to_string(flag)); };
        h.setDocumentInfoText = [this](const PMString& t) { Called("setDocumentInfoText " + t.GetUTF8String()); };
        h.buildDocumentMetaDataTree = [this]() { Called("buildDocumentMetaDataTree"); };
        h.clearDocumentMetaDataTree = [this]() { Called("clearDocumentMetaDataTree"); };
        h.copyMetaDataValueToClipboard = [this]() { Called("copyMetaDataValueToClipboard"); };
        h.deleteFolderFiles = [this](const PMString& f) { Called("deleteFolderFiles " + f.GetUTF8String()); };
        h.deleteFolderTwoLevels = [this](const PMString& f) { Called("deleteFolderTwoLevels " + f.GetUTF8String()); };
    }
    void TearDown() override {
        // The base teardown runs while the recorders are still in place. The table must be
        // restored before the fixture goes, since the lambdas capture this.
        OrderSession::TearDown();
        TheOrderPanelHandlers() = fSaved;
    }
    void Start(const std::string& settings = std::string()) {
        std::string all = R"("serviceFixtureFolder": ")" + FixtureFolder() + R"(", "workFolder": ")" + fHome.Path() +
                          R"(work/", "cacheFolder": ")" + fHome.Path() + R"(cache/")";
        // Expects bare JSON members without a leading comma.
        if (!settings.empty()) all += ", " + settings;
        StartWith(OrderPlugIn(), all);
    }
    void Called(const std::string& what) { fCalls.push_back(what); }
    // Matches by prefix: "openProduct" finds a call with any flag, but "openProduct 1" also finds
    // "openProduct 12".
    bool WasCalled(const std::string& prefix) const {
        for (const std::string& c : fCalls)
            if (c.compare(0, prefix.size(), prefix) == 0) return true;
        return false;
    }

    OrderPanelHandlers fSaved;
    std::vector<std::string> fCalls;
};
