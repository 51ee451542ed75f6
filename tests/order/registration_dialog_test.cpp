// The template registration dialog as the user meets it through the upload:
// the checks of OK in their order, the thumbnail boxes and choosers, the
// three category lists restored from the record and linked to each other,
// the one product fetch of a product choice, cancelling, a dialog that
// cannot be shown, and what the print service receives.
#include <fstream>
#include <functional>

#include "DocHarness.h"
#include "Documents.h"
#include "HostRecorder.h"
#include "HostSwitches.h"
#include "IDovaroCategorySelectorUtil.h"
#include "TemplateRequests.h"
#include "TemplateSession.h"
#include "TestTexts.h"

namespace {

std::vector<std::string> U8(const std::vector<PMString>& list) {
    std::vector<std::string> out;
    for (const PMString& s : list)
        out.push_back(U8(s));
    return out;
}

constexpr WidgetID kLevel1 = kCategorySelectorCategory1WidgetID;
constexpr WidgetID kLevel2 = kCategorySelectorCategory2WidgetID;
constexpr WidgetID kProduct = kCategorySelectorProductWidgetID;
constexpr WidgetID kName = kCategorySelectorTemplateNameWidgetID;
constexpr WidgetID kMaker = kCategorySelectorMakerCodeWidgetID;
constexpr WidgetID kText1 = kCategorySelectorUserText1WidgetID;
constexpr WidgetID kBox1 = kCategorySelectorUseThumbnail1WidgetID;
constexpr WidgetID kChoose1 = kCategorySelectorChooseThumbnail1WidgetID;
constexpr WidgetID kBox2 = kCategorySelectorUseThumbnail2WidgetID;
constexpr WidgetID kChoose2 = kCategorySelectorChooseThumbnail2WidgetID;

class RegistrationDialogTest : public TemplateSession {
protected:
    // Print > Flyers (Flyer), Cards (Business card, Round sticker); Empty
    // with no sub-categories; in a second group Forms > NCR forms (NCR form).
    static void MakeRegistry() {
        auto registry = std::make_unique<DovaroProductRegistry>();
        auto entry = [](const char* name, const char* code) {
            auto e = std::make_unique<ProductTaxonomyEntry>();
            e->Name = PMString(name);
            e->Code = PMString(code);
            return e;
        };
        auto product = [](ProductTaxonomyEntry& sub, const char* name, const char* code) {
            auto p = std::make_unique<ProductTaxonomyProduct>();
            p->Name = PMString(name);
            p->Code = PMString(code);
            sub.Products.push_back(std::move(p));
        };
        auto print = entry("Print", "C1");
        auto flyers = entry("Flyers", "C11");
        product(*flyers, "Flyer", "FL01");
        auto cards = entry("Cards", "C12");
        product(*cards, "Business card", "BC01");
        product(*cards, "Round sticker", "G101");
        print->Entries.push_back(std::move(flyers));
        print->Entries.push_back(std::move(cards));
        auto group1 = std::make_unique<ProductTaxonomyGroup>();
        group1->Entries.push_back(std::move(print));
        group1->Entries.push_back(entry("Empty", "C2"));
        auto forms = entry("Forms", "C3");
        auto ncr = entry("NCR forms", "C31");
        product(*ncr, "NCR form", "G20102");
        forms->Entries.push_back(std::move(ncr));
        auto group2 = std::make_unique<ProductTaxonomyGroup>();
        group2->Entries.push_back(std::move(forms));
        registry->Groups.push_back(std::move(group1));
        registry->Groups.push_back(std::move(group2));
        TheGlobalOrder().ProductRegistry = std::move(registry);
    }
    static DovaroQXTemplateRegInfo Record() {
        DovaroQXTemplateRegInfo r;
        r.MakerCode = PMString("DP");
        r.MakerID = PMString("M01");
        r.Category1 = PMString("Print");
        r.Category2 = PMString("Flyers");
        r.Category3 = PMString("Flyer");
        r.TemplateName = PMString("Spring");
        r.ProductCode = PMString("before");
        return r;
    }
    // Runs the dialog on the record with the user's script; the utility's
    // record afterwards, and whether the run was cancelled.
    static DovaroQXTemplateRegInfo Run(const DovaroQXTemplateRegInfo& start, ScriptedUser::DialogAction script,
                                       bool* cancelled = nullptr) {
        ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroCategorySelectorDialogRsrcID, std::move(script));
        InterfacePtr<IDovaroCategorySelectorUtil> run(UtilsBoss::QueryUtils<IDovaroCategorySelectorUtil>());
        EXPECT_TRUE(run);
        if (!run) return start;
        run->SetInfo(start);
        run->RunDialog();
        if (cancelled) *cancelled = run->IsCancelled();
        return run->GetInfo();
    }
    // A JPEG file in the home folder.
    std::string Picture(const char* name) {
        const std::string path = fHome.Path() + name;
        std::ofstream(path) << "\xFF\xD8\xFF";
        return path;
    }
    static void Choose(DialogScript& d, WidgetID button, const std::string& file) {
        ScriptedUser::QueueOpenFile(file);
        d.Press(button);
    }
    static std::string Chosen(DialogScript& d, WidgetID list) {
        const auto entries = d.Entries(list);
        const int32 at = d.Selected(list);
        return at >= 0 && size_t(at) < entries.size() ? U8(entries[size_t(at)]) : "";
    }
    static std::string ProductCodeNow(DialogScript& d) {
        return U8(d.Query<IDovaroCategoryData>()->GetData().ProductCode);
    }
    int32 ProductFetches() { return int32(Requests("/v1/product/").size()); }
};

