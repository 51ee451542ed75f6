// The user-label and template-upload dialog utilities as a plug-in of the
// tests' own instantiates them with its IDs: the record travels through the
// user-label dialog, a cancel keeps it, and a dialog that cannot be made
// leaves the set record unchanged.
#include <gtest/gtest.h>

#include <fstream>

#include "DialogScript.h"
#include "FileUtils.h"
#include "TempFolder.h"
#include "TemplateUploadDialog.h"
#include "TestHost.h"
#include "UserLabelDialog.h"

namespace {

// Instantiates the two shared dialog utilities under a test plug-in's own IDs and runs them in a
// host. The fixture writes the class and view resources into a temporary folder, then starts the
// host on it. A test sets a record, runs the dialog and reads the record and the cancelled flag
// back from the utility. Only the label dialog has a view, so only it needs a script.
constexpr uint32 kPlugin = 0x7C0000;
// The views resource written below defines 4 and leaves 5 out, which is what makes the upload
// dialog impossible to create.
constexpr RsrcID kUserLabelView = 4, kNoUploadView = 5;
constexpr WidgetID kLabelText{0x7C0201};

// The template arguments are the interface IDs. The first three appear again as "iid" entries in
// the class resource below and have to match them; the upload data's 0x7C0004 appears in no class
// there, as that dialog is never built.
class IToyUserLabelRunUtils : public IUserLabelDialogRunUtilsT<0x7C0001> {};
class IToyUserLabelData : public IUserLabelDialogDataT<0x7C0002> {};
class IToyUploadRunUtils : public ITemplateUploadDialogRunUtilsT<0x7C0003> {};
class IToyUploadData : public ITemplateUploadDialogDataT<0x7C0004> {};

typedef UserLabelDialogRunUtilsT<IToyUserLabelRunUtils, IToyUserLabelData, kPlugin, kUserLabelView>
    ToyUserLabelRunUtils;
typedef UserLabelDialogDataT<IToyUserLabelData> ToyUserLabelData;
typedef TemplateUploadDialogRunUtilsT<IToyUploadRunUtils, IToyUploadData, kPlugin, kNoUploadView> ToyUploadRunUtils;
typedef TemplateUploadDialogDataT<IToyUploadData> ToyUploadData;

// Moves only labelText between widget and record. The other members reach the result only because
// the whole record travels through the dialog, which the secondNumber check shows.
class ToyUserLabelController : public RunDialogController<IToyUserLabelData> {
public:
    using RunDialogController::RunDialogController;
    void InitializeDialogFields(IActiveContext*) override { SetTextControlData(kLabelText, EditedRecord()->labelText); }
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        EditedRecord()->labelText = GetTextControlData(kLabelText);
    }
};

CREATE_PMINTERFACE(ToyUserLabelRunUtils, ImplementationID(0x7C0010));
CREATE_PMINTERFACE(ToyUserLabelData, ImplementationID(0x7C0011));
CREATE_PMINTERFACE(ToyUserLabelController, ImplementationID(0x7C0012));
CREATE_PMINTERFACE(DovaroLabelDialogObserver, ImplementationID(0x7C0013));
CREATE_PMINTERFACE(ToyUploadRunUtils, ImplementationID(0x7C0014));
CREATE_PMINTERFACE(ToyUploadData, ImplementationID(0x7C0015));

PlugIn gDialogsPlugIn(PluginID(kPlugin), "SharedDialogs", "sdl");

