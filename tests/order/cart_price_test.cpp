// The cart and price requests: reading the service's replies (whole, with
// their escapes decoded, whatever shape they come in), the outcome codes,
// the order address (encrypted only), and what the user sees and the
// browser is handed, against the fake print service.
#include <fstream>

#include "CartAndPriceRequests.h"
#include "FileUtils.h"
#include "IDovaroUtils.h"
#include "OrderCartSession.h"

namespace {

// Checks the order requests at two levels. The first tests hand tables of input straight to the
// reply reader, the outcome decoder and the address builder. The fixture tests then run AddToCart,
// CheckPrice and the base plug-in's exports in a session where a JSON file plays the service:
// start the session, write the reply where the test has its own folder, queue the alert answers,
// send the request, and compare the result, the record, the alerts, the launches and the
// transcript. The recorders outlive a single call, so the loops clear them between rows.
const std::string kLongQuery = std::string("&note=") + std::string(2000, 'q');

// --- reading the replies ------------------------------------------------------

struct ReplyCase {
    const char* what;
    std::string reply;
    // The key in the form ReadReplyValue takes it: an opening brace and the name in single quotes,
    // with no closing brace.
    const char* query;
    std::string expected;
};

// A value that cannot be read comes back as an empty text with no separate error, so a missing
// key, an object in place of a text and a cut reply all look the same to the caller.
TEST(OrderReplyReading, ValuesComeWholeAndDecodedWhateverTheReplyLooksLike) {
    // Filler of 3000 bytes puts errmsg far from the start, so a reader that took in only the
    // beginning of the reply would miss it.
    const std::string padding(3000, 'p');
    const ReplyCase cases[] = {
        {"escaped slashes", R"({"Result":"CT","RtnURL":"https:\/\/shop.example\/cart?id=7"})", "{'RtnURL'",
         "https://shop.example/cart?id=7"},
        {"an address far longer than 1023 bytes", R"({"RtnURL":"https:\/\/shop.example\/c?a=1)" + kLongQuery + R"("})",
         "{'RtnURL'", "https://shop.example/c?a=1" + kLongQuery},
        {"the value after a long member", R"({"pad":")" + padding + R"(","errmsg":"late"})", "{'errmsg'", "late"},
        {"quotes and line breaks", R"({"errmsg":"say \"no\"\r\nnow"})", "{'errmsg'", "say \"no\"\r\nnow"},
        {"unicode escapes and pairs", R"({"errmsg":"\uD55C\ud83d\ude00"})", "{'errmsg'", "한\xF0\x9F\x98\x80"},
        {"an escaped NUL and a lone surrogate", R"({"errmsg":"a\u0000b\ud800c"})", "{'errmsg'",
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD"
         "c"},
        {"an escape that is none", R"({"errmsg":"a\qb\u12"})", "{'errmsg'", "a\\qb\\u12"},
        {"bytes that are not UTF-8", "{\"errmsg\":\"a\xFF\xC3(b\"}", "{'errmsg'", "a\xEF\xBF\xBD\xEF\xBF\xBD(b"},
        {"a number", R"({"Price":1234567})", "{'Price'", "1234567"},
        {"an object where a text belongs", R"({"Result":{"code":"CT"}})", "{'Result'", ""},
        {"a missing key", R"({"Result":"CT"})", "{'RtnURL'", ""},
        {"not JSON", "<html>502 Bad Gateway</html>", "{'Result'", ""},
        {"damaged JSON", R"({"Result": CT})", "{'Result'", ""},
        {"an empty reply", "", "{'Result'", ""},
        {"a reply cut in a text", R"({"Result":"CT","RtnURL":"https:\/\/sho)", "{'RtnURL'", ""},
    };
    for (const ReplyCase& c : cases)
        EXPECT_EQ(ReadReplyValue(c.reply, c.query).GetUTF8String(), c.expected) << c.what;
}

// CT counts only when neither failure code is there too: CFCT fails although it holds CT, and "CT
// IF" means not logged in. The search heeds case, so ct is no code.
TEST(OrderReplyReading, OutcomeCodesAreContainedTextsTestedInOrder) {
    const std::pair<const char*, OrderOutcome> cases[] = {
        {"CT", OrderOutcome::kDone},           {"xxCTyy", OrderOutcome::kDone}, {"CFCT", OrderOutcome::kFailed},
        {"CT IF", OrderOutcome::kNotLoggedIn}, {"CF", OrderOutcome::kFailed},   {"", OrderOutcome::kNoCode},
        {"ct", OrderOutcome::kNoCode},         {"OK", OrderOutcome::kNoCode}};
    for (const auto& c : cases)
        EXPECT_EQ(OrderOutcomeOf(PMString(c.first)), c.second) << c.first;
}

TEST(OrderRequestAddresses, OrdersGoOnlyToEncryptedAddresses) {
    const std::pair<const char*, const char*> cases[] = {
        {"order.dovaro.example", "https://order.dovaro.example/v1/order"},
        {"order.http.example", "https://order.http.example/v1/order"},
        {"https://order.hanbit.example", "https://order.hanbit.example/v1/order"},
        {"HTTPS://Order.Example", "HTTPS://Order.Example/v1/order"},
        {"http://order.plain.example", ""},
        {"HTTP://order.plain.example", ""},
        {"https://", ""},
        {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(OrderRequestAddress(PMString(c.first), PMString("/v1/order")), PMString(c.second)) << c.first;
    // With or without a slash at the end of the folder, exactly one separator comes before the
    // file name.
    EXPECT_EQ(OrderPDFPath(PMString("/work")), PMString("/work/OrderServiceFile.pdf"));
    EXPECT_EQ(OrderPDFPath(PMString("/work/")), PMString("/work/OrderServiceFile.pdf"));
}

// --- through the base plug-in and the fake service -----------------------------

class CartAndPriceTest : public OrderCartSession {
protected:
    // A session whose service answers from a folder of this test's own.
    void StartOwn() {
        // Answer later opens its files here with an ofstream, which creates no missing folder, so
        // the folder has to exist first.
        FileUtils::CreateFolderIfNeeded(fFixtures.File("x"), kFalse);
        Start(Setting("serviceFixtureFolder", fFixtures.Path()) + ", " + Setting("workFolder", fWork()));
        Prepare();
    }
    void StartShipped() {
        Start(Setting("serviceFixtureFolder", FixtureFolder()) + ", " + Setting("workFolder", fWork()));
        Prepare();
    }
    // Has to follow Start, since the makers and the document belong to the running session. The
    // alerts and launches are cleared last, so a test counts only those it causes itself.
    void Prepare() {
        UseMakers();
        DocHarness::MakeDocument();
        HostRecorder::Alerts().clear();
        HostRecorder::Launches().clear();
    }
    // The home path is joined without a separator, so it has to end with one.
    std::string fWork() const { return fHome.Path() + "work"; }
    // The reply text the service gives DVP's cart or price request.
    void Answer(const char* request, const std::string& replyText) {
        // The reply is JSON carried inside a JSON string, so {"Result":"CT"} must be written as
        // {\"Result\":\"CT\"}. Only quotes and backslashes are escaped, so the reply text must
        // hold no raw control characters such as a line break.
        std::string escaped;
        for (char c : replyText) {
            if (c == '"' || c == '\\') escaped += '\\';
            escaped += c;
        }
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a request reads it. A second call for the same request replaces the
        // earlier reply.
        std::ofstream(fFixtures.Path() + "order-" + request + ".json")
            << "{\"method\": \"POST\", \"address\": \"https://order.dovaro.example/v1/order/" << request
            << "\", \"replyText\": \"" << escaped << "\"}";
    }
    // RequestURL is left unset: CheckPrice fills it in, while a test that calls the base plug-in
    // directly has to set it.
    static DovaroOrderRegInfo Order(const char* maker) {
        DovaroOrderRegInfo order;
        order.MakerCode = maker;
        order.ProductCode = "BC01";
        order.PersonName = "Kim";
        order.OrderCount = "200";
        return order;
    }
    TempFolder fFixtures;
};

struct CartCase {
    const char* what;
    std::string reply;
    int16 answer;  // to the browser question
    // 0 when the service took the order, even if the reply's address is missing or cannot be
    // opened, and 1 otherwise.
    int32 result;
    std::vector<std::string> alerts;
    std::vector<std::string> opened;  // the browser's argument vector, or none
};

// Success shows two alerts, the message and then the question, and the browser starts only on
// answer 1 with a usable address. The question comes even when the address is missing, so those
// rows differ from an opened page only in what is launched.
TEST_F(CartAndPriceTest, CartRepliesDecideWhatTheUserSeesAndWhatTheBrowserGets) {
    StartOwn();
    const std::string success = "The order is in the cart.", question = "Open the cart page in the web browser?",
                      failed = "The order could not be put into the cart.";
    const std::string url = "https://order.dovaro.example/cart?id=7" + kLongQuery;
    // A refusal joins its own text and the service's errmsg with two carriage returns; when errmsg
    // is empty or absent the text stands alone. For IF the errmsg is dropped and only the login
    // text appears.
    const CartCase cases[] = {
        {"success, opened",
         R"({"Result":"CT","RtnURL":"https:\/\/order.dovaro.example\/cart?id=7)" + kLongQuery + R"("})",
         1,
         0,
         {success, question},
         {"xdg-open", url}},
        {"success, not opened",
         R"({"Result":"CT","RtnURL":"https:\/\/order.dovaro.example\/c"})",
         2,
         0,
         {success, question},
         {}},
        {"success without an address", R"({"Result":"CT"})", 1, 0, {success, question}, {}},
        {"success with an address that would add arguments",
         R"({"Result":"CT","RtnURL":"https:\/\/x.example\/\" --incognito file:\/\/\/etc"})",
         1,
         0,
         {success, question},
         {}},
        {"not logged in",
         R"({"Result":"IF","errmsg":"x"})",
         1,
         1,
         {"You are not logged in to the print service. Log in and try again."},
         {}},
        {"refused, with the service's text",
         R"({"Result":"CF","errmsg":"Too \"many\""})",
         1,
         1,
         {failed + "\r\rToo \"many\""},
         {}},
        {"refused and done at once", R"({"Result":"CFCT","errmsg":""})", 1, 1, {failed}, {}},
        {"no known code", R"({"Result":"OK"})", 1, 1, {failed}, {}},
        {"damaged", R"({"Result":)", 1, 1, {failed}, {}},
        {"empty", "", 1, 1, {failed}, {}},
    };
    for (const CartCase& c : cases) {
        Answer("cart", c.reply);
        HostRecorder::Alerts().clear();
        HostRecorder::Launches().clear();
        ScriptedUser::QueueAlert(1);  // the success message
        ScriptedUser::QueueAlert(c.answer);
        DovaroOrderRegInfo order = Order("DVP");
        EXPECT_EQ(AddToCart(order), c.result) << c.what;
        EXPECT_EQ(AlertTexts(), c.alerts) << c.what;
        const auto& launches = HostRecorder::Launches();
        // front() must not be called on an empty vector, hence the test for one. The next check
        // rules out a second launch, which front() would hide.
        EXPECT_EQ(launches.empty() ? std::vector<std::string>() : launches.front(), c.opened) << c.what;
        EXPECT_LE(launches.size(), 1u) << c.what;
        // A failing row shows one alert and leaves the second answer queued; the next row would
        // otherwise take it for its own first alert.
        ScriptedUser::Clear();
    }
    EXPECT_TRUE(FileUtils::DoesFileExist(IDFile(fWork() + "/OrderServiceFile.pdf")));
}

