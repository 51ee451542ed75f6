// The template requests against the print service's fixtures: the list with
// its cached thumbnails, downloading and opening a template under its own
// name (and the replace question), uploading and deleting after a login,
// hostile names and addresses from the service, and the small writers.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "Documents.h"
#include "DocHarness.h"
#include "DovaroQXTemplateRegInfo.h"
#include "FileSwitches.h"
#include "FileUtils.h"
#include "IDovaroCategorySelectorUtil.h"
#include "OrderServiceRequests.h"
#include "ProductTaxonomyProduct.h"
#include "TemplateRequests.h"
#include "TemplateSession.h"
#include "TestTexts.h"

namespace {

// Runs the template requests against scripted service replies, files and user answers. A search
// fills the current product of the shared GlobalOrder, and the download tests pick their template
// out of that list by number, so List comes before Template. Folder choices, alert answers, logins
// and dialogs are queued before the call that uses them up. Results are judged by return codes,
// recorded requests and alerts, and what is left on disk. The last two tests need no session and
// call the helper functions directly.
bool Exists(const std::string& path) { return FileUtils::DoesFileExist(IDFile(path)); }

class TemplateRequestsTest : public TemplateSession {
protected:
    // Lists the templates of a search with this query.
    ProductItemQX& List(const char* query = "") {
        // Taken by reference so that a new product lands in the global order itself. One is made
        // only when there is none, so later calls refill the same object and a reference from an
        // earlier List can still be used.
        auto& product = TheGlobalOrder().CurrentProduct;
        if (!product) product = std::make_unique<ProductItemQX>();
        DovaroQXTemplateSearch search;
        search.MakerID = PMString("M01");
        search.ProductCode = PMString("BC01");
        search.Query = PMString(query);
        LoadTemplateList(product.get(), &search);
        // LoadTemplateList writes the address it used back into the search; the last 19 characters
        // are the fixed path with its closing slash.
        EXPECT_EQ(U8(search.RequestURL).substr(U8(search.RequestURL).size() - 19), "/v1/plugin/request/");
        return *product;
    }
    // Gives the first match in key order, or null. The list owns the item, so the pointer must not
    // be kept across a List that refills it.
    ProductTemplateItem* Template(const char* number) {
        for (auto& t : TheGlobalOrder().CurrentProduct->Templates)
            if (t.second->Number == PMString(number)) return t.second.get();
        return nullptr;
    }
    // The path has no closing slash, so callers add one before a file name.
    std::string Folder() {
        const std::string folder = fHome.Path() + "chosen";
        FileUtils::CreateFolderIfNeeded(IDFile(folder), kTrue);
        return folder;
    }
};

TEST_F(TemplateRequestsTest, ListsTemplatesAndFetchesOnlyTheThumbnailsNotCached) {
    Start();
    const std::string thumbs = fHome.Path() + "cache/Thumbnail/";
    FileUtils::CreateFolderIfNeeded(IDFile(thumbs), kTrue);
    // The cache is found by the name ThumbnailCacheName gives the address. Under another name this
    // file would not count, and three downloads would be seen below instead of two.
    std::ofstream(thumbs + U8(ThumbnailCacheName(PMString("https://print.dovaro.example/thumbs/T-1001.png"))))
        << "cached";
    // The query holds characters that would change the path, query or fragment of an address if
    // they were pasted into it.
    ProductItemQX& product = List("../x?y#z & 'quoted'");
    ASSERT_EQ(product.Templates.size(), 3u);

    // The search text travelled as data to the one fixed address.
    const auto sent = Requests("/v1/plugin/request");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, 49), "POST https://print.dovaro.example/v1/plugin/reque");
    EXPECT_NE(sent[0].find("query=../x?y#z & 'quoted'"), std::string::npos);

    // Two downloads; two addresses ending alike keep two files.
    EXPECT_EQ(Requests("/thumbs/").size(), 2u);
    ASSERT_FALSE(HostRecorder::ProgressBars().empty());
    const ProgressRecord& bar = HostRecorder::ProgressBars().back();
    // The bar counts templates, not downloads: its maximum is 3 although one thumbnail is already
    // cached.
    EXPECT_EQ(bar.maximum, 3);
    ASSERT_EQ(bar.taskTexts.size(), 3u);
    EXPECT_EQ(U8(bar.taskTexts[1]), "Loading 1/3");
    EXPECT_EQ(U8(bar.taskTexts[2]), "Loading 2/3");
    EXPECT_TRUE(bar.closed);
    const IDFile a = Template("1002")->ThumbnailFile, b = Template("1003")->ThumbnailFile;
    EXPECT_NE(a.GetPath(), b.GetPath());
    EXPECT_TRUE(FileUtils::DoesFileExist(a));
    EXPECT_TRUE(FileUtils::DoesFileExist(b));
    EXPECT_EQ(FileUtils::GetParentDirectory(a).GetPath() + "/", thumbs);
}

