// The order plug-in's requests through the base plug-in against the fake
// print service: when the maker list is fetched and shown, the logos it
// downloads and where, the product request, and the swatch hand-over.
#include <filesystem>
#include <map>
#include <set>

#include "DocHarness.h"
#include "FileUtils.h"
#include "OrderBaseSession.h"
#include "OrderServiceRequests.h"
#include "PanelHarness.h"
#include "Panels.h"
#include "SafeFileNames.h"
#include "Swatches.h"

namespace {

const char* kMakersAddress = "base: RequestGet https://print.dovaro.example/v1/maker";

class OrderRequestsTest : public OrderBaseSession {};

// Force flag and saved settings decide whether the makers are fetched and
// the dialog shown; the maker list never outlives the fetch.
TEST_F(OrderRequestsTest, SavedSettingsDecideWhetherMakersAreFetched) {
    struct Case {
        const char* name;
        std::string saved;
        bool makerChosen;
        int16 force;
        size_t fetches;
    };
    const Case cases[] = {
        {"no saved values", "", false, 0, 1},
        {"no saved values, maker chosen", "", true, 0, 1},
        {"Skip with a maker", Saved("Skip"), true, 0, 0},
        {"Skip without a maker", Saved("Skip"), false, 0, 1},
        {"Skip, forced", Saved("Skip"), true, 1, 1},
        {"NoSkip with a maker", Saved("NoSkip"), true, 0, 1},
    };
    for (const Case& c : cases) {
        Start(c.saved);
        ResetGlobal();
        if (c.makerChosen) TheGlobalOrder().SelectedMaker = std::make_unique<DovaroMaker>();
        bool hadList = false;
        for (size_t i = 0; i < c.fetches; ++i)
            QueueMakerDialog([&hadList](DialogScript& user) {
                hadList = TheGlobalOrder().MakerList && TheGlobalOrder().MakerList->Makers.size() == 4;
                user.Cancel();
            });
        FetchMakerList(c.force);
        EXPECT_EQ(c.fetches, Lines(kMakersAddress).size()) << c.name;
        EXPECT_EQ(int32(c.fetches), MakerDialogRuns()) << c.name;
        EXPECT_EQ(c.fetches > 0, hadList) << c.name;
        EXPECT_EQ(nullptr, TheGlobalOrder().MakerList) << c.name;
        fHost.reset();
    }
}

// With "NoSkip" every call fetches again, since the list never stays. OK
// saves the box's state, which is ticked at every opening: after it, the
// next call skips.
TEST_F(OrderRequestsTest, NoSkipFetchesEveryTimeUntilOKSavesSkip) {
    Start(Saved("NoSkip"));
    TheGlobalOrder().SelectedMaker = std::make_unique<DovaroMaker>();
    for (int i = 0; i < 2; ++i) {
        QueueMakerDialog([](DialogScript& user) { user.Cancel(); });
        FetchMakerList(0);
    }
    QueueMakerDialog([](DialogScript& user) { user.OK(); });
    FetchMakerList(0);
    FetchMakerList(0);
    EXPECT_EQ(3u, Lines(kMakersAddress).size());
    EXPECT_EQ(3, MakerDialogRuns());
    EXPECT_EQ("Skip", SavedValues().at(1));
}

// A maker without a logo address, or whose logo cannot be fetched, keeps no
// logo file; the others get theirs in the logo folder under their id.
TEST_F(OrderRequestsTest, LogosAreDownloadedIntoTheLogoFolder) {
    Start();
    std::map<std::string, std::string> logos;
    QueueMakerDialog([&logos](DialogScript& user) {
        for (const auto& entry : TheGlobalOrder().MakerList->Makers)
            logos[entry.second->Id.GetUTF8String()] = entry.second->LogoFile.GetPath();
        user.Cancel();
    });
    FetchMakerList(1);
    ASSERT_EQ(4u, logos.size());
    EXPECT_EQ(LogoFolder() + "M01.png", logos["M01"]);
    EXPECT_EQ(LogoFolder() + "M02.png", logos["M02"]);
    EXPECT_EQ("", logos["M03"]);
    EXPECT_EQ("", logos["M04"]);
    EXPECT_TRUE(std::filesystem::file_size(LogoFolder() + "M01.png") > 0);
    EXPECT_EQ(3u, Lines("base: RequestGetToFile").size());  // M03 has no address to fetch
}

// Maker ids from the service never choose a file outside the logo folder:
// plain ids are the file name, anything else gets a derived name.
TEST(MakerLogoPathTest, HostileIdsGetASafeNameInsideTheFolder) {
    const PMString folder("/cache/Logos/");
    EXPECT_EQ("/cache/Logos/M01.png", MakerLogoPath(folder, PMString("M01")).GetUTF8String());
    EXPECT_EQ("/cache/Logos\\M01.png", MakerLogoPath(PMString("/cache/Logos"), PMString("M01")).GetUTF8String());
    EXPECT_EQ("", MakerLogoPath(PMString(), PMString("M01")).GetUTF8String());
    const char* hostile[] = {"", ".", "..", "../../etc/passwd", "..\\..\\x", "a/b", "C:evil", "a\tb", "/abs"};
    std::set<std::string> names;
    for (const char* id : hostile) {
        const PMString path = MakerLogoPath(folder, PMString(id));
        ASSERT_FALSE(path.IsEmpty()) << id;
        EXPECT_TRUE(IsPathInsideFolder(path, folder)) << id;
        const std::string text = path.GetUTF8String();
        EXPECT_EQ(0u, text.find("/cache/Logos/n")) << text;
        names.insert(text);
    }
    EXPECT_EQ(std::size(hostile), names.size());  // no two ids share a file
    EXPECT_EQ(MakerLogoPath(folder, PMString("a/b")), MakerLogoPath(folder, PMString("a/b")));
    EXPECT_FALSE(IsPathInsideFolder(PMString("/cache/Logos/../x.png"), folder));
    EXPECT_FALSE(IsPathInsideFolder(PMString("/cache/Other/x.png"), folder));
}

// A maker reply with hostile ids and logo addresses, end to end: a logo
// lands in the logo folder under a derived name, an address whose slashes
// are still escaped after reading is fetched plainly, and an address that is
// not a web address fetches nothing.
TEST_F(OrderRequestsTest, HostileMakerDataStaysInsideTheLogoFolder) {
    TempFolder fixtures;
    std::filesystem::create_directories(fixtures.Path() + "logos");
    std::filesystem::copy_file(FixtureFolder() + "/logos/M01.png", fixtures.Path() + "logos/M01.png");
    WriteBytes(fixtures.File("makers.json"), R"({"method": "GET", "address": "https://print.dovaro.example/v1/maker",
      "reply": {"Makers": [
        {"Id": "../../escaped", "ServerAddress": "a.example", "Code": "X",
         "LogoAddress": "https://print.dovaro.example/logos/M01.png"},
        {"Id": "M05", "ServerAddress": "b.example", "Code": "Y",
         "LogoAddress": "https:\\/\\/print.dovaro.example\\/logos\\/M01.png"},
        {"Id": "M06", "ServerAddress": "c.example", "Code": "Z", "LogoAddress": "file:///etc/passwd"}]}})");
    WriteBytes(fixtures.File("logo.json"), R"({"method": "GET", "address": "https://print.dovaro.example/logos/M01.png",
      "replyFile": "logos/M01.png"})");
    Start("", fixtures.Path());
    std::map<std::string, std::string> logos;
    QueueMakerDialog([&logos](DialogScript& user) {
        for (const auto& entry : TheGlobalOrder().MakerList->Makers)
            logos[entry.second->Id.GetUTF8String()] = entry.second->LogoFile.GetPath();
        user.Cancel();
    });
    FetchMakerList(1);
    ASSERT_EQ(3u, logos.size());
    const std::string& escaped = logos["../../escaped"];
    EXPECT_EQ(0u, escaped.find(LogoFolder() + "n")) << escaped;
    EXPECT_TRUE(std::filesystem::exists(escaped));
    EXPECT_FALSE(std::filesystem::exists(fHome.Path() + "escaped.png"));
    EXPECT_EQ(LogoFolder() + "M05.png", logos["M05"]);
    EXPECT_EQ("", logos["M06"]);
    EXPECT_FALSE(std::filesystem::exists(LogoFolder() + "M06.png"));
}

