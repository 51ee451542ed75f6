// The order dialog: its run utility and data, the controller (checks and
// takes over the fields) and the observer (fills the dialog, follows the
// maker, preset and unit choices, and runs the price check).
#include "DovaroPanelHelpers.h"
#include "OrderDialog.h"

#include "CartAndPriceRequests.h"
#include "GlobalOrder.h"
#include "IDovaroOrderDialogRunUtils.h"
#include "PlugIn.h"
#include "ProductLookups.h"
#include "Widgets.h"

namespace {

// These texts are both the entries shown in the unit list and the keys that ApplyOrderUnit and
// Update compare the selection with, so list, comparison and stored UnitName must keep using the
// same constants.
const char* const kSheets = "장";
const char* const kBooks = "권";
const char* const kWon = "원";
const char* const kBookHint = "권당 100장입니다.";

// Writes with notification off, so filling a field from code does not send a change message back
// through the observer. A widget that is missing or holds no text is skipped.
void SetText(IPanelControlData* panel, const WidgetID& id, const PMString& text) {
    if (InterfacePtr<ITextControlData> data = QueryWidget<ITextControlData>(panel, id))
        data->SetString(Untranslated(text), kTrue, kFalse);
}

// A missing widget reads as an empty text, which the callers' checks then treat like a field left
// blank.
PMString GetText(IPanelControlData* panel, const WidgetID& id) {
    InterfacePtr<ITextControlData> data = QueryWidget<ITextControlData>(panel, id);
    return data ? data->GetString() : PMString();
}

// Clears the drop-down, adds the entries and selects the first without
// telling anyone.
void FillList(IPanelControlData* panel, const WidgetID& id, const K2Vector<PMString>& entries) {
    InterfacePtr<IStringListControlData> list = QueryWidget<IStringListControlData>(panel, id);
    InterfacePtr<IDropDownListController> choice = QueryWidget<IDropDownListController>(panel, id);
    if (!list) return;
    // Clearing, adding and selecting all pass kFalse for notification. Update refills the preset
    // list while it handles a unit change, and a message from here would start its preset branch
    // in the middle of that.
    list->Clear(kFalse, kFalse);
    for (const PMString& e : entries)
        list->AddString(Untranslated(e), IStringListControlData::kEnd, kFalse, kFalse);
    if (choice) choice->Select(0, kTrue, kFalse);
}

// The dialog's own fields taken into the record, as both the price check
// and OK take them.
void TakeFields(IPMUnknown* owner, IPanelControlData* panel, DovaroOrderRegInfo& record) {
    PMString maker;
    // A result of -1 means there is no such drop-down, and the record then keeps the maker code it
    // came with. The unit below follows the same rule, and ApplyOrderUnit also leaves the record
    // alone for a text it does not know.
    if (GetDropDownSelection(owner, kOrderMakerWidgetID, &maker) >= 0) record.MakerCode = Untranslated(maker);
    record.ServerURL = Untranslated(GetText(panel, kOrderServerWidgetID));
    record.PersonName = Untranslated(GetText(panel, kOrderPersonNameWidgetID));
    record.OrderCount = Untranslated(GetText(panel, kOrderCountWidgetID));
    PMString unit;
    if (GetDropDownSelection(owner, kOrderUnitWidgetID, &unit) >= 0) ApplyOrderUnit(unit, record);
}

}  // namespace

int32 GetDropDownSelection(IPMUnknown* owner, const WidgetID& id, PMString* text) {
    InterfacePtr<IPanelControlData> panel(owner, IID_IPANELCONTROLDATA);
    if (!panel) return -1;
    // 9999 is the search depth, large enough to reach widgets nested in groups inside the panel.
    IControlView* view = panel->FindWidget(id, 9999);
    if (!view) return -1;
    InterfacePtr<IDropDownListController> choice(view, IID_IDROPDOWNLISTCONTROLLER);
    if (!choice) return -1;
    int32 index = choice->GetSelected();
    // No selection counts as the first entry, so callers can keep a negative result for a missing
    // drop-down alone.
    if (index < 0) index = 0;
    // When the view has no string list, the caller's text stays as it was and the index is still
    // returned.
    InterfacePtr<IStringListControlData> list(view, IID_ISTRINGLISTCONTROLDATA);
    // An empty list reads as an empty text.
    if (text && list) *text = index < list->Length() ? list->GetString(index) : PMString();
    return index;
}

