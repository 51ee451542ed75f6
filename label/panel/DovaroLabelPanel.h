// The label palette panel: its view keeps the panel between 250 x 300 and
// 1024 x 800; its observer prepares the label folders and the configuration
// file whenever the panel is shown, dispatches the panel's buttons to their
// handlers and steps through the records of the loaded data file.
#pragma once

#include "ActiveSelectionObserver.h"
#include "DovaroLabelID.h"
#include "IDFile.h"
#include "PMString.h"
#include "Panels.h"

class IActiveContext;
class IDocument;
class IDovaroLabelSuite;

class DovaroLabelPanelView : public PalettePanelView {
public:
    explicit DovaroLabelPanelView(IPMUnknown* boss) : PalettePanelView(boss) {}
    void Resize(const PMPoint& dimensions, bool16 invalidate) override;
    PMPoint ConstrainDimensions(const PMPoint& proposed) const override;
};

// The size the label panel takes for a proposed size.
PMPoint ConstrainLabelPanelSize(const PMPoint& proposed);

class DovaroLabelPanelObserver : public ActiveSelectionObserver {
public:
    explicit DovaroLabelPanelObserver(IPMUnknown* boss);
    ~DovaroLabelPanelObserver() override;

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
    void HandleSelectionChanged(const ISelectionMessage* message) override;

    // The user-label button: the frame or the text variant, by the selection.
    void ApplyUserLabel();
    // The record buttons 0x1BFBB7 to 0x1BFBBA.
    void StepRecords(const WidgetID& button);

    // The upload folders the last attach prepared (the base plug-in's
    // second and third folders).
    const PMString& GetSecondFolder() const { return fSecondFolder; }
    const PMString& GetThirdFolder() const { return fThirdFolder; }

private:
    void AttachToWidgets(bool16 attach);
    void PrepareFolders();
    void ShowRecord(int32 record);
    void EnableButton(const WidgetID& button, bool16 enable);

    PMString fFirstFolder;
    PMString fSecondFolder;
    PMString fThirdFolder;
};

// The folders the label panel's observer prepared, for the template upload;
// false when the panel carries no label panel observer.
bool LabelPanelUploadFolders(IPMUnknown* panel, PMString& second, PMString& third);

// The widget of a palette panel, found through the host's panel manager (at
// any depth; no reference added); nil when the panel or the widget is missing.
IControlView* FindPanelWidget(const WidgetID& panelWidgetID, const WidgetID& widgetID);
// The same in the label panel.
IControlView* FindLabelPanelWidget(const WidgetID& widgetID);

// Asks the user for the CSV data file (the host's file-open chooser with one
// CSV filter); false when the user chose none.
bool16 ChooseDataMergeFile(IDFile& file);

// What the panel's handlers take from the active context; each gives one
// reference or nil.
namespace LabelPanelContext {
IActiveContext* QueryActiveContext();
IDocument* QueryFrontDocument(IActiveContext* context);
IDovaroLabelSuite* QueryLabelSuite(IActiveContext* context);
}  // namespace LabelPanelContext

// The record navigation, as plain steps. The position is what the
// record-number field shows; a text that is no number, or one outside 0 to
// the largest int32, is refused (false).
bool ReadRecordPosition(const PMString& text, int32& position);

struct RecordStep {
    int32 record = 0;        // the record to show (from 1); 0: nothing happens
    int16 enableFirst = -1;  // what happens to the first-record button: -1 nothing, 0 disabled, 1 enabled
    int16 enableLast = -1;   // the same for the last-record button
};
// What a record button does at a position (hasPosition false: the field held
// no usable number) with count records.
RecordStep StepRecord(const WidgetID& button, bool hasPosition, int32 position, int32 count);