// OK's checks in their order: each failing one keeps the dialog open on its
// widget, and only a forbidden character in the name shows an alert.
TEST_F(RegistrationDialogTest, OKChecksTheFieldsInOrder) {
    Start();
    MakeRegistry();
    const std::string picture = Picture("front.jpg");
    const DovaroQXTemplateRegInfo result = Run(Record(), [&](DialogScript& d) {
        const char* const forbidden[] = {"/", ":", ".", "*", "?", "\"", "\\", "<", ">", "#",
                                         "%", "&", "{", "}", "'", "@",  "!",  "$", "|"};
        size_t alerts = 0;
        for (const char* c : forbidden) {
            d.Type(kName, PMString((std::string("My") + c + "name").c_str()));
            d.OK();
            EXPECT_TRUE(d.IsOpen()) << c;
            EXPECT_EQ(d.LastValidationFailure(), kName) << c;
            EXPECT_EQ(AlertKeys().size(), ++alerts) << c;
        }
        EXPECT_EQ(AlertKeys().back(), "0xeC400kNewDocumentTitleInvalidNameCharMsgKey");

        struct Case {
            const char* what;
            std::function<void(DialogScript&)> change;
            WidgetID refused;
        } cases[] = {
            {"empty name", [](DialogScript& s) { s.Type(kName, PMString("")); }, kName},
            {"box 1 ticked without a file",
             [](DialogScript& s) {
                 s.Type(kName, PMString("Spring 2027"));
                 s.Check(kBox1, true);
             },
             kChoose1},
            {"a missing file is not taken", [](DialogScript& s) { Choose(s, kChoose1, "/no/such/front.jpg"); },
             kChoose1},
            {"box 2 ticked without a file",
             [&](DialogScript& s) {
                 Choose(s, kChoose1, picture);
                 s.Check(kBox2, true);
             },
             kChoose2},
            {"empty maker code",
             [](DialogScript& s) {
                 s.Check(kBox2, false);
                 s.Type(kMaker, PMString(""));
             },
             kMaker},
            {"empty first text",
             [](DialogScript& s) {
                 s.Type(kMaker, PMString("HBP"));
                 s.Type(kText1, PMString(""));
             },
             kText1},
        };
        for (const Case& c : cases) {
            c.change(d);
            d.OK();
            EXPECT_TRUE(d.IsOpen()) << c.what;
            EXPECT_EQ(d.LastValidationFailure(), c.refused) << c.what;
        }
        EXPECT_EQ(AlertKeys().size(), alerts);
        d.Type(kText1, PMString("A5 flyer"));
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    });
    EXPECT_EQ(U8(result.TemplateName), "Spring 2027");
    EXPECT_EQ(U8(result.MakerCode), "HBP");
    EXPECT_EQ(U8(result.UserText1), "A5 flyer");
    EXPECT_EQ(result.GetThumbnail1().GetPath(), picture);
    EXPECT_TRUE(result.GetThumbnail2().IsEmpty());
    // The chooser offers JPEG files only.
    ASSERT_FALSE(HostRecorder::Choosers().empty());
    const ChooserRecord& chooser = HostRecorder::Choosers().back();
    ASSERT_EQ(chooser.filters.size(), 1u);
    EXPECT_EQ(chooser.filters[0].type, OSType(0x11A));
    EXPECT_EQ(U8(chooser.filters[0].name), "JPEG files(jpg)");
}

