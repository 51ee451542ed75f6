// The base stand-in's data merge: which labelled frame takes which column,
// the merge into the document and into one PDF through the built plug-in,
// images named by cells, QR codes, and the overset-text and missing-font
// checks of the front document.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "DataMerge.h"
#include "DocHarness.h"
#include "DocIO.h"
#include "DocRender.h"
#include "DovaroDataMergeInfo.h"
#include "HostRecorder.h"
#include "IDovaroDataMergeReport.h"
#include "IDovaroUtils.h"
#include "ObjectModel.h"
#include "Shell.h"
#include "StoryEdit.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "Translation.h"

namespace {

using BaseMerge::FrameLabel;
using BaseMerge::Record;

TEST(MergeRule, FrameTakesTheColumnItsNameOrElseItsDbNames) {
    const Record record = {{"Name", "Kim"}, {"db_phone", "010"}, {"Label-Title", "x"}, {"Title", "Dr"}};
    struct Case {
        const char* name;
        const char* db;
        int32 column;
    } cases[] = {
        {"Label-Name", "", 0},           // the name without the prefix
        {"Name", "", 0},                 // a name without the prefix is taken whole
        {"Label-Phone", "db_phone", 1},  // no column of that name: the db names it
        {"Label-Name", "db_phone", 0},   // the name comes before the db
        {"Label-Title", "", 3},          // the prefix goes, once
        {"xLabel-Name", "", -1},         // a prefix inside the name stays
        {"label-Name", "", -1},          // exact comparison
        {"Label-Nick", "nick", -1},      // neither names a column
        {"Label-", "", -1},
    };
    for (const Case& c : cases) {
        FrameLabel label;
        label.name = c.name;
        label.db = c.db;
        EXPECT_EQ(BaseMerge::MatchColumn(label, record, "Label-"), c.column) << c.name << " / " << c.db;
    }
    // A prefix that is not the translated one is not removed.
    FrameLabel other;
    other.name = "Label-Name";
    EXPECT_EQ(BaseMerge::MatchColumn(other, record, "Etikett"), -1);
}

TEST(MergeRule, ImageCellsStayInsideTheDataFolder) {
    TempFolder temp;
    const std::string folder = temp.Path() + "data";
    ::mkdir(folder.c_str(), 0755);
    ::mkdir((folder + "/img").c_str(), 0755);
    const char png[] = "\x89PNG\r\n\x1a\n....";
    std::ofstream(folder + "/img/a.png", std::ios::binary).write(png, sizeof png - 1);
    std::ofstream(folder + "/b.txt") << "text";
    std::ofstream(temp.Path() + "outside.png", std::ios::binary).write(png, sizeof png - 1);
    ASSERT_EQ(::symlink((temp.Path() + "outside.png").c_str(), (folder + "/link.png").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder + "/pipe.png").c_str(), 0600), 0);
    struct Case {
        std::string cell;
        bool placed;
        const char* reason;
    } cases[] = {
        {"img/a.png", true, ""},
        {"img\\a.png", true, ""},
        {"./img/../img/a.png", true, ""},
        {"../outside.png", false, "outside the data folder"},
        {"img/../../outside.png", false, "outside the data folder"},
        {temp.Path() + "outside.png", false, "outside the data folder"},
        {"link.png", false, "outside the data folder"},
        {"img/none.png", false, "missing"},
        {"b.txt", false, "not a PNG image"},
        {"pipe.png", false, "not a regular file"},  // opening it would wait for a writer
        {"img", false, "not a regular file"},
    };
    for (const Case& c : cases) {
        std::string path, reason;
        EXPECT_EQ(BaseMerge::ResolveImage(folder + "/", c.cell, path, reason), c.placed) << c.cell;
        EXPECT_EQ(reason, c.reason) << c.cell;
        if (c.placed) {
            EXPECT_EQ(path.substr(path.size() - 10), "/img/a.png");
        }
    }
    std::string path, reason;
    EXPECT_FALSE(BaseMerge::ResolveImage("", "img/a.png", path, reason));
}

