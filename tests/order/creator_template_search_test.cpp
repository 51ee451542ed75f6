// The creator's template search: the record it sends.
#include <gtest/gtest.h>

#include "CreatorTemplateSearch.h"
#include "TestTexts.h"

namespace {

// The record is built without a dialog or a request. "../x?y" mixes path and query characters, so
// the exact comparison shows that MakeTemplateSearch neither escapes nor trims the text on its way
// into Query.
TEST(CreatorTemplateSearchRecord, CarriesTheMakerTheProductAndTheTextAsTyped) {
    DovaroMaker maker;
    maker.Id = PMString("M01");
    ProductItemQX product;
    product.ProductCode = PMString("BC01");
    const DovaroQXTemplateSearch search = MakeTemplateSearch(maker, product, PMString("../x?y"));
    EXPECT_EQ(U8(search.RequestURL), "");
    EXPECT_EQ(U8(search.MakerID), "M01");
    EXPECT_EQ(U8(search.ProductCode), "BC01");
    EXPECT_EQ(U8(search.Query), "../x?y");
    EXPECT_EQ(U8(search.FileType), "INDD");
    EXPECT_EQ(U8(search.Reserved6), "");
}

}  // namespace

// ---------------------------------------------------------------------------
// Searching and deleting templates in the creator dialog, driven as a user would.

#include "CreatorSession.h"
#include "HostRecorder.h"
#include "ISubject.h"
#include "SafeFileNames.h"

namespace {

// The cast gives the tests the concrete class, so they can call SearchTemplates,
// DeleteChosenTemplate and ApplyProductTemplate without a button. It yields null when the dialog's
// observer is of another class, so callers assert the result first. The local InterfacePtr drops
// its reference on return, so the plain pointer is for use only while the dialog is open.
DovaroXCreatorDialogObserver* Observer(DialogScript& d) {
    InterfacePtr<IObserver> observer = d.Query<IObserver>(IID_IOBSERVER);
    return dynamic_cast<DovaroXCreatorDialogObserver*>(observer.get());
}

// The service requests so far whose line holds part.
std::vector<std::string> Requests(const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& line : HostRecorder::Transcript())
        if (line.compare(0, 9, "service: ") == 0 && line.find(part) != std::string::npos &&
            line.compare(9, 6, "reply ") != 0 && line.compare(9, 4, "not ") != 0)
            found.push_back(line.substr(9));
    return found;
}

// Call this before the press that needs the login: the script is only queued here and runs when
// the authenticate dialog opens.
void QueueLogin() {
    ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroAuthenticateDialogRsrcID, [](DialogScript& d) {
        d.Type(kDovaroLoginUserIDWidgetID, PMString("user"));
        d.Type(kDovaroLoginPasswordWidgetID, PMString("secret"));
        d.OK();
    });
}

class CreatorTemplateSearchTest : public CreatorSession {};

