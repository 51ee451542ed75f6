// Merging the loaded data file into the front document or into a PDF, as the
// user runs it: the document checks, the save chooser, the record dialog and
// what the base plug-in is handed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogScript.h"
#include "DocHarness.h"
#include "DovaroDataMerge.h"
#include "DovaroDataMergeCSVFileHelper.h"
#include "DovaroDataMergeDialog.h"
#include "DovaroLabelActionComponent.h"
#include "HostRecorder.h"
#include "HostSwitches.h"
#include "LabelGlobal.h"
#include "PlugIn.h"
#include "SDKFileSaveChooser.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

// Runs the data merge actions against a scripted host and checks what reaches the user and the
// base plug-in. The fixture puts a small record set into the global label state, scripts the
// answers of the base plug-in and queues the user's chooser and dialog input before an action
// starts. The action then runs to its end inside the call, and the test reads alerts, choosers,
// dialogs and transcript from HostRecorder. These logs grow until cleared, so a test with several
// runs has to clear what it compares again. The last tests run the record dialog by itself,
// through its run utility.
const char kSelectFile[] = "0x1bfb00kDovaroLabelDataMergeSelectDataFileStringKey";
const char kSaveCheck[] = "0x1bfb00kDovaroDocumentSaveCheckKey";
const char kOverset[] = "0x1bfb00kDovaroLabelTextOversetKey";
const char kMissingFont[] = "0x1bfb00kDovaroDocumentHasMissingFontKey";
const char kSuccess[] = "0x1bfb00kDovaroLabelDataMergeSuccessKey";
const char kFailed[] = "0x1bfb00kDovaroDataMergeFailedKey";

using Keys = std::vector<std::string>;

// Starts each test with six records loaded, the base plug-in scripted to report neither overset
// text nor missing fonts, and no document open. A test that needs a document calls SavedDocument
// itself.
class MergeTest : public ::testing::Test {
protected:
    static IPlugIn* LabelPlugIn() {
        // Static because HostOptions takes a plain pointer: the object has to outlive the host,
        // and successive tests hand over the same one.
        static PlugIn plugIn(kDovaroLabelPluginID, "DovaroLabel", "label");
        return &plugIn;
    }
    static HostOptions Options() {
        HostOptions o;
        // The base plug-in is loaded from its built library while the label plug-in is linked into
        // the test, so merge calls cross a real plug-in boundary.
        o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
        o.inProcessPlugins.push_back(LabelPlugIn());
        o.resourceFolder = DOVARO_SOURCE_DIR "/resources";
        return o;
    }
    MergeTest() : fHost(Options()) {
        // Load errors are reported here as failures of their own; otherwise a library that did not
        // load would show up only as puzzling merge results later.
        for (const std::string& error : fHost.Session().LoadErrors())
            ADD_FAILURE() << "load error: " << error;
        LoadRecords(6);
        // Zero is the answer that lets a merge go on. Tests about the checks script other values
        // over these.
        HostRecorder::ScriptResult("HasOversetText", 0);
        HostRecorder::ScriptResult("HasMissingFonts", 0);
    }
    ~MergeTest() override {
        // The label state is global and outlives the fixture. This body runs before fHost is
        // destroyed, so the reader is released while the host still exists.
        TheGlobalLabel().SetCSVReader(nullptr);
        TheGlobalLabel().SetRecordCount(0);
        TheGlobalLabel().SetRecordIndex(0);
    }

