// A host session with one document for the generator's table tests: calendar
// tables made in text frames the way the builder makes them, and readers of
// what the fillers left in their cells (texts, insets, text attributes,
// swatch names, nested tables).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendarCellReaders.h"
#include "CalendarDocUtils.h"
#include "CalendarVeliModel.h"
#include "CalendarWizardDataInfo.h"
#include "DocHarness.h"
#include "StoryEdit.h"
#include "TestHost.h"

namespace tabletest {

// A main calendar description of one month: weekday names in Korean
// (style 6), the "2026. 2" title (style 33).
inline CalendarWizardDataInfo Month(int32 year, int32 month, int32 weekRows = 5, bool title = true,
                                    bool header = true) {
    CalendarWizardDataInfo info;
    info.kind = 0;
    info.startYear = info.endYear = year;
    info.startMonth = info.endMonth = month;
    info.weekRows = weekRows;
    info.hideMonthTitle = title ? 0 : 1;
    info.hideWeekHeader = header ? 0 : 1;
    info.weekHeaderTypeIndex = 6;
    info.monthTitleIndex = 33;
    return info;
}

inline CalendarObject* Holiday(int32 month, int32 day, int32 kind, const char* name) {
    auto* h = new CalendarObject;
    h->month = month;
    h->day = day;
    h->colorKind = kind;
    h->holidayName = PMString(name);
    return h;
}

class TableTest : public ::testing::Test {
protected:
    TableTest() {
        fDoc = DocHarness::MakeDocument();
        fDB = DocHarness::DataBase(fDoc);
        fModel = DocHarness::Model(fDoc);
    }

    // A text frame with a table of the generator's grid, as the builder makes
    // the month table.
    UIDRef MakeTable(const CalendarVeliModel& generator, PMRect bounds = PMRect(0, 0, 420, 560)) {
        DocHarness::ItemSpec spec;
        spec.bounds = bounds;
        const UID frame = DocHarness::AddItem(fDoc, spec);
        UIDRef table = InsertGridTable(UIDRef(fDB, frame), bounds, generator);
        EXPECT_NE(table.GetUID(), kInvalidUID);
        return table;
    }
    // A table of rows x columns whose cells hold texts (row by row; missing
    // texts leave cells empty).
    UIDRef MakeTableWith(int32 rows, int32 columns, const std::vector<std::vector<std::string>>& texts = {}) {
        CalendarVeliModel grid;
        grid.SetRowCount(rows);
        grid.SetColumnCount(columns);
        UIDRef table = MakeTable(grid, PMRect(0, 0, 30.0 * columns, 21.0 * rows));
        for (size_t r = 0; r < texts.size(); ++r)
            for (size_t c = 0; c < texts[r].size(); ++c)
                hostdoc::SetCellText(*fModel, table.GetUID(), int32(r), int32(c),
                                     WideString(texts[r][c].c_str()).Utf16());
        return table;
    }

    const hostdoc::Table& Table(const UIDRef& table) const { return fModel->tables.at(table.GetUID()); }
    std::string Text(const UIDRef& table, int32 row, int32 col) const {
        return PMString(hostdoc::CellText(*fModel, Table(table), row, col)).GetUTF8String();
    }
    // Every cell's text, row by row.
    std::vector<std::vector<std::string>> Texts(const UIDRef& table) const {
        const hostdoc::Table& t = Table(table);
        std::vector<std::vector<std::string>> all(size_t(t.rows), std::vector<std::string>(size_t(t.cols)));
        for (int32 r = 0; r < t.rows; ++r)
            for (int32 c = 0; c < t.cols; ++c)
                all[size_t(r)][size_t(c)] = Text(table, r, c);
        return all;
    }
    const hostdoc::Cell& Cell(const UIDRef& table, int32 row, int32 col) const {
        const hostdoc::Table& t = Table(table);
        return t.cells.at(size_t(row * t.cols + col));
    }
    bool ZeroInsets(const UIDRef& table, int32 row, int32 col) const {
        const hostdoc::Cell& c = Cell(table, row, col);
        return c.insets[0] == 0 && c.insets[1] == 0 && c.insets[2] == 0 && c.insets[3] == 0;
    }
    // The attributes of the first character of a cell's text.
    hostdoc::CharAttrs Attrs(const UIDRef& table, int32 row, int32 col) const {
        const hostdoc::Table& t = Table(table);
        const hostdoc::TextThread* thread = hostdoc::CellThread(*fModel, t, row, col);
        if (thread == nullptr || thread->span == 0) {
            ADD_FAILURE() << "no text in cell " << row << "," << col;
            return hostdoc::CharAttrs();
        }
        return fModel->stories.at(t.story).attrs.at(size_t(thread->start));
    }
    // The name of the swatch that colours a cell's text ("" for none).
    std::string Colour(const UIDRef& table, int32 row, int32 col) const {
        const UID fill = Attrs(table, row, col).fill;
        auto it = fModel->swatchData.find(fill);
        return it == fModel->swatchData.end() ? "" : it->second.name;
    }
    static std::string SwatchName(int32 kind) {
        PMString name;
        PMReal c, m, y, k;
        GetCalendarSwatch(kind, name, c, m, y, k);
        return name.GetUTF8String();
    }
    // The table nested in a cell of table, or kInvalidUID.
    UIDRef Nested(const UIDRef& table, int32 row, int32 col) const {
        const hostdoc::Table& t = Table(table);
        for (const auto& entry : fModel->tables)
            if (entry.second.parentTable == table.GetUID() && entry.second.parentGridID == row * t.cols + col + 1)
                return UIDRef(fDB, entry.first);
        return UIDRef(fDB, kInvalidUID);
    }
    int32 NestedCount(const UIDRef& table) const {
        int32 n = 0;
        for (const auto& entry : fModel->tables)
            n += entry.second.parentTable == table.GetUID() ? 1 : 0;
        return n;
    }

    TestHost fHost;
    IDocument* fDoc = nullptr;
    IDataBase* fDB = nullptr;
    hostdoc::Document* fModel = nullptr;
};

}  // namespace tabletest