TEST_F(CreatorTemplateSearchTest, TheTemplateTabSearchesWithTheBoxTextAsData) {
    // The script ends with Cancel, hence the false result. A failed ASSERT inside the lambda
    // leaves only the lambda, not the whole test.
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        GlobalOrder& global = TheGlobalOrder();
        ASSERT_TRUE(global.CurrentProduct);
        // Search and delete do nothing on the print tab (where their row is hidden).
        DovaroXCreatorDialogObserver* observer = Observer(d);
        ASSERT_TRUE(observer);
        // A template is set as chosen so that the silence on this tab can't be put down to an
        // empty choice. It lives on the stack, so the global pointer is cleared again before the
        // real search.
        ProductTemplateItem elsewhere;
        global.CurrentProductTemplate = &elsewhere;
        observer->SearchTemplates();
        observer->DeleteChosenTemplate();
        // The shared start of the path covers both the search and the delete address.
        EXPECT_TRUE(Requests("/v1/plugin/").empty());
        global.CurrentProductTemplate = nullptr;

        // Opening the tab is enough to send the first search, with the search box still untouched.
        d.Click(kCreatorSecondTabTitleWidgetID);
        auto sent = Requests("/v1/plugin/request");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent[0].find("POST https://print.dovaro.example/v1/plugin/request"), std::string::npos) << sent[0];
        // The space after "query=" shows that the field is blank. One more space is added to the
        // line searched, so the match also works if that field comes last.
        for (const char* field : {"makerID=M01", "productCode=BC01", "query= ", "fileType=INDD"})
            EXPECT_NE((sent[0] + " ").find(field), std::string::npos) << field << " in " << sent[0];
        ASSERT_EQ(global.CurrentProduct->Templates.size(), 3u);
        // Every thumbnail is kept under a name made from its address, inside the thumbnail folder.
        for (const auto& t : global.CurrentProduct->Templates) {
            const std::string path = t.second->ThumbnailFile.GetPath();
            // The expected name comes from ThumbnailCacheName itself, so this checks the folder
            // and that the name is used, not how names are formed.
            EXPECT_NE(path.find("/Thumbnail/" + ThumbnailCacheName(t.second->ThumbnailAddress).GetUTF8String()),
                      std::string::npos)
                << path;
        }

        // The user's text travels as a field, the address stays the same.
        d.Type(kCreatorSearchBoxWidgetID, PMString("../x?y#z & 'q'"));
        d.Press(kCreatorSearchButtonWidgetID);
        sent = Requests("/v1/plugin/request");
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_NE(sent[1].find("query=../x?y#z & 'q'"), std::string::npos) << sent[1];
        // The space at the end of the expected text matters: it proves the address stops there, so
        // typed text added to it would fail the match.
        EXPECT_NE(sent[1].find("POST https://print.dovaro.example/v1/plugin/request "), std::string::npos) << sent[1];

        // With no maker selected, nothing is asked.
        auto maker = std::move(global.SelectedMaker);
        d.Press(kCreatorSearchButtonWidgetID);
        EXPECT_EQ(Requests("/v1/plugin/request").size(), 2u);
        global.SelectedMaker = std::move(maker);
        d.Cancel();
    }));
}

TEST_F(CreatorTemplateSearchTest, ADeleteOfTheChosenTemplateSearchesAgain) {
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        GlobalOrder& global = TheGlobalOrder();
        ASSERT_TRUE(global.CurrentProduct);
        DovaroXCreatorDialogObserver* observer = Observer(d);
        ASSERT_TRUE(observer);
        d.Click(kCreatorSecondTabTitleWidgetID);
        ASSERT_EQ(Requests("/v1/plugin/request").size(), 1u);

        // Nothing chosen: no request.
        global.CurrentProductTemplate = nullptr;
        d.Press(kCreatorDeleteTemplateButtonWidgetID);
        EXPECT_TRUE(Requests("/v1/plugin/delete").empty());

        // A template with unequal bleeds is applied as it stands, and chosen.
        ProductTemplateItem* second = global.FindProductTemplateByNumber(1002);
        ASSERT_TRUE(second);
        // Four different values reveal any swapped fields. Only the bottom one carries its unit
        // already: "1" must become "1mm", while "2mm" must stay "2mm" and not gain a second unit.
        second->BleedTop = PMString("1");
        second->BleedBottom = PMString("2mm");
        second->BleedInside = PMString("3");
        second->BleedOutside = PMString("4");
        observer->ApplyProductTemplate(second);
        EXPECT_EQ(global.CurrentProductTemplate, second);
        EXPECT_EQ(Text(d, kCreatorDocumentTitleWidgetID), "Classic");
        std::vector<std::string> six;
        for (const WidgetID& id :
             {kCreatorWidthWidgetID, kCreatorHeightWidgetID, kCreatorBleedTopWidgetID, kCreatorBleedBottomWidgetID,
              kCreatorBleedInsideWidgetID, kCreatorBleedOutsideWidgetID})
            six.push_back(Text(d, id));
        EXPECT_EQ(six, (std::vector<std::string>{"90", "50", "1mm", "2mm", "3mm", "4mm"}));

        QueueLogin();
        d.Press(kCreatorDeleteTemplateButtonWidgetID);
        const auto deleted = Requests("/v1/plugin/delete");
        ASSERT_EQ(deleted.size(), 1u);
        EXPECT_NE(deleted[0].find("templateKey=K-1002"), std::string::npos) << deleted[0];
        EXPECT_NE(deleted[0].find("templateNumber=1002"), std::string::npos) << deleted[0];
        // The first request came from opening the tab, the second from the delete.
        EXPECT_EQ(Requests("/v1/plugin/request").size(), 2u);
        d.Cancel();
    }));
}

}  // namespace

// ---------------------------------------------------------------------------
// The templates in the creator's template grid.

#include "CreatorSizeSession.h"

