// The calendar builder: document calendars (a page frame set per calendar
// month), frame calendars on a selected frame and line calendars on pages.
// Every operation that changes the document runs inside its own command
// sequence and ends it on every way out; the generator and the progress bar
// live for the call only.
#include "DovaroCalendarFacade.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CalendarDocUtils.h"
#include "CalendarGeometry.h"
#include "CalendarHostSteps.h"
#include "CalendarLayerKinds.h"
#include "CalendarLabels.h"
#include "CalendarOperation.h"
#include "CalendarPageUtils.h"
#include "CalendarTexts.h"
#include "CalendarVeliModel.h"
#include "DovaroCalendarID.h"
#include "Commands.h"
#include "Documents.h"
#include "IDovaroCalendarFacade.h"
#include "Measurement.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "PlugIn.h"
#include "Preferences.h"
#include "ProgressBar.h"
#include "SDKLayoutHelper.h"
#include "Selection.h"

namespace CalendarFacade {

using namespace CalendarOperation;

namespace {

// Positions in kCalendarLayerKinds.
enum LayerSlot { kMiniSlot = 0, kBackgroundSlot, kPictureSlot, kSolarTermSlot, kLunarSlot, kHolidaySlot, kTextSlot };

const char* const kProgressTitleKey = "0x1bf500kInsertCalendarBuildingProgressBarTitleKey";
const char* const kProgressTaskKey = "0x1bf500kInsertCalendarBuildingProgressBarTaskKey";
const char* const kMainTypeKey = "0x1bf500kCalendarTypeMainStaticTextKey";
const char* const kBigMiniTypeKey = "0x1bf500kCalendarTypeBigMiniStaticTextKey";
const char* const kLineTypeKey = "0x1bf500kCalendarTypeLineStaticTextKey";
const char* const kNeedTextFrameKey = "0x1bf500kDovaroCalendarNeedTextFrameKey";
const char* const kGridDoesNotFitKey = "0x1bf500kCalendarGridDoesNotFitKey";
// Written as a literal label on the month, line and grid frames through WriteFrameLabels. It never
// goes through TranslatedKey, so it stays the same in every interface language, unlike the type
// names beside it.
const char* const kCalendarLayerLabel = "CalendarLayer";

// The progress bar of a call: opened once its range is known, closed when
// the call ends.
class Progress {
public:
    // The caller must know the maximum first. The new-document build opens the bar with the
    // computed page count, the front-document build only after appending pages, so that its range
    // covers those too.
    void Open(int32 maximum) {
        fBar = std::make_unique<RangeProgressBar>(PMString(kProgressTitleKey), 0, maximum, kTrue, kFalse, nil, kFalse);
        fBar->SetTaskText(PMString(kProgressTaskKey), kTrue);
    }
    void SetPosition(int32 position) {
        // A position set before Open is dropped silently, since fBar is still null then.
        if (fBar) fBar->SetPosition(position);
    }

private:
    std::unique_ptr<RangeProgressBar> fBar;
};

// The lengths of a call in points.
struct Lengths {
    // Only one pair is filled per call, by ConvertLengths: the heights for month pages, the line
    // sizes for line pages. The other pair stays 0 and is not read by that kind of builder.
    PMReal titleHeight = 0, headerHeight = 0;
    PMReal lineSize1 = 0, lineSize2 = 0;
};

// The front document with its database, as every operation needs them.
struct FrontDocument {
    // Holds a reference to the document for as long as the struct lives. The database is a plain
    // pointer owned by the host, so it must not outlive the document.
    InterfacePtr<IDocument> document;
    IDataBase* database = nil;
    bool Ready() const { return document && database; }
};
FrontDocument TakeFrontDocument() {
    FrontDocument front;
    // The query hands over a counted reference, and reset takes it without adding another, so the
    // InterfacePtr releases it exactly once.
    front.document.reset(QueryFrontDocument());
    if (front.document) front.database = ::GetDataBase(front.document.get());
    return front;
}

// The calendar layers of the description, found by name or created, and the
// rename of the layer at position 1 to the calendar board. A layer that was
// not asked for or could not be made keeps kInvalidUID.
struct CalendarLayers {
    // Indexed by LayerSlot. Line calendars never fill this array, and BuildLineStrip does not read
    // it.
    UID uids[kCalendarLayerCount] = {};
};
CalendarLayers MakeCalendarLayers(IDocument* document, ILayerList* layerList, const CalendarWizardDataInfo& info) {
    CalendarLayers layers;
    for (int32 i = 0; i < kCalendarLayerCount; ++i) {
        // The loop index serves as the LayerSlot value later on, so the enum and
        // kCalendarLayerKinds must keep the same order. Swapping two entries in only one of them
        // would put, say, the lunar frames on the holiday layer.
        layers.uids[i] = kInvalidUID;
        // The flag is a pointer to a member of the description, so each table entry names the
        // field that switches its layer on. A value other than 0 counts as asked for; otherwise
        // the UID stays invalid, and the frame builders take that as "skip this slot".
        if (info.*kCalendarLayerKinds[i].flag != 0)
            layers.uids[i] = FindOrCreateLayer(document, layerList, TranslatedKey(kCalendarLayerKinds[i].nameKey), 1);
    }
    // Position 1 exists only with at least two entries in the list. The rename comes after the
    // layers are made, so it applies to whatever layer stands at that position by then.
    if (layerList->GetCount() > 1) {
        InterfacePtr<ICommand> rename(CmdUtils::CreateCommand(kSetLayerNameCmdBoss));
        InterfacePtr<IStringData> name(rename.get(), IID_ISTRINGDATA);
        if (rename && name) {
            name->Set(TranslatedKey(kCalendarBoardLayerKey));
            // The command finds its target through the item list and the new name through its
            // string data. Both must be set before it is processed.
            rename->SetItemList(UIDList(::GetDataBase(document), layerList->GetNthLayerUID(1)));
            CmdUtils::ProcessCommand(rename);
        }
    }
    return layers;
}

// The spread of a page: the parent of the page's parent.
UIDRef SpreadOfPage(IDataBase* db, UID page) {
    InterfacePtr<IHierarchy> pageHierarchy(db, page, IID_IHIERARCHY);
    if (!pageHierarchy) return UIDRef::gNull;
    InterfacePtr<IHierarchy> parent(pageHierarchy->QueryParent());
    if (!parent) return UIDRef::gNull;
    // The UID alone does not prove that the grandparent is a spread, so the ISpread query below
    // serves as the test. Its result is not used for anything else.
    const UID spreadUID = parent->GetParentUID();
    InterfacePtr<ISpread> spread(db, spreadUID, IID_ISPREAD);
    if (!spread) return UIDRef::gNull;
    return UIDRef(db, spreadUID);
}

// The margin box of a page and the figures the line strips need.
struct MarginBox {
    PMReal x0 = 0, y0 = 0, W = 0, H = 0;
    PMRect pageBounds;
    PMReal topMargin = 0, bottomMargin = 0;
};
// Fills the box and returns true, or returns false and leaves the box untouched when the page has
// no geometry or margins. With page bounds from (0, 0) to (612, 792) and margins of 36 on each
// side, x0 and y0 become 36, W becomes 540 and H becomes 720.
bool GetMarginBox(IDataBase* db, UID page, MarginBox& box) {
    InterfacePtr<IGeometry> geometry(db, page, IID_IGEOMETRY);
    InterfacePtr<IMargins> margins(db, page, IID_IMARGINS);
    if (!geometry || !margins) return false;
    const PMRect bounds = GetItemBounds(UIDRef(db, page));
    PMReal left = 0, top = 0, right = 0, bottom = 0;
    margins->GetMargins(&left, &top, &right, &bottom, kTrue);
    box.x0 = bounds.Left() + left;
    box.y0 = bounds.Top() + top;
    // W and H are plain differences and can be zero or negative when the margins use up the page.
    // Nothing is clamped here; BuildInFrontDocument tests for that case before it builds.
    box.W = bounds.Width() - left - right;
    box.H = bounds.Height() - top - bottom;
    box.pageBounds = bounds;
    box.topMargin = top;
    box.bottomMargin = bottom;
    return true;
}

// The page number as atoi reads the page's text: leading digits, 0 for none.
int32 PageNumberOf(const PMString& text) { return int32(std::atoi(text.GetUTF8String().c_str())); }

// Everything one call's frames are built with.
struct BuildContext {
    // Every pointer here is borrowed from the operation that set up the context, and must stay
    // alive until the last builder returns. A const context still allows calls that change the
    // generator, because only the pointer is const.
    IDocument* document = nil;
    IDataBase* db = nil;
    const CalendarWizardDataInfo* info = nil;
    CalendarVeliModel* generator = nil;
    CalendarLayers layers;
    Lengths lengths;
};

// A text frame with its table of the generator's grid (nil table when none
// could be made). The frame itself may be nil when no frame could be made.
struct FrameAndTable {
    UIDRef frame;
    UIDRef table;
};
// Three outcomes are possible: no frame, a frame without a table, or both. A frame whose table
// failed is not removed again, so callers must test the two references separately before they fill
// or label anything.
FrameAndTable MakeTableFrame(const UIDRef& parent, const PMRect& bounds, const CalendarVeliModel& generator,
                             bool convert) {
    // Both references start out invalid, so each early return below already describes what was not
    // made.
    FrameAndTable made;
    if (!IsValidRef(parent)) return made;
    SDKLayoutHelper helper;
    made.frame = helper.CreateTextFrame(parent, bounds);
    if (!IsValidRef(made.frame)) return made;
    // Conversion comes before the table goes in here. The cells of the big grid skip it by passing
    // false.
    if (convert) ConvertFrameContent(made.frame);
    made.table = InsertGridTable(made.frame, bounds, generator);
    return made;
}

// The story of a text frame (UIDRef::gNull without one).
UIDRef StoryOfFrame(const UIDRef& frame) {
    // The path runs from the page item to its graphic frame data, from there to the text content
    // and its text frame, and finally to the text model that holds the story. A break at any step
    // gives the null reference.
    InterfacePtr<IGraphicFrameData> frameData(frame, IID_IGRAPHICFRAMEDATA);
    if (!frameData) return UIDRef::gNull;
    InterfacePtr<ITextFrameItem> textFrame(frame.GetDataBase(), frameData->GetTextContentUID(), IID_ITEXTFRAMEITEM);
    if (!textFrame) return UIDRef::gNull;
    return UIDRef(frame.GetDataBase(), textFrame->GetTextModelUID());
}

// The preparation and fill of the month table of a month calendar frame,
// then its labels.
void FillMonthCalendar(const BuildContext& ctx, const UIDRef& frame, const UIDRef& table, PMReal frameHeight,
                       int32 year, int32 month) {
    const CalendarWizardDataInfo& info = *ctx.info;
    CalendarVeliModel& gen = *ctx.generator;
    IDataBase* db = table.GetDataBase();
    const UID t = table.GetUID();
    ApplyTableStrokes(db, t);
    ApplyTableInsets(db, t);
    // The table-wide insets go first and the day cell insets after them, so where both touch a
    // cell the day values stand.
    gen.ApplyDayCellInsets(db, t, info);
    gen.FillMonthTable(db, t, info, year, month, 0);
    // A header row of 1 means that a title row lies above it at 0. Only then do the separate title
    // and header heights apply; with the header at row 0 the rows keep the heights they were
    // inserted with.
    if (gen.GetHeaderRow() == 1)
        SetMonthRowHeights(db, t, frameHeight, ctx.lengths.titleHeight, ctx.lengths.headerHeight);
    // The small months appear either inside the month table or as frames on their own layer. This
    // call takes the case where addMiniCalendarLayer is 0, and MakeMiniCalendarFrames the case
    // where it is 1, so they are never drawn twice.
    if (info.showMiniCalendars == 1 && info.addMiniCalendarLayer == 0)
        gen.PlaceMiniCalendars(db, t, info, year, month, 0);
    if (gen.GetTitleRow() >= 0) gen.FillMonthTitleRow(db, t, info, year, month);
    // The number after the month tells the kinds of calendar frame apart: 0 for a month calendar
    // here, 1 for a cell of the big grid, 3 for a line calendar.
    WriteFrameLabels(frame, kCalendarLayerLabel, gen.GetMonthTitleType(), gen.GetWeekHeaderType(), year, month, 0,
                     TranslatedKey(kMainTypeKey));
}

// The small calendars of the neighbouring months on the mini calendar layer,
// in the top third of the box (x0, y0, W, H).
void MakeMiniCalendarFrames(const BuildContext& ctx, const UIDRef& spread, PMReal x0, PMReal y0, PMReal W, PMReal H,
                            int32 year, int32 month) {
    const UID layer = ctx.layers.uids[kMiniSlot];
    // No layer means that the small calendars were not asked for or that the layer could not be
    // made. Either way the rest of the page is still built.
    if (layer == kInvalidUID) return;
    SDKLayoutHelper helper;
    const UIDRef parent = helper.GetSpreadLayerRef(spread, UIDRef(ctx.db, layer));
    int32 y = 0, m = 0;
    for (int32 side = 0; side < 2; ++side) {
        // Side 0 is the previous month at the left edge, side 1 the next month at the right. Both
        // are counted from the given month, so for January the left one belongs to the year
        // before.
        if (side == 0)
            PreviousMonth(year, month, y, m);
        else
            NextMonth(year, month, y, m);
        // Each frame takes a third of the width and the middle third stays free. With x0 = 36, W =
        // 540 and H = 720, the left frame runs from 36 to 216, the right one from 396 to 576, and
        // both are 240 high.
        const PMReal left = side == 0 ? x0 : x0 + 2 * W / 3;
        const PMRect bounds(left, y0, side == 0 ? x0 + W / 3 : x0 + W, y0 + H / 3);
        // The same generator is used as for the month table, so the small table is inserted with
        // the same grid of rows and columns.
        const FrameAndTable made = MakeTableFrame(parent, bounds, *ctx.generator, true);
        // A side that fails is passed over, and the other one is still made.
        if (!IsValidRef(made.table)) continue;
        ApplyTableStrokes(made.table.GetDataBase(), made.table.GetUID());
        ApplyTableInsets(made.table.GetDataBase(), made.table.GetUID());
        ctx.generator->FillMiniMonthTable(made.table.GetDataBase(), made.table.GetUID(), *ctx.info, y, m, 0);
    }
}

// A layer table follows the month table's rows: the title and header rows
// are sized only when the month table has both, and the title row is merged
// only when there is one.
void PrepareLayerTable(const BuildContext& ctx, LayerSlot slot, const UIDRef& table, PMReal frameHeight, int32 year,
                       int32 month) {
    const CalendarWizardDataInfo& info = *ctx.info;
    CalendarVeliModel& gen = *ctx.generator;
    IDataBase* db = table.GetDataBase();
    const UID t = table.GetUID();
    // The layer frame lies exactly over the month table, which has its own strokes. Clearing them
    // here leaves the grid lines to that one table.
    ClearTableStrokes(db, t);
    // The holiday, lunar and solar-term insets are set before their cells are filled. Pictures
    // take the default branch, because their cells are handled at the end, once rows and title are
    // settled. The background never gets here, since MakeLayerFrame returns a plain rectangle for
    // it.
    switch (slot) {
        case kTextSlot:
            gen.FillTextLayerTable(db, t, info, year, month);
            break;
        case kHolidaySlot:
            gen.ApplyHolidayCellInsets(db, t, info);
            gen.FillHolidayLayerTable(db, t, info, year, month);
            break;
        case kLunarSlot:
            gen.ApplyLunarCellInsets(db, t, info);
            gen.FillLunarLayerTable(db, t, info, year, month);
            break;
        case kSolarTermSlot:
            gen.ApplySolarTermCellInsets(db, t, info);
            gen.FillSolarTermLayerTable(db, t, info, year, month);
            break;
        default:
            break;
    }
    // This is the same condition and the same three heights as in FillMonthCalendar. Changing one
    // place without the other would move the layer's rows out of line with the day cells beneath
    // them.
    if (gen.GetHeaderRow() == 1)
        SetMonthRowHeights(db, t, frameHeight, ctx.lengths.titleHeight, ctx.lengths.headerHeight);
    if (gen.GetTitleRow() == 0) MergeTitleRow(db, t);
    // Starting at the first day row keeps the title and weekday rows free of picture cells.
    if (slot == kPictureSlot) FillPictureCells(db, t, gen.GetFirstDayRow());
}

// One layer frame over the box: a text frame with its table for the text,
// holiday, lunar, solar-term and picture layers, a plain rectangle for the
// background. Gives the frame (UIDRef::gNull when none was made).
UIDRef MakeLayerFrame(const BuildContext& ctx, LayerSlot slot, const UIDRef& spread, const PMRect& bounds, int32 year,
                      int32 month, bool recompose) {
    const UID layer = ctx.layers.uids[slot];
    // This test lets callers walk through all the slots without looking at the description. Slots
    // that were not asked for simply give no frame.
    if (layer == kInvalidUID) return UIDRef::gNull;
    SDKLayoutHelper helper;
    const UIDRef parent = helper.GetSpreadLayerRef(spread, UIDRef(ctx.db, layer));
    if (!IsValidRef(parent)) return UIDRef::gNull;
    // The background needs no grid, so it leaves before any text frame or table is made.
    if (slot == kBackgroundSlot) {
        const UIDRef rectangle = helper.CreateRectangleFrame(parent, bounds);
        if (IsValidRef(rectangle)) ConvertFrameContent(rectangle);
        return rectangle;
    }
    const FrameAndTable made = MakeTableFrame(parent, bounds, *ctx.generator, true);
    if (!IsValidRef(made.frame)) return UIDRef::gNull;
    // Only the frame operation asks for this. The story is composed right after the table goes in
    // and before its cells are filled and sized.
    if (recompose) RecomposeStory(StoryOfFrame(made.frame));
    // The frame is handed back even when its table failed, so the caller can still label it.
    if (IsValidRef(made.table)) PrepareLayerTable(ctx, slot, made.table, bounds.Height(), year, month);
    return made.frame;
}

// The page frame set of one calendar month on a page: the month calendar
// frame, the small calendars and one frame per calendar layer.
void BuildPageFrameSet(const BuildContext& ctx, int32 year, int32 month, const UIDRef& spread, const MarginBox& box) {
    SDKLayoutHelper helper;
    const PMRect full(box.x0, box.y0, box.x0 + box.W, box.y0 + box.H);
    // The month frame goes on the active layer of the spread, not on one of the calendar layers.
    // The frames made below share its rectangle but sit on layers of their own.
    const FrameAndTable monthFrame = MakeTableFrame(helper.GetActiveSpreadLayerRef(spread), full, *ctx.generator, true);
    if (IsValidRef(monthFrame.table)) FillMonthCalendar(ctx, monthFrame.frame, monthFrame.table, box.H, year, month);

    if (ctx.info->addMiniCalendarLayer == 1)
        MakeMiniCalendarFrames(ctx, spread, box.x0, box.y0, box.W, box.H, year, month);

    // The small calendars are missing from this list because they were made above, with two
    // smaller frames instead of one over the full box.
    static const LayerSlot kOrder[] = {kTextSlot,      kHolidaySlot, kLunarSlot,
                                       kSolarTermSlot, kPictureSlot, kBackgroundSlot};
    const PMString yearText = DecimalText(year), monthText = DecimalText(month);
    for (LayerSlot slot : kOrder) {
        const UIDRef frame = MakeLayerFrame(ctx, slot, spread, full, year, month, false);
        // Skips slots that are switched off as well as frames that could not be made, so labels
        // are written only to frames that exist.
        if (!IsValidRef(frame)) continue;
        SetCalendarLabel(frame, kTrue);
        const PMString layer(kCalendarLayerKinds[slot].layerLabel);
        SetLayerLabel(frame, layer);
        const PMString options = LayerOptionsText(layer, *ctx.info);
        // A layer without options gets no options label at all, rather than an empty one.
        if (!options.IsEmpty()) SetLayerOptionsLabel(frame, options);
        // Year and month are stored on every layer frame, so each can be matched to its month
        // without the month frame.
        SetYearLabel(frame, yearText);
        SetMonthLabel(frame, monthText);
    }
}

// The line strip of one calendar page.
void BuildLineStrip(const BuildContext& ctx, int32 year, int32 month, const UIDRef& spread, const MarginBox& box) {
    const CalendarWizardDataInfo& info = *ctx.info;
    CalendarVeliModel& gen = *ctx.generator;
    // The strip supplies the top, width and height, all derived from the line position and the two
    // line sizes. The left edge is always the left margin.
    const LineStrip strip = ComputeLineStrip(info.linePosition, box.pageBounds, box.topMargin, box.bottomMargin, box.W,
                                             box.H, ctx.lengths.lineSize1, ctx.lengths.lineSize2);
    const PMRect tableBounds(box.x0, strip.top, box.x0 + strip.width, strip.top + strip.height);
    // The frame is one point taller than the table, which gives full-height rows some slack at the
    // bottom. With a top of 700 and a height of 40, the table spans 700 to 740 and the frame 700
    // to 741.
    const PMRect frameBounds(box.x0, strip.top, box.x0 + strip.width, strip.top + strip.height + 1.0);
    SDKLayoutHelper helper;
    const UIDRef parent = helper.GetActiveSpreadLayerRef(spread);
    if (!IsValidRef(parent)) return;
    const UIDRef frame = helper.CreateTextFrame(parent, frameBounds);
    if (!IsValidRef(frame)) return;
    ConvertFrameContent(frame);
    const UIDRef table = InsertGridTableFullRows(frame, tableBounds, gen);
    if (!IsValidRef(table)) return;
    IDataBase* db = table.GetDataBase();
    const UID t = table.GetUID();
    // The position picks the fill: 0 and 2 share one, 4 and 5 share another, 1 and 3 have their
    // own. Any other value leaves the cells empty, though the table is still sized and the frame
    // labelled.
    switch (info.linePosition) {
        case 0:
        case 2:
            gen.FillLineTableTopBottom(db, t, info, year, month, 0);
            break;
        case 1:
            gen.FillLineTableMiddle(db, t, info, year, month, 0);
            break;
        case 3:
            gen.FillLineTableLeft(db, t, info, year, month, 0);
            break;
        case 4:
        case 5:
            gen.FillLineTableCentreRight(db, t, info, year, month, 0);
            break;
        default:
            break;
    }
    // Sizes are set after filling and from the table's bounds. Using the frame's bounds would
    // spend the spare point on the rows.
    SetLineTableSizes(db, t, info.linePosition, tableBounds.Width(), tableBounds.Height(), ctx.lengths.lineSize1,
                      ctx.lengths.lineSize2);
    // A line calendar has no month title, hence -1 for the title type.
    WriteFrameLabels(frame, kCalendarLayerLabel, -1, gen.GetLineWeekHeaderType(), year, month, 3,
                     TranslatedKey(kLineTypeKey));
}

// The month builder and the line builder share this signature, so the page loop can choose pages
// and find spreads and margins for both of them.
typedef void (*PageBuilder)(const BuildContext&, int32, int32, const UIDRef&, const MarginBox&);

// The page loop: every page with a calendar month gets built.
void RunPageLoop(const BuildContext& ctx, IPageList* pageList, Progress& progress, PageBuilder build) {
    // The count is read once. That holds because the builders add frames to existing pages and
    // never add pages.
    const int32 count = pageList->GetPageCount();
    for (int32 i = 0; i < count; ++i) {
        const UID page = pageList->GetNthPageUID(i);
        if (page == kInvalidUID) continue;
        PMString text;
        // The calendar page is chosen by the page's own number text, not by its place in the list.
        // A document whose first page reads "5" starts with the month that belongs to number 5.
        pageList->GetPageString(page, text, kTrue, kTrue, kFalse, kTrue);
        if (text.IsEmpty()) continue;
        // All three start at zero, so a lookup that leaves year or month unset leads to the skip
        // below.
        int32 year = 0, month = 0;
        int16 noMonth = 0;
        GetPageMonth(*ctx.info, PageNumberOf(text), &year, &month, &noMonth);
        // Pages outside the calendar, and those marked as having no month, keep their content and
        // get no frames.
        if (year == 0 || month == 0 || noMonth == 1) continue;
        const UIDRef spread = SpreadOfPage(ctx.db, page);
        if (!IsValidRef(spread)) continue;
        MarginBox box;
        if (!GetMarginBox(ctx.db, page, box)) continue;
        build(ctx, year, month, spread, box);
        // Only pages that were built move the bar, and the position is the zero-based index. With
        // 12 pages the last value is 11, and the bar goes away when its owner leaves scope.
        progress.SetPosition(i);
    }
}

enum class DocumentCalendar { kMonthPages, kLinePages };

// Converts the call's lengths; false without the unit.
bool ConvertLengths(const CalendarWizardDataInfo& info, DocumentCalendar what, Lengths& lengths, double* width,
                    double* height) {
    // The lengths in the description are in millimetres, so 25.4 becomes 72 points. Width and
    // height are converted in place: they hold millimetres on entry and points on return. Either
    // may be nil when the caller has no page size to convert.
    InterfacePtr<IUnitOfMeasure> unit(QueryMillimetreUnit());
    if (!unit) return false;
    if (width) *width = unit->UnitsToPoints(*width);
    if (height) *height = unit->UnitsToPoints(*height);
    if (what == DocumentCalendar::kMonthPages) {
        lengths.titleHeight = unit->UnitsToPoints(info.monthTitleHeight);
        lengths.headerHeight = unit->UnitsToPoints(info.weekHeaderHeight);
    } else {
        lengths.lineSize1 = unit->UnitsToPoints(info.lineSize1);
        lengths.lineSize2 = unit->UnitsToPoints(info.lineSize2);
    }
    return true;
}

// The new-document operations: a document sized to the paper, one page per
// calendar page.
ErrorCode BuildInNewDocument(const CalendarWizardDataInfo& info, DocumentCalendar what) {
    // Tested before the sequence starts, so a refusal leaves nothing to undo.
    if (!HasUsablePaperSize(info)) return kDovaroCalendarPaperSizeError;
    // Declared ahead of the generator and the progress bar, so it is destroyed after them. Every
    // return below therefore ends the sequence last.
    SequenceScope sequence;
    if (!sequence.Began()) return kFailure;
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    // Start values in millimetres, which stand if GetPaperSize sets nothing. ConvertLengths turns
    // them into points before the document is made.
    double width = 100.0, height = 100.0;
    GetPaperSize(info, &width, &height);
    int32 pages = 1;
    CountMonthPages(info, &pages);
    Progress progress;
    progress.Open(pages);

    BuildContext ctx;
    ctx.info = &info;
    ctx.generator = &generator;
    // Must come before the document is created, because width and height are still millimetres up
    // to here.
    if (!ConvertLengths(info, what, ctx.lengths, &width, &height)) return kFailure;
    if (CreateAndOpenDocument(2, width, height, pages, 1) == kFailure) return kFailure;

    // What was made must be there to build into; a missing piece is a
    // failure, not a calendar.
    const FrontDocument front = TakeFrontDocument();
    if (!front.document) return kFailure;
    // Only month pages spread their content over calendar layers. Line strips go on the active
    // layer, so no layers are made or renamed for them.
    if (what == DocumentCalendar::kMonthPages) {
        InterfacePtr<ILayerList> layerList(front.document.get(), IID_ILAYERLIST);
        if (!layerList) return kFailure;
        ctx.layers = MakeCalendarLayers(front.document, layerList, info);
    }
    const UIDRef pagesRef = front.document->GetPagesRef();
    InterfacePtr<IPageList> pageList(front.document.get(), IID_IPAGELIST);
    if (!front.database || !IsValidRef(pagesRef) || !pageList) return kFailure;
    ctx.document = front.document;
    ctx.db = front.database;

    // The choice of builder is the only difference between the two calendars from here on.
    RunPageLoop(ctx, pageList, progress, what == DocumentCalendar::kMonthPages ? &BuildPageFrameSet : &BuildLineStrip);
    RefreshDocument(front.document);
    return kSuccess;
}

// The front-document operations: pages are appended when the document has
// fewer than the calendar needs.
ErrorCode BuildInFrontDocument(const CalendarWizardDataInfo& info, DocumentCalendar what) {
    SequenceScope sequence;
    if (!sequence.Began()) return kFailure;
    double width = 100.0, height = 100.0;
    GetPaperSize(info, &width, &height);
    int32 pages = 1;
    CountMonthPages(info, &pages);

    BuildContext ctx;
    ctx.info = &info;
    // No page size is passed, because the pages here follow the document's own setup and not the
    // paper of the description.
    if (!ConvertLengths(info, what, ctx.lengths, nil, nil)) return kFailure;

    const FrontDocument front = TakeFrontDocument();
    if (!front.Ready()) return kFailure;
    InterfacePtr<ILayerList> layerList(front.document.get(), IID_ILAYERLIST);
    if (!layerList) return kFailure;
    InterfacePtr<IPageList> pageList(front.document.get(), IID_IPAGELIST);
    if (!pageList) return kFailure;
    // Pages without room inside their margins take no calendar: refused
    // before anything is made.
    for (int32 i = 0; i < pageList->GetPageCount(); ++i) {
        // One page without room refuses the whole call, even if no month would fall on it. Left
        // and right margins of 100 on a page 200 wide give W = 0 and are refused. A page whose
        // margins cannot be read does not count as a refusal.
        MarginBox box;
        if (GetMarginBox(front.database, pageList->GetNthPageUID(i), box) && (box.W <= 0 || box.H <= 0))
            return kDovaroCalendarPaperSizeError;
    }
    if (what == DocumentCalendar::kMonthPages) ctx.layers = MakeCalendarLayers(front.document, layerList, info);
    ctx.document = front.document;
    ctx.db = front.database;

    // With 12 pages needed and 5 present, 7 are added and the last existing page has index 4. A
    // document that already has enough pages is left at its length. Both figures are narrowed to
    // int16 for the call, so they must fit that range.
    const int32 have = pageList->GetPageCount();
    if (pages > have) {
        const UID lastPage = pageList->GetNthPageUID(have - 1);
        if (lastPage == kInvalidUID) return kFailure;
        const UIDRef spread = SpreadOfPage(ctx.db, lastPage);
        if (!IsValidRef(spread)) return kFailure;
        InterfacePtr<IPageSetupPrefs> setup(QueryPreferences<IPageSetupPrefs>(front.document.get()));
        if (!setup) return kFailure;
        // The size comes from the document's page setup preference, so appended pages follow the
        // document even where the description names another paper.
        const PMPageSize preferred = setup->GetPageSizePref();
        const PMPageSize pageSize(preferred.OutputWidth(), preferred.OutputHeight());
        int16 flag = 0;
        if (GetPageSetupFlag(flag, front.document) == kFailure) return kFailure;
        if (AddPagesToSpread(spread, int16(pages - have), int16(have - 1), pageSize, flag) == kFailure) return kFailure;
    }

    CalendarVeliModel generator;
    generator.SetupGrid(info);
    ctx.generator = &generator;
    Progress progress;
    // Read again after the append, so that with 5 pages and 7 added the range is 12.
    progress.Open(pageList->GetPageCount());
    RunPageLoop(ctx, pageList, progress, what == DocumentCalendar::kMonthPages ? &BuildPageFrameSet : &BuildLineStrip);
    RefreshDocument(front.document);
    return kSuccess;
}

// The front document and the text-frame check of the frame operations; the
// alert when the item cannot take a calendar.
bool CheckTextFrame(const UIDRef& frame) {
    // Runs before a sequence is begun, so a wrong selection brings up the alert and changes
    // nothing.
    if (IsTextFrameItem(frame)) return true;
    ShowMessageAlert(PMString(kNeedTextFrameKey));
    return false;
}

}  // namespace

// --- document calendars --------------------------------------------------------

ErrorCode MakeCalendarInNewDocument(const CalendarWizardDataInfo& info) {
    return BuildInNewDocument(info, DocumentCalendar::kMonthPages);
}

ErrorCode MakeCalendarInFrontDocument(const CalendarWizardDataInfo& info) {
    return BuildInFrontDocument(info, DocumentCalendar::kMonthPages);
}

ErrorCode MakeLineCalendarInNewDocument(const CalendarWizardDataInfo& info) {
    return BuildInNewDocument(info, DocumentCalendar::kLinePages);
}

ErrorCode MakeLineCalendarInFrontDocument(const CalendarWizardDataInfo& info) {
    return BuildInFrontDocument(info, DocumentCalendar::kLinePages);
}

// --- frame calendars -------------------------------------------------------------

ErrorCode MakeCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) {
    const FrontDocument front = TakeFrontDocument();
    if (!front.Ready()) return kFailure;
    if (!CheckTextFrame(frame)) return kFailure;
    SequenceScope sequence;
    if (!sequence.Began()) return kFailure;

    BuildContext ctx;
    ctx.info = &info;
    if (!ConvertLengths(info, DocumentCalendar::kMonthPages, ctx.lengths, nil, nil)) return kFailure;
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    ctx.generator = &generator;
    ctx.document = front.document;
    ctx.db = front.database;
    // A frame holds a single month, the first one of the description. The rest of its range is not
    // used here.
    const int32 year = info.startYear, month = info.startMonth;

    InterfacePtr<ILayerList> layerList(front.document.get(), IID_ILAYERLIST);
    if (!layerList) return kFailure;
    ctx.layers = MakeCalendarLayers(front.document, layerList, info);

    const UIDRef spread = SpreadOfItem(frame);
    // The rectangle is taken before anything is put into the frame, so every layer frame is laid
    // over the frame as it was selected.
    const PMRect bounds = GetItemBounds(frame);
    const PMReal x0 = bounds.Left(), y0 = bounds.Top(), W = bounds.Width(), H = bounds.Height();

    const UIDRef table = InsertGridTable(frame, bounds, generator);
    // Without a table the month itself is left out, but the small calendars and the layer frames
    // are still made.
    if (IsValidRef(table)) FillMonthCalendar(ctx, frame, table, H, year, month);
    if (info.addMiniCalendarLayer == 1) MakeMiniCalendarFrames(ctx, spread, x0, y0, W, H, year, month);
    static const LayerSlot kOrder[] = {kTextSlot,  kHolidaySlot, kSolarTermSlot,
                                       kLunarSlot, kPictureSlot, kBackgroundSlot};
    // True asks for each new story to be recomposed, which the page build does not do. Slots
    // without a layer return at once.
    for (LayerSlot slot : kOrder)
        MakeLayerFrame(ctx, slot, spread, bounds, year, month, true);
    // The selected frame is converted last, after its table is in and filled. Frames made by
    // MakeTableFrame are converted before the table goes in.
    ConvertFrameContent(frame);
    return kSuccess;
}