// Every opening has both boxes off and both choose buttons disabled, even
// when the record holds thumbnails; a box enables its button. A thumbnail
// whose box is off at OK is not kept; ticked again before OK, it is.
TEST_F(RegistrationDialogTest, ThumbnailsAreSentOnlyWithTheirBoxTicked) {
    Start();
    MakeRegistry();
    DovaroQXTemplateRegInfo start = Record();
    start.SetThumbnail1(IDFile(Picture("old1.jpg")));
    start.SetThumbnail2(IDFile(Picture("old2.jpg")));
    const std::string front = Picture("front.jpg"), back = Picture("back.jpg");
    const auto opening = [](DialogScript& d) {
        EXPECT_FALSE(d.IsChecked(kBox1));
        EXPECT_FALSE(d.IsChecked(kBox2));
        EXPECT_TRUE(d.IsVisible(kChoose1) && d.IsVisible(kChoose2));
        EXPECT_FALSE(d.IsEnabled(kChoose1));
        EXPECT_FALSE(d.IsEnabled(kChoose2));
    };
    DovaroQXTemplateRegInfo result = Run(start, [&](DialogScript& d) {
        opening(d);
        d.Type(kText1, PMString("kept"));
        d.Check(kBox1, true);
        EXPECT_TRUE(d.IsEnabled(kChoose1));
        EXPECT_FALSE(d.IsEnabled(kChoose2));
        Choose(d, kChoose1, front);
        d.Check(kBox1, false);
        EXPECT_FALSE(d.IsEnabled(kChoose1));
        d.Check(kBox1, true);  // ticked again: the chosen file stays
        d.Check(kBox2, true);
        Choose(d, kChoose2, back);
        ScriptedUser::QueueOpenFile("");  // the chooser closed without a file
        d.Press(kChoose2);
        d.Check(kBox2, false);
        d.OK();
    });
    EXPECT_EQ(result.GetThumbnail1().GetPath(), front);
    EXPECT_TRUE(result.GetThumbnail2().IsEmpty());

    // Opened again on that record: both off, and OK sends no thumbnail.
    result = Run(result, [&](DialogScript& d) {
        opening(d);
        d.Type(kText1, PMString("kept"));
        d.OK();
    });
    EXPECT_TRUE(result.GetThumbnail1().IsEmpty());
    EXPECT_TRUE(result.GetThumbnail2().IsEmpty());
}

// The lists start on the record's names where the registry has them (letter
// case ignored), otherwise on their first entries; the record takes the code
// of the product shown, and opening fetches no product.
TEST_F(RegistrationDialogTest, ListsRestoreTheRecordsNamesIgnoringCase) {
    Start();
    SelectMaker();
    MakeRegistry();
    struct Case {
        const char* names[3];
        const char* shown[3];
        const char* code;
    } cases[] = {
        {{"print", "CARDS", "round STICKER"}, {"Print", "Cards", "Round sticker"}, "G101"},
        {{"FORMS", "ncr forms", "ncr FORM"}, {"Forms", "NCR forms", "NCR form"}, "G20102"},
        {{"Unknown", "Nothing", "None"}, {"Print", "Flyers", "Flyer"}, "FL01"},
    };
    for (const Case& c : cases) {
        DovaroQXTemplateRegInfo start = Record();
        start.Category1 = PMString(c.names[0]);
        start.Category2 = PMString(c.names[1]);
        start.Category3 = PMString(c.names[2]);
        const DovaroQXTemplateRegInfo result = Run(start, [&](DialogScript& d) {
            EXPECT_EQ(U8(d.Entries(kLevel1)), (std::vector<std::string>{"Print", "Empty", "Forms"}));
            EXPECT_EQ(Chosen(d, kLevel1), c.shown[0]);
            EXPECT_EQ(Chosen(d, kLevel2), c.shown[1]);
            EXPECT_EQ(Chosen(d, kProduct), c.shown[2]);
            EXPECT_EQ(U8(d.Text(kName)), "Spring");
            EXPECT_EQ(U8(d.Text(kMaker)), "DP");
            d.Type(kText1, PMString("x"));
            d.OK();
        });
        EXPECT_EQ(U8(result.Category1) + "|" + U8(result.Category2) + "|" + U8(result.Category3),
                  std::string(c.shown[0]) + "|" + c.shown[1] + "|" + c.shown[2]);
        EXPECT_EQ(U8(result.ProductCode), c.code) << c.names[0];
    }
    EXPECT_EQ(ProductFetches(), 0);
}