// The product request names the code and the maker, each as its own
// segment; it drops the current product and the template chosen from it.
TEST_F(OrderRequestsTest, ProductRequestSendsCodeAndMakerAndDropsTheOldProduct) {
    Start();
    GlobalOrder& global = TheGlobalOrder();
    auto dropThenFetch = [&global](const char* code) {
        global.CurrentProduct = std::make_unique<ProductItemQX>();
        global.CurrentProduct->Templates[PMString("1")] = std::make_unique<ProductTemplateItem>();
        global.CurrentProductTemplate = global.CurrentProduct->Templates[PMString("1")].get();
        std::unique_ptr<ProductItemQX> product(FetchProductItem(PMString(code)));
        EXPECT_EQ(nullptr, global.CurrentProduct);
        EXPECT_EQ(nullptr, global.CurrentProductTemplate);
        return product;
    };
    EXPECT_EQ(nullptr, dropThenFetch("BC01"));  // no maker chosen: nothing is sent
    EXPECT_TRUE(Lines("base: RequestGet").empty());

    global.SelectedMaker = std::make_unique<DovaroMaker>();
    global.SelectedMaker->Id = PMString("M01");
    auto product = dropThenFetch("BC01");
    ASSERT_NE(nullptr, product);
    EXPECT_EQ("BC01", product->ProductCode.GetUTF8String());
    EXPECT_EQ(1u, Lines("base: RequestGet https://print.dovaro.example/v1/product/BC01/M01").size());

    // A code with path steps stays one segment; there is no such product.
    EXPECT_EQ(nullptr, dropThenFetch("../maker"));
    EXPECT_TRUE(Lines(kMakersAddress).empty());

    HostRecorder::ScriptResult("ParseProductItem", 1);
    EXPECT_EQ(nullptr, dropThenFetch("BC01"));
    HostRecorder::ClearResult("ParseProductItem");
}