    // A data file of n records with a text and a QR-code column.
    static void LoadRecords(int32 n) {
        auto reader = std::make_unique<DovaroDataMergeCSVFileHelper>();
        reader->fHeader.push_back(WideString("name"));
        reader->fHeader.push_back(WideString("#code"));
        for (int32 r = 1; r <= n; ++r) {
            // Cells lie row after row in one flat list, N1, C1, N2, C2 and so on, while
            // fFirstColumn holds the first cell of each row a second time. Both have to grow
            // together for a record to be whole.
            reader->fFirstColumn.push_back(WideString(("N" + std::to_string(r)).c_str()));
            reader->fCells.push_back(WideString(("N" + std::to_string(r)).c_str()));
            reader->fCells.push_back(WideString(("C" + std::to_string(r)).c_str()));
        }
        TheGlobalLabel().SetCSVReader(std::move(reader));
        TheGlobalLabel().SetRecordCount(n);
        // Record numbers count from 1, and 0 stands for no current record, so an empty file must
        // not start on record 1.
        TheGlobalLabel().SetRecordIndex(n > 0 ? 1 : 0);
    }
    static void Unload() {
        TheGlobalLabel().SetCSVReader(nullptr);
        TheGlobalLabel().SetRecordCount(0);
    }
    // A two-page document saved to a file and unchanged since.
    IDocument* SavedDocument() {
        DocHarness::DocumentSpec spec(2);
        spec.name = "Badges";
        IDocument* doc = DocHarness::MakeDocument(spec);
        // The save check needs both: a file path and no changes since. DocumentChecksStopInOrder
        // breaks one of them at a time.
        DocHarness::Model(doc)->file = fTemp.File("Badges.json").GetPath();
        DocHarness::Model(doc)->modified = false;
        return doc;
    }
    // Queue the script before calling the action, as the dialog opens and closes within that call.
    static void QueueDialog(ScriptedUser::DialogAction action) {
        ScriptedUser::QueueDialog(kDovaroLabelPluginID, kDovaroDataMergeDialogRsrcID, std::move(action));
    }
    // Gives the alerts in the order they were shown since the last clear, so comparing the whole
    // list also catches an extra or repeated one.
    static Keys AlertKeys() {
        Keys keys;
        for (const AlertRecord& a : HostRecorder::Alerts())
            keys.push_back(a.message.GetUTF8String());
        return keys;
    }
    // Whether the transcript names the operation.
    static bool Called(const std::string& operation) {
        // A plain substring search over the whole transcript: "DataMerge" also matches longer
        // names containing it, which makes a negative check stricter, and calls from before the
        // last clear still count.
        for (const std::string& line : HostRecorder::Transcript())
            if (line.find(operation) != std::string::npos) return true;
        return false;
    }
    // What the base plug-in's merge was handed; "" when it was not called.
    static std::string MergeCall() {
        // The prefix is 16 characters long, so the rest starts at "document". The first match
        // wins, which is why a second merge in the same test needs a cleared transcript.
        for (const std::string& line : HostRecorder::Transcript())
            if (line.rfind("base: DataMerge ", 0) == 0) return line.substr(16);
        return "";
    }
    static std::string Entries(int32 first, int32 last) {
        std::string text;
        // Entries are numbered from 0 while records count from 1, so record 1 gives "
        // 0{name=N1|code=C1}". The "#" of the "#code" header does not appear in the entry's name.
        for (int32 r = first; r <= last; ++r)
            text += " " + std::to_string(r - 1) + "{name=N" + std::to_string(r) + "|code=C" + std::to_string(r) + "}";
        return text;
    }

    // Declared before fHost, so the folder is made first and removed last.
    TempFolder fTemp;
    TestHost fHost;
};