TEST_F(TemplateRequestsTest, AFailedSearchKeepsTheListAndAFailedReadEmptiesIt) {
    Start();
    ProductItemQX& product = List();
    // Points into the list, so it must not outlive the entries when the list is emptied below.
    TheGlobalOrder().CurrentProductTemplate = Template("1001");
    // The request fails before the list is touched, so the three templates stay.
    HostRecorder::ScriptResult("RequestTemplateList", 1);
    List();
    EXPECT_EQ(product.Templates.size(), 3u);
    HostRecorder::ClearResult("RequestTemplateList");
    // This failure comes once the old entries are gone: they are not put back, and the current
    // template is set to null with them.
    HostRecorder::ScriptResult("ParseTemplateRequestAfterClear", 1);
    List();
    HostRecorder::ClearResult("ParseTemplateRequestAfterClear");
    EXPECT_TRUE(product.Templates.empty());
    EXPECT_EQ(TheGlobalOrder().CurrentProductTemplate, nullptr);
}

// A list refilled by a second search is looked up afresh: a number that two
// templates share gives the first of them in key order, even when the list
// keeps its length and the template found before still has that number.
TEST_F(TemplateRequestsTest, ARefilledListGivesTheFirstTemplateOfANumber) {
    const std::string fixtures = fHome.Path() + "service/";
    FileUtils::CreateFolderIfNeeded(IDFile(fixtures), kTrue);
    nlohmann::json shipped = nlohmann::json::parse(std::ifstream(FixtureFolder() + "/order-templates-BC01.json"));
    const auto reply = [&](std::initializer_list<const char*> numbers) {
        nlohmann::json fixture = shipped;
        nlohmann::json& templates = fixture["reply"]["Templates"];
        // A copy, because the next line replaces the array this element sits in.
        const nlohmann::json first = templates[0];
        templates = nlohmann::json::array();
        for (const char* number : numbers) {
            nlohmann::json t = first;
            t["Number"] = number;
            templates.push_back(t);
        }
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the next List reads it.
        std::ofstream(fixtures + "order-templates.json") << fixture.dump();
    };
    // The service has to read from this test's own folder, where reply can change the answer
    // between two searches.
    StartWith(OrderPlugIn(),
              R"("serviceFixtureFolder": ")" + fixtures + R"(", "cacheFolder": ")" + fHome.Path() + R"(cache/")",
              DOVARO_SOURCE_DIR "/resources");
    GlobalOrder& global = TheGlobalOrder();
    reply({"8", "7"});
    ProductItemQX& product = List();
    ASSERT_EQ(product.Templates.size(), 2u);
    EXPECT_EQ(global.FindProductTemplateByNumber(7), product.Templates.rbegin()->second.get());
    // After 8, 7 the number 7 was the last entry; after 7, 7 it has to be the first. A remembered
    // position or pointer would still look right by number and length.
    reply({"7", "7"});
    List();
    ASSERT_EQ(product.Templates.size(), 2u);
    EXPECT_EQ(global.FindProductTemplateByNumber(7), product.Templates.begin()->second.get());
    EXPECT_EQ(global.FindProductTemplateByNumber(8), nullptr);
}