ErrorCode MakeBigMiniCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) {
    const FrontDocument front = TakeFrontDocument();
    if (!front.Ready()) return kFailure;
    // The grid is checked before anything happens: a grid without cells
    // must not take the selected frame away.
    InterfacePtr<IUnitOfMeasure> unit(QueryMillimetreUnit());
    if (!unit) return kFailure;
    // The selected frame supplies only its rectangle. The calendars go into new frames, which is
    // why no text frame is required here.
    const PMRect bounds = GetItemBounds(frame);
    const BigMiniGrid grid =
        ComputeBigMiniGrid(info.bigMiniColumns, info.bigMiniRows, bounds.Width(), bounds.Height(),
                           unit->UnitsToPoints(info.bigMiniRowGap), unit->UnitsToPoints(info.bigMiniColumnGap));
    if (!grid.valid) {
        ShowMessageAlert(PMString(kGridDoesNotFitKey));
        return kFailure;
    }
    // By use, bigMiniRowGap is the distance along x between neighbours in a row, and
    // bigMiniColumnGap the distance along y. The grid calculation above receives them in the same
    // order, so the two places must change together or the cells will no longer fill the frame.
    const PMReal gapX = unit->UnitsToPoints(info.bigMiniRowGap), gapY = unit->UnitsToPoints(info.bigMiniColumnGap);

    SequenceScope sequence;
    if (!sequence.Began()) return kFailure;
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    // Not const, because both advance with each cell.
    int32 year = info.startYear, month = info.startMonth;
    const UIDRef spread = SpreadOfItem(frame);
    SDKLayoutHelper helper;
    const UIDRef parent = IsValidRef(spread) ? helper.GetActiveSpreadLayerRef(spread) : UIDRef::gNull;
    // A frame on no spread (an inline frame) has no layer to take the grid.
    if (!IsValidRef(parent)) return kFailure;

    Progress progress;
    progress.Open(grid.rows * grid.columns);
    // Counts the frames that really exist and decides at the end whether the selected frame may
    // go. The other counter, made, counts attempts and only drives the bar.
    int32 cellFrames = 0;
    const PMString typeName = TranslatedKey(kBigMiniTypeKey);
    int32 made = 0;
    // Cells are placed row by row from the top left corner. With four columns and three rows
    // starting in March, the first row holds March to June, the second July to October, and the
    // third November to February of the next year.
    PMReal y = bounds.Top();
    for (int32 row = 0; row < grid.rows; ++row) {
        PMReal x = bounds.Left();
        for (int32 column = 0; column < grid.columns; ++column) {
            const FrameAndTable cell =
                MakeTableFrame(parent, PMRect(x, y, x + grid.cellWidth, y + grid.cellHeight), generator, false);
            if (IsValidRef(cell.table)) {
                IDataBase* db = cell.table.GetDataBase();
                const UID t = cell.table.GetUID();
                // The height is read back from the frame that was made, so the rows are fitted to
                // its actual size.
                const PMRect cellBounds = GetItemBounds(cell.frame);
                ClearTableStrokes(db, t);
                ApplyTableInsets(db, t);
                generator.FillBigMiniMonthTable(db, t, info, year, month, 0);
                // All rows get equal heights here. The title and header heights of the description
                // are not converted for this operation.
                if (generator.GetHeaderRow() == 1) SetEqualRowHeights(db, t, cellBounds.Height());
                if (generator.GetTitleRow() >= 0) generator.FillBigMiniMonthTitle(db, t, info, year, month);
            }
            // Tested apart from the table, so a cell whose table failed still gets its labels and
            // counts as made.
            if (IsValidRef(cell.frame)) {
                ++cellFrames;
                WriteFrameLabels(cell.frame, kCalendarLayerLabel, generator.GetBigMiniMonthTitleType(),
                                 generator.GetBigMiniWeekHeaderType(), year, month, 1, typeName);
            }
            // Input and output are the same variables, so December 2024 turns into January 2025 in
            // place. The step is taken even when a cell failed, which keeps every later month in
            // its proper cell.
            NextMonth(year, month, year, month);
            // With a cell width of 100 and a gap of 10, the columns start 110 apart: at the left
            // edge, then 110 and 220 further right.
            x = x + grid.cellWidth + gapX;
            progress.SetPosition(made++);
        }
        y = y + grid.cellHeight + gapY;
    }
    // The selected frame gives way only to a grid that was made.
    if (cellFrames == 0) return kFailure;

    // Deleting comes last, so every failure up to here leaves the selected frame where it was.
    InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kDeleteCmdBoss));
    if (!remove) return kFailure;
    remove->SetItemList(UIDList(frame));
    const ErrorCode code = CmdUtils::ProcessCommand(remove);
    // The code is saved before the global error is cleared, so the caller still learns that the
    // frame could not be deleted.
    if (code != kSuccess) {
        // The grid stays; the host must not show an error of its own.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess, nil, nil, nil);
        return code;
    }
    RefreshDocument(front.document);
    return kSuccess;
}