// Each check stops both actions with its alert before the next check and
// before any dialog or chooser; a PDF merge without a data file just stops.
TEST_F(MergeTest, DocumentChecksStopInOrder) {
    struct Case {
        const char* what;
        bool loaded;
        int document;  // 0 none, 1 saved, 2 never saved, 3 changed since saved
        int overset, missing;
        PMIID hidden;  // missing from the document (page list) or the utilities (file handler)
        Keys intoDocument, toPDF;
        // Whether the base plug-in is asked (a merge into the document without
        // a data file asks nothing).
        bool asksOverset, asksFonts;
    };
    const PMIID none = kInvalidInterfaceID;
    // Later checks are set to fail as well where possible, so the single alert proves the order:
    // "never saved" also has overset text and missing fonts. In "missing fonts" the overset answer
    // is 2, which does not count as overset text, and the run goes on to the font check.
    const Case cases[] = {
        {"no data file", false, 1, 0, 0, none, {kSelectFile}, {}, true, true},
        {"no document", true, 0, 0, 0, none, {}, {}, false, false},
        {"no file handler", true, 1, 1, 1, IID_IDOCFILEHANDLER, {}, {}, false, false},
        {"never saved", true, 2, 1, 1, none, {kSaveCheck}, {kSaveCheck}, false, false},
        {"changed since saved", true, 3, 1, 1, none, {kSaveCheck}, {kSaveCheck}, false, false},
        {"overset text", true, 1, 1, 1, none, {kOverset}, {kOverset}, true, false},
        {"missing fonts", true, 1, 2, 1, none, {kMissingFont}, {kMissingFont}, true, true},
        {"no page list", true, 1, 0, 0, IID_IPAGELIST, {}, {}, true, true},
    };
    for (const Case& c : cases) {
        for (bool pdf : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (pdf ? " (PDF)" : " (document)"));
            // Closes the previous round's document, so the front document is this round's or, in
            // the "no document" case, none.
            DocHarness::CloseAllDocuments();
            HostRecorder::Alerts().clear();
            HostRecorder::Transcript().clear();
            HostSwitches::ClearHiddenInterfaces();
            if (c.loaded)
                LoadRecords(6);
            else
                Unload();
            if (c.document > 0) {
                IDocument* doc = SavedDocument();
                if (c.document == 2) DocHarness::Model(doc)->file.clear();
                if (c.document == 3) DocHarness::Model(doc)->modified = true;
                // The page list is hidden on this one document, the file handler on the utilities
                // boss.
                if (c.hidden == IID_IPAGELIST) HostSwitches::HideInterface(GetUIDRef(doc), IID_IPAGELIST);
                if (c.hidden == IID_IDOCFILEHANDLER) HostSwitches::HideInterface(kUtilsBoss, IID_IDOCFILEHANDLER);
            }
            HostRecorder::ScriptResult("HasOversetText", c.overset);
            HostRecorder::ScriptResult("HasMissingFonts", c.missing);
            if (pdf)
                LabelActionHandlers().mergeToPDF(nullptr);
            else
                LabelActionHandlers().mergeIntoDocument(nullptr);
            EXPECT_EQ(pdf ? c.toPDF : c.intoDocument, AlertKeys());
            // Without a data file the document merge stops before asking, whereas the PDF merge
            // still asks both questions and then stops without an alert.
            EXPECT_EQ(c.asksOverset && (c.loaded || pdf), Called("HasOversetText"));
            EXPECT_EQ(c.asksFonts && (c.loaded || pdf), Called("HasMissingFonts"));
            EXPECT_TRUE(HostRecorder::Dialogs().empty());
            EXPECT_TRUE(HostRecorder::Choosers().empty());
            EXPECT_FALSE(Called("DataMerge"));
        }
    }
    // The last case leaves the page list hidden, and the loop clears such settings only at the
    // start of a round.
    HostSwitches::ClearHiddenInterfaces();
}

TEST_F(MergeTest, MergeIntoDocumentHandsTheChosenRecordsAndRedrawsTheDocument) {
    IDocument* doc = SavedDocument();
    HostRecorder::ScriptResult("DataMerge", 0);
    QueueDialog([](DialogScript& d) {
        d.Click(kDataMergeRecordRangesWidgetID);
        d.Type(kDataMergeRecordRangeTextWidgetID, PMString("3-5,4-6"));
        d.OK();
    });
    LabelActionHandlers().mergeIntoDocument(nullptr);
    // "3-5,4-6" gives 3 4 5 and then only 6, as 4 and 5 are already there. The entries still hold
    // all six records; the choice travels in the numbers alone.
    EXPECT_EQ("document Badges mode 0 pages 2 records 6 numbers 3 4 5 6 entries" + Entries(1, 6) + " output none",
              MergeCall());
    EXPECT_EQ(Keys{}, AlertKeys());
    // Only one document was redrawn, and its database is the merged document's. Success shows no
    // alert here, unlike the PDF merge.
    ASSERT_EQ(1u, DocHarness::InvalidatedDocuments().size());
    EXPECT_EQ(GetDataBase(doc), DocHarness::InvalidatedDocuments()[0]);

    // A merge the base plug-in could not do is told, and the views are
    // redrawn all the same.
    HostRecorder::Transcript().clear();
    HostRecorder::ScriptResult("DataMerge", 1);
    // Confirming the untouched dialog means all records, hence the numbers 1 to 6 below.
    QueueDialog([](DialogScript& d) { d.OK(); });
    MergeIntoDocument();
    EXPECT_EQ("document Badges mode 0 pages 2 records 6 numbers 1 2 3 4 5 6 entries" + Entries(1, 6) + " output none",
              MergeCall());
    EXPECT_EQ(Keys{kFailed}, AlertKeys());
    EXPECT_EQ(2u, DocHarness::InvalidatedDocuments().size());
}