TEST_F(TemplateRequestsTest, ADownloadIsOpenedUnderTheTemplatesName) {
    Start();
    List();
    const std::string folder = Folder();
    ScriptedUser::QueueFolder(folder);
    EXPECT_EQ(DownloadAndOpenTemplate(Template("1001")), kSuccess);
    EXPECT_TRUE(Exists(folder + "/Card.indd"));
    // The download arrives as abc.indd and is removed once it has been copied to the template's
    // name.
    EXPECT_FALSE(Exists(folder + "/abc.indd"));
    ASSERT_TRUE(DocHarness::FrontDocument());
    PMString opened;
    DocHarness::FrontDocument()->GetName(opened);
    EXPECT_EQ(U8(opened), "Card");
    EXPECT_TRUE(AlertKeys().empty());

    // No folder chosen: nothing happens. A failed download: its alert.
    ScriptedUser::QueueFolder("");
    EXPECT_EQ(DownloadAndOpenTemplate(Template("1001")), 1);
    ScriptedUser::QueueFolder(folder);
    EXPECT_NE(DownloadAndOpenTemplate(Template("1002")), kSuccess);
    // The list holds this one alert only, so giving up the folder choice before it showed none.
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0xeC400kTemplateDownloadFailedMsgKey"});
}

TEST_F(TemplateRequestsTest, AnotherFileOfTheTemplatesNameIsReplacedOnlyWhenTheUserSaysYes) {
    Start();
    List();
    const std::string folder = Folder();
    // Button 2 is No and button 1 is Yes. The user's file is written afresh each round, and the
    // second round starts with the abc.indd that No left behind.
    for (int16 answer : {2, 1}) {
        std::ofstream(folder + "/Card.indd") << "the user's own file";
        ScriptedUser::QueueFolder(folder);
        ScriptedUser::QueueAlert(answer);
        DownloadAndOpenTemplate(Template("1001"));
        ASSERT_FALSE(HostRecorder::Alerts().empty());
        const AlertRecord& asked = HostRecorder::Alerts().back();
        EXPECT_EQ(U8(asked.message), "0xeC400kTemplateReplaceFileKey");
        EXPECT_EQ(U8(asked.button1), "Yes");
        EXPECT_EQ(U8(asked.button2), "No");
        // No is the default, so simply confirming the alert keeps the user's file.
        EXPECT_EQ(asked.defaultButton, 2);
        std::ifstream in(folder + "/Card.indd");
        std::string first;
        std::getline(in, first);
        if (answer == 2) {  // No: the user's file stays, the download is opened as it is
            EXPECT_EQ(first, "the user's own file");
            EXPECT_TRUE(Exists(folder + "/abc.indd"));
        } else {
            // The downloaded file starts with a brace, which tells it from the user's text.
            EXPECT_EQ(first, "{");
            EXPECT_FALSE(Exists(folder + "/abc.indd"));
        }
    }

    // A copy that fails keeps the download and says the download failed.
    FileSwitches().failCopy = true;
    ::remove((folder + "/Card.indd").c_str());
    // Card.indd is gone, so there is nothing to replace and no answer to queue; the failure is
    // then the only alert.
    ScriptedUser::QueueFolder(folder);
    HostRecorder::Alerts().clear();
    EXPECT_NE(DownloadAndOpenTemplate(Template("1001")), kSuccess);
    FileSwitches().failCopy = false;
    EXPECT_TRUE(Exists(folder + "/abc.indd"));
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0xeC400kTemplateDownloadFailedMsgKey"});

    // A template named like its download is neither copied nor deleted.
    ProductTemplateItem* card = Template("1001");
    // Source and target are now one path. Removing the download after the copy step would delete
    // the only file.
    card->Name = PMString("abc");
    ScriptedUser::QueueFolder(folder);
    HostRecorder::Alerts().clear();
    EXPECT_EQ(DownloadAndOpenTemplate(card), kSuccess);
    EXPECT_TRUE(Exists(folder + "/abc.indd"));
    EXPECT_TRUE(AlertKeys().empty());
}