ErrorCode MakeLineCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) {
    const FrontDocument front = TakeFrontDocument();
    if (!front.Ready()) return kFailure;
    if (!CheckTextFrame(frame)) return kFailure;
    SequenceScope sequence;
    if (!sequence.Began()) return kFailure;
    InterfacePtr<IUnitOfMeasure> unit(QueryMillimetreUnit());
    if (!unit) return kFailure;
    CalendarVeliModel generator;
    generator.SetupGrid(info);
    const int32 year = info.startYear, month = info.startMonth;
    InterfacePtr<ILayerList> layerList(front.document.get(), IID_ILAYERLIST);
    if (!layerList) return kFailure;

    const PMRect bounds = GetItemBounds(frame);
    const PMReal W = bounds.Width(), H = bounds.Height();
    // A frame clearly taller than wide becomes one column with 31 rows, enough for the longest
    // month, and has no weekday header row. The tolerance keeps a frame that is barely taller than
    // wide in the layout chosen by SetupGrid. These settings override that layout, so they must
    // follow SetupGrid and precede the table, which is inserted from them.
    if (W + kUprightTolerance < H) {
        generator.SetRowCount(31);
        generator.SetColumnCount(1);
        generator.SetHeaderRow(-1);
        generator.SetLineWeekHeaderType(-1);
        SetAnnotationPositionLabel(frame, 2);
    }
    // The table is kept one point shorter than the frame, since this frame already exists and
    // cannot be made taller as in BuildLineStrip. A frame 400 high gets a table of 399.
    const UIDRef table = InsertGridTableFullRows(
        frame, PMRect(bounds.Left(), bounds.Top(), bounds.Left() + W, bounds.Top() + H - 1.0), generator);
    if (IsValidRef(table)) {
        ApplyTableStrokes(table.GetDataBase(), table.GetUID());
        ApplyTableInsets(table.GetDataBase(), table.GetUID());
        generator.FillLineTableInFrame(table.GetDataBase(), table.GetUID(), info, year, month, 0);
    }
    // Labels are written even if no table could be inserted. The header type is read from the
    // generator, so an upright frame stores the -1 set above.
    WriteFrameLabels(frame, kCalendarLayerLabel, -1, generator.GetLineWeekHeaderType(), year, month, 3,
                     TranslatedKey(kLineTypeKey));
    ConvertFrameContent(frame);
    return kSuccess;
}