// The shipped fixtures answer each maker with one outcome; the plain http
// maker and a code no maker has are refused before anything is sent, and
// the user's values travel as fields, not in the address.
TEST_F(CartAndPriceTest, ShippedMakersAnswerEachOutcomeAndPlainAddressesAreRefused) {
    StartShipped();
    const std::pair<const char*, int32> cases[] = {{"DVP", 0}, {"HBP", 1}, {"SCD", 1}, {"PLN", 1}, {"XYZ", 1}};
    std::vector<std::string> shown;
    for (const auto& c : cases) {
        HostRecorder::Alerts().clear();
        ScriptedUser::QueueAlert(1);
        ScriptedUser::QueueAlert(2);
        DovaroOrderRegInfo order = Order(c.first);
        // A value full of characters that mean something in an address; it has to arrive unchanged
        // as a field.
        order.PersonName = "../x?y=1&z";
        EXPECT_EQ(AddToCart(order), c.second) << c.first;
        // Only the first alert is kept, so for DVP the browser question that follows the success
        // message is left out.
        shown.push_back(AlertTexts().front());
        ScriptedUser::Clear();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "The order is in the cart.",
                         "The order could not be put into the cart.\r\rThe product BC01 cannot be ordered in this "
                         "quantity.",
                         "You are not logged in to the print service. Log in and try again.",
                         "The order could not be put into the cart.", "The order could not be put into the cart."}));
    const std::vector<std::string> sent = Lines("base: ExportOrderPDFCart");
    // Five orders give three requests, those of DVP, HBP and SCD.
    ASSERT_EQ(sent.size(), 3u) << Transcript();
    // The space after cart is part of the searched text: it shows that the address ends there with
    // no query added.
    EXPECT_NE(sent[0].find("POST https://order.dovaro.example/v1/order/cart "), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find(" personName=../x?y=1&z "), std::string::npos) << sent[0];
    EXPECT_EQ(Transcript().find("order.plain.example"), std::string::npos);
}