// The user's file of the template's name is replaced whole or not at all: a
// disk that fills up part-way leaves it as it was, with no partial file
// beside it.
TEST_F(TemplateRequestsTest, AReplacementThatFailsKeepsTheUsersFileWhole) {
    Start();
    List();
    const std::string folder = Folder();
    const std::string own = "the user's own template, a line long enough to be cut short";
    // Reads the whole file in binary, so a cut or changed byte anywhere shows up in the
    // comparison.
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    auto entries = [&] {
        K2Vector<PMString> names;
        FileUtils::GetFolderEntries(IDFile(folder), names);
        std::vector<std::string> files;
        for (const PMString& n : names)
            if (n != PMString(".") && n != PMString("..")) files.push_back(U8(n));
        return files;
    };
    std::ofstream(folder + "/Card.indd") << own;

    // The disk fills up while the file is being written: the user's file
    // stays, the download is kept, nothing else is left.
    FileSwitches().failCopyAfterBytes = 10;
    ScriptedUser::QueueFolder(folder);
    // Yes, since the replacement has to be attempted for the copy to fail.
    ScriptedUser::QueueAlert(1);
    HostRecorder::Alerts().clear();
    EXPECT_NE(DownloadAndOpenTemplate(Template("1001")), kSuccess);
    // The switch is shared state; -1 turns it off again so that later copies are not cut.
    FileSwitches().failCopyAfterBytes = -1;
    EXPECT_EQ(read(folder + "/Card.indd"), own);
    // Exactly two names: a partial file left by the broken copy would be a third.
    EXPECT_EQ(entries(), (std::vector<std::string>{"Card.indd", "abc.indd"}));
    // The last alert is checked because the replace question comes before it.
    EXPECT_EQ(AlertKeys().back(), "0xeC400kTemplateDownloadFailedMsgKey");
}