class SwatchHandOverTest : public OrderBaseSession {
protected:
    void SetUp() override {
        OrderBaseSession::SetUp();
        Start();
        DocHarness::MakeDocument();
        TheGlobalOrder().SwatchList = FetchSwatchList();
        ASSERT_NE(nullptr, TheGlobalOrder().SwatchList);
    }
    static PostPressMetaData Entry(const char* column1, const char* column2) {
        PostPressMetaData entry;
        entry.PostPressColumn1 = PMString(column1);
        entry.PostPressColumn2 = PMString(column2);
        return entry;
    }
    static int32 FrontSwatches() {
        InterfacePtr<ISwatchList> list(DocHarness::FrontDocument()->GetDocWorkSpace(), UseDefaultIID());
        return list ? list->GetNumSwatches() : -1;
    }
};

// Two entries naming one swatch (in either column, in any case) add it once;
// the swatches panel is shown.
TEST_F(SwatchHandOverTest, PostPressEntriesAddTheSwatchesTheyName) {
    const int32 before = FrontSwatches();
    DovaroMetaData order;
    order.PostPressList.push_back(Entry("gold", "x"));
    order.PostPressList.push_back(Entry("Foil", "GOLD"));
    order.PostPressList.push_back(Entry("none", "nothing"));
    EXPECT_EQ(0, ApplyPostPressSwatches(order));
    EXPECT_EQ(std::vector<std::string>{"base: ApplySwatchMap added Gold"}, Lines("base: ApplySwatchMap"));
    EXPECT_EQ(before + 1, FrontSwatches());
    EXPECT_TRUE(PanelHarness::IsShown(kHostPanel4001WidgetID));
}

TEST_F(SwatchHandOverTest, NothingToHandOverGivesOne) {
    DovaroMetaData order;
    EXPECT_EQ(1, ApplyPostPressSwatches(order));  // no post-press entries
    order.PostPressList.push_back(Entry("Gold", ""));
    TheGlobalOrder().SwatchList->Swatches.clear();
    EXPECT_EQ(1, ApplyPostPressSwatches(order));
    EXPECT_EQ(1, ApplySwatches());
    TheGlobalOrder().SwatchList.reset();
    EXPECT_EQ(1, ApplyPostPressSwatches(order));
    EXPECT_EQ(1, ApplySwatches());
    EXPECT_TRUE(Lines("base: ApplySwatchMap").empty());
}

// Every swatch goes over; one the document has already is kept as it is,
// and the die line without colour values is no colour at all.
TEST_F(SwatchHandOverTest, AllSwatchesGoOverOnce) {
    const int32 before = FrontSwatches();
    EXPECT_EQ(0, ApplySwatches());
    EXPECT_EQ(before + 3, FrontSwatches());
    EXPECT_EQ(0, ApplySwatches());
    EXPECT_EQ(before + 3, FrontSwatches());
    EXPECT_EQ(3u, Lines("base: ApplySwatchMap keeps").size());
    EXPECT_EQ(2u, Lines("base: ApplySwatchMap skips Round corners").size());
}

}  // namespace
