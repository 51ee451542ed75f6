/*
 * Shows the calendar's record tables as tree lists and copies the selected row into the dialog's
 * edit fields. A small struct names the table, row resource, texts and drop-down of one list, and
 * three templates work from it: one counts the rows, one fills the row widgets, one answers
 * selection changes. A node carries only a row number, and the record is looked up in the global
 * calendar's table at each use, so the lists keep no copies. Code that changes a table has to call
 * RefreshRecordList afterwards, or the tree goes on showing its old rows.
 */
#include "CalendarRecordLists.h"
#include "DovaroPanelHelpers.h"

#include "DovaroCalendarID.h"
#include "EventHandler.h"
#include "GlobalCalendar.h"
#include "PlugIn.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "PlugIn.h"

namespace {

// A row text: never translated, whatever it holds.
PMString Fixed(PMString text) {
    // Without this the host may take the text for a string key and look it up in its translation
    // tables.
    text.SetTranslatable(kFalse);
    return text;
}

PMString Number(int32 n) {
    PMString s;
    s.AppendNumber(n);
    return s;
}

// year "-" month "-" day, without leading zeros.
PMString Date(int32 year, int32 month, int32 day) {
    // Numbers are not padded: 2024, 1, 5 gives "2024-1-5", and a holiday stored with year 0 shows
    // as "0-5-1".
    PMString s = Number(year);
    s += "-";
    s.AppendNumber(month);
    s += "-";
    s.AppendNumber(day);
    return s;
}

PMString Labelled(const char* label, int32 year, int32 month, int32 day) {
    // The label is joined on before the caller applies Fixed, so the whole text, as in "Solar:
    // 2024-2-10", stays untranslated.
    PMString s(label);
    s += ": ";
    s += Date(year, month, day);
    return s;
}

// Each list: the table it reads, its row resource, the texts of a row and of
// the edit fields, and the drop-down a row also sets (holidays only).
struct PaperSizeList {
    typedef CalendarCustomPaperSize Record;
    static CalendarPaperSizeTable& Table() { return gGlobalCalendar.GetPaperSizeEditList(); }
    static constexpr RsrcID kRow = kPaperSizeRowRsrcID;
    static std::vector<WidgetText> Row(const Record& r) { return PaperSizeRowTexts(r); }
    static std::vector<WidgetText> Fields(const Record& r) { return PaperSizeFieldTexts(r); }
    // The invalid ID tells RecordListObserver that this list has no drop-down, so it neither looks
    // for one nor gives up for lack of it.
    static constexpr WidgetID KindWidget() { return kInvalidWidgetID; }
    // With no drop-down there is no entry to choose; a negative number means "select nothing" to
    // the observer.
    static int32 KindEntry(const Record&) { return -1; }
};

// The one list whose rows also set a drop-down: the holiday's color picks the entry, and the other
// values go to text fields.
struct HolidayList {
    typedef CalendarHolidaySet Record;
    static CalendarHolidayTable& Table() { return gGlobalCalendar.GetHolidayTable(); }
    static constexpr RsrcID kRow = kHolidayRowRsrcID;
    static std::vector<WidgetText> Row(const Record& r) { return HolidayRowTexts(r); }
    static std::vector<WidgetText> Fields(const Record& r) { return HolidayFieldTexts(r); }
    static constexpr WidgetID KindWidget() { return kHolidayKindWidgetID; }
    static int32 KindEntry(const Record& r) { return HolidayKindEntry(r.GetColor()); }
};

struct SolarTermList {
    typedef CalendarSolarTermSet Record;
    static CalendarSolarTermTable& Table() { return gGlobalCalendar.GetSolarTermTable(); }
    static constexpr RsrcID kRow = kSolarTermRowRsrcID;
    static std::vector<WidgetText> Row(const Record& r) { return SolarTermRowTexts(r); }
    static std::vector<WidgetText> Fields(const Record& r) { return SolarTermFieldTexts(r); }
    static constexpr WidgetID KindWidget() { return kInvalidWidgetID; }
    static int32 KindEntry(const Record&) { return -1; }
};

// The lunar table viewer's list counts its rows its own way (see
// CalendarLunarSetDialog.cpp); its rows and edit fields are made here.
struct LunarList {
    typedef CalendarLunarSet Record;
    static CalendarLunarTable& Table() { return gGlobalCalendar.GetLunarTable(); }
    static constexpr RsrcID kRow = kLunarRowRsrcID;
    static std::vector<WidgetText> Row(const Record& r) { return LunarRowTexts(r); }
    // Fields fills both the solar and the lunar date of the chosen day, seven texts in all.
    static std::vector<WidgetText> Fields(const Record& r) { return LunarFieldTexts(r); }
    static constexpr WidgetID KindWidget() { return kInvalidWidgetID; }
    static int32 KindEntry(const Record&) { return -1; }
};

// Gives the record behind a tree node, or nil when the node holds no row number. The number is a
// position in the table, not a key, so it means another record once an earlier one is deleted. The
// table still owns the record; use the pointer at once and do not keep it, because
// DeleteRecordsAtRows frees records.
template <class List>
const typename List::Record* RecordOfNode(const NodeID& node) {
    TreeNodePtr<IntNodeID> item(node);
    return item ? RecordAtRow(List::Table(), item->Get()) : nil;
}

// Tells the tree how many rows there are. The count is taken from the table at each call, so
// nothing has to be updated here when records come or go; the tree only has to be made to ask
// again.
template <class List>
class RecordListAdapter : public ListTreeViewAdapter {
public:
    explicit RecordListAdapter(IPMUnknown* boss) : ListTreeViewAdapter(boss) {}
    int32 GetNumListItems() const override { return CountRecords(List::Table()); }
};

// Builds the rows: it registers the one row resource of the list and puts the record's texts into
// that row's widgets. The widgets are found by the IDs that List::Row gives, so those IDs have to
// exist in the resource List::kRow.
template <class List>
class RecordListWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit RecordListWidgetMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 0) {}
    ~RecordListWidgetMgr() override {}
    void RegisterStyles() override { RegisterStyleWidget(kDefaultStyle, List::kRow, kDovaroCalendarPluginID); }

    // A row beyond the table stays empty; a missing row widget ends the
    // filling, the texts set so far stay.
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const override {
        const typename List::Record* record = RecordOfNode<List>(node);
        // A row without a record is still reported as done, since leaving it empty is the intended
        // result.
        if (!record || !row) return kTrue;
        for (const WidgetText& shown : List::Row(*record)) {
            InterfacePtr<ITextControlData> text(row->FindWidget(shown.widget, 9999), IID_ITEXTCONTROLDATA);
            if (!text) break;
            text->SetString(shown.text, kTrue, kTrue);
        }
        return kTrue;
    }
};

