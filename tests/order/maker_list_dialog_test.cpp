// The maker list dialog as the user drives it: its rows, the select button
// that chooses and saves a maker, the skip box and OK, and the logo views.
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "DovaroMakerListDialog.h"
#include "FileUtils.h"
#include "OrderBaseSession.h"
#include "OrderServiceRequests.h"
#include "SysFileData.h"
#include "TempFolder.h"
#include "TreeScript.h"

namespace {

std::vector<std::pair<double, double>> Points(const std::vector<PMPoint>& points) {
    std::vector<std::pair<double, double>> xy;
    for (const PMPoint& p : points)
        xy.emplace_back(p.X(), p.Y());
    return xy;
}

class MakerListDialogTest : public OrderBaseSession {
protected:
    IDFile DetailLogo(DialogScript& user) const {
        InterfacePtr<ISysFileData> file(user.Widget(kDovaroMakerLogoWidgetID), IID_ISYSFILEDATA);
        return file ? file->GetSysFile() : IDFile();
    }
};

// First use: nothing is saved, the detail area is empty and the box ticked;
// OK without choosing saves nothing and chooses no maker.
TEST_F(MakerListDialogTest, FirstUseOKSavesNothing) {
    Start();
    QueueMakerDialog([this](DialogScript& user) {
        EXPECT_TRUE(user.IsChecked(kDovaroMakerSkipCheckBoxWidgetID));
        EXPECT_EQ("", user.Text(kDovaroMakerCodeWidgetID).GetUTF8String());
        EXPECT_EQ("", user.Text(kDovaroMakerServerWidgetID).GetUTF8String());
        EXPECT_TRUE(DetailLogo(user).IsEmpty());
        TreeScript list(user.Widget(kDovaroMakerListWidgetID));
        ASSERT_EQ(4, list.RowCount());
        EXPECT_EQ("M02", list.Text(1, kDovaroMakerRowIdWidgetID).GetUTF8String());
        EXPECT_EQ("HBP", list.Text(1, kDovaroMakerRowCodeWidgetID).GetUTF8String());
        EXPECT_EQ("https://order.hanbit.example", list.Text(1, kDovaroMakerRowServerWidgetID).GetUTF8String());
        InterfacePtr<ISysFileData> logo(list.Widget(1, kDovaroMakerRowLogoWidgetID), IID_ISYSFILEDATA);
        ASSERT_TRUE(logo);
        EXPECT_EQ(LogoFolder() + "M02.png", logo->GetSysFile().GetPath());
        user.OK();
    });
    FetchMakerList(0);
    EXPECT_TRUE(SavedValues().empty());
    EXPECT_EQ(nullptr, TheGlobalOrder().SelectedMaker);
}

// Select saves all five values with the box's state, shows the maker and
// makes a copy of it the selected maker; Cancel undoes none of it.
TEST_F(MakerListDialogTest, SelectSavesAndChoosesAndCancelKeepsIt) {
    Start();
    QueueMakerDialog([this](DialogScript& user) {
        user.SelectRows(kDovaroMakerListWidgetID, {1});
        EXPECT_EQ(nullptr, TheGlobalOrder().SelectedMaker);  // highlighting alone chooses nothing
        user.Press(kDovaroMakerSelectButtonWidgetID);
        const std::vector<std::string> skip = {LogoFolder() + "M02.png", "Skip", "HBP", "https://order.hanbit.example",
                                               "M02"};
        EXPECT_EQ(skip, SavedValues());
        EXPECT_EQ("HBP", user.Text(kDovaroMakerCodeWidgetID).GetUTF8String());
        EXPECT_EQ("https://order.hanbit.example", user.Text(kDovaroMakerServerWidgetID).GetUTF8String());
        EXPECT_EQ(LogoFolder() + "M02.png", DetailLogo(user).GetPath());

        user.Check(kDovaroMakerSkipCheckBoxWidgetID, false);
        user.SelectRows(kDovaroMakerListWidgetID, {2});  // M03: no logo
        user.Press(kDovaroMakerSelectButtonWidgetID);
        const std::vector<std::string> noSkip = {"", "NoSkip", "SCD", "https://order.seoulcards.example", "M03"};
        EXPECT_EQ(noSkip, SavedValues());
        user.Cancel();
    });
    FetchMakerList(1);
    const DovaroMaker* chosen = TheGlobalOrder().SelectedMaker.get();
    ASSERT_NE(nullptr, chosen);
    EXPECT_EQ("M03", chosen->Id.GetUTF8String());
    EXPECT_EQ("SCD", chosen->Code.GetUTF8String());
    EXPECT_EQ("", chosen->LogoAddress.GetUTF8String());
    EXPECT_TRUE(chosen->LogoFile.IsEmpty());
    EXPECT_EQ("NoSkip", SavedValues().at(1));
}

// Reopened after "NoSkip" was saved: the saved maker is shown and the box is
// ticked again; OK then rewrites value 1 alone, from the box.
TEST_F(MakerListDialogTest, ReopenShowsTheSavedMakerAndOKSavesTheBox) {
    Start(Saved("NoSkip"));
    const std::vector<std::string> before = SavedValues();
    QueueMakerDialog([this](DialogScript& user) {
        EXPECT_TRUE(user.IsChecked(kDovaroMakerSkipCheckBoxWidgetID));
        EXPECT_EQ("HBP", user.Text(kDovaroMakerCodeWidgetID).GetUTF8String());
        EXPECT_EQ("https://order.hanbit.example", user.Text(kDovaroMakerServerWidgetID).GetUTF8String());
        EXPECT_EQ("/logos/M02.png", DetailLogo(user).GetPath());
        user.Check(kDovaroMakerSkipCheckBoxWidgetID, false);
        user.Check(kDovaroMakerSkipCheckBoxWidgetID, true);
        user.OK();
    });
    FetchMakerList(0);
    std::vector<std::string> expected = before;
    expected[1] = "Skip";
    EXPECT_EQ(expected, SavedValues());
    EXPECT_EQ(nullptr, TheGlobalOrder().SelectedMaker);  // OK chooses nobody
}

// Choosing a maker rewrites only the saved values of the settings file: the
// file keeps its permissions (a new one is the owner's alone, as it comes
// to hold account texts) and every other member keeps its bytes, however
// deep; an empty file is empty settings; a file that is unreadable is kept
// as it is and the user is told.
class MakerChoiceSavingTest : public MakerListDialogTest {
protected:
    std::string SettingsPath() const { return fHome.Path() + "settings.json"; }
    void Choose() {
        HostRecorder::Alerts().clear();
        QueueMakerDialog([](DialogScript& user) {
            user.SelectRows(kDovaroMakerListWidgetID, {1});
            user.Press(kDovaroMakerSelectButtonWidgetID);
            user.OK();
        });
        FetchMakerList(1);
    }
    static mode_t Mode(const std::string& path) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
};

TEST_F(MakerChoiceSavingTest, TheFileKeepsItsModeAndItsOtherMembers) {
    Start();
    const std::string nested = std::string(60, '[') + "\"x\"" + std::string(60, ']');
    const std::string before = "{\"firstUploadAccount\":\"acct\",  \"a\": 1.50, \"deep\": " + nested +
                               ", \"orderSettings\": [\"old\"], \"\\u0062\":\"\u00e9\"}";
    std::ofstream(SettingsPath(), std::ios::trunc) << before;
    ASSERT_EQ(::chmod(SettingsPath().c_str(), 0600), 0);
    Choose();
    EXPECT_EQ(Mode(SettingsPath()), mode_t(0600));
    ASSERT_EQ(SavedValues().size(), 5u);
    const std::string saved = nlohmann::json(SavedValues()).dump();
    std::string expected = before;
    expected.replace(expected.find("[\"old\"]"), 7, saved);
    EXPECT_EQ(ReadBytes(IDFile(SettingsPath())), expected);

    ASSERT_EQ(::chmod(SettingsPath().c_str(), 0640), 0);
    Choose();
    EXPECT_EQ(Mode(SettingsPath()), mode_t(0640));

    // A byte-order mark stays, and so does what follows it.
    std::ofstream(SettingsPath(), std::ios::trunc) << "\xEF\xBB\xBF{\"a\": 1}";
    Choose();
    EXPECT_EQ(ReadBytes(IDFile(SettingsPath())), "\xEF\xBB\xBF{\"a\": 1,\n  \"orderSettings\": " + saved + "}");

    // No file, or an empty one: a new object with the values alone, the
    // owner's alone.
    for (bool empty : {false, true}) {
        ::remove(SettingsPath().c_str());
        if (empty) std::ofstream{SettingsPath()};
        Choose();
        EXPECT_EQ(SavedValues().size(), 5u) << empty;
        EXPECT_EQ(nlohmann::json::parse(ReadBytes(IDFile(SettingsPath()))).size(), 1u) << empty;
        if (!empty) {
            EXPECT_EQ(Mode(SettingsPath()), mode_t(0600));
        }
        EXPECT_TRUE(AlertKeys().empty()) << empty;
    }
}

TEST_F(MakerChoiceSavingTest, AnUnreadableFileIsKeptAndTheUserIsTold) {
    Start();
    const std::string cases[] = {"[1, 2]", "{\"loginUserID\": \"kim\",", std::string(100000, '{'),
                                 "{\"a\": " + std::string(20000, '[') + std::string(20000, ']') + "}"};
    for (const std::string& text : cases) {
        std::ofstream(SettingsPath(), std::ios::trunc) << text;
        Choose();
        EXPECT_EQ(ReadBytes(IDFile(SettingsPath())), text) << text.substr(0, 20);
        ASSERT_FALSE(HostRecorder::Alerts().empty()) << text.substr(0, 20);
        const std::string shown = HostRecorder::Alerts().back().shown.GetUTF8String();
        EXPECT_EQ(shown.substr(0, 32), "The settings file cannot be read") << text.substr(0, 20);
        EXPECT_NE(shown.find(SettingsPath()), std::string::npos) << text.substr(0, 20);
        EXPECT_EQ(shown.find("kim"), std::string::npos);
    }
}

// Entries without a maker make no row; rows keep key order without gaps.
TEST(MakerRowsTest, EmptyEntriesMakeNoRow) {
    DovaroMakerList list;
    for (const char* key : {"00000", "00001", "00002"}) {
        list.Makers[PMString(key)] = std::make_unique<DovaroMaker>();
        list.Makers[PMString(key)]->Id = PMString(key);
    }
    list.Makers[PMString("00001")].reset();
    EXPECT_EQ(2, CountMakerRows(&list));
    EXPECT_EQ("00000", MakerOfRow(&list, 0)->Id.GetUTF8String());
    EXPECT_EQ("00002", MakerOfRow(&list, 1)->Id.GetUTF8String());
    EXPECT_EQ(nullptr, MakerOfRow(&list, 2));
    EXPECT_EQ(nullptr, MakerOfRow(&list, -1));
    EXPECT_EQ(0, CountMakerRows(nullptr));

    // The rows made once for a shown list answer the same, and only for that list.
    DovaroMakerList other;
    other.Makers[PMString("00000")] = std::make_unique<DovaroMaker>();
    other.Makers[PMString("00000")]->Id = PMString("other");
    {
        const MakerRowIndex index(&list);
        EXPECT_EQ(2, CountMakerRows(&list));
        EXPECT_EQ("00000", MakerOfRow(&list, 0)->Id.GetUTF8String());
        EXPECT_EQ("00002", MakerOfRow(&list, 1)->Id.GetUTF8String());
        EXPECT_EQ(nullptr, MakerOfRow(&list, 2));
        EXPECT_EQ(nullptr, MakerOfRow(&list, -1));
        EXPECT_EQ(1, CountMakerRows(&other));
        EXPECT_EQ("other", MakerOfRow(&other, 0)->Id.GetUTF8String());
    }
    EXPECT_EQ("00002", MakerOfRow(&list, 1)->Id.GetUTF8String());
}

// A logo twice as wide as high in a square area fills the width and is
// centred vertically; equal ratios take the width's.
TEST(MakerLogoDrawingTest, LogosFitTheirAreaCentred) {
    const LogoPlacement wide = PlaceLogo(PMRect(1, 1, 99, 99), 200, 100);
    EXPECT_DOUBLE_EQ(0.49, wide.scale);
    EXPECT_EQ(PMRect(1, 26, 99, 75), wide.rect);  // 24.5 below the top, rounded
    const LogoPlacement tall = PlaceLogo(PMRect(0, 0, 100, 100), 50, 200);
    EXPECT_DOUBLE_EQ(0.5, tall.scale);
    EXPECT_EQ(PMRect(38, 0, 63, 100), tall.rect);
    EXPECT_DOUBLE_EQ(2.0, PlaceLogo(PMRect(0, 0, 100, 50), 50, 25).scale);
    EXPECT_DOUBLE_EQ(0, PlaceLogo(PMRect(0, 0, 100, 50), 0, 25).scale);
}

TEST(MakerLogoDrawingTest, DrawsTheBitmapScaledOrNothing) {
    const IDFile logo(DOVARO_SERVICE_FIXTURES "/logos/M01.png");  // 64 x 32
    GraphicsPort port;
    DrawMakerLogo(port, logo, PMRect(0, 0, 100, 100), 1);
    ASSERT_EQ(1u, port.Bitmaps().size());
    const PMMatrix& m = port.Bitmaps()[0].matrix;
    EXPECT_DOUBLE_EQ(98.0 / 64, m.a);
    EXPECT_DOUBLE_EQ(98.0 / 64, m.d);
    EXPECT_EQ(0, m.b);
    EXPECT_EQ(0, m.c);
    EXPECT_DOUBLE_EQ(2, m.tx);   // rect left 1, plus 1
    EXPECT_DOUBLE_EQ(27, m.ty);  // (98 - 49) / 2 + 1 = 25.5 -> 26, plus 1

    // A file that is missing, or not a PNG, leaves the area blank.
    TempFolder temp;
    WriteBytes(temp.File("fake.png"), "GIF89a not a png at all");
    DrawMakerLogo(port, temp.File("fake.png"), PMRect(0, 0, 100, 100), 1);
    DrawMakerLogo(port, temp.File("missing.png"), PMRect(0, 0, 100, 100), 1);
    DrawMakerLogo(port, IDFile(), PMRect(0, 0, 100, 100), 5);
    EXPECT_EQ(1u, port.Bitmaps().size());
}

TEST(MakerLogoDrawingTest, FrameIsThreeStrokesInInterfaceColours) {
    GraphicsPort port;
    DrawLogoFrame(port, PMRect(0, 0, 20, 10));
    ASSERT_EQ(3u, port.Strokes().size());
    const std::vector<std::pair<double, double>> first = {{3, 7}, {3, 3}, {17, 3}, {17, 7}};
    const std::vector<std::pair<double, double>> second = {{1, 7}, {1, 1}, {17, 1}};
    const std::vector<std::pair<double, double>> third = {{19, 3}, {19, 9}, {3, 9}};
    EXPECT_EQ(0, port.Strokes()[0].colour);
    EXPECT_EQ(2, port.Strokes()[1].colour);
    EXPECT_EQ(6, port.Strokes()[2].colour);
    EXPECT_EQ(first, Points(port.Strokes()[0].points));
    EXPECT_EQ(second, Points(port.Strokes()[1].points));
    EXPECT_EQ(third, Points(port.Strokes()[2].points));
}

}  // namespace