// A one-page label template: a name frame, a QR frame, an image frame, a
// frame the records do not name, and a frame without a label; saved in a
// folder that holds the data file's images.
class MergeTest : public ::testing::Test {
protected:
    MergeTest() : fHost(TestHost::BuiltPlugins()) {
        Translation::AddString(PMLocaleId::kEnglish, u"0x1bfb00kDovaroLabelPrefixStaticTextKey", u"Label-");
        DocHarness::DocumentSpec spec(1);
        spec.width = 200;
        spec.height = 100;
        spec.name = "badges";
        fDoc = DocHarness::MakeDocument(spec);
        fName = Frame(hostdoc::ItemKind::kTextFrame, "Label-Name", "name", "text", PMRect(10, 10, 190, 40));
        fQR = Frame(hostdoc::ItemKind::kGraphicFrame, "Label-QR", "qr", "qrcode", PMRect(10, 45, 60, 95));
        fImage = Frame(hostdoc::ItemKind::kGraphicFrame, "Label-Photo", "photo", "image", PMRect(70, 45, 120, 95));
        fOther = Frame(hostdoc::ItemKind::kTextFrame, "Label-Nick", "nick", "text", PMRect(130, 45, 190, 95));
        Model().file = fTemp.Path() + "badges.json";
        SetText(fName, u"NAME");
        SetText(fOther, u"keep");
        // A real PNG for the image cells: a page of the renderer's own.
        std::vector<std::string> files;
        IDocument* scratch = DocHarness::MakeDocument(DocHarness::DocumentSpec(1));
        EXPECT_EQ(hostdoc::RenderPNG(*DocHarness::Model(scratch), fTemp.Path() + "photo-", {}, &files), kSuccess);
        DocHarness::CloseDocument(scratch);
        DocHarness::BringToFront(fDoc);
    }

    UID Frame(hostdoc::ItemKind kind, const char* name, const char* db, const char* type, const PMRect& bounds) {
        DocHarness::ItemSpec spec;
        spec.kind = kind;
        spec.bounds = bounds;
        spec.labels = {{"DovaroLabel_Name", name},
                       {"DovaroLabel_Tag", ""},
                       {"DovaroLabel_Db", db},
                       {"DovaroLabel_Type", type},
                       {"DovaroLabel", "true"}};
        return DocHarness::AddItem(fDoc, spec);
    }
    hostdoc::Document& Model() { return *DocHarness::Model(fDoc); }
    void SetText(UID frame, const std::u16string& text) {
        ASSERT_TRUE(hostdoc::InsertText(Model(), Model().items[frame].story, 0, text));
    }
    std::string TextOf(UID frame) {
        const std::u16string& t = Model().stories[Model().items[frame].story].text;
        return PMString(t.substr(0, t.size() - 1)).GetUTF8String();
    }
    // Records with name, qr and photo columns; "#" in a header is the
    // label plug-in's matter, the keys arrive as the tree names them.
    static DovaroDataMergeInfo Info(const std::vector<std::vector<std::string>>& rows, std::vector<int32> numbers) {
        DovaroDataMergeInfo info;
        for (size_t r = 0; r < rows.size(); ++r) {
            DovaroDataMergeInfo::RecordValues values;
            values.push_back(KeyValuePair<PMString, PMString>(PMString("Name"), PMString(rows[r][0])));
            values.push_back(KeyValuePair<PMString, PMString>(PMString("qr"), PMString(rows[r][1])));
            values.push_back(KeyValuePair<PMString, PMString>(PMString("photo"), PMString(rows[r][2])));
            info.recordValues[int32(r)] = values;
        }
        for (int32 n : numbers)
            info.recordNumbers.push_back(n);
        info.pageCount = 1;
        info.recordCount = int32(rows.size());
        return info;
    }
    static IDovaroUtils* Utils() { return UtilsBoss::QueryUtils<IDovaroUtils>(); }
    static int32 Lines(const std::string& part) {
        int32 n = 0;
        for (const std::string& line : HostRecorder::Transcript())
            n += line.find(part) != std::string::npos;
        return n;
    }
    UIDRef DocRef() { return ::GetUIDRef(fDoc); }

    TempFolder fTemp;
    TestHost fHost;
    IDocument* fDoc = nil;
    UID fName = kInvalidUID, fQR = kInvalidUID, fImage = kInvalidUID, fOther = kInvalidUID;
};

