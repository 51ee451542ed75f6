// The data-source menu actions as the label panel shows them: choosing a CSV
// file, reading it again and dropping it. The reading itself is the data
// source's (DovaroDataMergeSource); here its result becomes the plug-in's
// current data file and the panel's tree, texts, groups and record list
// follow it.
#include "DataMergeRecordView.h"
#include "DovaroDataMergeSource.h"
#include "DovaroLabelActionComponent.h"
#include "DovaroLabelPanel.h"
#include "FileUtils.h"
#include "IDovaroUtils.h"
#include "ILabelElementDataModel.h"
#include "InterfacePtr.h"
#include "LabelGlobal.h"
#include "ObjectModel.h"
#include "SDKFileOpenChooser.h"
#include "Widgets.h"

// The host's file type of CSV files.
constexpr uint32 kCSVFileType = 289;

bool16 ChooseDataMergeFile(IDFile& file) {
    PMString title("0x1bfb00kDovaroLabelDataMergeSelectDataFileStringKey");
    title.Translate();
    PMString filter("0x1bfb00kDovaroLabelDataMergeCSVFilterStringKey");
    filter.Translate();
    SDKFileOpenChooser chooser;
    chooser.SetTitle(title);
    chooser.AddFilter(kCSVFileType, PMString("csv", PMString::kDontTranslateDuringCall), filter);
    chooser.ShowDialog();
    if (!chooser.IsChosen()) return kFalse;
    file = chooser.GetIDFile();
    return kTrue;
}