class SharedDialogsTest : public ::testing::Test {
protected:
    // Static because it runs while the fixture is still being constructed, before fHost exists.
    // The resource files have to be written before the host is built from them.
    static HostOptions Options(const TempFolder& resources) {
        FileUtils::CreateFolderIfNeeded(resources.File("sdl"));
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk when the host reads it.
        std::ofstream(resources.Path() + "sdl/classes.json") << R"({"classes": [
            {"id": "0x7C0100", "name": "kToyUserLabelDialogBoss", "parent": "kDialogBoss", "interfaces": [
              {"iid": "0x7C0002", "impl": "0x7C0011"},
              {"iid": "0x62A", "impl": "0x7C0012"},
              {"iid": "0x11A", "impl": "0x7C0013"}]}],
          "addins": [{"class": "kUtilsBoss", "interfaces": [
              {"iid": "0x7C0001", "impl": "0x7C0010"},
              {"iid": "0x7C0003", "impl": "0x7C0014"}]}]})";
        std::ofstream(resources.Path() + "sdl/views.json") << R"({"views": [{"id": 4, "widget": {
            "kind": "dialog", "class": "kToyUserLabelDialogBoss", "frame": [0, 0, 300, 100], "children": [
              {"kind": "editbox", "id": "0x7C0201", "frame": [10, 10, 200, 30]},
              {"kind": "button", "id": "0x602", "text": "OK"},
              {"kind": "button", "id": "0x603", "text": "Cancel"}]}}]})";
        return TestHost::InProcess(&gDialogsPlugIn, resources.Path());
    }
    SharedDialogsTest() : fHost(Options(fResources)) {
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(fHost.Session().LoadErrors().empty()) << TestHost::Join(fHost.Session().LoadErrors());
    }
    static DovaroUserLabelInfo Start() {
        DovaroUserLabelInfo start;
        start.labelText = PMString("Label-old");
        // The 9 differs from the member's default of 6, so a record that was rebuilt on the way
        // instead of copied would be noticed.
        start.secondNumber = 9;
        return start;
    }
    // Has to be declared before fHost: members are built in this order and destroyed in reverse,
    // so the folder exists for as long as the host does.
    TempFolder fResources;
    TestHost fHost;
};

TEST_F(SharedDialogsTest, UserLabelRecordTravelsThroughTheDialogAndACancelKeepsIt) {
    InterfacePtr<IToyUserLabelRunUtils> run(UtilsBoss::QueryUtils<IToyUserLabelRunUtils>());
    ASSERT_TRUE(run);
    run->SetInfo(Start());
    ScriptedUser::QueueDialog(PluginID(kPlugin), kUserLabelView, [](DialogScript& d) {
        EXPECT_EQ(d.Text(kLabelText), PMString("Label-old"));
        d.Type(kLabelText, PMString("Label-new"));
        d.OK();
    });
    run->RunDialog();
    EXPECT_FALSE(run->IsCancelled());
    EXPECT_EQ(run->GetInfo().labelText, PMString("Label-new"));
    EXPECT_EQ(run->GetInfo().secondNumber, 9);

    // The first run left "Label-new" in the utility. Setting the start record again lets the
    // cancel be measured against "Label-old".
    run->SetInfo(Start());
    ScriptedUser::QueueDialog(PluginID(kPlugin), kUserLabelView, [](DialogScript& d) {
        d.Type(kLabelText, PMString("Label-gone"));
        d.Cancel();
    });
    run->RunDialog();
    EXPECT_TRUE(run->IsCancelled());
    EXPECT_EQ(run->GetInfo().labelText, PMString("Label-old"));
}

TEST_F(SharedDialogsTest, UploadDialogThatCannotBeMadeLeavesTheRecordAndCountsAsCancelled) {
    InterfacePtr<IToyUploadRunUtils> run(UtilsBoss::QueryUtils<IToyUploadRunUtils>());
    ASSERT_TRUE(run);
    DovaroTemplateRegInfo start;
    start.dealerID = PMString("kim");
    run->SetInfo(start);
    // No script is queued, as no dialog opens. The failed run must leave the ID "kim" in the
    // record and still report cancelled, so that the caller does not take it for confirmed.
    run->RunDialog();
    EXPECT_TRUE(run->IsCancelled());
    EXPECT_EQ(run->GetInfo().dealerID, PMString("kim"));
}

}  // namespace