// Copies the selected row into the dialog's edit fields; with several rows
// selected the last one's values stay, with none nothing changes.
template <class List>
class RecordListObserver : public TreeSelectionObserver {
public:
    explicit RecordListObserver(IPMUnknown* boss) : TreeSelectionObserver(boss) {}

    void Update(const ClassID& theChange, ISubject*, const PMIID& protocol, void*) override {
        // The observer may hear other messages too; only a change of the tree's selection may
        // touch the edit fields, or a user's typing could be overwritten.
        if (protocol != IID_ITREEVIEWCONTROLLER || theChange != kListSelectionChangedMessage) return;
        InterfacePtr<ITreeViewController> controller(this, IID_ITREEVIEWCONTROLLER);
        InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
        if (!controller || !parent) return;
        // The edit fields are not part of the list, so the search begins at the panel above it.
        InterfacePtr<IPanelControlData> panel(
            static_cast<IPanelControlData*>(parent->QueryParentFor(IID_IPANELCONTROLDATA)));
        if (!panel) return;
        // Every field must be there before any is changed.
        std::vector<InterfacePtr<ITextControlData>> fields;
        // An empty record is enough here, because only the widget IDs are used and its texts are
        // ignored. This relies on Fields giving the same widgets in the same order for every
        // record.
        for (const WidgetText& field : List::Fields(typename List::Record())) {
            fields.emplace_back(panel->FindWidget(field.widget, 9999), IID_ITEXTCONTROLDATA);
            if (!fields.back()) return;
        }
        const bool hasKind = List::KindWidget() != kInvalidWidgetID;
        // For a list without a drop-down the nil view leaves kind nil, and the loop below then
        // skips the selection.
        InterfacePtr<IDropDownListController> kind(hasKind ? panel->FindWidget(List::KindWidget(), 9999) : nil,
                                                   IID_IDROPDOWNLISTCONTROLLER);
        // A drop-down that is expected but missing stops the copy before a field is changed, just
        // as a missing text field does.
        if (hasKind && !kind) return;
        NodeIDList selected;
        controller->GetSelectedItems(selected);
        // Each selected row is written over the one before. With rows 2 and 5 selected in that
        // order, the fields end up with the values of row 5.
        for (const NodeID& node : selected) {
            const typename List::Record* record = RecordOfNode<List>(node);
            // A node can outlast its record, for example when the table has shrunk but the tree
            // has not been refreshed; such a node is passed over.
            if (!record) continue;
            const std::vector<WidgetText> texts = List::Fields(*record);
            // Text i belongs to field i: both lists come from List::Fields, so a change of order
            // there moves them together.
            for (size_t i = 0; i < texts.size(); ++i)
                fields[i]->SetString(texts[i].text, kTrue, kTrue);
            // A negative entry leaves the drop-down as it was. A holiday with color 2, for
            // instance, changes the text fields but keeps the kind shown before.
            const int32 entry = List::KindEntry(*record);
            if (kind && entry >= 0) kind->Select(entry, kFalse, kFalse);
        }
    }
};

}  // namespace