namespace {

IControlView* Widget(IPMUnknown* panel, const WidgetID& id) {
    InterfacePtr<IPanelControlData> widgets(panel, IID_IPANELCONTROLDATA);
    return widgets ? widgets->FindWidget(id, 9999) : nil;
}

ILabelElementDataModel* QueryModel(IControlView* tree) {
    return static_cast<ILabelElementDataModel*>(tree ? tree->QueryInterface(IID_ILABELELEMENTDATAMODEL) : nil);
}

PMString Caption() {
    PMString caption("0x1bfb00kDovaroLabelStaticTextKey");
    caption.Translate();
    caption.SetTranslatable(kFalse);
    return caption;
}

void SetText(IControlView* widget, const PMString& text) {
    InterfacePtr<ITextControlData> data(widget, IID_ITEXTCONTROLDATA);
    if (!data) return;
    PMString shown(text);
    shown.SetTranslatable(kFalse);
    data->SetString(shown, kTrue, kTrue);
}

// Shows the group of the loaded data file or the one without, when both exist.
void ShowSourceGroups(IPMUnknown* panel, bool loaded) {
    IControlView* without = Widget(panel, kLabelPanelNoSourceGroupWidgetID);
    IControlView* with = Widget(panel, kLabelPanelSourceGroupWidgetID);
    if (!without || !with) return;
    without->Show(!loaded);
    with->Show(loaded);
}

// The data file the source has read becomes the current one.
void MakeCurrent(DovaroDataMergeSource& source) {
    GlobalLabel& global = TheGlobalLabel();
    global.SetCSVPath(source.Path());
    global.SetCSVFolder(source.Folder());
    global.SetCSVReader(source.TakeReader());
}

// The record widgets after the count or the position changed: the record
// number, "k of n" and the record list, each where the panel has it.
void ShowRecordPosition(IPMUnknown* panel) {
    const GlobalLabel& global = TheGlobalLabel();
    if (IControlView* field = Widget(panel, kLabelPanelRecordNumberWidgetID)) {
        PMString number;
        number.AppendNumber(global.GetRecordIndex());
        SetText(field, number);
    }
    if (IControlView* position = Widget(panel, kLabelPanelRecordPositionWidgetID)) {
        PMString text;
        text.AppendNumber(global.GetRecordIndex());
        text.Append(" of ");
        text.AppendNumber(global.GetRecordCount());
        SetText(position, text);
        position->Invalidate();
    }
    if (IControlView* list = Widget(panel, kLabelPanelRecordListWidgetID)) RefreshTreeView(list);
}

void SelectDataMergeFile(IPMUnknown* panel) {
    IControlView* tree = Widget(panel, kLabelPanelTreeWidgetID);
    IControlView* sourceText = Widget(panel, kLabelPanelSourceTextWidgetID);
    InterfacePtr<ITextControlData> sourceData(sourceText, IID_ITEXTCONTROLDATA);
    if (!tree || !sourceData) return;
    const PMString caption = Caption();
    InterfacePtr<ILabelElementDataModel> model(QueryModel(tree));
    if (!model) return;
    IDFile file;
    if (!ChooseDataMergeFile(file)) return;
    // A file that cannot be opened is alerted by the source and leaves the
    // current data file, the tree and the texts as they were.
    DovaroDataMergeSource source;
    if (!source.Choose(file)) return;
    const PMString shown = source.SourceText(caption);
    MakeCurrent(source);
    GlobalLabel& global = TheGlobalLabel();
    // The merge and the navigation count the records the file holds, whatever
    // widgets the panel has.
    global.SetRecordIndex(1);
    global.SetRecordCount(global.GetCSVReader()->fFirstColumn.Length());

    model->LoadDataMergeColumns(global.GetCSVPath());
    RefreshTreeView(tree);
    SetText(sourceText, shown);
    ShowSourceGroups(panel, true);

    IControlView* field = Widget(panel, kLabelPanelRecordNumberWidgetID);
    if (!field) return;
    SetText(field, PMString("1", PMString::kDontTranslateDuringCall));
    IControlView* position = Widget(panel, kLabelPanelRecordPositionWidgetID);
    if (!position) return;
    PMString text("1 of ", PMString::kDontTranslateDuringCall);
    text.AppendNumber(global.GetRecordCount());
    SetText(position, text);
    position->Invalidate();
    if (IControlView* list = Widget(panel, kLabelPanelRecordListWidgetID)) RefreshTreeView(list);
}

void ReloadDataMergeFile(IPMUnknown* panel) {
    IControlView* tree = Widget(panel, kLabelPanelTreeWidgetID);
    GlobalLabel& global = TheGlobalLabel();
    if (!tree || global.GetCSVPath().IsEmpty()) return;
    DovaroDataMergeSource source;
    if (!source.Choose(FileUtils::PMStringToSysFile(global.GetCSVPath()))) return;
    const PMString shown = source.SourceText(Caption());
    // The file may have lost or gained rows: the count becomes what it holds
    // now, and the position the user left stays within it.
    const int32 count = source.Reader()->RecordCount();
    global.SetCSVReader(source.TakeReader());
    global.SetRecordCount(count);
    global.SetRecordIndex(DovaroDataMergeSource::ClampedRecordIndex(global.GetRecordIndex(), count));
    ShowRecordPosition(panel);

    IControlView* sourceText = Widget(panel, kLabelPanelSourceTextWidgetID);
    InterfacePtr<ITextControlData> sourceData(sourceText, IID_ITEXTCONTROLDATA);
    InterfacePtr<ILabelElementDataModel> model(QueryModel(tree));
    if (!sourceData || !model) return;
    model->LoadDataMergeColumns(global.GetCSVPath());
    RefreshTreeView(tree);
    SetText(sourceText, shown);
}

void RemoveDataMergeFile(IPMUnknown* panel) {
    IControlView* tree = Widget(panel, kLabelPanelTreeWidgetID);
    IControlView* sourceText = Widget(panel, kLabelPanelSourceTextWidgetID);
    InterfacePtr<ITextControlData> sourceData(sourceText, IID_ITEXTCONTROLDATA);
    InterfacePtr<ILabelElementDataModel> model(QueryModel(tree));
    if (!sourceData || !model) return;
    const PMString caption = Caption();
    model->Clear();
    RefreshTreeView(tree);

    GlobalLabel& global = TheGlobalLabel();
    global.SetCSVPath(PMString());
    global.SetCSVFolder(PMString());
    global.SetCSVReader(nullptr);
    global.SetRecordIndex(0);
    global.SetRecordCount(0);
    SetText(sourceText, caption);

    IDFile catalogue;
    if (InterfacePtr<IDovaroUtils> utils{UtilsBoss::QueryUtils<IDovaroUtils>()})
        utils->GetLabelCatalogueFile(catalogue);
    model->LoadLabelCatalogue(FileUtils::SysFileToPMString(catalogue));
    RefreshTreeView(tree);
    ShowSourceGroups(panel, false);
    if (IControlView* list = Widget(panel, kLabelPanelRecordListWidgetID)) RefreshTreeView(list);
}

const bool kRegistered = [] {
    DovaroLabelActionHandlers& handlers = LabelActionHandlers();
    handlers.selectDataMergeFile = &SelectDataMergeFile;
    handlers.reloadDataMergeFile = &ReloadDataMergeFile;
    handlers.removeDataMergeFile = &RemoveDataMergeFile;
    return true;
}();

}  // namespace
