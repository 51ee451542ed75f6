// The panels' shared helpers: attaching an observer to a widget of its own
// panel once and only once, and the picture toggle's note to the base
// plug-in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DialogScript.h"
#include "DovaroPanelHelpers.h"
#include "FileUtils.h"
#include "RunDialogUtils.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

constexpr uint32 kPlugin = 0x7D0000;
constexpr WidgetID kNestedCheck{0x7D0201}, kEdit{0x7D0202}, kMissing{0x7D02FF};

std::vector<std::string> gLog;

// Attaches twice to the nested check box and once to a widget that is not
// there, and detaches twice: the check box must report each click once, and
// the observer must leave nothing attached when the dialog closes.
class HelperObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;
    void AutoAttach() override {
        CDialogObserver::AutoAttach();
        ::AttachToWidget(this, kNestedCheck, IID_ITRISTATECONTROLDATA, kTrue);
        ::AttachToWidget(this, kNestedCheck, IID_ITRISTATECONTROLDATA, kTrue);
        ::AttachToWidget(this, kMissing, IID_ITRISTATECONTROLDATA, kTrue);
    }
    void AutoDetach() override {
        ::AttachToWidget(this, kNestedCheck, IID_ITRISTATECONTROLDATA, kFalse);
        ::AttachToWidget(this, kNestedCheck, IID_ITRISTATECONTROLDATA, kFalse);
        ::AttachToWidget(this, kEdit, IID_ITEXTCONTROLDATA, kFalse);  // never attached
        ::AttachToWidget(this, kMissing, IID_ITRISTATECONTROLDATA, kFalse);
        CDialogObserver::AutoDetach();
    }
    void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
        CDialogObserver::Update(change, subject, protocol, changedBy);
        InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
        if (view && view->GetWidgetID() == kNestedCheck) gLog.push_back("check");
    }
};
CREATE_PMINTERFACE(HelperObserver, ImplementationID(0x7D0010));

PlugIn gHelpersPlugIn(PluginID(kPlugin), "PanelHelpers", "phl");

// The helpers' own dialog; with the built plug-ins, next to their resources.
HostOptions Options(const TempFolder& resources, bool withBuiltPlugins) {
    if (withBuiltPlugins)
        std::filesystem::copy(DOVARO_SOURCE_DIR "/resources", resources.Path(),
                              std::filesystem::copy_options::recursive);
    FileUtils::CreateFolderIfNeeded(resources.File("phl"));
    std::ofstream(resources.Path() + "phl/classes.json") << R"({"classes": [
        {"id": "0x7D0100", "name": "kHelpersDialogBoss", "parent": "kDialogBoss", "interfaces": [
          {"iid": "0x11A", "impl": "0x7D0010"}]}]})";
    std::ofstream(resources.Path() + "phl/views.json") << R"({"views": [{"id": 3, "widget": {
        "kind": "dialog", "class": "kHelpersDialogBoss", "frame": [0, 0, 400, 300], "children": [
          {"kind": "group", "id": "0x7D0206", "frame": [0, 100, 400, 200], "children": [
            {"kind": "group", "id": "0x7D0207", "frame": [0, 100, 400, 200], "children": [
              {"kind": "checkbox", "id": "0x7D0201", "frame": [210, 110, 300, 130]}]}]},
          {"kind": "editbox", "id": "0x7D0202", "frame": [10, 10, 200, 30], "text": "ab"},
          {"kind": "button", "id": "0x602", "text": "OK"}]}}]})";
    HostOptions o = TestHost::InProcess(&gHelpersPlugIn, resources.Path());
    if (withBuiltPlugins) o.pluginFolder = DOVARO_PLUGIN_DIR;
    return o;
}

void RunHelpersDialog(ScriptedUser::DialogAction script) {
    ScriptedUser::QueueDialog(PluginID(kPlugin), 3, std::move(script));
    IDialog* dialog = CreateRunDialog(PluginID(kPlugin), 3);
    ASSERT_TRUE(dialog);
    dialog->Open();
    dialog->WaitForDialog();
}

TEST(PanelHelpersTest, AttachToWidgetAttachesOnceAtAnyDepthAndDetachesOnlyWhatIsAttached) {
    TempFolder resources;
    TestHost host(Options(resources, false));
    ASSERT_TRUE(host.Session().LoadErrors().empty()) << TestHost::Join(host.Session().LoadErrors());
    gLog.clear();
    RunHelpersDialog([](DialogScript& d) {
        d.Click(kNestedCheck);
        d.Click(kNestedCheck);
        d.OK();
    });
    EXPECT_EQ(gLog, (std::vector<std::string>{"check", "check"}));
}

std::vector<std::string> PictureNotes() {
    std::vector<std::string> lines;
    for (const std::string& line : HostRecorder::Transcript())
        if (line.find("PictureWidgetClicked") != std::string::npos) lines.push_back(line);
    return lines;
}

// The first argument names the panel's toggle; the second is the state.
TEST(PanelHelpersTest, NotifyPictureToggledTellsTheBasePlugInTheState) {
    TempFolder home, resources;
    setenv("DOVARO_HOME", home.Path().c_str(), 1);
    {
        TestHost host(Options(resources, true));
        ASSERT_TRUE(host.Session().LoadErrors().empty()) << TestHost::Join(host.Session().LoadErrors());
        NotifyPictureToggled(1);
        NotifyPictureToggled(0);
        EXPECT_EQ(PictureNotes(),
                  (std::vector<std::string>{"base: PictureWidgetClicked 1 1", "base: PictureWidgetClicked 1 0"}));
    }
    unsetenv("DOVARO_HOME");
    // Without the base plug-in there is nobody to tell, and nothing happens.
    TempFolder ownResources;
    TestHost host(Options(ownResources, false));
    NotifyPictureToggled(1);
    EXPECT_TRUE(PictureNotes().empty());
}

}  // namespace