// Code and volume are set before the name, and the unknown case returns before anything is
// written, so the three unit fields always change together. For "권" the record gets "U04", "100"
// and "권", and the 100 agrees with the hint the dialog shows for books.
bool ApplyOrderUnit(const PMString& unit, DovaroOrderRegInfo& record) {
    if (unit == PMString(kSheets)) {
        record.UnitCode = Untranslated("U02");
        record.VolumePerUnit = Untranslated("0");
    } else if (unit == PMString(kBooks)) {
        record.UnitCode = Untranslated("U04");
        record.VolumePerUnit = Untranslated("100");
    } else {
        return false;
    }
    record.UnitName = Untranslated(unit);
    return true;
}

K2Vector<PMString> SheetQuantityPresets() {
    // FillList selects entry 0, so the blank first entry makes the preset list start without
    // suggesting a quantity. Choosing it later puts " " in the count field, which IsPositiveNumber
    // rejects.
    K2Vector<PMString> list{PMString(" ")};
    for (int32 n :
         {50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000})
        list.push_back(PMString::AsNumber(n));
    return list;
}

K2Vector<PMString> BookQuantityPresets() {
    K2Vector<PMString> list{PMString(" ")};
    for (int32 n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 1000})
        list.push_back(PMString::AsNumber(n));
    return list;
}

// A price of "12345" becomes "12,345원". This text goes into the price field and is read back by
// ValidateDialogFields, so a change of format must still leave a number that IsPositiveNumber can
// read.
PMString PriceText(const PMString& price) {
    PMString text = GlobalOrder::FormatWithThousandsSeparators(price);
    text.Append(kWon);
    return Untranslated(text);
}

PMString CostBreakdownText(const DovaroOrderRegInfo& record) {
    // The table holds pointers into the record, so nothing is copied, and its order is the order
    // of the lines in the dialog. A further cost part needs only another row here.
    const std::pair<const char*, const PMString*> parts[] = {
        {"0xeC400kOrderPaperCostStaticTextKey", &record.PaperCost},
        {"0xeC400kOrderPrintingCostStaticTextKey", &record.PrintingCost},
        {"0xeC400kOrderPlateCostStaticTextKey", &record.PlateCost},
        {"0xeC400kOrderPostPressCostStaticTextKey", &record.PostpressCost}};
    PMString text;
    for (const auto& p : parts) {
        // Only an empty text leaves a part out; a cost of "0" still gets its line. With PaperCost
        // "12000" and the others empty, the result is one line: the translated paper label,
        // "12,000" and "원".
        if (p.second->IsEmpty()) continue;
        PMString label(p.first);
        label.Translate();
        text.Append(label);
        text.Append(GlobalOrder::FormatWithThousandsSeparators(*p.second));
        text.Append("원\r\n");
    }
    return Untranslated(text);
}

// The empty test comes first, so a blank field never reaches the number conversion. It serves
// typed counts as well as the formatted price.
bool IsPositiveNumber(const PMString& text) { return !text.IsEmpty() && text.GetAsNumber() > 0; }

// --- run utility and data ----------------------------------------------------

typedef RunDialogUtils<IDovaroOrderDialogRunUtils, IDovaroOrderDialogData, DovaroOrderRegInfo,
                       kDovaroOrderPluginID.Get(), kDovaroOrderDialogRsrcID>
    DovaroOrderDialogRunUtils;
typedef RunDialogData<IDovaroOrderDialogData, DovaroOrderRegInfo> DovaroOrderDialogData;

// --- controller --------------------------------------------------------------

class DovaroOrderDialogController : public RunDialogController<IDovaroOrderDialogData> {
public:
    using RunDialogController::RunDialogController;

    // Only the cancelled flag is reset here. The fields are filled by the observer in
    // WidgetsAttached.
    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IDovaroOrderDialogData> data(this, IDovaroOrderDialogData::kDefaultIID);
        if (data) data->SetCancelled(kFalse);
    }

    // The order can be confirmed only with a name, a quantity above 0 and a
    // price above 0 that a price check has shown.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        // The checks run in this order and the first failure wins. Returning a widget's ID keeps
        // the dialog open with that widget selected, while kDefaultWidgetId lets OK go on to
        // ApplyDialogFields.
        if (GetTextControlData(kOrderPersonNameWidgetID).IsEmpty()) return kOrderPersonNameWidgetID;
        if (!IsPositiveNumber(GetTextControlData(kOrderCountWidgetID))) return kOrderCountWidgetID;
        // The price field is emptied when the dialog opens and when the unit changes, so this test
        // makes the user run the price check before the order can be confirmed.
        if (!IsPositiveNumber(GetTextControlData(kOrderPriceWidgetID))) return kOrderPriceWidgetID;
        return kDefaultWidgetId;
    }

    // The observer moves the focus through the controller, as the host does.
    void FocusWidget(const WidgetID& id) { SelectDialogWidget(id); }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<IDovaroOrderDialogData> data(this, IDovaroOrderDialogData::kDefaultIID);
        InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
        if (!data || !panel) return;
        // Starting from the stored record keeps what a price check saved there with SetData.
        // TakeFields then overwrites only the maker, server, name, count and unit fields.
        DovaroOrderRegInfo record = data->GetData();
        TakeFields(this, panel, record);
        data->SetData(record);
    }
};