// One record goes through the checks in turn, so values seeded at the start show whether a failed
// check touched it before the CT reply at last replaces them.
TEST_F(CartAndPriceTest, PriceIsStoredOnlyAfterSuccess) {
    StartOwn();
    DovaroOrderRegInfo order = Order("DVP");
    order.Price = "1";
    order.PaperCost = "2";

    Answer("price", R"({"Result":"CF","errmsg":"No price"})");
    EXPECT_EQ(CheckPrice(order), PMString());
    Answer("price", R"({"Result":"OK","Price":"5"})");
    EXPECT_EQ(CheckPrice(order), PMString());
    Answer("price", R"({"Result":"IF","Price":"5"})");
    EXPECT_EQ(CheckPrice(order), PMString());
    EXPECT_EQ(order.Price, PMString("1"));
    EXPECT_EQ(order.PaperCost, PMString("2"));
    // Three failed checks give two alerts: the reply with the unknown code OK yields an empty
    // price without a message.
    EXPECT_EQ(AlertTexts(),
              (std::vector<std::string>{"The price could not be checked.\r\rNo price",
                                        "You are not logged in to the print service. Log in and try again."}));

    Answer("price", R"({"Result":"CT","Price":"1234567","PaperCost":"500","PrintingCost":"600",)"
                    R"("PlateCost":"","PostpressCost":"70"})");
    EXPECT_EQ(CheckPrice(order), PMString("1234567"));
    EXPECT_EQ(order.Price, PMString("1234567"));
    EXPECT_EQ(order.PaperCost, PMString("500"));
    EXPECT_EQ(order.PrintingCost, PMString("600"));
    // An empty cost is stored as it came, whereas an empty Price fails the whole check, as the
    // table in the next test shows.
    EXPECT_EQ(order.PlateCost, PMString(""));
    EXPECT_EQ(order.PostpressCost, PMString("70"));
    // The record receives the maker's order address without the /price part that the request adds.
    EXPECT_EQ(order.RequestURL, PMString("https://order.dovaro.example/v1/order"));

    HostRecorder::Alerts().clear();
    DovaroOrderRegInfo plain = Order("PLN");
    EXPECT_EQ(CheckPrice(plain), PMString());
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"The price could not be checked."}));
    // Four requests for five checks: the one for PLN ends before the export is called.
    EXPECT_TRUE(Lines("base: ExportOrderPDFPrice").size() == 4u) << Transcript();
}

