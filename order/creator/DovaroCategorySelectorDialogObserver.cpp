// The template registration dialog's observer: it fills the three linked
// category lists from the product registry (restoring the record's names),
// keeps the record's product code on the chosen product, fetches a newly
// chosen product, and lets the user pick the two JPEG thumbnails once their
// boxes are ticked.
#include "DovaroPanelHelpers.h"
#include "Dialogs.h"
#include "DovaroOrderID.h"
#include "FileUtils.h"
#include "GlobalOrder.h"
#include "IDovaroCategorySelectorUtil.h"
#include "OrderDialog.h"
#include "OrderServiceRequests.h"
#include "PlugIn.h"
#include "ProductLookups.h"
#include "ProductTaxonomyProduct.h"
#include "SDKFileOpenChooser.h"
#include "TemplateRequests.h"

namespace {

// The host's file type of JPEG images.
constexpr uint32 kJPEGFileType = 0x11A;

// The list widget's data and controller, both or neither.
struct ListWidget {
    InterfacePtr<IStringListControlData> list;
    InterfacePtr<IDropDownListController> choice;
    explicit operator bool() const { return list && choice; }
};

ListWidget FindList(IPanelControlData* panel, const WidgetID& id) {
    ListWidget w{QueryWidget<IStringListControlData>(panel, id), QueryWidget<IDropDownListController>(panel, id)};
    if (!w) return ListWidget();
    return w;
}

// Fills the list with the non-empty names and selects, without telling
// anyone, the last name equal to wanted (letter case ignored) or else the
// first; the chosen name, or "" for an empty list.
PMString FillRestoring(const ListWidget& w, const K2Vector<PMString>& names, const PMString& wanted) {
    w.list->Clear(kFalse, kFalse);
    int32 count = 0, chosen = 0;
    PMString choice;
    for (const PMString& name : names) {
        if (name.IsEmpty()) continue;
        w.list->AddString(Untranslated(name), IStringListControlData::kEnd, kFalse, kFalse);
        if (count == 0 || name.Compare(kFalse, wanted) == 0) {
            chosen = count;
            choice = name;
        }
        ++count;
    }
    if (count > 0) w.choice->Select(chosen, kFalse, kFalse);
    return choice;
}

class DovaroCategorySelectorDialogObserver : public CDialogObserver {
public:
    explicit DovaroCategorySelectorDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

    void AutoAttach() override {
        CDialogObserver::AutoAttach();
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
        if (!panel || !controller) return;
        for (const Attachment& a : kAttachments)
            AttachToWidget(a.widget, a.protocol, panel);
        // Every opening starts with both thumbnails off, whatever the record
        // holds: the user ticks a box to send its file.
        for (const auto& box :
             {std::make_pair(kCategorySelectorUseThumbnail1WidgetID, kCategorySelectorChooseThumbnail1WidgetID),
              std::make_pair(kCategorySelectorUseThumbnail2WidgetID, kCategorySelectorChooseThumbnail2WidgetID)}) {
            if (InterfacePtr<ITriStateControlData> state = QueryWidget<ITriStateControlData>(panel, box.first))
                state->Deselect(kTrue, kTrue);
            SetWidgetEnabled(panel, box.second, false);
        }
        InterfacePtr<IDovaroCategoryData> data(this, IID_IDOVAROCATEGORYDATA);
        if (!data) return;
        FillCategoryLists(panel, data);
        FillTextFields(panel, data);
    }

