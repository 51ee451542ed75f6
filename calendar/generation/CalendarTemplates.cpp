// Template annotations: labelling the frames of a template month after
// month, reporting what the search finds, refilling the annotated frames for
// another year, and adding a text to one day of the text-data frames.
#include "CalendarTemplates.h"

#include <memory>

#include "CalendarDocUtils.h"
#include "CalendarGeometry.h"
#include "CalendarHostSteps.h"
#include "CalendarLayerKinds.h"
#include "CalendarLabels.h"
#include "CalendarPageUtils.h"
#include "CalendarOperation.h"
#include "CalendarVeliModel.h"
#include "Commands.h"
#include "Documents.h"
#include "DovaroCalendarFacade.h"
#include "GlobalCalendar.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "ProgressBar.h"

using namespace CalendarOperation;

namespace {

const char* const kLackOfFrameKey = "0x1bf500kCalendarTemplateAnnotationLackofFrameTextKey";
const char* const kFoundPageKey = "0x1bf500kCalendarTemplateAnnotationFoundPageNumberTextKey";
const char* const kFoundFrameKey = "0x1bf500kCalendarTemplateAnnotationFoundFrameCountTextKey";
const char* const kMainTypeKey = "0x1bf500kCalendarTypeMainStaticTextKey";
const char* const kTextDataTypeKey = "0x1bf500kCalendarTypeTextDataStaticTextKey";
const char* const kProgressTitleKey = "0x1bf500kInsertCalendarBuildingProgressBarTitleKey";
const char* const kProgressTaskKey = "0x1bf500kInsertCalendarBuildingProgressBarTaskKey";

// The years a template frame may be built for; a label outside them is a
// damaged or foreign label, not a calendar to build.
constexpr int32 kFirstBuildYear = 1900;
constexpr int32 kLastBuildYear = 2100;

PMString Plain(const PMString& text) {
    PMString plain(text);
    plain.SetTranslatable(kFalse);
    return plain;
}

// The page search of both searches: every page of every spread in order,
// with the page's index in its spread and its position in the page list.
template <class Visit>
void WalkPages(IDocument* document, Visit visit) {
    IDataBase* db = ::GetDataBase(document);
    InterfacePtr<IPageList> pageList(document, IID_IPAGELIST);
    InterfacePtr<ISpreadList> spreadList(document, IID_ISPREADLIST);
    if (!db || !pageList || !spreadList || spreadList->GetSpreadCount() < 1) return;
    for (int32 s = 0; s < spreadList->GetSpreadCount(); ++s) {
        const UID spreadUID = spreadList->GetNthSpreadUID(s);
        InterfacePtr<ISpread> spread(db, spreadUID, IID_ISPREAD);
        if (!spread) continue;
        for (int32 i = 0; i < spread->GetNumPages(); ++i) {
            const UID page = spread->GetNthPageUID(i);
            PMString name;
            pageList->GetPageString(page, name, kTrue, kTrue, kFalse, kTrue);
            visit(db, pageList.get(), UIDRef(db, spreadUID), i, page, name);
        }
    }
}

// The selected item's position and size relative to the current page, the
// target of the frame search.
struct SearchTarget {
    PMReal x = 0, y = 0, width = 0, height = 0;
};
SearchTarget TargetOf(const UIDRef& currentPage, const UIDRef& selectedItem) {
    SearchTarget target;
    PMReal refLeft = 0, refTop = 0, refWidth = 0, refHeight = 0;
    GetItemGeometryInUnits(currentPage, selectedItem, refLeft, refTop, refWidth, refHeight, target.x, target.y,
                           target.width, target.height);
    return target;
}

// Orders a page's frames for reading: top to bottom, then left to right.
void SortForReading(const UIDRef& page, std::map<int32, UIDRef>& frames) {
    SortFramesByPosition(page, 1, frames);
    SortFramesByPosition(page, 2, frames);
}

// The label record of an annotated or rebuilt frame.
void SendLabelRecord(IDocument* document, const UIDRef& frame, const PMString& text, int32 position) {
    PageItemLabelRecord record;
    record.text = WideString(text);
    record.firstNumber = 10;
    record.flag = 1;
    record.firstUID = CalendarFacade::LabelColourUID(document);
    record.secondNumber = position;
    record.thirdNumber = 3;
    record.secondUID = kInvalidUID;
    CalendarFacade::SendPageItemLabel(frame, record);
}

// What the layout and check operations share: the front document, the page
// of the selected item and the pages with frames like it.
struct AnnotationSearch {
    InterfacePtr<IDocument> document;
    UIDRef currentPage;
    int32 pageCount = 0;
    K2Vector<CalendarThreshold> found;
};

// The document, the current page and the page count; false when one is
// missing.
bool StartSearch(const UIDRef& item, AnnotationSearch& search) {
    search.document.reset(CalendarFacade::QueryFrontDocument());
    if (!search.document || !::GetDataBase(search.document.get())) return false;
    search.currentPage = FindPageOfItem(item);
    if (!IsValidRef(search.currentPage)) return false;
    InterfacePtr<IHierarchy> pageHierarchy(search.currentPage, IID_IHIERARCHY);
    InterfacePtr<IPageList> pageList(search.document.get(), IID_IPAGELIST);
    if (!pageHierarchy || !pageList) return false;
    search.pageCount = pageList->GetPageCount();
    return true;
}

// Runs the search the settings ask for. False (after the alert where one is
// due) when it found too little to annotate.
bool RunSearch(const UIDRef& item, const CalendarAnnotationLayoutInfo& info, AnnotationSearch& search) {
    const double tolerance = info.searchNumberText.GetAsDouble();
    if (info.pageFindIndex == 1) {
        CollectCurrentPageFrames(search.document, search.currentPage, item, info.sizeThresholdIndex, info.pageFindIndex,
                                 info.frameFindIndex, tolerance, search.found);
        if (search.found.empty()) {
            CalendarFacade::ShowMessageAlert(PMString(kLackOfFrameKey));
            return false;
        }
        return true;
    }
    CollectAnnotationPages(search.document, search.currentPage, item, info.sizeThresholdIndex, info.pageFindIndex,
                           info.frameFindIndex, tolerance, search.found);
    if (search.found.empty()) return false;
    // A template of twelve pages or more must give twelve pages with frames.
    if (search.pageCount >= 12 && search.found.Length() < 12) {
        CalendarFacade::ShowMessageAlert(PMString(kLackOfFrameKey));
        return false;
    }
    return true;
}

// Labels one frame as an annotated calendar part.
struct AnnotationLabel {
    IDocument* document = nil;
    const CalendarAnnotationLayoutInfo* info = nil;
    int32 baseYear = 0;
};
void LabelFrame(const AnnotationLabel& label, const UIDRef& frame, const PMString& kindName,
                const PMString& kindNumberText, int32 year, int32 month, bool singleFrame) {
    const PMString yearText = CalendarFacade::DecimalText(year), monthText = CalendarFacade::DecimalText(month);
    SetCalendarLabel(frame, kTrue);
    SetAnnotationNameLabel(frame, kindName);
    SetAnnotationTypeLabel(frame, kindNumberText);
    SetYearLabel(frame, yearText);
    SetMonthLabel(frame, monthText);
    SetYearPropertyLabel(frame, label.baseYear > year ? -1 : (label.baseYear == year ? 0 : 1));
    if (singleFrame && label.info->annotationMonthTitleIndex > 0)
        SetMonthTitlePropertyLabel(frame, label.info->annotationMonthTitleIndex);
    SetAnnotationPositionLabel(frame, label.info->annotationPositionIndex);

    PMString text(yearText);
    text.Append("-");
    text.Append(monthText);
    text.Append(" ");
    text.Append(kindName);
    SendLabelRecord(label.document, frame, Plain(text), label.info->annotationPositionIndex);
}

// A frame among several on a page is a text-data frame when a cell of its
// table holds a lunar date, "month.day" ("12.30"): a digit, a full stop and a
// digit. A month title with a full stop ("2027. 1") is no lunar date.
bool HoldsLunarDate(const PMString& text) {
    const WideString wide(text);
    auto digit = [&](int32 i) { return i >= 0 && i < wide.Length() && wide[i] >= u'0' && wide[i] <= u'9'; };
    for (int32 i = 1; i + 1 < wide.Length(); ++i)
        if (wide[i] == '.' && digit(i - 1) && digit(i + 1)) return true;
    return false;
}
bool HoldsTextData(const UIDRef& table) {
    K2Vector<PMString> texts;
    CollectTableTexts(table, texts);
    for (const PMString& t : texts)
        if (HoldsLunarDate(t)) return true;
    return false;
}

bool HasTextContent(const UIDRef& frame) {
    InterfacePtr<IGraphicFrameData> data(frame, IID_IGRAPHICFRAMEDATA);
    return data && data->GetTextContentUID() != kInvalidUID;
}

// The generator's rows for one template table: its own weekday row when the
// table has one (the title row above it, if there is room), else the rows
// the description gives.
struct GridRows {
    int32 title = -1, header = -1;
};
void UseTemplateRows(CalendarVeliModel& gen, const UIDRef& table, const GridRows& fromDescription) {
    int32 found = -1;
    CalendarVeliModel::FindWeekHeaderRow(table.GetDataBase(), table.GetUID(), found);
    if (found >= 0) {
        gen.SetHeaderRow(found);
        gen.SetTitleRow(found >= 1 ? 0 : -1);
    } else {
        gen.SetHeaderRow(fromDescription.header);
        gen.SetTitleRow(fromDescription.title);
    }
}

// SetupGrid over the frame's month and its two neighbours, so that the
// neighbour tables of a frame find their days; the description keeps the
// frame's month as its range.
void SetupGridAround(CalendarVeliModel& gen, CalendarWizardDataInfo& info, int32 year, int32 month) {
    PreviousMonth(year, month, info.startYear, info.startMonth);
    NextMonth(year, month, info.endYear, info.endMonth);
    gen.SetupGrid(info);
    info.startYear = info.endYear = year;
    info.startMonth = info.endMonth = month;
}

// Refills one annotated frame's table for (year, month).
void RefillTemplateTable(IDataBase* db, const UIDRef& frame, const UIDRef& table, int32 rows, int32 columns,
                         CalendarWizardDataInfo& info, int32 annotationType, int32 labelYear, int32 year, int32 month) {
    CalendarVeliModel gen;
    int32 found = -1;
    CalendarVeliModel::FindWeekHeaderRow(table.GetDataBase(), table.GetUID(), found);
    gen.SetHeaderRow(found);
    gen.ReadTemplateColours(table.GetDataBase(), table.GetUID(), info);
    SetupGridAround(gen, info, year, month);
    const GridRows described{gen.GetTitleRow(), gen.GetHeaderRow()};
    UseTemplateRows(gen, table, described);

    if (rows <= 2 || columns <= 1) {
        // A line calendar.
        info.hideWeekHeader = found == -1 ? 1 : 0;
        info.kind = 2;
        const PMRect bounds = GetItemBounds(frame);
        if (bounds.Width() + kUprightTolerance < bounds.Height()) {
            gen.SetHeaderRow(-1);
            gen.SetLineWeekHeaderType(-1);
            info.hideWeekHeader = 1;
            SetupGridAround(gen, info, year, month);
            gen.SetRowCount(31);
            gen.SetColumnCount(1);
        } else {
            SetupGridAround(gen, info, year, month);
            UseTemplateRows(gen, table, GridRows{gen.GetTitleRow(), gen.GetHeaderRow()});
        }
    }

    const UID t = table.GetUID();
    IDataBase* tdb = table.GetDataBase();
    switch (annotationType) {
        case 0:
        case 1:
        case 2: {
            gen.FillTemplateMonthTable(tdb, t, info, year, month, 1);
            if (!FrameHasThreeTables(db, frame.GetUID())) break;
            K2Vector<UIDRef> extra;
            CollectFrameExtraTables(db, frame.GetUID(), extra);
            for (int32 i = 0; i < 2 && i < extra.Length(); ++i) {
                int32 y = 0, m = 0;
                if (i == 0)
                    PreviousMonth(year, month, y, m);
                else
                    NextMonth(year, month, y, m);
                UseTemplateRows(gen, extra[size_t(i)], described);
                gen.FillTemplateMonthTable(extra[size_t(i)].GetDataBase(), extra[size_t(i)].GetUID(), info, y, m, 1);
            }
            break;
        }
        case 3:
            gen.BuildOneMonthDays(labelYear, month);
            gen.ReadTemplateColoursByDay(tdb, t, labelYear, month, info);
            gen.FillTemplateLineTable(tdb, t, info, year, month, 1);
            break;
        case 4:
            gen.FillTemplateLunarTable(tdb, t, info, year, month, 1);
            break;
        default:
            break;
    }
}

// The labels of a calendar frame that a rebuild reads, with the page the
// frame lies on.
struct FrameLabels {
    UIDRef frame, page;
    PMString layer, type, name, year, month, options;
    int32 titleType = 0, headerType = 0, position = -1, yearProperty = 0, titleProperty = 0;
};
FrameLabels ReadFrameLabels(const UIDRef& frame) {
    FrameLabels labels;
    labels.frame = frame;
    labels.page = FindPageOfItem(frame);
    GetLayerLabel(frame, labels.layer);
    GetLayerOptionsLabel(frame, labels.options);
    GetAnnotationTypeLabel(frame, labels.type);
    GetAnnotationNameLabel(frame, labels.name);
    GetYearLabel(frame, labels.year);
    GetMonthLabel(frame, labels.month);
    labels.titleType = GetMonthTitleTypeLabel(frame);
    labels.headerType = GetWeekHeaderTypeLabel(frame);
    labels.position = GetAnnotationPositionLabel(frame);
    labels.yearProperty = GetYearPropertyLabel(frame);
    labels.titleProperty = GetMonthTitlePropertyLabel(frame);
    return labels;
}

// What a rebuild does with a frame by its calendar layer: the text, holiday,
// lunar and solar-term layers are filled by their own fillers, pictures and
// backgrounds are kept, everything else (month frames, template frames) is
// filled by its annotation type.
enum class LayerKind { kAnnotated, kFilled, kKept };
LayerKind LayerKindOf(const PMString& layer) {
    for (const char* name : {"TextLayer", "HolidayLayer", "LunarLayer", "SolarTermLayer"})
        if (layer == PMString(name)) return LayerKind::kFilled;
    if (layer == PMString("PictureLayer") || layer == PMString("BackgroundLayer")) return LayerKind::kKept;
    return LayerKind::kAnnotated;
}

// The month frame a layer frame lies over: on the same page, of the same
// year and month; nil when there is none.
const FrameLabels* MonthFrameUnder(const std::vector<FrameLabels>& all, const FrameLabels& layer) {
    for (const FrameLabels& f : all)
        if (LayerKindOf(f.layer) == LayerKind::kAnnotated && f.type.GetAsNumber() == 0 && !f.type.IsEmpty() &&
            f.page == layer.page && f.year == layer.year && f.month == layer.month)
            return &f;
    return nullptr;
}

// Refills a layer table for (year, month) with its layer's filler: its rows
// are those of the month table under it, its texts are written in the form
// its options label keeps (the description's own for a frame without one).
void RefillLayerTable(const UIDRef& table, const FrameLabels& layer, const FrameLabels& monthFrame,
                      CalendarWizardDataInfo& info, int32 year, int32 month) {
    info.kind = 3;
    info.monthTitleIndex = monthFrame.titleType;
    info.hideMonthTitle = monthFrame.titleType > 0 ? 0 : 1;
    info.weekHeaderTypeIndex = monthFrame.headerType;
    info.hideWeekHeader = monthFrame.headerType > 0 ? 0 : 1;
    CalendarVeliModel gen;
    SetupGridAround(gen, info, year, month);
    IDataBase* db = table.GetDataBase();
    const UID t = table.GetUID();
    ClearDayRows(db, t, gen.GetFirstDayRow());

    const int32 interval = info.lunarIntervalIndex, display = info.lunarDisplayIndex,
                termName = info.solarTermNameIndex;
    const int16 byLunarDay = info.lunarIntervalByLunarDay;
    CalendarFacade::ReadLayerOptions(layer.layer, layer.options, info);
    // The cells' insets as the builder gives them, then the layer's texts.
    if (layer.layer == PMString("TextLayer")) {
        gen.FillTextLayerTable(db, t, info, year, month);
    } else if (layer.layer == PMString("HolidayLayer")) {
        gen.ApplyHolidayCellInsets(db, t, info);
        gen.FillHolidayLayerTable(db, t, info, year, month);
    } else if (layer.layer == PMString("LunarLayer")) {
        gen.ApplyLunarCellInsets(db, t, info);
        gen.FillLunarLayerTable(db, t, info, year, month);
    } else if (layer.layer == PMString("SolarTermLayer")) {
        gen.ApplySolarTermCellInsets(db, t, info);
        gen.FillSolarTermLayerTable(db, t, info, year, month);
    }
    info.lunarIntervalIndex = interval;
    info.lunarIntervalByLunarDay = byLunarDay;
    info.lunarDisplayIndex = display;
    info.solarTermNameIndex = termName;
}

// A month frame the builder made (the calendar board's month table, its
// annotation type 0): it is refilled by the month filler, as the builder
// filled it, so that every day cell gets the day-date style and the colour of
// its day, also cells that were empty in the frame's old month.
bool IsBuiltMonthFrame(const FrameLabels& labels, int32 rows, int32 columns) {
    return labels.layer == PMString("CalendarLayer") && !labels.type.IsEmpty() && labels.type.GetAsNumber() == 0 &&
           rows > 2 && columns > 1;
}
void RefillMonthTable(const UIDRef& table, CalendarWizardDataInfo& info, int32 year, int32 month) {
    info.kind = 0;
    CalendarVeliModel gen;
    SetupGridAround(gen, info, year, month);
    IDataBase* db = table.GetDataBase();
    const UID t = table.GetUID();
    // The day rows lose every text of the old month, one-digit day numbers
    // too, before the new month is written.
    ClearDayRows(db, t, gen.GetFirstDayRow());
    gen.ApplyDayCellInsets(db, t, info);
    gen.FillMonthTable(db, t, info, year, month, 1);
    if (gen.GetTitleRow() >= 0) gen.FillMonthTitleRow(db, t, info, year, month);
}

// The calendar frames of a document, in the document's frame order, that
// keep accepts.
template <class Keep>
std::vector<UIDRef> CollectCalendarFrames(IDocument* document, Keep keep) {
    CalendarFrameMap all;
    CollectDocumentFrames(document, all);
    std::vector<UIDRef> frames;
    for (const auto& f : all)
        if (IsValidRef(f.second) && IsCalendarFrame(f.second) && keep(f.second)) frames.push_back(f.second);
    return frames;
}

}  // namespace