TEST_F(MergeTest, CancelledOrUnmadeDialogMergesNothing) {
    SavedDocument();
    HostRecorder::ScriptResult("DataMerge", 0);
    QueueDialog([](DialogScript& d) { d.Cancel(); });
    MergeIntoDocument();
    // A dialog without its data interface cannot run: that counts as
    // cancelled, not as a confirmed choice.
    HostSwitches::HideInterface(ClassID(0x1BFBE8), IID_IDOVARODATAMERGEDIALOGDATA);
    MergeIntoDocument();
    // The PDF merge asks for its file before it opens the dialog, so a path has to be queued for
    // the run to get as far as the dialog that cannot be made.
    ScriptedUser::QueueSaveFile(fTemp.File("out.pdf").GetPath());
    MergeToPDF();
    HostSwitches::ClearHiddenInterfaces();
    EXPECT_FALSE(Called("DataMerge"));
    EXPECT_EQ(Keys{}, AlertKeys());
    EXPECT_TRUE(DocHarness::InvalidatedDocuments().empty());
}

TEST_F(MergeTest, MergeToPDFWritesTheChosenFileAndTellsOnlySuccess) {
    SavedDocument();
    const std::string pdf = fTemp.File("badges.pdf").GetPath();
    HostRecorder::ScriptResult("DataMerge", 0);
    ScriptedUser::QueueSaveFile(pdf);
    QueueDialog([](DialogScript& d) {
        d.Click(kDataMergeOneRecordWidgetID);
        d.Type(kDataMergeRecordNumberWidgetID, PMString("2"));
        d.OK();
    });
    LabelActionHandlers().mergeToPDF(nullptr);
    // Mode is 1 for a PDF and 0 for a merge into the document, and the output is the chosen path
    // instead of "none". Record 2 alone is picked, yet all six entries are handed over.
    EXPECT_EQ("document Badges mode 1 pages 2 records 6 numbers 2 entries" + Entries(1, 6) + " output " + pdf,
              MergeCall());
    EXPECT_EQ(Keys{kSuccess}, AlertKeys());
    EXPECT_TRUE(DocHarness::InvalidatedDocuments().empty());
    ASSERT_EQ(1u, HostRecorder::Choosers().size());
    const ChooserRecord& chooser = HostRecorder::Choosers()[0];
    EXPECT_EQ("savefile", chooser.kind);
    ASSERT_EQ(1u, chooser.filters.size());
    EXPECT_EQ("Adobe PDF (Print)", chooser.filters[0].name.GetUTF8String());
    EXPECT_EQ(MakeOSType('P', 'D', 'F', ' '), chooser.filters[0].type);
    EXPECT_EQ(GetHostFileCreator(257), chooser.filters[0].creator);
    EXPECT_EQ("pdf", chooser.filters[0].extension.GetUTF8String());

    HostRecorder::Alerts().clear();
    // Result 3 leads to the same alert as result 1 does in the document test.
    HostRecorder::ScriptResult("DataMerge", 3);
    ScriptedUser::QueueSaveFile(pdf);
    QueueDialog([](DialogScript& d) { d.OK(); });
    MergeToPDF();
    EXPECT_EQ(Keys{kFailed}, AlertKeys());

    // No file chosen: no dialog, no merge.
    HostRecorder::Alerts().clear();
    // Both earlier merges are still in the transcript and would make the check below fail.
    HostRecorder::Transcript().clear();
    ScriptedUser::QueueSaveFile("");
    MergeToPDF();
    EXPECT_FALSE(Called("DataMerge"));
    EXPECT_EQ(Keys{}, AlertKeys());
}

// The fields each choice enables, in the order 0x1BFB41, 0x1BFB43, 0x1BFB44,
// 0x1BFB46, and the radio buttons selected, in the order 0x1BFB40, 0x1BFB42,
// 0x1BFB45.
void ExpectChoice(DialogScript& d, const std::vector<bool>& enabled, const std::vector<bool>& selected) {
    const WidgetID fields[] = {kDataMergeRecordCountWidgetID, kDataMergeRecordNumberLabelWidgetID,
                               kDataMergeRecordNumberWidgetID, kDataMergeRecordRangeTextWidgetID};
    const WidgetID radios[] = {kDataMergeAllRecordsWidgetID, kDataMergeOneRecordWidgetID,
                               kDataMergeRecordRangesWidgetID};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(enabled[i], d.IsEnabled(fields[i])) << "field " << i;
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(selected[i], d.IsChecked(radios[i])) << "radio " << i;
}

