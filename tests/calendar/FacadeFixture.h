// The session of the calendar builder's tests: the base plug-in loaded from
// its library, the calendar plug-in's implementations linked into the test
// with the calendar's resources, and small readers of the document model
// (frames by page and layer, labels, cell texts).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendarTableRecords.h"
#include "CalendarWizardDataInfo.h"
#include "DocHarness.h"
#include "DocIDs.h"
#include "DovaroCalendarID.h"
#include "HostRecorder.h"
#include "IDovaroCalendarFacade.h"
#include "ObjectModel.h"
#include "PlugIn.h"
#include "StoryEdit.h"
#include "TestHost.h"
#include "TestTexts.h"

namespace facadetest {

inline IPlugIn* CalendarPlugIn() {
    static PlugIn plugIn(kDovaroCalendarPluginID, kDovaroCalendarPluginName, "calendar");
    return &plugIn;
}

inline HostOptions Options() {
    HostOptions o;
    o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
    o.inProcessPlugins.push_back(CalendarPlugIn());
    o.resourceFolder = DOVARO_SOURCE_DIR "/resources";
    return o;
}

inline std::string Utf8(const std::u16string& s) { return PMString(s).GetUTF8String(); }

// A description of the months of one year on A4 portrait, with a holiday on
// 1 January, lunar dates for the first days of January and a solar term on
// 5 January.
inline void AddYear(CalendarWizardDataInfo& info, int32 year) {
    info.startYear = info.endYear = year;
    info.startMonth = 1;
    info.endMonth = 12;
    auto* a4 = new CalendarCustomPaperSize();
    a4->SetName(PMString("A4"));
    a4->SetWidth(PMString("210"));
    a4->SetHeight(PMString("297"));
    info.paperSizes[0] = a4;
    info.paperSizeIndex = 0;
    info.orientationIndex = 1;
    auto* holiday = new CalendarObject();
    holiday->month = 1;
    holiday->day = 1;
    holiday->colorKind = 1;
    holiday->holidayName = PMString("New Year");
    info.holidays[0] = holiday;
    for (int32 d = 1; d <= 5; ++d) {
        auto* lunar = new CalendarObject();
        lunar->year = year;
        lunar->month = 1;
        lunar->day = d;
        lunar->lunarMonth = 11;
        lunar->lunarDay = 20 + d;
        lunar->lunarText = PMString("LT");
        info.lunarDates[d - 1] = lunar;
    }
    auto* term = new CalendarObject();
    term->month = 1;
    term->day = 5;
    term->solarTermName = PMString("Sohan");
    info.solarTerms[0] = term;
}

class FacadeTest : public ::testing::Test {
protected:
    FacadeTest() : fHost(Options()) {
        for (const std::string& error : fHost.Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
    }

    InterfacePtr<IDovaroCalendarFacade> Facade() {
        return InterfacePtr<IDovaroCalendarFacade>(UtilsBoss::QueryUtils<IDovaroCalendarFacade>());
    }

    // Every sequence begun was ended.
    void ExpectSequencesBalanced() { EXPECT_EQ(DocHarness::OpenSequenceCount(), 0); }

    static hostdoc::Document& Model() { return *DocHarness::FrontModel(); }

    // The name of the document layer an item lies on.
    static std::string LayerOf(const hostdoc::Document& doc, const hostdoc::PageItem& item) {
        auto sl = doc.spreadLayers.find(item.parent);
        if (sl == doc.spreadLayers.end()) return "";
        auto layer = doc.layerData.find(sl->second.layer);
        return layer == doc.layerData.end() ? "" : layer->second.name;
    }
    static std::vector<std::string> LayerNames(const hostdoc::Document& doc) {
        std::vector<std::string> names;
        for (UID l : doc.layers)
            names.push_back(doc.layerData.at(l).name);
        return names;
    }
    // The top-level items of page p (their bounds' centre lies on it).
    static std::vector<const hostdoc::PageItem*> ItemsOnPage(const hostdoc::Document& doc, int32 p) {
        std::vector<const hostdoc::PageItem*> items;
        const UID page = doc.PagesInOrder().at(size_t(p));
        const PMRect pb = doc.pages.at(page).bounds;
        for (const auto& entry : doc.items) {
            const hostdoc::PageItem& item = entry.second;
            if (doc.spreadLayers.find(item.parent) == doc.spreadLayers.end()) continue;
            const PMReal cx = (item.bounds.Left() + item.bounds.Right()) / 2;
            const PMReal cy = (item.bounds.Top() + item.bounds.Bottom()) / 2;
            if (cx >= pb.Left() && cx <= pb.Right() && cy >= pb.Top() && cy <= pb.Bottom()) items.push_back(&item);
        }
        return items;
    }
    static const hostdoc::PageItem* ItemOnLayer(const hostdoc::Document& doc, int32 p, const std::string& layer) {
        for (const hostdoc::PageItem* item : ItemsOnPage(doc, p))
            if (LayerOf(doc, *item) == layer) return item;
        return nullptr;
    }
    static std::string Label(const hostdoc::PageItem& item, const std::string& key) {
        for (const auto& kv : item.labels)
            if (kv.first == key) return kv.second;
        return "";
    }
    // The first table of a text frame's story, or nil.
    static const hostdoc::Table* FirstTable(const hostdoc::Document& doc, const hostdoc::PageItem& item) {
        if (item.story == kInvalidUID) return nullptr;
        const std::vector<UID> tables = hostdoc::TablesInStoryOrder(doc, item.story);
        return tables.empty() ? nullptr : &doc.tables.at(tables.front());
    }
    static std::string Cell(const hostdoc::Document& doc, const hostdoc::Table& table, int32 row, int32 col) {
        return Utf8(hostdoc::CellText(doc, table, row, col));
    }

    TestHost fHost;
};

}  // namespace facadetest