// A link in the chosen folder, under the download's name or the template's,
// is never written through: the download is refused and nothing outside the
// folder changes. A chosen folder that is itself a link is used as the
// folder it names.
TEST_F(TemplateRequestsTest, LinksInTheChosenFolderAreNotWrittenThrough) {
    Start();
    List();
    const std::string folder = Folder();
    const std::string outside = fHome.Path() + "outside.txt";
    // The first link stands where the download is written, the second where the copy goes, so both
    // writes are tried.
    for (const char* link : {"/abc.indd", "/Card.indd"}) {
        std::ofstream(outside, std::ios::trunc) << "outside";
        ASSERT_EQ(::symlink(outside.c_str(), (folder + link).c_str()), 0);
        ScriptedUser::QueueFolder(folder);
        // Yes is queued so that even a user who agrees to replace the file does not cause a write
        // through the link.
        ScriptedUser::QueueAlert(1);
        HostRecorder::Alerts().clear();
        EXPECT_NE(DownloadAndOpenTemplate(Template("1001")), kSuccess) << link;
        std::ifstream in(outside);
        std::string text;
        std::getline(in, text);
        EXPECT_EQ(text, "outside") << link;
        struct stat st;
        // lstat looks at the link itself; stat would follow it and report the outside file.
        EXPECT_EQ(::lstat((folder + link).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
        EXPECT_EQ(AlertKeys().back(), "0xeC400kTemplateDownloadFailedMsgKey") << link;
        ::remove((folder + link).c_str());
        ::remove((folder + "/abc.indd").c_str());
    }

    const std::string linked = fHome.Path() + "linked";
    ASSERT_EQ(::symlink(folder.c_str(), linked.c_str()), 0);
    ScriptedUser::QueueFolder(linked);
    EXPECT_EQ(DownloadAndOpenTemplate(Template("1001")), kSuccess);
    // Looked up through the real folder, which shows that the linked path led there.
    EXPECT_TRUE(Exists(folder + "/Card.indd"));
}

TEST_F(TemplateRequestsTest, HostileNamesFromTheServiceStayInTheirFolders) {
    Start(R"("serverURL": "https://hostile.dovaro.example")");
    ProductItemQX& product = List();
    ASSERT_EQ(product.Templates.size(), 2u);
    const std::string thumbs = fHome.Path() + "cache/Thumbnail";
    // GetParentDirectory gives the folder without a closing slash, hence thumbs without one here.
    for (const auto& t : product.Templates)
        EXPECT_EQ(FileUtils::GetParentDirectory(t.second->ThumbnailFile).GetPath(), thumbs);

    const std::string folder = Folder();
    ScriptedUser::QueueFolder(folder);
    EXPECT_EQ(DownloadAndOpenTemplate(Template("2001")), kSuccess);  // named "../../escape"
    K2Vector<PMString> names;
    FileUtils::GetFolderEntries(IDFile(folder), names);
    std::vector<std::string> files;
    for (const PMString& n : names)
        if (n != PMString(".") && n != PMString("..")) files.push_back(U8(n));
    ASSERT_EQ(files.size(), 1u);
    // The name is refused as it stands and replaced by the one SafeFileName makes, so the file
    // stays in the chosen folder and the download still succeeds.
    EXPECT_EQ(files[0], U8(SafeFileName(PMString("../../escape.indd"), "template")));
    EXPECT_FALSE(Exists(fHome.Path() + "escape.indd"));

    // The flag says whether the name may be used as it is. Empty and dot names, both kinds of
    // slash, a colon and control characters rule it out.
    const std::pair<const char*, bool> names2[] = {{"Card.indd", true}, {"", false},         {".", false},
                                                   {"..", false},       {"a/b", false},      {"a\\b", false},
                                                   {"C:x", false},      {"tab\there", false}};
    for (const auto& n : names2)
        EXPECT_EQ(IsPlainFileNameComponent(PMString(n.first)), n.second) << n.first;
    EXPECT_EQ(U8(SafeFileName(PMString("..\\evil.INDD"), "template")).substr(0, 9), "template-");
    // "template-" fills positions 0 to 8 and 16 more characters fill 9 to 24, so the extension
    // starts at 25. It is kept from the unusable name, but in lower case.
    EXPECT_EQ(U8(SafeFileName(PMString("..\\evil.INDD"), "template")).substr(25), ".indd");
    // A folder without a closing separator gets a backslash; one that already ends in a slash gets
    // nothing more.
    EXPECT_EQ(U8(JoinFolderAndName(PMString("/a/b"), PMString("c"))), "/a/b\\c");
    EXPECT_EQ(U8(JoinFolderAndName(PMString("/a/b/"), PMString("c"))), "/a/b/c");
    EXPECT_TRUE(IsPathInsideFolder(PMString("/a/b\\c"), PMString("/a/b/")));
    EXPECT_FALSE(IsPathInsideFolder(PMString("/a/b/../c"), PMString("/a/b")));
    // /a/bc begins with the text /a/b but is a sibling, so comparing prefixes alone would wrongly
    // accept it.
    EXPECT_FALSE(IsPathInsideFolder(PMString("/a/bc"), PMString("/a/b")));
    EXPECT_FALSE(IsPathInsideFolder(PMString("/a/b/C:x"), PMString("/a/b")));
    // Dot parts are refused and not resolved, even where the path would end up inside the folder.
    EXPECT_FALSE(IsPathInsideFolder(PMString("/a/./b/c"), PMString("/a/b")));
}

TEST_F(TemplateRequestsTest, UploadsTheDocumentAfterTheRegistrationDialogAndALogin) {
    Start();
    DocHarness::DocumentSpec spec;
    spec.name = "Flyer.indd";
    IDocument* made = DocHarness::MakeDocument(spec);
    ASSERT_TRUE(made);
    // The root UID of the document's database stands for the document in the request.
    const UIDRef doc(DocHarness::DataBase(made), DocHarness::DataBase(made)->GetRootUID());
    DovaroMetaData metadata;
    metadata.Category1 = PMString("Print");
    metadata.Category2 = PMString("Flyers");
    metadata.Category3 = PMString("Flyer");

    EXPECT_EQ(UploadQXTemplateRequest(doc, &metadata), 1);  // no maker: no dialog opens

    SelectMaker();
    TheGlobalOrder().ProductRegistry = FetchProductRegistry(PMString("M01"));
    std::vector<std::string> shown;
    // Notes what the dialog shows before anything is typed, so shown holds its prefilled values.
    // The script runs again for the refused upload, after shown has been compared.
    const auto confirm = [&shown](DialogScript& d) {
        for (WidgetID id : {kCategorySelectorCategory1WidgetID, kCategorySelectorCategory2WidgetID,
                            kCategorySelectorProductWidgetID}) {
            const auto entries = d.Entries(id);
            // An empty list is noted as empty text, because the selected index would point at
            // nothing.
            shown.push_back(entries.empty() ? "" : U8(entries[size_t(d.Selected(id))]));
        }
        shown.push_back(U8(d.Text(kCategorySelectorTemplateNameWidgetID)));
        shown.push_back(U8(d.Text(kCategorySelectorMakerCodeWidgetID)));
        d.Type(kCategorySelectorUserText1WidgetID, PMString("front & back"));
        d.OK();
    };
    ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroCategorySelectorDialogRsrcID, confirm);
    QueueLogin("kim", "pw");
    EXPECT_EQ(UploadQXTemplateRequest(doc, &metadata), 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Print", "Flyers", "Flyer", "Flyer", "DP"}));
    const auto sent = Requests("/v1/plugin/post");
    ASSERT_EQ(sent.size(), 1u);
    // The spaces around each field make it match whole, so text26=8 cannot be met by a longer
    // value such as 8.0. The document comes last and has no space after it.
    for (const char* field :
         {"POST https://print.dovaro.example/v1/plugin/post ", " text3=DP ", " text4=M01 ", " text5=Print ",
          " text6=Flyers ", " text7=FL01 ", " text8=Flyer ", " text9=Flyer ", " text10=INDD ", " text19=front & back ",
          " text24=InDesign ", " text25=8.0 ", " text26=8 ", " document=Flyer.indd"})
        EXPECT_NE(sent[0].find(field), std::string::npos) << field << " in " << sent[0];
    EXPECT_TRUE(AlertKeys().empty());

    // Cancelled in the dialog: no login, nothing sent. A refused upload: its alert.
    ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroCategorySelectorDialogRsrcID,
                              [](DialogScript& d) { d.Cancel(); });
    UploadQXTemplateRequest(doc, &metadata);
    // Still the one request of the first upload.
    EXPECT_EQ(Requests("/v1/plugin/post").size(), 1u);
    HostRecorder::ScriptResult("SendQXTemplateRegistration", 1);
    ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroCategorySelectorDialogRsrcID, confirm);
    QueueLogin("kim", "pw");
    UploadQXTemplateRequest(doc, &metadata);
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0xeC400kTemplateUploadFailedKey"});
}

TEST_F(TemplateRequestsTest, DeletesATemplateAfterALogin) {
    Start();
    SelectMaker();
    ProductTemplateItem item;
    item.Number = PMString("1001");
    // The key contains a path step on purpose: it has to arrive unchanged as a field and leave the
    // address as it is.
    item.Key = PMString("K/../1001");
    QueueLogin("kim", "pw");
    EXPECT_EQ(DeleteQXTemplateRequest(&item), 0);
    const auto sent = Requests("/v1/plugin/delete");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0],
              "POST https://print.dovaro.example/v1/plugin/delete makerID=M01 templateKey=K/../1001 "
              "templateNumber=1001");
    QueueLoginCancel();
    EXPECT_EQ(DeleteQXTemplateRequest(&item), 1);
    HostRecorder::ScriptResult("DeleteQXTemplate", 7);
    QueueLogin("kim", "pw");
    // The result of the delete is handed back as it is, here 7, without an alert.
    EXPECT_EQ(DeleteQXTemplateRequest(&item), 7);
    EXPECT_TRUE(AlertKeys().empty());
    // Three calls, one request: the second stopped at the login, and the third got its scripted
    // result in place of a request.
    EXPECT_EQ(Requests("/v1/plugin/delete").size(), 1u);
}