// Turns tree nodes into row numbers in the order of the selection, without sorting them. Nodes
// that carry no row number are dropped, so the result can be shorter than the selection.
// DeleteRecordsAtRows can take it as it is, since it turns all rows into keys before it deletes
// the first record.
std::vector<int32> SelectedRows(const NodeIDList& selected) {
    std::vector<int32> rows;
    for (const NodeID& node : selected) {
        TreeNodePtr<IntNodeID> item(node);
        if (item) rows.push_back(item->Get());
    }
    return rows;
}

// Joins both measures into one text without a unit: width "210" and height "297" show as "210 X
// 297".
std::vector<WidgetText> PaperSizeRowTexts(const CalendarCustomPaperSize& size) {
    PMString dimensions = size.GetWidth();
    dimensions += " X ";
    dimensions += size.GetHeight();
    return {{kPaperSizeRowNameWidgetID, Fixed(size.GetName())}, {kPaperSizeRowSizeWidgetID, Fixed(dimensions)}};
}

// The color has no text of its own in the row; it shows only in the drop-down once the row is
// selected.
std::vector<WidgetText> HolidayRowTexts(const CalendarHolidaySet& holiday) {
    return {{kHolidayRowDateWidgetID, Fixed(Date(holiday.GetYear(), holiday.GetMonth(), holiday.GetDay()))},
            {kHolidayRowDescriptionWidgetID, Fixed(holiday.GetDescription())}};
}

// Puts both calendars' dates of the same day side by side, told apart by their labels, as in
// "Solar: 2024-2-10" and "Lunar: 2024-1-1".
std::vector<WidgetText> LunarRowTexts(const CalendarLunarSet& day) {
    return {
        {kLunarRowSolarWidgetID, Fixed(Labelled("Solar", day.GetSolarYear(), day.GetSolarMonth(), day.GetSolarDay()))},
        {kLunarRowLunarWidgetID, Fixed(Labelled("Lunar", day.GetLunarYear(), day.GetLunarMonth(), day.GetLunarDay()))},
        {kLunarRowDescriptionWidgetID, Fixed(day.GetDescription())}};
}

