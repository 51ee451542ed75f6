// The load-template dialog's observer: its choose button picks a template
// document and shows the document's full path. Typing into the path field
// changes no result; only the button chooses.
#include "Dialogs.h"
#include "FileUtils.h"
#include "ILoadTemplateDialogData.h"
#include "PlugIn.h"
#include "SDKFileOpenChooser.h"

namespace {

// The chosen file lives in the dialog's ILoadTemplateDialogData, which sits on the same object and
// is therefore queried from this. The path field only displays it.
class LoadTemplateDialogObserver : public CDialogObserver {
public:
    explicit LoadTemplateDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
        InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
        if (!view || !panel || !controller) return;
        // Everything below is for a press of the choose button; other widgets and other changes of
        // that button end here, after the base class has seen them.
        if (view->GetWidgetID() != kLoadTemplateChooseButtonWidgetID || theChange != kTrueStateMessage) return;

        SDKFileOpenChooser chooser;
        chooser.AddFilter(MakeOSType('I', 'N', 'D', 'D'), PMString("indd"),
                          PMString("0xeC400kTemplateFileSelectKey", PMString::kTranslateDuringCall));
        chooser.ShowDialog();
        // Leaving the chooser without a file keeps both the earlier choice and the path on
        // display.
        if (!chooser.IsChosen()) return;

        InterfacePtr<ILoadTemplateDialogData> data(this, IID_ILOADTEMPLATEDIALOGDATA);
        if (!data) return;
        IDFile file = data->GetData();
        file = chooser.GetIDFile();
        // The file is stored before the path is shown, so the choice is kept even when the path
        // widget isn't found.
        data->SetData(file);

        InterfacePtr<ITextControlData> path(panel->FindWidget(kLoadTemplatePathWidgetID, 9999), IID_ITEXTCONTROLDATA);
        if (!path) return;
        PMString text = FileUtils::SysFileToPMString(file);
        // A path is literal text, so it must not be looked up as a string key.
        text.SetTranslatable(kFalse);
        path->SetString(text, kTrue, kTrue);
    }

    void AutoAttach() override {
        CDialogObserver::AutoAttach();
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        // AutoDetach must name the same widget and protocol, or the attachment made here stays in
        // place.
        if (panel) AttachToWidget(kLoadTemplateChooseButtonWidgetID, IID_IBOOLEANCONTROLDATA, panel);
    }

    void AutoDetach() override {
        InterfacePtr<IPanelControlData> panel(QueryPanelControlData());
        if (panel) DetachFromWidget(kLoadTemplateChooseButtonWidgetID, IID_IBOOLEANCONTROLDATA, panel);
        CDialogObserver::AutoDetach();
    }
};

}  // namespace

CREATE_PMINTERFACE(LoadTemplateDialogObserver, kLoadTemplateDialogObserverImpl);