// Runs the record dialog without a merge action. SetInfo has to come before RunDialog, since the
// starting texts derive from the record count. If the utility cannot be had, *cancelled keeps the
// caller's value, so callers start it at the opposite of what they expect.
DovaroDataMergeInfo RunDialog(int32 recordCount, bool* cancelled) {
    InterfacePtr<IDovaroDataMergeDialogRunUtils> run(UtilsBoss::QueryUtils<IDovaroDataMergeDialogRunUtils>());
    EXPECT_TRUE(run);
    if (!run) return DovaroDataMergeInfo();
    DovaroDataMergeInfo info;
    info.recordCount = recordCount;
    info.pageCount = 3;
    run->SetInfo(info);
    run->RunDialog();
    *cancelled = run->IsCancelled() != kFalse;
    return run->GetInfo();
}

TEST_F(MergeTest, DialogStartsOnAllRecordsAndEnablesTheChosenButtonsFields) {
    QueueDialog([](DialogScript& d) {
        EXPECT_EQ("20", d.Text(kDataMergeRecordCountWidgetID).GetUTF8String());
        EXPECT_EQ("1", d.Text(kDataMergeRecordNumberWidgetID).GetUTF8String());
        // With 20 records the range field starts as the full span, so switching to ranges without
        // typing still names all records.
        EXPECT_EQ("1-20", d.Text(kDataMergeRecordRangeTextWidgetID).GetUTF8String());
        ExpectChoice(d, {true, false, false, false}, {true, false, false});
        d.Click(kDataMergeOneRecordWidgetID);
        ExpectChoice(d, {false, true, true, false}, {false, true, false});
        d.Click(kDataMergeRecordRangesWidgetID);
        ExpectChoice(d, {false, false, false, true}, {false, false, true});
        d.Click(kDataMergeAllRecordsWidgetID);
        ExpectChoice(d, {true, false, false, false}, {true, false, false});
        d.Cancel();
    });
    bool cancelled = false;
    RunDialog(20, &cancelled);
    EXPECT_TRUE(cancelled);
}

// Only the chosen button's field is checked; a wrong one keeps the dialog
// open on that field without a message.
TEST_F(MergeTest, DialogKeepsAWrongFieldOpen) {
    QueueDialog([](DialogScript& d) {
        auto expectKeptAt = [&d](WidgetID field) {
            d.OK();
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(field, d.LastValidationFailure());
        };
        // With no button chosen the all-records button is the one to set.
        d.Click(kDataMergeAllRecordsWidgetID);
        // All records is selected at the start, so the click above has switched it off and left no
        // button chosen. The next click switches it on again.
        expectKeptAt(kDataMergeAllRecordsWidgetID);
        d.Click(kDataMergeAllRecordsWidgetID);
        d.Type(kDataMergeRecordCountWidgetID, PMString(""));
        expectKeptAt(kDataMergeRecordCountWidgetID);
        d.Click(kDataMergeOneRecordWidgetID);
        // 21 is one past the record count. 4294967297 is 2^32 + 1 and would turn into a valid 1 if
        // cut to 32 bits.
        for (const char* number : {"", "0", "21", "4294967297"}) {
            SCOPED_TRACE(number);
            d.Type(kDataMergeRecordNumberWidgetID, PMString(number));
            expectKeptAt(kDataMergeRecordNumberWidgetID);
        }
        d.Click(kDataMergeRecordRangesWidgetID);
        for (const char* ranges : {"", "1-", "3-21"}) {
            SCOPED_TRACE(ranges);
            d.Type(kDataMergeRecordRangeTextWidgetID, PMString(ranges));
            expectKeptAt(kDataMergeRecordRangeTextWidgetID);
        }
        d.Type(kDataMergeRecordRangeTextWidgetID, PMString("5,1-2,5"));
        // The count field is still empty and the number field still holds 4294967297, yet the
        // dialog closes, because only the range text counts now.
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    });
    bool cancelled = true;
    const DovaroDataMergeInfo chosen = RunDialog(20, &cancelled);
    EXPECT_FALSE(cancelled);
    // The numbers keep the typed order and the second 5 is dropped. Record and page count come
    // back as RunDialog set them.
    EXPECT_EQ((std::vector<int32>{5, 1, 2}),
              std::vector<int32>(chosen.recordNumbers.begin(), chosen.recordNumbers.end()));
    EXPECT_EQ(20, chosen.recordCount);
    EXPECT_EQ(3, chosen.pageCount);
    EXPECT_TRUE(HostRecorder::Alerts().empty());
}

}  // namespace