TEST(TemplateHelpers, WritesSizesAndBleedsInMillimetres) {
    DovaroMetaData m;
    // Sizes come in points, 72 to the inch: 255.118 / 72 x 25.4 = 90 and 141.732 / 72 x 25.4 = 50.
    SetMetaDataPageSize(PMPageSize(255.1181102362205, 141.73228346456693), &m);
    EXPECT_EQ(U8(m.PaperWidth) + "x" + U8(m.PaperHeight), "90x50");
    struct Case {
        PMReal top, inside, bottom, outside;
        // Expected text in millimetres: 9 points give 3.175 and 3 points give 1.058. "kept" means
        // the field is left alone; that case differs from the one before only in its outside
        // bleed, 2 instead of 1.
        const char* reserved10;
    } cases[] = {{9, 9, 9, 9, "3.175"}, {3, 2, 1, 1, "1.058"}, {3, 2, 1, 2, "kept"}};
    for (const Case& c : cases) {
        m.Reserved10 = PMString("kept");
        // PMRect takes left, top, right, bottom, so inside goes in as left and outside as right.
        SetMetaDataBleeds(PMRect(c.inside, c.top, c.outside, c.bottom), &m);
        EXPECT_EQ(U8(m.Reserved10), c.reserved10) << c.top << " " << c.inside;
        // In the "kept" case the top bleed is still written: 3 points, so 1.058.
        EXPECT_EQ(U8(m.BleedTop), U8(m.Reserved10) == "kept" ? "1.058" : c.reserved10);
    }
    // Left over from the last case, where both are 2 points: 2 / 72 x 25.4 = 0.706.
    EXPECT_EQ(U8(m.BleedInside), "0.706");
    EXPECT_EQ(U8(m.BleedOutside), "0.706");
}