// Without a registry, or with an empty one, the lists are empty and the
// product code stays as it was.
TEST_F(RegistrationDialogTest, NoRegistryGivesEmptyLists) {
    Start();
    for (bool empty : {false, true}) {
        if (empty) TheGlobalOrder().ProductRegistry = std::make_unique<DovaroProductRegistry>();
        DovaroQXTemplateRegInfo start = Record();
        start.ProductCode = PMString("");
        const DovaroQXTemplateRegInfo result = Run(start, [](DialogScript& d) {
            for (WidgetID list : {kLevel1, kLevel2, kProduct})
                EXPECT_TRUE(d.Entries(list).empty());
            d.Type(kText1, PMString("x"));
            d.OK();
        });
        EXPECT_EQ(U8(result.ProductCode), "");
        EXPECT_EQ(U8(result.Category1) + U8(result.Category2) + U8(result.Category3), "");
    }
}

// A category change refills the lists below it and takes the first product's
// code without fetching; a product choice fetches that product once, and
// its record becomes the current product in place of the one before (whose
// chosen template is forgotten with it). Cancel gives back the record as it
// was, though the fetched product stays current.
TEST_F(RegistrationDialogTest, OnlyAProductChoiceFetchesTheProduct) {
    Start();
    SelectMaker();
    MakeRegistry();
    GlobalOrder& global = TheGlobalOrder();
    global.CurrentProduct = std::make_unique<ProductItemQX>();
    global.CurrentProduct->Templates[PMString("1")] = std::make_unique<ProductTemplateItem>();
    global.CurrentProductTemplate = global.CurrentProduct->Templates[PMString("1")].get();
    bool cancelled = false;
    const DovaroQXTemplateRegInfo start = Record();
    const DovaroQXTemplateRegInfo result = Run(
        start,
        [&](DialogScript& d) {
            EXPECT_EQ(ProductCodeNow(d), "FL01");
            d.Pick(kLevel2, 1);
            EXPECT_EQ(U8(d.Entries(kProduct)), (std::vector<std::string>{"Business card", "Round sticker"}));
            EXPECT_EQ(Chosen(d, kProduct), "Business card");
            EXPECT_EQ(ProductCodeNow(d), "BC01");
            d.Pick(kLevel1, 1);  // Empty: nothing below it, the code stays
            EXPECT_TRUE(d.Entries(kLevel2).empty());
            EXPECT_TRUE(d.Entries(kProduct).empty());
            EXPECT_EQ(ProductCodeNow(d), "BC01");
            d.Pick(kLevel1, 2);
            EXPECT_EQ(U8(d.Entries(kLevel2)), std::vector<std::string>{"NCR forms"});
            EXPECT_EQ(U8(d.Entries(kProduct)), std::vector<std::string>{"NCR form"});
            EXPECT_EQ(ProductCodeNow(d), "G20102");
            d.Pick(kLevel1, 0);
            EXPECT_EQ(Chosen(d, kLevel2), "Flyers");
            EXPECT_EQ(ProductFetches(), 0);
            EXPECT_NE(global.CurrentProductTemplate, nullptr);
            d.Pick(kLevel2, 1);
            d.Pick(kProduct, 1);
            EXPECT_EQ(ProductFetches(), 1);
            EXPECT_EQ(ProductCodeNow(d), "G101");
            EXPECT_EQ(global.CurrentProductTemplate, nullptr);
            ASSERT_TRUE(global.CurrentProduct);
            EXPECT_EQ(U8(global.CurrentProduct->ProductCode), "G101");
            d.Type(kText1, PMString("typed"));
            d.Cancel();
        },
        &cancelled);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(U8(result.ProductCode), "before");
    EXPECT_EQ(U8(result.UserText1), "");
    EXPECT_EQ(U8(result.Category2), "Flyers");
    ASSERT_TRUE(global.CurrentProduct);
    EXPECT_EQ(U8(global.CurrentProduct->ProductCode), "G101");
}