TEST_F(MergeTest, PreviewShowsTheOneRecordInTheLabelledFrames) {
    InterfacePtr<IDovaroUtils> utils(Utils());
    DovaroDataMergeInfo info = Info({{"김민수", "https://dovaro.example/1", "photo-01.png"}}, {});
    utils->SaveDataMergeInfo(&info);
    EXPECT_EQ(TextOf(fName), "김민수");
    EXPECT_EQ(Model().items[fQR].qrCode, "https://dovaro.example/1");
    EXPECT_EQ(Model().items[fImage].image, fTemp.Path() + "photo-01.png");
    EXPECT_EQ(TextOf(fOther), "keep");
    EXPECT_EQ(Model().PagesInOrder().size(), 1u);
}

TEST_F(MergeTest, MergeIntoTheDocumentCopiesTheTemplatePerRecord) {
    InterfacePtr<IDovaroUtils> utils(Utils());
    DovaroDataMergeInfo info = Info({{"Ann", "q1", ""}, {"Bo", "q2", ""}, {"Cy", "q3", ""}}, {3, 1});
    ASSERT_EQ(utils->DataMerge(DocRef(), 0, &info), 0);
    hostdoc::Document& doc = Model();
    const std::vector<UID> pages = doc.PagesInOrder();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(TextOf(fName), "NAME") << "the template stays as it was";
    // The copies lie one below the other; each copied name frame shows its
    // record, in the order of the record numbers.
    std::vector<std::string> names, codes;
    for (size_t p = 1; p < pages.size(); ++p) {
        const PMRect page = doc.pages[pages[p]].bounds;
        EXPECT_GT(page.Top(), doc.pages[pages[p - 1]].bounds.Bottom());
        for (const auto& item : doc.items) {
            if (item.second.bounds.Top() < page.Top() || item.second.bounds.Bottom() > page.Bottom()) continue;
            if (item.second.story != kInvalidUID && item.second.story != doc.items[fOther].story &&
                item.second.bounds.Width() == 180) {
                const std::u16string& t = doc.stories[item.second.story].text;
                names.push_back(PMString(t.substr(0, t.size() - 1)).GetUTF8String());
            }
            if (!item.second.qrCode.empty()) codes.push_back(item.second.qrCode);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Cy", "Ann"}));
    EXPECT_EQ(codes, (std::vector<std::string>{"q3", "q1"}));
    // A later preview fills the template's frames only: the copies keep
    // their records.
    DovaroDataMergeInfo preview = Info({{"Dee", "q4", ""}}, {});
    utils->SaveDataMergeInfo(&preview);
    EXPECT_EQ(TextOf(fName), "Dee");
    int32 keptCodes = 0;
    for (const auto& item : doc.items)
        keptCodes += item.second.qrCode == "q3" || item.second.qrCode == "q1";
    EXPECT_EQ(keptCodes, 2);
    // The merged document is whole: it saves, loads back, and the interfaces
    // reach the new pages.
    std::string json, error;
    ASSERT_EQ(hostdoc::DocumentToJSON(doc, json, &error), kSuccess) << error;
    hostdoc::Document loaded;
    ASSERT_EQ(hostdoc::DocumentFromJSON(json, loaded, &error), kSuccess) << error;
    EXPECT_EQ(loaded.PagesInOrder().size(), 3u);
    InterfacePtr<IPageList> list(fDoc, UseDefaultIID());
    EXPECT_EQ(list->GetPageCount(), 3);
}

// A merge into a document merged before copies the template only: two
// merges of records A and B give the template, A, B, A, B, also when the
// merged document was saved and opened again in between; a merge to PDF
// then still shows the template's page once per record.
TEST_F(MergeTest, LaterMergesCopyOnlyTheTemplate) {
    InterfacePtr<IDovaroUtils> utils(Utils());
    DovaroDataMergeInfo info = Info({{"Ann", "q1", ""}, {"Bo", "q2", ""}}, {1, 2});
    auto names = [this](const hostdoc::Document& doc) {
        std::vector<std::string> shown;
        for (UID page : doc.PagesInOrder()) {
            const PMRect bounds = doc.pages.at(page).bounds;
            for (const auto& item : doc.items) {
                const PMRect& b = item.second.bounds;
                if (b.Top() < bounds.Top() || b.Bottom() > bounds.Bottom() || b.Width() != 180) continue;
                const std::u16string& t = doc.stories.at(item.second.story).text;
                shown.push_back(PMString(t.substr(0, t.size() - 1)).GetUTF8String());
            }
        }
        return shown;
    };
    ASSERT_EQ(utils->DataMerge(DocRef(), 0, &info), 0);
    // Saved and opened again: the copies are still known as merged.
    std::string json, error;
    ASSERT_EQ(hostdoc::DocumentToJSON(Model(), json, &error), kSuccess) << error;
    hostdoc::Document reopened;
    ASSERT_EQ(hostdoc::DocumentFromJSON(json, reopened, &error), kSuccess) << error;
    for (const auto& pair : reopened.pluginData)
        Model().pluginData[pair.first] = pair.second;
    EXPECT_EQ(reopened.pluginData, Model().pluginData);
    info.pageCount = 3;  // the page count the label plug-in hands over: the whole document's
    ASSERT_EQ(utils->DataMerge(DocRef(), 0, &info), 0);
    EXPECT_EQ(names(Model()), (std::vector<std::string>{"NAME", "Ann", "Bo", "Ann", "Bo"}));

    const std::string pdf = fTemp.Path() + "merged.pdf";
    info.pageCount = 5;
    info.outputFile = IDFile(pdf);
    ASSERT_EQ(utils->DataMerge(DocRef(), 1, &info), 0);
    EXPECT_NE(Shell("pdfinfo '" + pdf + "'").find("Pages:           2"), std::string::npos);
}

// The report of the last merge: what was merged and each thing left out,
// counted once per frame it happened to (the frames without a column once
// per frame of the template).
TEST_F(MergeTest, TheLastMergeReportsWhatWasLeftOut) {
    InterfacePtr<IDovaroUtils> utils(Utils());
    InterfacePtr<IDovaroDataMergeReport> reports(UtilsBoss::QueryUtils<IDovaroDataMergeReport>());
    ASSERT_TRUE(reports);
    DovaroDataMergeReport report;
    EXPECT_FALSE(reports->GetLastDataMergeReport(report)) << "no merge has run";
    const std::string tooLong(4000, 'x');
    const std::string longName = "Hannah Schmidt " + std::string(60, 'w');
    DovaroDataMergeInfo info = Info({{"Ann", "q1", "photo-01.png"},
                                     {"####", tooLong, "gone.png"},
                                     {longName, "####", ""},
                                     {"Dee", tooLong, "../x.png"}},
                                    {1, 2, 9, 3, 4});
    // The frame named Nick takes no column of these records; a labelled
    // frame of no type the merge fills is no frame without a column.
    DocHarness::ItemSpec menu;
    menu.kind = hostdoc::ItemKind::kTextFrame;
    menu.bounds = PMRect(10, 60, 40, 70);
    menu.labels = {{"DovaroLabel_Name", "Label-Menu"}, {"DovaroLabel_Type", "menu"}};
    DocHarness::AddItem(fDoc, menu);
    for (int32 mode : {1, 0}) {
        SCOPED_TRACE(mode);
        info.outputFile = IDFile(fTemp.Path() + "report.pdf");
        ASSERT_EQ(utils->DataMerge(DocRef(), mode, &info), 0);
        ASSERT_TRUE(reports->GetLastDataMergeReport(report));
        EXPECT_EQ(report.recordsMerged, 4);
        EXPECT_EQ(report.recordsSkipped, 1);
        EXPECT_EQ(report.qrCodesNotPlaced, 2);
        EXPECT_EQ(report.imagesNotPlaced, 2);
        EXPECT_EQ(report.framesWithoutColumn, 1);
        EXPECT_EQ(report.cellsWithFiller, 2);
        EXPECT_EQ(report.recordsWithOversetText, 1);
        EXPECT_FALSE(report.IsComplete());
    }
    EXPECT_EQ(Lines("frame \"Nick\" names no column of the records"), 2);
    EXPECT_EQ(Lines("records with text that runs out of its frame"), 2);

    // A merge that fails, or answers a scripted result, keeps no report.
    info.recordNumbers.clear();
    EXPECT_NE(utils->DataMerge(DocRef(), 1, &info), 0);
    EXPECT_FALSE(reports->GetLastDataMergeReport(report));
}

// A cell far longer than its frame is overset, and only the text that can
// reach the page is laid out: the layout work for a record does not grow
// with text that runs off the page, in the overset check or the drawing.
TEST_F(MergeTest, TextRunningOffThePageIsNotLaidOut) {
    InterfacePtr<IDovaroUtils> utils(Utils());
    InterfacePtr<IDovaroDataMergeReport> reports(UtilsBoss::QueryUtils<IDovaroDataMergeReport>());
    std::vector<int64> laidOut;
    for (size_t length : {20000u, 200000u}) {
        SCOPED_TRACE(length);
        DovaroDataMergeInfo info = Info({{std::string(length, 'x'), "q1", ""}}, {1});
        info.outputFile = IDFile(fTemp.Path() + "long.pdf");
        const int64 before = hostdoc::LaidOutCharacters();
        ASSERT_EQ(utils->DataMerge(DocRef(), 1, &info), 0);
        laidOut.push_back(hostdoc::LaidOutCharacters() - before);
        DovaroDataMergeReport report;
        ASSERT_TRUE(reports->GetLastDataMergeReport(report));
        EXPECT_EQ(report.recordsWithOversetText, 1);
    }
    EXPECT_EQ(laidOut[0], laidOut[1]);
    EXPECT_LT(laidOut[1], 20000);
    // What can reach the page is drawn, overset or not.
    EXPECT_NE(Shell("pdftotext '" + fTemp.Path() + "long.pdf' -").find("xxxxxxxx"), std::string::npos);
}

TEST_F(MergeTest, MergeToPDFWritesEveryChosenRecordOnItsOwnPage) {
    InterfacePtr<IDovaroUtils> utils(Utils());
    DovaroDataMergeInfo info = Info({{"Ann", "q1", ""}, {"Bo", "q2", ""}, {"Cy", "q3", ""}}, {2, 3, 1});
    const std::string pdf = fTemp.Path() + "merged.pdf";
    info.outputFile = IDFile(pdf);
    ASSERT_EQ(utils->DataMerge(DocRef(), 1, &info), 0);
    EXPECT_NE(Shell("pdfinfo '" + pdf + "'").find("Pages:           3"), std::string::npos);
    std::string text = Shell("pdftotext '" + pdf + "' -");
    const size_t bo = text.find("Bo"), cy = text.find("Cy"), ann = text.find("Ann");
    ASSERT_NE(bo, std::string::npos) << text;
    EXPECT_TRUE(bo < cy && cy < ann) << text;
    EXPECT_EQ(text.find("NAME"), std::string::npos) << "every page shows its record";
    EXPECT_NE(text.find("keep"), std::string::npos);
    EXPECT_EQ(TextOf(fName), "NAME") << "the document is not changed";
    EXPECT_EQ(Model().PagesInOrder().size(), 1u);
}

TEST_F(MergeTest, FailedMergesReportNonZeroAndWriteNothing) {
    InterfacePtr<IDovaroUtils> utils(Utils());
    DovaroDataMergeInfo none = Info({{"Ann", "q1", ""}}, {});
    none.outputFile = IDFile(fTemp.Path() + "none.pdf");
    EXPECT_NE(utils->DataMerge(DocRef(), 1, &none), 0) << "no records";
    EXPECT_NE(utils->DataMerge(DocRef(), 0, &none), 0);
    DovaroDataMergeInfo beyond = Info({{"Ann", "q1", ""}}, {7});
    beyond.outputFile = IDFile(fTemp.Path() + "none.pdf");
    EXPECT_NE(utils->DataMerge(DocRef(), 1, &beyond), 0) << "a record number past the records";
    EXPECT_FALSE(std::ifstream(fTemp.Path() + "none.pdf").good());
    DovaroDataMergeInfo unwritable = Info({{"Ann", "q1", ""}}, {1});
    unwritable.outputFile = IDFile(fTemp.Path() + "no/such/folder/out.pdf");
    EXPECT_NE(utils->DataMerge(DocRef(), 1, &unwritable), 0);
    EXPECT_NE(utils->DataMerge(UIDRef::gNull, 0, &unwritable), 0) << "no document";
    EXPECT_EQ(Model().PagesInOrder().size(), 1u);
    HostRecorder::ScriptResult("DataMerge", 5);
    EXPECT_EQ(utils->DataMerge(DocRef(), 0, &unwritable), 5);
}

TEST_F(MergeTest, UnplaceableImagesAreReportedOncePerMergeAndLeaveTheFrameEmpty) {
    InterfacePtr<IDovaroUtils> utils(Utils());
    Model().items[fImage].image = fTemp.Path() + "photo-01.png";
    DovaroDataMergeInfo info =
        Info({{"Ann", "q1", "gone.png"}, {"Bo", "q2", "gone.png"}, {"Cy", "", "../x.png"}}, {1, 2, 3});
    info.outputFile = IDFile(fTemp.Path() + "out.pdf");
    EXPECT_EQ(utils->DataMerge(DocRef(), 1, &info), 0) << "the records merge without their images";
    EXPECT_EQ(Lines("image \"gone.png\" not placed (missing)"), 1);
    EXPECT_EQ(Lines("image \"../x.png\" not placed (outside the data folder)"), 1);
    EXPECT_EQ(utils->DataMerge(DocRef(), 0, &info), 0);
    EXPECT_EQ(Lines("image \"gone.png\" not placed (missing)"), 2) << "once for the second merge";
    int32 copies = 0;
    for (const auto& item : Model().items)
        if (item.first != fImage && item.second.bounds.Width() == 50 && item.second.labels.size() >= 5 &&
            item.second.labels[2].second == "photo") {
            EXPECT_EQ(item.second.image, "") << "a copy's frame stays empty";
            ++copies;
        }
    EXPECT_EQ(copies, 3);
}

TEST_F(MergeTest, InsertQRCodePutsARealCodeInTheItem) {
    InterfacePtr<IDovaroUtils> utils(Utils());
    const UIDRef item(DocHarness::DataBase(fDoc), fQR);
    EXPECT_EQ(utils->InsertQRCode(item, PMString("plaintext"), PMString("insert data")), 0);
    EXPECT_EQ(Model().items[fQR].qrCode, "insert data");
    EXPECT_EQ(utils->InsertQRCode(item, PMString("plaintext"), PMString(std::string(4000, 'x'))), 1)
        << "too long for a QR code";
    EXPECT_EQ(utils->InsertQRCode(item, PMString("plaintext"), PMString("")), 1);
    EXPECT_EQ(utils->InsertQRCode(UIDRef(DocHarness::DataBase(fDoc), 999), PMString("plaintext"), PMString("x")), 1);
    EXPECT_EQ(Model().items[fQR].qrCode, "insert data");
    // The code travels with the saved document.
    const std::string file = fTemp.Path() + "saved.json";
    ASSERT_EQ(hostdoc::SaveDocumentJSON(Model(), file), kSuccess);
    hostdoc::Document loaded;
    ASSERT_EQ(hostdoc::LoadDocumentJSON(file, loaded), kSuccess);
    EXPECT_EQ(loaded.items[fQR].qrCode, "insert data");
}

TEST_F(MergeTest, OversetTextAndMissingFontsOfTheFrontDocument) {
    InterfacePtr<IDovaroUtils> utils(Utils());
    EXPECT_EQ(utils->HasOversetText(), kFalse);
    EXPECT_EQ(utils->HasMissingFonts(), kFalse);
    // Eight lines of 12-point text do not fit 30 points.
    SetText(fName, u"one\rtwo\rthree\rfour\rfive\rsix\rseven\r");
    EXPECT_EQ(utils->HasOversetText(), kTrue);
    const UID font = Model().NewUID();
    Model().fontFamilies[font] = "NoSuchFamily";
    EXPECT_EQ(utils->HasMissingFonts(), kTrue);
    EXPECT_EQ(Lines("HasMissingFonts: 1 missing NoSuchFamily"), 1);
    Model().fontFamilies[font] = "NanumGothic";
    EXPECT_EQ(utils->HasMissingFonts(), kFalse);
    HostRecorder::ScriptResult("HasOversetText", 0);
    EXPECT_EQ(utils->HasOversetText(), kFalse);
}

}  // namespace