// The two names and the term have a widget each here, while SolarTermFieldTexts joins them into
// one.
std::vector<WidgetText> SolarTermRowTexts(const CalendarSolarTermSet& term) {
    return {{kSolarTermRowFirstNameWidgetID, Fixed(term.GetFirstName())},
            {kSolarTermRowSecondNameWidgetID, Fixed(term.GetSecondName())},
            {kSolarTermRowTermWidgetID, Fixed(term.GetTerm())},
            {kSolarTermRowDateWidgetID, Fixed(Date(term.GetYear(), term.GetMonth(), term.GetDay()))}};
}

// Width and height reach the edit fields as separate texts, exactly as stored, so an unchanged
// record reads back the same.
std::vector<WidgetText> PaperSizeFieldTexts(const CalendarCustomPaperSize& size) {
    return {{kPaperSizeNameWidgetID, Fixed(size.GetName())},
            {kPaperSizeWidthWidgetID, Fixed(size.GetWidth())},
            {kPaperSizeHeightWidgetID, Fixed(size.GetHeight())}};
}

// The year, month, day and description widgets are the same IDs that the lunar and solar term
// lists use, so one of these dialogs' panels must not hold two such sets. The kind is missing from
// these texts because HolidayKindEntry supplies it.
std::vector<WidgetText> HolidayFieldTexts(const CalendarHolidaySet& holiday) {
    return {{kRecordYearWidgetID, Fixed(Number(holiday.GetYear()))},
            {kRecordMonthWidgetID, Fixed(Number(holiday.GetMonth()))},
            {kRecordDayWidgetID, Fixed(Number(holiday.GetDay()))},
            {kRecordDescriptionWidgetID, Fixed(holiday.GetDescription())}};
}

// The shared record widgets take the solar date; the lunar date has three widgets of its own.
std::vector<WidgetText> LunarFieldTexts(const CalendarLunarSet& day) {
    return {{kRecordYearWidgetID, Fixed(Number(day.GetSolarYear()))},
            {kRecordMonthWidgetID, Fixed(Number(day.GetSolarMonth()))},
            {kRecordDayWidgetID, Fixed(Number(day.GetSolarDay()))},
            {kLunarYearWidgetID, Fixed(Number(day.GetLunarYear()))},
            {kLunarMonthWidgetID, Fixed(Number(day.GetLunarMonth()))},
            {kLunarDayWidgetID, Fixed(Number(day.GetLunarDay()))},
            {kRecordDescriptionWidgetID, Fixed(day.GetDescription())}};
}

// The names and the term share the description field: "A", "B" and "C" become "A, B : C". This
// joined text is for display; it is not split again here.
std::vector<WidgetText> SolarTermFieldTexts(const CalendarSolarTermSet& term) {
    PMString name = term.GetFirstName();
    name += ", ";
    name += term.GetSecondName();
    name += " : ";
    name += term.GetTerm();
    return {{kRecordYearWidgetID, Fixed(Number(term.GetYear()))},
            {kRecordMonthWidgetID, Fixed(Number(term.GetMonth()))},
            {kRecordDayWidgetID, Fixed(Number(term.GetDay()))},
            {kRecordDescriptionWidgetID, Fixed(name)}};
}

// The drop-down's order is the reverse of the color numbers: color 1 selects entry 0 and color 0
// selects entry 1. Any other color gives -1, which the observer takes as no choice.
int32 HolidayKindEntry(int32 color) { return color == 1 ? 0 : color == 0 ? 1 : -1; }

// Makes the tree build its rows anew from the adapter, which then counts the table again. Call it
// after the table has changed, not before; a list without a tree view manager is left alone.
void RefreshRecordList(IControlView* list) {
    InterfacePtr<ITreeViewMgr> mgr(list, IID_ITREEVIEWMGR);
    if (mgr) mgr->ChangeRoot(kTrue);
}