    void AutoDetach() override {
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        if (panel) {
            Category1Name = Category2Name = Category3Name = PMString();
            for (const Attachment& a : kAttachments)
                DetachFromWidget(a.widget, a.protocol, panel);
        }
        CDialogObserver::AutoDetach();
    }

    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
        InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        InterfacePtr<IDovaroCategoryData> data(this, IID_IDOVAROCATEGORYDATA);
        if (!view || !controller || !panel || !data) return;
        const WidgetID widget = view->GetWidgetID();
        const bool pressed = change == kTrueStateMessage;
        if (widget == kCategorySelectorCategory1WidgetID) {
            Category1Name = Chosen(kCategorySelectorCategory1WidgetID);
            RefillCategory2List(panel, Category1Name);
            RefillCategory3List(panel, data, Category1Name, Category2Name);
        } else if (widget == kCategorySelectorCategory2WidgetID) {
            Category1Name = Chosen(kCategorySelectorCategory1WidgetID);
            Category2Name = Chosen(kCategorySelectorCategory2WidgetID);
            RefillCategory3List(panel, data, Category1Name, Category2Name);
        } else if (widget == kCategorySelectorProductWidgetID) {
            Category1Name = Chosen(kCategorySelectorCategory1WidgetID);
            Category2Name = Chosen(kCategorySelectorCategory2WidgetID);
            Category3Name = Chosen(kCategorySelectorProductWidgetID);
            OnProductChosen(data, Category3Name);
        } else if (widget == kCategorySelectorUseThumbnail1WidgetID) {
            SetWidgetEnabled(panel, kCategorySelectorChooseThumbnail1WidgetID, pressed);
        } else if (widget == kCategorySelectorUseThumbnail2WidgetID) {
            SetWidgetEnabled(panel, kCategorySelectorChooseThumbnail2WidgetID, pressed);
        } else if (widget == kCategorySelectorChooseThumbnail1WidgetID && pressed) {
            ChooseThumbnail(data, 1);
        } else if (widget == kCategorySelectorChooseThumbnail2WidgetID && pressed) {
            ChooseThumbnail(data, 2);
        }
    }

private:
    struct Attachment {
        WidgetID widget;
        PMIID protocol;
    };
    static constexpr Attachment kAttachments[] = {{kCategorySelectorCategory1WidgetID, IID_ISTRINGLISTCONTROLDATA},
                                                  {kCategorySelectorCategory2WidgetID, IID_ISTRINGLISTCONTROLDATA},
                                                  {kCategorySelectorProductWidgetID, IID_ISTRINGLISTCONTROLDATA},
                                                  {kCategorySelectorUseThumbnail1WidgetID, IID_ITRISTATECONTROLDATA},
                                                  {kCategorySelectorChooseThumbnail1WidgetID, IID_IBOOLEANCONTROLDATA},
                                                  {kCategorySelectorUseThumbnail2WidgetID, IID_ITRISTATECONTROLDATA},
                                                  {kCategorySelectorChooseThumbnail2WidgetID, IID_IBOOLEANCONTROLDATA}};

    static const DovaroProductRegistry* Registry() { return TheGlobalOrder().ProductRegistry.get(); }

    PMString Chosen(const WidgetID& id) {
        PMString text;
        GetDropDownSelection(this, id, &text);
        return text;
    }

    // The product code of the product entry under the three names, when the
    // registry lists one.
    static void TakeProductCode(IDovaroCategoryData* data, const PMString& name1, const PMString& name2,
                                const PMString& name3) {
        DovaroQXTemplateRegInfo record = data->GetData();
        const ProductTaxonomyProduct* entry = FindTaxonomyEntry(name1, name2, name3);
        if (!entry) return;
        record.ProductCode = Untranslated(entry->GetCode());
        data->SetData(record);
    }

    // The three lists at opening, each on the record's name where the
    // registry has it (letter case ignored), else on its first entry.
    void FillCategoryLists(IPanelControlData* panel, IDovaroCategoryData* data) {
        const DovaroQXTemplateRegInfo record = data->GetData();
        ListWidget level1 = FindList(panel, kCategorySelectorCategory1WidgetID);
        if (!level1) return;
        K2Vector<PMString> names;
        CollectCategory1Names(Registry(), names);
        const PMString choice1 = FillRestoring(level1, names, record.Category1);

        ListWidget level2 = FindList(panel, kCategorySelectorCategory2WidgetID);
        if (!level2) return;
        names.clear();
        CollectCategory2Names(Registry(), choice1, names);
        const PMString choice2 = FillRestoring(level2, names, record.Category2);

        ListWidget level3 = FindList(panel, kCategorySelectorProductWidgetID);
        if (!level3) return;
        names.clear();
        CollectCategory3Names(Registry(), choice1, choice2, names);
        Category3Name = FillRestoring(level3, names, record.Category3);
        TakeProductCode(data, choice1, choice2, Category3Name);
    }