// --- searches ----------------------------------------------------------------------

void CollectAnnotationPages(IDocument* document, UIDRef currentPage, UIDRef selectedItem, int32 sizeThresholdIndex,
                            int32 pageFindIndex, int32 frameFindIndex, double searchNumber,
                            K2Vector<CalendarThreshold>& found) {
    if (!document) return;
    const SearchTarget target = TargetOf(currentPage, selectedItem);
    InterfacePtr<IPageList> pages(document, IID_IPAGELIST);
    // "The current page and after" goes by the pages' order in the document,
    // which UIDs do not follow once pages are inserted or moved.
    const int32 currentPosition = pages ? pages->GetPageIndex(currentPage.GetUID()) : -1;
    WalkPages(document, [&](IDataBase* db, IPageList* pageList, const UIDRef& spread, int32 index, UID page,
                            const PMString& name) {
        if (pageFindIndex == 2 && pageList->GetPageIndex(page) < currentPosition) return;
        CalendarFrameMap frames;
        FindFramesOnPage(spread, index, db, UIDRef(db, page), sizeThresholdIndex, frameFindIndex, searchNumber,
                         target.x, target.y, target.width, target.height, frames);
        if (frames.empty()) return;
        CalendarThreshold entry;
        entry.frames = frames;
        entry.page = UIDRef(db, page);
        entry.pageName = name;
        found.push_back(entry);
    });
}