namespace {

class CreatorTemplateGridTest : public CreatorSizeSession {};

TEST_F(CreatorTemplateGridTest, TheFoundTemplatesFillTheGridAndTheFirstIsApplied) {
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        GlobalOrder& global = TheGlobalOrder();
        d.Click(kCreatorSecondTabTitleWidgetID);
        // Cells follow the order of the reply, so cell i holds template 1001 + i, which the loop
        // below relies on.
        EXPECT_EQ(CellKeys(d), (std::vector<int32>{1001, 1002, 1003}));
        for (int32 i = 0; i < 3; ++i) {
            InterfacePtr<ISysFileData> file(Grid(d)->GetCell(i), IID_ISYSFILEDATA);
            ASSERT_TRUE(file);
            EXPECT_EQ(file->GetSysFile().GetPath(),
                      global.FindProductTemplateByNumber(1001 + i)->ThumbnailFile.GetPath());
        }
        // No cell has been clicked yet: the search itself selects and applies the first template.
        EXPECT_TRUE(IsCellSelected(d, 0));
        EXPECT_EQ(global.CurrentProductTemplate, global.FindProductTemplateByNumber(1001));
        EXPECT_EQ(Text(d, kCreatorDocumentTitleWidgetID), "Card");
        EXPECT_EQ(SixFields(d), (std::vector<std::string>{"90", "50", "1mm", "1mm", "1mm", "1mm"}));

        // Cells count from zero, so 2 is the third one, template 1003.
        Choose(d, 2);
        EXPECT_EQ(global.CurrentProductTemplate, global.FindProductTemplateByNumber(1003));
        EXPECT_EQ(Text(d, kCreatorDocumentTitleWidgetID), "Modern");

        // After a delete the grid shows the service's list again, its first template applied.
        QueueLogin();
        d.Press(kCreatorDeleteTemplateButtonWidgetID);
        ASSERT_EQ(Requests("/v1/plugin/delete").size(), 1u);
        EXPECT_NE(Requests("/v1/plugin/delete")[0].find("templateNumber=1003"), std::string::npos);
        // The canned reply still lists 1003 after its delete. Its cell therefore has to be back,
        // which shows that the grid is refilled from the reply and not just shortened by one cell.
        EXPECT_EQ(CellKeys(d), (std::vector<int32>{1001, 1002, 1003}));
        EXPECT_EQ(global.CurrentProductTemplate, global.FindProductTemplateByNumber(1001));
        EXPECT_EQ(Text(d, kCreatorDocumentTitleWidgetID), "Card");
        d.Cancel();
    }));
}

}  // namespace

namespace {

// The service finds no template for the card.
class CreatorNoTemplateTest : public CreatorSizeSession {
protected:
    std::string Fixtures() override {
        namespace fs = std::filesystem;
        const fs::path folder(fFixtures.Path() + "service");
        // The whole fixture folder is copied and one reply replaced, so the other requests are
        // still answered as usual. The unnamed stream closes at the end of its statement, so the
        // file is complete before the path is returned.
        fs::copy(FixtureFolder(), folder, fs::copy_options::recursive);
        std::ofstream(folder / "order-templates-BC01.json")
            << R"({"method": "POST", "address": "https://print.dovaro.example/v1/plugin/request",)"
            << R"( "reply": {"result": "ok", "Templates": []}})";
        return folder.string();
    }
    // A member, because Fixtures() returns only a path and the folder must outlast that call.
    TempFolder fFixtures;
};

TEST_F(CreatorNoTemplateTest, ASearchThatFindsNothingLeavesAnEmptyGridAndTheFields) {
    EXPECT_FALSE(Open(NewProduct(), [](DialogScript& d) {
        GlobalOrder& global = TheGlobalOrder();
        const std::vector<std::string> before = SixFields(d);
        // The grid has cells before the tab is opened, so finding it empty later proves that the
        // search cleared it.
        ASSERT_FALSE(CellKeys(d).empty());
        d.Click(kCreatorSecondTabTitleWidgetID);
        EXPECT_EQ(Requests("/v1/plugin/request").size(), 1u);
        EXPECT_TRUE(CellKeys(d).empty());
        EXPECT_EQ(SixFields(d), before);
        EXPECT_EQ(global.CurrentProductTemplate, nullptr);
        // Nothing chosen, so delete asks nothing.
        d.Press(kCreatorDeleteTemplateButtonWidgetID);
        EXPECT_TRUE(Requests("/v1/plugin/delete").empty());
        d.Cancel();
    }));
}

}  // namespace
