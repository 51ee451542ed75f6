// The font-style configuration dialog driven as a user would: the set it
// opens on, what it writes on OK and Save, copying and deleting sets, and
// the files it must not write over.
#include "CalendarFontStyleSetDialog.h"
#include "DialogFixture.h"
#include "DovaroConfigCalendarRunDialog.h"
#include "FileSwitches.h"
#include "FileUtils.h"
#include "FontCatalogue.h"
#include "HostRecorder.h"
#include "IDovaroConfigCalendarRunDialogUtils.h"

namespace {

const char* const kPrefixes[7] = {"MONTH_TITLE_", "WEEK_HEADER_", "DAY_DATE_",     "DAY_TEXT_",
                                  "DAY_LUNAR_",   "DAY_HOLIDAY_", "DAY_SOLARTERM_"};

// A set file as the dialog writes it; element e has colour 100 + e, size
// size + e, scales 90 and 80, indents 3 and 4, and the set's mini sizes and
// heights (never written) come after the rows.
std::string SetFileText(const std::string& path, int size, const std::string& family = "Alpha Sans",
                        const std::string& face = "Bold", const std::string& extra = "") {
    std::string text = "KEY,VALUE\r\nWORK_PATH," + path + "\r\n";
    for (int e = 0; e < 7; ++e) {
        const std::string p = kPrefixes[e];
        text += p + "FONTNAME," + family + "\r\n" + p + "FONTFACE," + face + "\r\n";
        text += p + "FONTCOLORUID," + std::to_string(100 + e) + "\r\n";
        text += p + "FONTSIZE," + std::to_string(size + e) + "\r\n";
        text += p + "FONTXSCALE,90\r\n" + p + "FONTYSCALE,80\r\n";
        text += p + "LEFTINDENT,3\r\n" + p + "TOPINDENT,4\r\n";
    }
    return text + extra;
}

class ConfigCalendarDialogTest : public CalendarDialogTest {
protected:
    ConfigCalendarDialogTest() {
        FontCatalogue::SetFaces(
            {{"Alpha Sans", "Regular"}, {"Alpha Sans", "Bold"}, {"Alpha Sans", "Italic"}, {"Beta Serif", "Book"}});
        ResetFileSwitches();
    }
    ~ConfigCalendarDialogTest() override {
        FontCatalogue::Reset();
        ResetFileSwitches();
    }
    // Sets named "Alpha", "Beta" and "Gamma" (in name order), and the index.
    void MakeSets(const std::string& index = "Alpha,Alpha.csv\r\nBeta,Beta.csv\r\nGamma,Gamma.csv\r\n") {
        WriteBytes(File("Alpha.csv"), SetFileText("/work/alpha/", 20));
        WriteBytes(File("Beta.csv"), SetFileText("/work/beta/", 30, "Beta Serif", "Book"));
        WriteBytes(File("Gamma.csv"), SetFileText("/work/gamma/", 40));
        WriteBytes(gGlobalCalendar.GetFontStyleIndexFile(), "KEY,FILENAME\r\n" + index);
        gGlobalCalendar.LoadFontStyleSets();
    }
    IDFile File(const std::string& name) const { return fTemp.File("FontStyles/" + name); }
    std::string Index() const { return ReadBytes(gGlobalCalendar.GetFontStyleIndexFile()); }
    void Run(ScriptedUser::DialogAction action) {
        Queue(kDovaroConfigCalendarDialogRsrcID, std::move(action));
        auto utils = Utils<IDovaroConfigCalendarRunDialogUtils>();
        utils->SetInitialText(PMString());
        utils->RunDialog(DovaroCalendarConfigSet());
        EXPECT_EQ(ScriptedUser::PendingDialogs(), 0);
        EXPECT_EQ(ScriptedUser::PendingAlerts(), 0);
    }
    static std::vector<std::string> AlertKeys() {
        std::vector<std::string> keys;
        for (const AlertRecord& a : HostRecorder::Alerts())
            keys.push_back(a.message.GetUTF8String());
        return keys;
    }
    static const ConfigElementWidgets& MonthTitle() { return kConfigElementWidgets[0]; }
};

// Whatever set was chosen before, the dialog opens on the first one; edits
// land in that set's file, and no other file changes.
TEST_F(ConfigCalendarDialogTest, OpensOnTheFirstSetAndOKWritesItsFileWithTheEdits) {
    MakeSets();
    const std::string withExtras =
        SetFileText("/work/alpha/", 20, "Alpha Sans", "Bold", "MONTH_TITLE_HEIGHT,33\r\nDAY_DATE_MINI_FONTSIZE,7\r\n");
    WriteBytes(File("Alpha.csv"), withExtras);
    gGlobalCalendar.SelectFontStyleSet(2);
    Run([](DialogScript& d) {
        EXPECT_EQ(d.Entries(kConfigSetListWidgetID), (std::vector<PMString>{"Alpha", "Beta", "Gamma"}));
        EXPECT_EQ(d.Selected(kConfigSetListWidgetID), 0);
        EXPECT_EQ(d.Text(kConfigWorkPathWidgetID), PMString("/work/alpha/"));
        EXPECT_EQ(d.Text(MonthTitle().family), PMString("Alpha Sans"));
        EXPECT_EQ(d.Entries(MonthTitle().style), (std::vector<PMString>{"Regular", "Bold", "Italic"}));
        EXPECT_EQ(d.Text(MonthTitle().style), PMString("Bold"));
        EXPECT_EQ(d.Value(MonthTitle().size), PMReal(20));
        EXPECT_EQ(d.Text(MonthTitle().leftIndent), PMString("3"));  // millimetres, as stored

        d.Pick(MonthTitle().family, 1);  // Beta Serif: one face, selected
        EXPECT_EQ(d.Entries(MonthTitle().style), (std::vector<PMString>{"Book"}));
        EXPECT_EQ(d.Selected(MonthTitle().style), 0);
        d.SetValue(MonthTitle().size, 11.8);
        d.Type(MonthTitle().leftIndent, PMString("7"));
        d.Type(kConfigWorkPathWidgetID, PMString("/work/typed/"));
        d.OK();
    });
    std::string expected = SetFileText("/work/typed/", 20);
    const std::string from = "MONTH_TITLE_FONTNAME,Alpha Sans\r\nMONTH_TITLE_FONTFACE,Bold\r\n";
    expected.replace(expected.find(from), from.size(),
                     "MONTH_TITLE_FONTNAME,Beta Serif\r\nMONTH_TITLE_FONTFACE,Book\r\n");
    expected.replace(expected.find("MONTH_TITLE_FONTSIZE,20"), 23, "MONTH_TITLE_FONTSIZE,11");
    expected.replace(expected.find("MONTH_TITLE_LEFTINDENT,3"), 24, "MONTH_TITLE_LEFTINDENT,7");
    EXPECT_EQ(ReadBytes(File("Alpha.csv")), expected);
    EXPECT_EQ(ReadBytes(File("Beta.csv")), SetFileText("/work/beta/", 30, "Beta Serif", "Book"));
    EXPECT_EQ(gGlobalCalendar.GetSelectedFontStyleFile(), File("Alpha.csv"));
}

// A set without a name is not listed: picks, copies and deletes act on the
// set the user sees, and the default set cannot be deleted.
TEST_F(ConfigCalendarDialogTest, PicksAndDeletesActOnTheSetShown) {
    MakeSets("Alpha,Alpha.csv\r\n,Unnamed.csv\r\nBeta,Beta.csv\r\nGamma,Gamma.csv\r\n");
    WriteBytes(File("Unnamed.csv"), SetFileText("/work/unnamed/", 50));
    ScriptedUser::QueueAlert(1);  // delete the first set? yes: refused
    ScriptedUser::QueueAlert(1);  // the refusal
    ScriptedUser::QueueAlert(1);  // delete Gamma? yes, but the index cannot be written
    ScriptedUser::QueueAlert(1);  // the write failure
    ScriptedUser::QueueAlert(1);  // delete Gamma? yes
    Run([this](DialogScript& d) {
        EXPECT_EQ(d.Entries(kConfigSetListWidgetID), (std::vector<PMString>{"Alpha", "Beta", "Gamma"}));
        d.Pick(kConfigSetListWidgetID, 1);
        EXPECT_EQ(d.Text(kConfigWorkPathWidgetID), PMString("/work/beta/"));
        EXPECT_EQ(d.Text(MonthTitle().family), PMString("Beta Serif"));
        d.Pick(kConfigSetListWidgetID, 0);
        d.Press(kConfigDeleteSetWidgetID);
        d.Pick(kConfigSetListWidgetID, 2);
        FileSwitches().failWriteCreate = true;
        d.Press(kConfigDeleteSetWidgetID);
        FileSwitches().failWriteCreate = false;
        EXPECT_EQ(d.Entries(kConfigSetListWidgetID).size(), 3u);
        EXPECT_TRUE(FileUtils::DoesFileExist(File("Gamma.csv")));
        d.Press(kConfigDeleteSetWidgetID);
        EXPECT_EQ(d.Entries(kConfigSetListWidgetID), (std::vector<PMString>{"Alpha", "Beta"}));
        EXPECT_EQ(d.Selected(kConfigSetListWidgetID), 1);
        EXPECT_EQ(d.Text(kConfigWorkPathWidgetID), PMString("/work/beta/"));
        d.Cancel();
    });
    EXPECT_EQ(AlertKeys(),
              (std::vector<std::string>{
                  "0x1bf500kDovaroCalendarFontStyleDeleteMsgKey", "0x1bf500kDovaroCalendarDefaultFontStyleNoDeleteKey",
                  "0x1bf500kDovaroCalendarFontStyleDeleteMsgKey", "0x1bf500kCalendarFileWriteFailedKey",
                  "0x1bf500kDovaroCalendarFontStyleDeleteMsgKey"}));
    EXPECT_EQ(HostRecorder::Alerts()[0].button2, PMString("No"));
    EXPECT_EQ(HostRecorder::Alerts()[0].icon, 2);
    EXPECT_FALSE(FileUtils::DoesFileExist(File("Gamma.csv")));
    EXPECT_TRUE(FileUtils::DoesFileExist(File("Unnamed.csv")));
    EXPECT_EQ(Index(), "KEY,FILENAME\r\n,Unnamed.csv\r\nAlpha,Alpha.csv\r\nBeta,Beta.csv\r\n");
}

TEST_F(ConfigCalendarDialogTest, CopyMakesTheSameFileUnderTheNewNameAndRefusesTakenFiles) {
    MakeSets("Alpha,Alpha.csv\r\nBeta,Beta.csv\r\nZeta,delta.CSV\r\n");
    WriteBytes(File("Kept.csv"), "not a set of ours");
    WriteBytes(File("delta.CSV"), SetFileText("/work/zeta/", 10));
    const std::string index = Index();
    std::vector<std::string> proposed;
    // Each copy opens the name dialog; the user answers with these names.
    for (const char* name : {"Kept", "Delta", "Beta copy", "Beta copy"})
        Queue(kCalendarFontStyleSetDialogRsrcID, [name, &proposed](DialogScript& d) {
            proposed.push_back(d.Text(kFontStyleSetNameWidgetID).GetUTF8String());
            d.Type(kFontStyleSetNameWidgetID, PMString(name));
            d.OK();
        });
    ScriptedUser::QueueAlert(1);
    ScriptedUser::QueueAlert(1);
    Run([&](DialogScript& d) {
        d.Pick(kConfigSetListWidgetID, 1);
        d.Press(kConfigCopySetWidgetID);  // Kept.csv is there: refused
        d.Press(kConfigCopySetWidgetID);  // Zeta's file is delta.CSV: refused
        EXPECT_EQ(Index(), index);
        EXPECT_EQ(d.Entries(kConfigSetListWidgetID).size(), 3u);

        FileSwitches().failCopy = true;
        ScriptedUser::QueueAlert(1);
        d.Press(kConfigCopySetWidgetID);  // the copy fails: nothing added
        FileSwitches().failCopy = false;
        EXPECT_EQ(gGlobalCalendar.GetFontStyleSetTable().size(), 3u);
        EXPECT_EQ(Index(), index);
        EXPECT_FALSE(FileUtils::DoesFileExist(File("Beta copy.csv")));

        d.Press(kConfigCopySetWidgetID);
        EXPECT_EQ(d.Entries(kConfigSetListWidgetID), (std::vector<PMString>{"Alpha", "Beta", "Beta copy", "Zeta"}));
        EXPECT_EQ(d.Selected(kConfigSetListWidgetID), 3);  // the last set in name order
        d.Cancel();
    });
    EXPECT_EQ(proposed, (std::vector<std::string>(4, "Beta copy")));
    EXPECT_EQ(AlertKeys(), (std::vector<std::string>{"0x1bf500kDovaroCalendarExistSameFontStyleNameMsgKey",
                                                     "0x1bf500kDovaroCalendarExistSameFontStyleNameMsgKey",
                                                     "0x1bf500kCalendarFileWriteFailedKey"}));
    EXPECT_EQ(ReadBytes(File("Beta copy.csv")), ReadBytes(File("Beta.csv")));
    EXPECT_EQ(ReadBytes(File("Kept.csv")), "not a set of ours");
    EXPECT_EQ(Index(),
              "KEY,FILENAME\r\nAlpha,Alpha.csv\r\nBeta,Beta.csv\r\nBeta copy,Beta copy.csv\r\nZeta,delta.CSV\r\n");
}

// What must not be written: a set file that is there but cannot be read, a
// work path that would break its row, and nothing at all with no set shown.
TEST_F(ConfigCalendarDialogTest, RefusesToWriteOverUnreadableFilesOrBrokenTexts) {
    MakeSets();
    FileSwitches().failReadCreate = true;
    Run([](DialogScript& d) {
        FileSwitches().failReadCreate = false;
        d.Press(kConfigSaveSetWidgetID);  // read now, but not shown: the file must stay
        for (const char* path : {"/work/a,b/", "/work/a\nb/", "/work/\u0E01/"}) {
            d.Type(kConfigWorkPathWidgetID, PMString(path));
            d.OK();
            EXPECT_TRUE(d.IsOpen()) << path;
            EXPECT_EQ(d.LastValidationFailure(), kConfigWorkPathWidgetID);
        }
        d.Cancel();
    });
    EXPECT_EQ(AlertKeys(), (std::vector<std::string>{
                               "0x1bf500kDovaroConfigCalendarNotFoundKey",
                               "0x1bf500kCalendarFileReadFailedKey",
                               "0x1bf500kCalendarSetDialogDataInvalidKey",
                               "0x1bf500kCalendarSetDialogDataInvalidKey",
                               "0x1bf500kCalendarSetDialogDataInvalidKey",
                           }));
    EXPECT_EQ(ReadBytes(File("Alpha.csv")), SetFileText("/work/alpha/", 20));

    // A folder where the set file should be cannot be read either.
    HostRecorder::Alerts().clear();
    FileUtils::DeleteFile(File("Alpha.csv"));
    FileUtils::CreateFolderIfNeeded(File("Alpha.csv"));
    Run([](DialogScript& d) {
        d.Press(kConfigSaveSetWidgetID);
        d.OK();
    });
    EXPECT_EQ(AlertKeys(),
              (std::vector<std::string>{"0x1bf500kDovaroConfigCalendarNotFoundKey",
                                        "0x1bf500kCalendarFileReadFailedKey", "0x1bf500kCalendarFileReadFailedKey"}));
    EXPECT_TRUE(FileUtils::IsDirectory(File("Alpha.csv")));

    // A missing set file is written anew; a failed write keeps the old one.
    HostRecorder::Alerts().clear();
    FileUtils::DeleteFolder(File("Alpha.csv"));
    ScriptedUser::QueueFolder(fTemp.Path() + "chosen");
    Run([](DialogScript& d) {
        d.Press(kConfigBrowseWidgetID);
        d.OK();
    });
    EXPECT_NE(ReadBytes(File("Alpha.csv")).find("WORK_PATH," + fTemp.Path() + "chosen"), std::string::npos);
    const std::string written = ReadBytes(File("Alpha.csv"));
    FileSwitches().failWriteCreate = true;
    Run([](DialogScript& d) {
        d.SetValue(MonthTitle().size, 9);
        d.Press(kConfigSaveSetWidgetID);
        d.Cancel();
    });
    FileSwitches().failWriteCreate = false;
    EXPECT_EQ(ReadBytes(File("Alpha.csv")), written);
    EXPECT_EQ(AlertKeys(), (std::vector<std::string>{"0x1bf500kDovaroConfigCalendarNotFoundKey",
                                                     "0x1bf500kCalendarFileWriteFailedKey"}));
}

TEST_F(ConfigCalendarDialogTest, WithNoSetsSaveAndOKWriteNothing) {
    Run([](DialogScript& d) {
        EXPECT_TRUE(d.Entries(kConfigSetListWidgetID).empty());
        d.Press(kConfigSaveSetWidgetID);
        d.OK();
    });
    EXPECT_EQ(AlertKeys(), (std::vector<std::string>{"0x1bf500kDovaroConfigCalendarNotFoundKey"}));
    K2Vector<PMString> names;
    FileUtils::GetFolderEntries(FileUtils::PMStringToSysFile(gGlobalCalendar.GetFontStyleFolder()), names);
    EXPECT_EQ(names.size(), 2u);  // "." and ".."
}

}  // namespace