// A price that is not a whole number the order can hold fails the check:
// the user is told, the record keeps what it had and the dialog shows no
// price it could confirm.
TEST_F(CartAndPriceTest, APriceThatIsNoWholeNumberFailsTheCheck) {
    StartOwn();
    // The bounds are those of a non-negative int32: 2147483647 passes and 2147483648 is one too
    // many. Only digits count, so a sign, point, exponent, comma or leading space fails. 00012
    // passes and is stored with its zeros, as the text is checked but not rewritten.
    const std::pair<std::string, bool> cases[] = {
        {std::string(400, '9'), false}, {"1e309", false},      {"2147483648", false}, {"-5", false},
        {"12.5", false},                {" 12", false},        {"1,000", false},      {"", false},
        {"0", true},                    {"2147483647", true},  {"00012", true}};
    for (const auto& c : cases) {
        DovaroOrderRegInfo order = Order("DVP");
        // A price already in the record lets the test tell a value that was kept from one that was
        // cleared.
        order.Price = "1";
        HostRecorder::Alerts().clear();
        Answer("price", R"({"Result":"CT","Price":")" + c.first + R"(","PaperCost":"500"})");
        EXPECT_EQ(CheckPrice(order), c.second ? PMString(c.first.c_str()) : PMString()) << c.first;
        EXPECT_EQ(order.Price, c.second ? PMString(c.first.c_str()) : PMString("1")) << c.first;
        EXPECT_EQ(AlertTexts(), c.second ? std::vector<std::string>{}
                                         : std::vector<std::string>{"The price could not be checked."})
            << c.first;
    }
}