ErrorCode MakeMonthInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) {
    const FrontDocument front = TakeFrontDocument();
    if (!front.Ready()) return kFailure;
    if (!CheckTextFrame(frame)) return kFailure;
    SequenceScope sequence;
    if (!sequence.Began()) return kFailure;
    InterfacePtr<ILayerList> layerList(front.document.get(), IID_ILAYERLIST);
    if (!layerList) return kFailure;

    int32 rows = 0, columns = 0;
    // This operation fills a table that is already in the frame and never inserts one. A text
    // frame without a table is left as it is and counts as success.
    const UIDRef table = GetFrameFirstTableSize(frame.GetDataBase(), frame.GetUID(), rows, columns);
    if (!IsValidRef(table)) return kSuccess;

    CalendarVeliModel generator;
    // Stays -1 when no weekday row is found, and the layout from SetupGrid then applies.
    int32 headerRow = -1;
    CalendarVeliModel::FindWeekHeaderRow(table.GetDataBase(), table.GetUID(), headerRow);
    generator.SetHeaderRow(headerRow);
    generator.SetupGrid(info);
    // The template's own weekday row decides where its days start.
    if (headerRow >= 0) {
        // Set a second time because SetupGrid may choose a header row of its own, and the row
        // found in the table has to win.
        generator.SetHeaderRow(headerRow);
        // A title is possible only if there is a row above the weekdays. A header at row 1 puts
        // the title at row 0, while a header at row 0 gives -1, meaning no title.
        generator.SetTitleRow(headerRow >= 1 ? 0 : -1);
    }
    const int32 year = info.startYear, month = info.startMonth;
    generator.FillTemplateMonthTable(table.GetDataBase(), table.GetUID(), info, year, month, 1);
    ConvertFrameContent(frame);

    const PMString yearText = DecimalText(year), monthText = DecimalText(month);
    SetCalendarLabel(frame, kTrue);
    SetYearLabel(frame, yearText);
    SetMonthLabel(frame, monthText);
    PMString name;
    GetAnnotationNameLabel(frame, name);

    // Builds the visible label from year, hyphen and month, followed by the annotation name if the
    // frame has one. For 2025, 11 and the name "Work" the text is "2025-11 Work".
    PMString text(yearText);
    // Marks the text as plain data, so the host does not look it up as a string key.
    text.SetTranslatable(kFalse);
    text.Append("-");
    text.Append(monthText);
    if (!name.IsEmpty()) {
        text.Append(" ");
        text.Append(name);
    }
    PageItemLabelRecord record;
    record.text = WideString(text);
    record.firstNumber = 10;
    record.flag = 1;
    record.firstUID = LabelColourUID(front.document);
    record.secondNumber = 0;
    record.thirdNumber = 3;
    record.secondUID = kInvalidUID;
    SendPageItemLabel(frame, record);
    return kSuccess;
}