TEST(TemplateHelpers, FindsTaxonomyProductsIgnoringCase) {
    auto registry = std::make_unique<DovaroProductRegistry>();
    registry->Groups.push_back(std::make_unique<ProductTaxonomyGroup>());
    // Two main entries that differ only in case; the first gets Flyers and the second gets Cards.
    for (const char* name : {"Print", "print"}) {
        auto main = std::make_unique<ProductTaxonomyEntry>();
        main->Name = PMString(name);
        auto sub = std::make_unique<ProductTaxonomyEntry>();
        sub->Name = PMString(name[0] == 'P' ? "Flyers" : "Cards");
        auto product = std::make_unique<ProductTaxonomyProduct>();
        product->Name = PMString("Business Card");
        // An empty slot ahead of the real product, which the search has to step over.
        sub->Products.push_back(nullptr);
        sub->Products.push_back(std::move(product));
        main->Entries.push_back(std::move(sub));
        registry->Groups[0]->Entries.push_back(std::move(main));
    }
    TheGlobalOrder().ProductRegistry = std::move(registry);
    // PRINT matches both main entries, but only the second has Cards, so the search must go on
    // after the first match.
    ProductTaxonomyProduct* found = FindTaxonomyEntry(PMString("PRINT"), PMString("cards"), PMString("business card"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, TheGlobalOrder().ProductRegistry->Groups[0]->Entries[1]->Entries[0]->Products[1].get());
    EXPECT_EQ(FindTaxonomyEntry(PMString("Print"), PMString("Cards"), PMString("Flyer")), nullptr);
    // The global order outlives this test, which has no fixture to clear it.
    TheGlobalOrder().ProductRegistry.reset();
}

}  // namespace