void CollectCurrentPageFrames(IDocument* document, UIDRef currentPage, UIDRef selectedItem, int32 sizeThresholdIndex,
                              int32 /*pageFindIndex*/, int32 frameFindIndex, double searchNumber,
                              K2Vector<CalendarThreshold>& found) {
    if (!document) return;
    const SearchTarget target = TargetOf(currentPage, selectedItem);
    WalkPages(document,
              [&](IDataBase* db, IPageList*, const UIDRef& spread, int32 index, UID page, const PMString& name) {
                  if (page != currentPage.GetUID()) return;
                  CalendarFrameMap frames;
                  FindFramesOnPage(spread, index, db, UIDRef(db, page), sizeThresholdIndex, frameFindIndex,
                                   searchNumber, target.x, target.y, target.width, target.height, frames);
                  SortForReading(UIDRef(db, page), frames);
                  for (const auto& f : frames) {
                      CalendarThreshold entry;
                      entry.frames[0] = f.second;
                      entry.page = UIDRef(db, page);
                      entry.pageName = name;
                      found.push_back(entry);
                  }
              });
}

namespace CalendarFacade {

ErrorCode LayoutAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info) {
    AnnotationSearch search;
    if (!StartSearch(item, search)) return kFailure;
    SequenceScope sequence;
    if (!sequence.Began()) return kFailure;
    if (!RunSearch(item, info, search)) return kFailure;

    AnnotationLabel label;
    label.document = search.document;
    label.info = &info;
    label.baseYear = info.firstYearText.GetAsNumber();
    const PMString kindNumberText = DecimalText(info.frameKind);
    int32 year = info.secondYearText.GetAsNumber();
    int32 month = info.monthText.GetAsNumber();
    IDataBase* db = ::GetDataBase(search.document.get());

    for (CalendarThreshold& entry : search.found) {
        const size_t n = entry.frames.size();
        if (n == 0) continue;
        if (month > 12) {
            month = 1;
            year = year + 1;
        }
        if (n == 1) {
            const UIDRef frame = entry.frames.begin()->second;
            if (!IsValidRef(frame)) continue;
            LabelFrame(label, frame, info.kindName, kindNumberText, year, month, true);
        } else if (info.frameKind == 0 || info.frameKind == 4) {
            for (const auto& f : entry.frames) {
                const UIDRef frame = f.second;
                if (!IsValidRef(frame) || !FrameHasTable(db, frame.GetUID())) continue;
                const UIDRef table = GetFrameFirstTable(db, frame.GetUID());
                const bool textData = IsValidRef(table) && HoldsTextData(table);
                LabelFrame(label, frame, TranslatedKey(textData ? kTextDataTypeKey : kMainTypeKey),
                           DecimalText(textData ? 4 : 0), year, month, false);
            }
        } else if (info.frameKind == 2) {
            std::map<int32, UIDRef> ordered = entry.frames;
            SortForReading(entry.page, ordered);
            for (const auto& f : ordered) {
                const UIDRef frame = f.second;
                if (!IsValidRef(frame) || !HasTextContent(frame) || !IsValidRef(GetFrameFirstTable(db, frame.GetUID())))
                    continue;
                int32 y = year, m = month;
                if (f.first == 0)
                    PreviousMonth(year, month, y, m);
                else if (f.first == 1)
                    NextMonth(year, month, y, m);
                LabelFrame(label, frame, info.kindName, kindNumberText, y, m, false);
            }
        }
        month = month + 1;
    }
    return kSuccess;
}

