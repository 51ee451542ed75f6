// The creator dialog with its template grid in place: the order plug-in's
// resources with the creator's grid pane carrying the grid data and its
// grid the grid view, so that the size and template handlers lay out real
// cells. Otherwise the same session as CreatorSession's.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Commands.h"
#include "CreatorSession.h"
#include "DocIDs.h"
#include "IGridCellData.h"
#include "ISubject.h"
#include "SysFileData.h"
#include "TempFolder.h"

class CreatorSizeSession : public CreatorSession {
protected:
    void SetUp() override {
        OrderSession::SetUp();
        namespace fs = std::filesystem;
        const fs::path resources(DOVARO_SOURCE_DIR "/resources");
        StartWith(OrderPlugIn(),
                  R"("serviceFixtureFolder": ")" + Fixtures() + R"(", "cacheFolder": ")" + fHome.Path() + R"(cache/")",
                  resources.string());
        UseMaker("M01");
        TheGlobalOrder().ClearTemplateItems();
    }
    void TearDown() override {
        TheGlobalOrder().ClearTemplateItems();
        CreatorSession::TearDown();
    }
    // The print service's answers.
    virtual std::string Fixtures() { return FixtureFolder(); }
    static InterfacePtr<IGridCellData> Grid(DialogScript& d) {
        return InterfacePtr<IGridCellData>(d.Widget(kCreatorGridPaneWidgetID), IID_IGRIDCELLDATA);
    }
    // The keys of the grid's cells, in item order.
    static std::vector<int32> CellKeys(DialogScript& d) {
        std::vector<int32> keys;
        InterfacePtr<IGridCellData> grid = Grid(d);
        for (int32 i = 0; grid && i < grid->GetItemCount(); ++i) {
            InterfacePtr<IIntData> key(grid->GetCell(i), IID_IINTDATA);
            keys.push_back(key ? key->Get() : -1);
        }
        return keys;
    }
    static bool IsCellSelected(DialogScript& d, int32 index) {
        InterfacePtr<IGridCellData> grid = Grid(d);
        InterfacePtr<IBooleanControlData> state(grid ? grid->GetCell(index) : nil, IID_IBOOLEANCONTROLDATA);
        return state && state->IsSelected();
    }
    // The user chooses the cell: the grid tells its observers with the cell's key.
    static void Choose(DialogScript& d, int32 index) {
        InterfacePtr<IGridCellData> grid = Grid(d);
        ASSERT_TRUE(grid && grid->GetCell(index));
        InterfacePtr<IIntData> key(grid->GetCell(index), IID_IINTDATA);
        InterfacePtr<ISubject> subject(d.Widget(kCreatorGridWidgetID), IID_ISUBJECT);
        ASSERT_TRUE(key && subject);
        subject->Change(kCreatorGridCellChosenMessage, IID_ICREATORGRIDPROTOCOL, key.get());
    }
    static std::vector<std::string> SixFields(DialogScript& d) {
        std::vector<std::string> texts;
        for (const WidgetID& id :
             {kCreatorWidthWidgetID, kCreatorHeightWidgetID, kCreatorBleedTopWidgetID, kCreatorBleedBottomWidgetID,
              kCreatorBleedInsideWidgetID, kCreatorBleedOutsideWidgetID})
            texts.push_back(Text(d, id));
        return texts;
    }
    TempFolder fResources;
};