// The paper-size row's handler: every event goes to the host's row handler
// (the shadow), whose answer it gives back; it changes nothing of the row's
// behaviour.
class CalendarCustomPaperSizeTreeViewNodeEH : public CEventHandler {
public:
    explicit CalendarCustomPaperSizeTreeViewNodeEH(IPMUnknown* boss) : CEventHandler(boss) {}
    ~CalendarCustomPaperSizeTreeViewNodeEH() override {}

// Defines one handler that takes an event. The shadow is fetched for each call, and kFalse, the
// answer for an event not handled, comes back when there is none.
#define DOVARO_FORWARD_EVENT(Op)                                                            \
    bool16 Op(IEvent* e) override {                                                         \
        InterfacePtr<IEventHandler> shadow(this, IID_ICALENDARPAPERSIZESHADOWEVENTHANDLER); \
        return shadow ? shadow->Op(e) : bool16(kFalse);                                     \
    }
// The same for methods without an event. Const is left empty for methods that are not const and is
// "const" for the two that are; with the wrong one, override would not compile.
#define DOVARO_FORWARD_FOCUS(Op, Const)                                                     \
    bool16 Op() Const override {                                                            \
        InterfacePtr<IEventHandler> shadow(this, IID_ICALENDARPAPERSIZESHADOWEVENTHANDLER); \
        return shadow ? shadow->Op() : bool16(kFalse);                                      \
    }
    // The names have to match the host's event handler methods exactly, since each is both the
    // method defined here and the one called on the shadow.
    DOVARO_FORWARD_EVENT(Activate)
    DOVARO_FORWARD_EVENT(Deactivate)
    DOVARO_FORWARD_EVENT(Suspend)
    DOVARO_FORWARD_EVENT(Resume)
    DOVARO_FORWARD_EVENT(MouseMove)
    DOVARO_FORWARD_EVENT(MouseDrag)
    bool16 LButtonDn(IEvent* e) override {
        // The row's node is read, as the list's own rows do; its kind changes
        // nothing here.
        InterfacePtr<ITreeNodeIDData> data(this, IID_ITREENODEIDDATA);
        // The cast to void drops the node type on purpose; the click goes to the shadow whatever
        // it is.
        if (data) (void)data->Get().GetNodeType();
        InterfacePtr<IEventHandler> shadow(this, IID_ICALENDARPAPERSIZESHADOWEVENTHANDLER);
        return shadow ? shadow->LButtonDn(e) : bool16(kFalse);
    }
    DOVARO_FORWARD_EVENT(RButtonDn)
    DOVARO_FORWARD_EVENT(MButtonDn)
    DOVARO_FORWARD_EVENT(LButtonUp)
    DOVARO_FORWARD_EVENT(RButtonUp)
    DOVARO_FORWARD_EVENT(MButtonUp)
    DOVARO_FORWARD_EVENT(ButtonDblClk)
    DOVARO_FORWARD_EVENT(ButtonTrplClk)
    DOVARO_FORWARD_EVENT(ButtonQuadClk)
    DOVARO_FORWARD_EVENT(ButtonQuintClk)
    DOVARO_FORWARD_EVENT(MouseWheel)
    DOVARO_FORWARD_EVENT(ControlCmd)
    DOVARO_FORWARD_EVENT(KeyDown)
    DOVARO_FORWARD_EVENT(KeyCmd)
    DOVARO_FORWARD_EVENT(KeyUp)
    DOVARO_FORWARD_FOCUS(GetKeyFocus, )
    DOVARO_FORWARD_FOCUS(GiveUpKeyFocus, )
    DOVARO_FORWARD_FOCUS(WillingToGiveUpKeyFocus, )
    DOVARO_FORWARD_FOCUS(SuspendKeyFocus, )
    DOVARO_FORWARD_FOCUS(ResumeKeyFocus, )
    DOVARO_FORWARD_FOCUS(CanHaveKeyFocus, const)
    DOVARO_FORWARD_FOCUS(WantsTabKeyFocus, const)
    DOVARO_FORWARD_EVENT(Update)
    DOVARO_FORWARD_EVENT(PlatformEvent)
    DOVARO_FORWARD_EVENT(CallSysEventHandler)
#undef DOVARO_FORWARD_EVENT
#undef DOVARO_FORWARD_FOCUS
    void SetView(IControlView* view) override {
        // Here both handlers need the call: the base keeps the view for this object, and the
        // shadow needs it to act on the same row. Passing it to only one would leave the other
        // without its view.
        CEventHandler::SetView(view);
        InterfacePtr<IEventHandler> shadow(this, IID_ICALENDARPAPERSIZESHADOWEVENTHANDLER);
        if (shadow) shadow->SetView(view);
    }
};