ErrorCode CheckAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info) {
    AnnotationSearch search;
    if (!StartSearch(item, search)) return kFailure;
    if (!RunSearch(item, info, search)) return kFailure;

    const PMString pageText = TranslatedKey(kFoundPageKey);
    const PMString frameText = TranslatedKey(kFoundFrameKey);
    PMString report;
    report.SetTranslatable(kFalse);
    int32 frameTotal = 0;
    for (const CalendarThreshold& entry : search.found) {
        const int32 n = int32(entry.frames.size());
        if (n <= 0) continue;
        frameTotal += n;
        report.Append(entry.pageName);
        report.Append(pageText);
        report.Append(" ");
        report.AppendNumber(n);
        report.Append(frameText);
        report.Append("\r\n");
    }
    report.Append("\r\n");
    report.AppendNumber(search.found.Length());
    report.Append(pageText);
    report.AppendNumber(frameTotal);
    report.Append(frameText);
    ShowMessageAlert(report);
    return kSuccess;
}

ErrorCode BuildCalendarFromAnnotations(CalendarWizardDataInfo& info) {
    InterfacePtr<IDocument> document(QueryFrontDocument());
    if (!document) return kFailure;
    IDataBase* db = ::GetDataBase(document.get());
    SequenceScope sequence;
    if (!sequence.Began()) return kFailure;

    const std::vector<UIDRef> frames = CollectCalendarFrames(document, [](const UIDRef&) { return true; });
    if (frames.empty()) return kFailure;
    // Every frame's labels as the document holds them before the first frame
    // is relabelled: a layer frame takes its rows from the month frame under
    // it, whatever the order of the frames.
    std::vector<FrameLabels> labels;
    for (const UIDRef& frame : frames)
        labels.push_back(ReadFrameLabels(frame));

    RangeProgressBar progress(PMString(kProgressTitleKey), 0, int32(frames.size()), kTrue, kFalse, nil, kFalse);
    progress.SetTaskText(PMString(kProgressTaskKey), kTrue);
    progress.SetPosition(0);

    // Each frame starts from the caller's calendar kind: a line frame must
    // not turn the frames after it into line calendars.
    const int32 callerKind = info.kind;
    int32 done = 0;
    for (const FrameLabels& frameLabels : labels) {
        const UIDRef& frame = frameLabels.frame;
        info.kind = callerKind;
        const int32 titleType = frameLabels.titleType;
        const int32 headerType = frameLabels.headerType;
        const PMString& monthText = frameLabels.month;
        int32 position = frameLabels.position;
        const int32 annotationType = frameLabels.type.GetAsNumber();

        info.monthTitleIndex = titleType;
        info.hideMonthTitle = titleType > 0 ? 0 : 1;
        info.weekHeaderTypeIndex = headerType;
        info.hideWeekHeader = headerType > 0 ? 0 : 1;
        const int32 year = info.templateYear + frameLabels.yearProperty;
        const int32 month = monthText.GetAsNumber();
        info.startYear = info.endYear = year;
        info.startMonth = info.endMonth = month;
        // A month or year that no calendar has is a damaged label: the frame
        // is left as it is.
        if (month < 1 || month > 12 || year < kFirstBuildYear || year > kLastBuildYear) {
            progress.SetPosition(++done);
            continue;
        }

        const LayerKind layer = LayerKindOf(frameLabels.layer);
        // A layer frame without its month frame has no rows to follow.
        const FrameLabels* under = layer == LayerKind::kFilled ? MonthFrameUnder(labels, frameLabels) : nullptr;
        if (layer == LayerKind::kFilled && !under) {
            progress.SetPosition(++done);
            continue;
        }
        if (layer == LayerKind::kKept) {
            // Pictures and backgrounds show no dates: only their labels move
            // on to the new year.
            SetYearLabel(frame, DecimalText(year));
            progress.SetPosition(++done);
            continue;
        }
        if (IsTextFrameItem(frame)) {
            int32 rows = 0, columns = 0;
            const UIDRef table = GetFrameFirstTableSize(db, frame.GetUID(), rows, columns);
            if (IsValidRef(table) && layer == LayerKind::kFilled) {
                RefillLayerTable(table, frameLabels, *under, info, year, month);
            } else if (IsValidRef(table) && IsBuiltMonthFrame(frameLabels, rows, columns)) {
                RefillMonthTable(table, info, year, month);
            } else if (IsValidRef(table)) {
                RefillTemplateTable(db, frame, table, rows, columns, info, annotationType,
                                    frameLabels.year.GetAsNumber(), year, month);
            } else {
                PMString title;
                const int32 titleStyle = frameLabels.titleProperty;
                if (titleStyle > 0) title = FormatMonthTitle(year, month, titleStyle);
                SetFrameText(frame, title);
            }
        }

        ConvertFrameContent(frame);
        SetCalendarLabel(frame, kTrue);
        const PMString builtYear = DecimalText(year);
        SetYearLabel(frame, builtYear);
        SetMonthLabel(frame, monthText);
        if (position <= -1) {
            position = 0;
            SetAnnotationPositionLabel(frame, 0);
        }
        PMString text(builtYear);
        text.Append(" - ");
        text.Append(monthText);
        text.Append(" ");
        text.Append(frameLabels.name);
        SendLabelRecord(document, frame, Plain(text), position);
        progress.SetPosition(++done);
    }
    info.kind = callerKind;
    return kSuccess;
}