// A work folder named "" is the default one in the home folder: the order's
// PDF is written there, not beside the current folder.
TEST_F(CartAndPriceTest, AnEmptyWorkFolderSettingIsTheDefaultWorkFolder) {
    Start(Setting("serviceFixtureFolder", FixtureFolder()) + ", " + Setting("workFolder", ""));
    Prepare();
    DovaroOrderRegInfo order = Order("DVP");
    // The reply's content does not matter here; that it is not empty shows the request went
    // through, so the PDF must have been written.
    EXPECT_NE(RequestOrderService(order, kTrue), PMString());
    EXPECT_TRUE(FileUtils::DoesFileExist(IDFile(fHome.Path() + "work/OrderServiceFile.pdf")));
    EXPECT_FALSE(FileUtils::DoesFileExist(IDFile("OrderServiceFile.pdf")));
}

// The base plug-in keeps to https on its own, honours a scripted result
// first, and writes no PDF and sends nothing without a front document.
TEST_F(CartAndPriceTest, TheBasePlugInSendsOrdersOnlyToHttpsAndOnlyWithADocument) {
    StartShipped();
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    ASSERT_TRUE(utils);
    const IDFile pdf(fHome.Path() + "order.pdf");
    DovaroOrderRegInfo order = Order("DVP");
    // This marker has to survive: a refused or scripted call leaves the reply argument as it was.
    PMString reply("before");
    // Plain http, a query and a missing scheme are each refused. The second address shows that
    // https alone is not enough.
    for (const char* address : {"http://order.dovaro.example/v1/order", "https://order.dovaro.example/v1/order?x=1",
                                "order.dovaro.example/v1/order"}) {
        order.RequestURL = address;
        EXPECT_EQ(utils->ExportOrderPDFCart(order, pdf, reply), 1) << address;
    }
    EXPECT_EQ(reply, PMString("before"));
    EXPECT_EQ(Lines("base: ExportOrderPDFCart refused").size(), 3u) << Transcript();
    EXPECT_FALSE(FileUtils::DoesFileExist(pdf));
    EXPECT_EQ(Transcript().find("POST "), std::string::npos);

    order.RequestURL = "https://order.dovaro.example/v1/order";
    // The scripted 7 takes the place of the whole call. It is cleared right after, or the call
    // without a document further down would return it as well.
    HostRecorder::ScriptResult("ExportOrderPDFPrice", 7);
    EXPECT_EQ(utils->ExportOrderPDFPrice(order, pdf, reply), 7);
    HostRecorder::ClearResult("ExportOrderPDFPrice");
    EXPECT_EQ(reply, PMString("before"));

    // Comes last because the calls after it need to find no document. The separate file name
    // none.pdf makes sure that a PDF found there could only come from this call.
    DocHarness::CloseAllDocuments();
    EXPECT_EQ(utils->ExportOrderPDFPrice(order, IDFile(fHome.Path() + "none.pdf"), reply), 1);
    EXPECT_FALSE(FileUtils::DoesFileExist(IDFile(fHome.Path() + "none.pdf")));
    EXPECT_EQ(CollectOrderMetaData(order), 1);
}

}  // namespace