// --- observer ----------------------------------------------------------------

class DovaroOrderDialogObserver : public WidgetTableDialogObserver<CDialogObserver> {
public:
    using WidgetTableDialogObserver::WidgetTableDialogObserver;

    const AttachedWidgetList& AttachedWidgets() const override {
        // Each entry pairs a widget with the interface whose changes are observed. A control that
        // needs a new branch in Update must also be listed here.
        static const AttachedWidgetList widgets = {{kOrderMakerWidgetID, IID_ISTRINGLISTCONTROLDATA},
                                                   {kOrderQuantityPresetWidgetID, IID_ISTRINGLISTCONTROLDATA},
                                                   {kOrderUnitWidgetID, IID_ISTRINGLISTCONTROLDATA},
                                                   {kOrderPriceButtonWidgetID, IID_IBOOLEANCONTROLDATA}};
        return widgets;
    }

    // The initial fill writes without notification, so it does not run the branches of Update, one
    // of which would clear the order count just loaded.
    void WidgetsAttached(IPanelControlData* panel) override { InitDialogFields(panel); }

    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        if (!view || !panel) return;
        const WidgetID widget = view->GetWidgetID();
        // The base class has already handled OK and Cancel above, and the dialog may be closing,
        // so nothing more is done for them.
        if (widget == kOKButtonWidgetID || widget == kCancelButton_WidgetID) return;
        if (widget == kOrderMakerWidgetID) {
            PMString code;
            GetDropDownSelection(this, kOrderMakerWidgetID, &code);
            SetText(panel, kOrderServerWidgetID, FindMakerServerByCode(TheGlobalOrder().MakerList.get(), code));
        } else if (widget == kOrderQuantityPresetWidgetID) {
            PMString preset;
            if (GetDropDownSelection(this, kOrderQuantityPresetWidgetID, &preset) >= 0)
                SetText(panel, kOrderCountWidgetID, preset);
        } else if (widget == kOrderUnitWidgetID) {
            // A price belongs to the unit it was checked for. Emptying it makes
            // ValidateDialogFields refuse OK until a new check has run.
            SetText(panel, kOrderPriceWidgetID, PMString());
            PMString unit;
            GetDropDownSelection(this, kOrderUnitWidgetID, &unit);
            if (unit == PMString(kBooks)) {
                // The preset list must follow the unit, because the two lists offer different
                // quantities: sheets start at 50, books at 1.
                FillBookQuantityList(panel);
                SetText(panel, kOrderUnitHintWidgetID, PMString(kBookHint));
            } else {
                FillSheetQuantityList(panel);
                SetText(panel, kOrderUnitHintWidgetID, PMString());
            }
            // The count is cleared as well, since the same number means something else in the
            // other unit: 100 books are 10,000 sheets.
            SetText(panel, kOrderCountWidgetID, PMString());
        } else if (widget == kOrderPriceButtonWidgetID && change == kTrueStateMessage) {
            CheckOrderPrice(panel);
        }
    }