    void FillTextFields(IPanelControlData* panel, IDovaroCategoryData* data) {
        const DovaroQXTemplateRegInfo record = data->GetData();
        if (auto text = QueryWidget<ITextControlData>(panel, kCategorySelectorTemplateNameWidgetID))
            text->SetString(Untranslated(record.TemplateName), kTrue, kTrue);
        if (auto text = QueryWidget<ITextControlData>(panel, kCategorySelectorMakerCodeWidgetID))
            text->SetString(Untranslated(record.MakerCode), kTrue, kTrue);
    }

    // A new level-1 choice: its level-2 names, on the first.
    void RefillCategory2List(IPanelControlData* panel, const PMString& category1) {
        ListWidget level2 = FindList(panel, kCategorySelectorCategory2WidgetID);
        if (!level2) return;
        level2.list->Clear(kFalse, kFalse);
        K2Vector<PMString> names;
        CollectCategory2Names(Registry(), category1, names);
        bool first = true;
        for (const PMString& name : names) {
            if (name.IsEmpty()) continue;
            level2.list->AddString(Untranslated(name), IStringListControlData::kEnd, kFalse, kFalse);
            if (first) Category2Name = name;
            first = false;
        }
        level2.choice->Select(0, kFalse, kFalse);
    }

    // A new level-1 or level-2 choice: its products, on the first, whose
    // code the record takes. No product record is fetched for it.
    void RefillCategory3List(IPanelControlData* panel, IDovaroCategoryData* data, const PMString& category1,
                             const PMString& category2) {
        ListWidget level3 = FindList(panel, kCategorySelectorProductWidgetID);
        if (!level3) return;
        level3.list->Clear(kFalse, kFalse);
        K2Vector<PMString> names;
        CollectCategory3Names(Registry(), category1, category2, names);
        for (const PMString& name : names)
            level3.list->AddString(name, IStringListControlData::kEnd, kFalse, kFalse);
        if (!names.empty()) Category3Name = names[0];
        level3.choice->Select(0, kFalse, kFalse);
        TakeProductCode(data, category1, category2, Category3Name);
    }

    // A product the user chose: its record becomes the plug-in's current
    // product (the template chosen from the one before is forgotten first,
    // as it pointed into it) and the record takes its code.
    void OnProductChosen(IDovaroCategoryData* data, const PMString& productName) {
        DovaroQXTemplateRegInfo record = data->GetData();
        const ProductTaxonomyProduct* entry = FindTaxonomyEntry(Category1Name, Category2Name, productName);
        if (!entry) return;
        const PMString code = entry->GetCode();
        GlobalOrder& global = TheGlobalOrder();
        global.CurrentProductTemplate = nullptr;
        global.CurrentProduct.reset(FetchProductItem(code));
        record.ProductCode = Untranslated(code);
        data->SetData(record);
    }

    void SetWidgetEnabled(IPanelControlData* panel, const WidgetID& id, bool enable) {
        IControlView* view = panel->FindWidget(id, 9999);
        if (!view) return;
        view->Show(kTrue);
        view->Enable(enable ? kTrue : kFalse, kTrue);
    }

    // An existing JPEG file the user picks becomes the thumbnail; no widget
    // shows it.
    void ChooseThumbnail(IDovaroCategoryData* data, int32 which) {
        SDKFileOpenChooser chooser;
        PMString filterName("JPEG files(jpg)");
        filterName.Translate();
        chooser.AddFilter(kJPEGFileType, PMString("jpg"), filterName);
        chooser.ShowDialog();
        if (!chooser.IsChosen()) return;
        const IDFile file = chooser.GetIDFile();
        if (!FileUtils::DoesFileExist(file)) return;
        DovaroQXTemplateRegInfo record = data->GetData();
        if (which == 1)
            record.SetThumbnail1(file);
        else
            record.SetThumbnail2(file);
        data->SetData(record);
    }

    PMString Category1Name, Category2Name, Category3Name;
};
CREATE_PMINTERFACE(DovaroCategorySelectorDialogObserver, kDovaroCategorySelectorDialogObserverImpl);

}  // namespace