// The classes of the four lists, as the resources name them.
#define DOVARO_RECORD_LIST(Prefix, List)                                 \
    class Prefix##TreeViewAdpater : public RecordListAdapter<List> {     \
    public:                                                              \
        using RecordListAdapter::RecordListAdapter;                      \
    };                                                                   \
    class Prefix##TreeViewWidgetMgr : public RecordListWidgetMgr<List> { \
    public:                                                              \
        using RecordListWidgetMgr::RecordListWidgetMgr;                  \
    };                                                                   \
    class Prefix##TreeViewObserver : public RecordListObserver<List> {   \
    public:                                                              \
        using RecordListObserver::RecordListObserver;                    \
    };
// Each line makes three classes from one prefix, so CalendarHoliday gives
// CalendarHolidayTreeViewAdpater, CalendarHolidayTreeViewWidgetMgr and
// CalendarHolidayTreeViewObserver. The lunar list does not use the macro because it would also get
// the plain row-counting adapter.
DOVARO_RECORD_LIST(CalendarCustomPaperSize, PaperSizeList)
DOVARO_RECORD_LIST(CalendarHoliday, HolidayList)
DOVARO_RECORD_LIST(CalendarSolarTerm, SolarTermList)
#undef DOVARO_RECORD_LIST
class CalendarLunarTreeViewWidgetMgr : public RecordListWidgetMgr<LunarList> {
public:
    using RecordListWidgetMgr::RecordListWidgetMgr;
};
class CalendarLunarTreeViewObserver : public RecordListObserver<LunarList> {
public:
    using RecordListObserver::RecordListObserver;
};

// Each CREATE_PMINTERFACE ties a class to the implementation ID by which the host creates it. The
// spelling of class and ID has to agree with their declarations, so rename them only together.
CREATE_PMINTERFACE(CalendarCustomPaperSizeTreeViewAdpater, kCalendarCustomPaperSizeTreeViewAdpaterImpl);
CREATE_PMINTERFACE(CalendarCustomPaperSizeTreeViewWidgetMgr, kCalendarCustomPaperSizeTreeViewWidgetMgrImpl);
CREATE_PMINTERFACE(CalendarCustomPaperSizeTreeViewObserver, kCalendarCustomPaperSizeTreeViewObserverImpl);
// This handler has to sit on an object that also offers the shadow interface; without it the row's
// events go unanswered.
CREATE_PMINTERFACE(CalendarCustomPaperSizeTreeViewNodeEH, kCalendarCustomPaperSizeTreeViewNodeEHImpl);
CREATE_PMINTERFACE(CalendarHolidayTreeViewAdpater, kCalendarHolidayTreeViewAdpaterImpl);
CREATE_PMINTERFACE(CalendarHolidayTreeViewWidgetMgr, kCalendarHolidayTreeViewWidgetMgrImpl);
CREATE_PMINTERFACE(CalendarHolidayTreeViewObserver, kCalendarHolidayTreeViewObserverImpl);
CREATE_PMINTERFACE(CalendarSolarTermTreeViewAdpater, kCalendarSolarTermTreeViewAdpaterImpl);
CREATE_PMINTERFACE(CalendarSolarTermTreeViewWidgetMgr, kCalendarSolarTermTreeViewWidgetMgrImpl);
CREATE_PMINTERFACE(CalendarSolarTermTreeViewObserver, kCalendarSolarTermTreeViewObserverImpl);
CREATE_PMINTERFACE(CalendarLunarTreeViewWidgetMgr, kCalendarLunarTreeViewWidgetMgrImpl);
CREATE_PMINTERFACE(CalendarLunarTreeViewObserver, kCalendarLunarTreeViewObserverImpl);