// A dialog that cannot be made or has no data interface counts as cancelled,
// so the upload sends nothing; a disabled utility shows nothing and is not
// cancelled.
TEST_F(RegistrationDialogTest, ADialogThatCannotBeShownCountsAsCancelled) {
    Start();
    SelectMaker();
    MakeRegistry();
    DocHarness::DocumentSpec spec;
    spec.name = "Flyer.indd";
    IDocument* made = DocHarness::MakeDocument(spec);
    ASSERT_TRUE(made);
    const UIDRef doc(DocHarness::DataBase(made), DocHarness::DataBase(made)->GetRootUID());
    InterfacePtr<IDovaroCategorySelectorUtil> run(UtilsBoss::QueryUtils<IDovaroCategorySelectorUtil>());
    ASSERT_TRUE(run);

    HostSwitches::HideInterface(kDovaroCategorySelectorDialogBoss, IID_IDOVAROCATEGORYDATA);
    run->SetInfo(Record());
    run->RunDialog();
    EXPECT_TRUE(run->IsCancelled());
    UploadQXTemplateRequest(doc, nullptr);
    HostSwitches::ClearHiddenInterfaces();
    HostSwitches::HideInterface(kInvalidClass, IID_IDIALOGMGR);
    run->RunDialog();
    EXPECT_TRUE(run->IsCancelled());
    HostSwitches::ClearHiddenInterfaces();
    EXPECT_TRUE(Requests("/v1/plugin/post").empty());

    run->SetInfo(Record());
    run->SetEnabled(kFalse);
    run->RunDialog();
    EXPECT_FALSE(run->IsCancelled());
    EXPECT_EQ(U8(run->GetInfo().TemplateName), "Spring");
    run->SetEnabled(kTrue);
}

// What the print service receives after OK: the chosen categories and
// product code, the texts, and the one thumbnail whose box was ticked.
TEST_F(RegistrationDialogTest, TheServiceReceivesTheCompletedRecord) {
    Start();
    SelectMaker();
    MakeRegistry();
    DocHarness::DocumentSpec spec;
    spec.name = "Spring.indd";
    IDocument* made = DocHarness::MakeDocument(spec);
    ASSERT_TRUE(made);
    const UIDRef doc(DocHarness::DataBase(made), DocHarness::DataBase(made)->GetRootUID());
    const std::string front = Picture("front.jpg"), back = Picture("back.jpg");
    ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroCategorySelectorDialogRsrcID, [&](DialogScript& d) {
        d.Pick(kLevel2, 1);
        d.Pick(kProduct, 1);
        d.Type(kName, PMString("Spring sticker"));
        const WidgetID texts[] = {kText1, kCategorySelectorUserText2WidgetID, kCategorySelectorUserText3WidgetID,
                                  kCategorySelectorUserText4WidgetID, kCategorySelectorUserText5WidgetID};
        for (size_t i = 0; i < 5; ++i)
            d.Type(texts[i], PMString(("text " + std::to_string(i + 1)).c_str()));
        d.Check(kBox1, true);
        Choose(d, kChoose1, front);
        d.Check(kBox2, true);
        Choose(d, kChoose2, back);
        d.Check(kBox2, false);
        d.OK();
    });
    QueueLogin("kim", "pw");
    UploadQXTemplateRequest(doc, nullptr);
    const auto sent = Requests("/v1/plugin/post");
    ASSERT_EQ(sent.size(), 1u);
    for (const std::string& field : std::vector<std::string>{
             " text3=DP ", " text5=Print ", " text6=Cards ", " text7=G101 ", " text8=Round sticker ",
             " text9=Spring sticker ", " text19=text 1 ", " text20=text 2 ", " text21=text 3 ", " text22=text 4 ",
             " text23=text 5 ", " thumbnail1=" + front + " ", " thumbnail2= ", " document=Spring.indd"})
        EXPECT_NE(sent[0].find(field), std::string::npos) << field << " in " << sent[0];
    EXPECT_EQ(ProductFetches(), 1);
}

}  // namespace