ErrorCode UpdateCalendarFrames(UIDRef documentRef, int32 month, int32 number, PMString text) {
    InterfacePtr<IDocument> document(documentRef, IID_IDOCUMENT);
    if (!document) return kFailure;
    IDataBase* db = ::GetDataBase(document.get());
    SequenceScope sequence;
    if (!sequence.Began()) return kFailure;

    // Only the text-data frames take a day's text.
    const std::vector<UIDRef> frames = CollectCalendarFrames(document, [](const UIDRef& frame) {
        PMString type;
        GetAnnotationTypeLabel(frame, type);
        return type.GetAsNumber() == 4;
    });
    if (frames.empty()) return kFailure;

    ErrorCode result = kFailure;
    for (const UIDRef& frame : frames) {
        PMString monthText, yearText;
        GetMonthLabel(frame, monthText);
        if (monthText.GetAsNumber() != month) continue;
        GetYearLabel(frame, yearText);
        int32 year = yearText.GetAsNumber();
        if (year <= 0) year = GetCurrentYear();
        if (!IsTextFrameItem(frame)) continue;
        int32 rows = 0, columns = 0;
        const UIDRef table = GetFrameFirstTableSize(db, frame.GetUID(), rows, columns);
        if (!IsValidRef(table)) continue;
        CalendarVeliModel gen;
        int32 headerRow = -1;
        CalendarVeliModel::FindWeekHeaderRow(table.GetDataBase(), table.GetUID(), headerRow);
        gen.SetHeaderRow(headerRow);
        gen.SetMonthRange(year, month, year, month);
        gen.SetRowCount(rows);
        gen.SetColumnCount(columns);
        gen.BuildMonthDays();
        gen.ApplyHolidayColours();
        gen.AddDayText(table.GetDataBase(), table.GetUID(), year, month, number, text, 0);
        result = kSuccess;
    }
    return result;
}

}  // namespace CalendarFacade