ErrorCode DeleteAnnotation(const UIDRef& item, int32 /*unused*/) {
    const FrontDocument front = TakeFrontDocument();
    if (!front.Ready()) return kFailure;
    // Serves only as a test that the item has a place in the page hierarchy; anything else fails
    // before its labels are touched.
    InterfacePtr<IHierarchy> hierarchy(item, IID_IHIERARCHY);
    if (!hierarchy) return kFailure;
    // Only the labels go. The item itself and its content stay on the page.
    DeleteFrameLabels(item);
    return kSuccess;
}

}  // namespace CalendarFacade

// --- the utilities add-in --------------------------------------------------------

namespace {

// The host reaches the builder through this interface. Each method only forwards and keeps no
// state, so calls do not depend on one another. The CalendarFacade:: prefix is required: inside a
// method the bare name means the member, and the call would recurse without end.
class DovaroCalendarFacade : public CPMUnknown<IDovaroCalendarFacade> {
public:
    explicit DovaroCalendarFacade(IPMUnknown* boss) : CPMUnknown<IDovaroCalendarFacade>(boss) {}

    ErrorCode MakeCalendarInNewDocument(const CalendarWizardDataInfo& info) override {
        return CalendarFacade::MakeCalendarInNewDocument(info);
    }
    ErrorCode MakeCalendarInFrontDocument(const CalendarWizardDataInfo& info) override {
        return CalendarFacade::MakeCalendarInFrontDocument(info);
    }
    ErrorCode MakeCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) override {
        return CalendarFacade::MakeCalendarInFrame(frame, info);
    }
    ErrorCode MakeBigMiniCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) override {
        return CalendarFacade::MakeBigMiniCalendarInFrame(frame, info);
    }
    ErrorCode MakeLineCalendarInNewDocument(const CalendarWizardDataInfo& info) override {
        return CalendarFacade::MakeLineCalendarInNewDocument(info);
    }
    ErrorCode MakeLineCalendarInFrontDocument(const CalendarWizardDataInfo& info) override {
        return CalendarFacade::MakeLineCalendarInFrontDocument(info);
    }
    ErrorCode MakeLineCalendarInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) override {
        return CalendarFacade::MakeLineCalendarInFrame(frame, info);
    }
    ErrorCode BuildCalendarFromAnnotations(CalendarWizardDataInfo& info) override {
        return CalendarFacade::BuildCalendarFromAnnotations(info);
    }
    ErrorCode LayoutAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info) override {
        return CalendarFacade::LayoutAnnotations(item, info);
    }
    ErrorCode CheckAnnotations(const UIDRef& item, CalendarAnnotationLayoutInfo& info) override {
        return CalendarFacade::CheckAnnotations(item, info);
    }
    ErrorCode DeleteAnnotation(const UIDRef& item, int32 unused) override {
        return CalendarFacade::DeleteAnnotation(item, unused);
    }
    ErrorCode MakeMonthInFrame(const UIDRef& frame, const CalendarWizardDataInfo& info) override {
        return CalendarFacade::MakeMonthInFrame(frame, info);
    }
    ErrorCode UpdateCalendarFrames(UIDRef document, int32 month, int32 number, PMString text) override {
        return CalendarFacade::UpdateCalendarFrames(document, month, number, text);
    }
};

}  // namespace

// Ties the class to its implementation ID, through which the host creates it on its boss. The ID
// must be the one that the plug-in's resources list for this interface.
CREATE_PMINTERFACE(DovaroCalendarFacade, kDovaroCalendarFacadeImpl);