private:
    void InitDialogFields(IPanelControlData* panel) {
        InterfacePtr<IDovaroOrderDialogData> data(this, IDovaroOrderDialogData::kDefaultIID);
        if (!data) return;
        const DovaroOrderRegInfo record = data->GetData();
        K2Vector<PMString> codes, makers;
        CollectMakerCodes(TheGlobalOrder().MakerList.get(), codes);
        int32 selected = -1;
        for (const PMString& code : codes) {
            if (code.IsEmpty()) continue;
            // The index is counted in makers, not in codes, because empty codes are left out of
            // the list. With codes "", "A", "B" and a record holding "b", the match ignores case
            // and gives 1, the position of "B" in the drop-down. The first match is kept.
            if (selected < 0 && code.Compare(kFalse, record.MakerCode) == 0) selected = int32(makers.size());
            makers.push_back(code);
        }
        // An unknown maker code falls back to the first maker.
        FillList(panel, kOrderMakerWidgetID, makers);
        // FillList has just selected entry 0, so the record's maker has to be selected after it.
        if (InterfacePtr<IDropDownListController> choice =
                QueryWidget<IDropDownListController>(panel, kOrderMakerWidgetID))
            choice->Select(selected < 0 ? 0 : selected, kTrue, kFalse);
        SetText(panel, kOrderServerWidgetID, FindMakerServerByCode(TheGlobalOrder().MakerList.get(), record.MakerCode));
        SetText(panel, kOrderCategory1WidgetID, record.Category1);
        SetText(panel, kOrderCategory2WidgetID, record.Category2);
        SetText(panel, kOrderCategory3WidgetID, record.Category3);
        SetText(panel, kOrderProductNameWidgetID, record.ProductName);
        SetText(panel, kOrderCountWidgetID, record.OrderCount);
        // The focus goes to the first field that still needs input: the name, or the count when a
        // name is already known.
        Focus(record.PersonName.IsEmpty() ? kOrderPersonNameWidgetID : kOrderCountWidgetID);
        SetText(panel, kOrderPriceWidgetID, PMString());
        SetText(panel, kOrderCostWidgetID, PMString());
        // The sheet presets match the unit list, whose first and therefore selected entry is "장".
        // If the order of the units changes, this call must change with it.
        FillSheetQuantityList(panel);
        FillUnitList(panel);
    }

    void FillSheetQuantityList(IPanelControlData* panel) {
        FillList(panel, kOrderQuantityPresetWidgetID, SheetQuantityPresets());
    }
    void FillBookQuantityList(IPanelControlData* panel) {
        FillList(panel, kOrderQuantityPresetWidgetID, BookQuantityPresets());
    }
    void FillUnitList(IPanelControlData* panel) {
        FillList(panel, kOrderUnitWidgetID, K2Vector<PMString>{PMString(kSheets), PMString(kBooks)});
        // Sheets are selected after the fill, and only books have a hint.
        SetText(panel, kOrderUnitHintWidgetID, PMString());
    }

    void CheckOrderPrice(IPanelControlData* panel) {
        // The name and count tests repeat those of ValidateDialogFields, so no request is sent for
        // an order that OK would refuse. Both return before the button is disabled.
        if (GetText(panel, kOrderPersonNameWidgetID).IsEmpty()) {
            Focus(kOrderPersonNameWidgetID);
            return;
        }
        if (!IsPositiveNumber(GetText(panel, kOrderCountWidgetID))) {
            Focus(kOrderCountWidgetID);
            return;
        }
        InterfacePtr<IDovaroOrderDialogData> data(this, IDovaroOrderDialogData::kDefaultIID);
        if (!data) return;
        // The button stays disabled while the request runs, which keeps a second press from
        // starting another check. There is no return between here and the line that enables it
        // again.
        EnableWidget(panel, kOrderPriceButtonWidgetID, false);
        // The work is done on a local copy. The stored record is replaced only after
        // CollectOrderMetaData has returned 0, so a failure there leaves it untouched.
        DovaroOrderRegInfo record = data->GetData();
        TakeFields(this, panel, record);
        if (CollectOrderMetaData(record) == 0) {
            // CheckPrice has to run before CostBreakdownText reads the cost parts from the same
            // record. Storing the record afterwards lets ApplyDialogFields hand the same data on
            // when the user confirms.
            const PMString price = CheckPrice(record);
            SetText(panel, kOrderPriceWidgetID, PriceText(price));
            SetText(panel, kOrderCostWidgetID, CostBreakdownText(record));
            data->SetData(record);
        }
        EnableWidget(panel, kOrderPriceButtonWidgetID, true);
    }

    void EnableWidget(IPanelControlData* panel, const WidgetID& id, bool enable) {
        // A nil panel or a widget that is not found is skipped without a message.
        if (IControlView* view = panel ? panel->FindWidget(id, 9999) : nil) view->Enable(enable ? kTrue : kFalse);
    }

    void Focus(const WidgetID& id) {
        InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
        // FocusWidget exists only on this dialog's own controller class, so the interface must be
        // cast to it. With any other controller the focus stays where it is.
        if (auto* c = dynamic_cast<DovaroOrderDialogController*>(controller.get())) c->FocusWidget(id);
    }
};

// These macros tie each class to the implementation ID under which the host creates it, so the IDs
// must agree with the plug-in's resources.
CREATE_PMINTERFACE(DovaroOrderDialogRunUtils, kDovaroOrderDialogRunUtilsImpl);
CREATE_PMINTERFACE(DovaroOrderDialogData, kDovaroOrderDialogDataImpl);
CREATE_PMINTERFACE(DovaroOrderDialogController, kDovaroOrderDialogControllerImpl);
CREATE_PMINTERFACE(DovaroOrderDialogObserver, kDovaroOrderDialogObserverImpl);
