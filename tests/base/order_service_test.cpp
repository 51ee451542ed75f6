// The base stand-in's service reading as the order plug-in reaches it: the
// base address, GETs by path segments with every value kept out of the
// path, downloads into files, the reply readers, the date text, scripted
// results, and the saved order settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "DovaroMakerList.h"
#include "DovaroProductRegistry.h"
#include "DovaroSwatchQXList.h"
#include "FileUtils.h"
#include "HostRecorder.h"
#include "IDovaroOrderSettingsUtils.h"
#include "IDovaroUtils.h"
#include "ObjectModel.h"
#include "OrderServiceStandIn.h"
#include "ProductItemQX.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "WindowsShim.h"

namespace {

// Runs the service calls of IDovaroUtils and the order settings against a temporary home folder,
// whose settings.json names a folder of fixtures that stand for the service. Most tests start a
// TestHost once the settings are written, query an interface, send a request made of segments and
// hand the reply text to a parser. Two tests start no host and call BuildGetRequest or
// ServeRequestGet directly. The transcript, the scripted results and the host clock are reached
// through static calls, so a test that changes them must not leave the change to the next one.
class OrderServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseHome(fHome);
        // The raw strings and the macro join into one literal, so DOVARO_SERVICE_FIXTURES must
        // itself be a string literal. The loginUserID entry is what the order settings test later
        // looks for to see that a save keeps foreign entries.
        Settings(R"({"serviceFixtureFolder": ")" DOVARO_SERVICE_FIXTURES R"(", "loginUserID": "kim"})");
    }
    // Runs after a failed ASSERT too, so a home folder or clock set by one test does not reach the
    // next.
    void TearDown() override {
        LeaveHome();
        HostClock::Reset();
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next call reads it.
    void Settings(const std::string& json) { std::ofstream(fHome.Path() + "settings.json") << json; }
    static K2Vector<PMString> Segments(std::initializer_list<const char*> s) {
        K2Vector<PMString> v;
        for (const char* t : s)
            v.push_back(PMString(t));
        return v;
    }
    // Made anew for each test and destroyed after TearDown, so LeaveHome still finds the folder in
    // place.
    TempFolder fHome;
};

// A fixture of the wrong shape fails the request, with the fixture named,
// instead of stopping the process; the fixtures after it still answer.
TEST_F(OrderServiceTest, ABadFixtureIsAFailedRequestThatNamesIt) {
    TempFolder fixtures;
    const std::string good =
        R"({"method": "GET", "address": "https://print.dovaro.example/v1/maker", "replyText": "ok"})";
    // Points the service at this test's own folder instead of the one SetUp named; each round
    // below starts its host after this.
    Settings(R"({"serviceFixtureFolder": ")" + fixtures.Path() + R"("})");
    // The first three are JSON objects with one field of the wrong type, the fourth is JSON but no
    // object, and the last breaks off in the middle.
    const std::pair<const char*, std::string> cases[] = {
        {"a number as the method", R"({"method": 1, "address": "https://print.dovaro.example/v1/maker"})"},
        {"a list as the address", R"({"method": "GET", "address": ["https://print.dovaro.example"]})"},
        {"a number as the reply file", R"({"method": "GET", "address": "https://print.dovaro.example/v1/maker",
                                          "replyFile": 7})"},
        {"a list", "[]"},
        {"not JSON", "{\"method\": "}};
    for (const auto& c : cases) {
        // The names sort the bad fixture ahead of the good one, and both are written afresh
        // because each round removes the bad one.
        std::ofstream(fixtures.Path() + "a-bad.json", std::ios::trunc) << c.second;
        std::ofstream(fixtures.Path() + "b-good.json", std::ios::trunc) << good;
        // Every round uses the same path for the bad fixture, so a line left from an earlier round
        // would satisfy the search below.
        HostRecorder::Transcript().clear();
        TestHost host(TestHost::BuiltPlugins());
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        ASSERT_TRUE(utils);
        PMString reply;
        // The good fixture matches this very address, yet the request fails as long as the bad one
        // lies in the folder.
        EXPECT_NE(utils->RequestGet(utils->GetServerURL(), Segments({"/v1", "/maker"}), reply), kSuccess) << c.first;
        EXPECT_NE(Transcript().find("service: not delivered: fixture " + fixtures.Path() + "a-bad.json "),
                  std::string::npos)
            << c.first << "\n"
            << Transcript();
        ::remove((fixtures.Path() + "a-bad.json").c_str());
        reply.clear();
        // The host is the same as before the removal, so the fixtures must be read at the request
        // and not once at the start.
        EXPECT_EQ(utils->RequestGet(utils->GetServerURL(), Segments({"/v1", "/maker"}), reply), kSuccess) << c.first;
        EXPECT_EQ(reply, PMString("ok")) << c.first;
    }
}

TEST_F(OrderServiceTest, MakersProductsAndSwatchesComeFromTheService) {
    TestHost host(TestHost::BuiltPlugins());
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    ASSERT_TRUE(utils);
    const PMString base = utils->GetServerURL();
    EXPECT_EQ(base, PMString("https://print.dovaro.example"));

    PMString reply;
    // An ASSERT, since the parser below has nothing to work on without the reply.
    ASSERT_EQ(utils->RequestGet(base, Segments({"/v1", "/maker/"}), reply), kSuccess);
    DovaroMakerList makers;
    ASSERT_EQ(utils->ParseMakerList(reply, &makers), kSuccess);
    EXPECT_EQ(makers.Makers.size(), 4u);

    reply.clear();
    ASSERT_EQ(utils->RequestGet(base, Segments({"/v1", "/taxonomy/", "M01"}), reply), kSuccess);
    DovaroProductRegistry registry;
    EXPECT_EQ(utils->ParseProductRegistry(reply, &registry), kSuccess);
    EXPECT_EQ(registry.Groups.size(), 2u);

    reply.clear();
    // The four segments join to /v1/product/G20102/M01, the address the transcript is searched for
    // at the end.
    ASSERT_EQ(utils->RequestGet(base, Segments({"/v1", "/product/", "G20102", "M01"}), reply), kSuccess);
    ProductItemQX product;
    EXPECT_EQ(utils->ParseProductItem(reply, &product), kSuccess);
    EXPECT_EQ(product.ProductCode, PMString("G20102"));
    EXPECT_EQ(product.PaperItems.size(), 3u);

    reply.clear();
    ASSERT_EQ(utils->RequestGet(base, Segments({"/v1", "/swatch/"}), reply), kSuccess);
    DovaroSwatchQXList swatches;
    EXPECT_EQ(utils->ParseSwatchList(reply, &swatches), kSuccess);
    EXPECT_EQ(swatches.Swatches.size(), 4u);

    // A product the service does not know, and a reply that is not one.
    EXPECT_EQ(utils->RequestGet(base, Segments({"/v1", "/product/", "ZZ9", "M01"}), reply), kFailure);
    EXPECT_EQ(utils->ParseMakerList(PMString("{\"Makers\": [{\"Id\""), &makers), kFailure);
    // The list held four makers from the first parse; a refused reply empties it rather than
    // leaving the old entries.
    EXPECT_TRUE(makers.Makers.empty());
    EXPECT_EQ(utils->ParseMakerList(reply, nullptr), kFailure);
    const std::string transcript = Transcript();
    EXPECT_NE(transcript.find("base: RequestGet https://print.dovaro.example/v1/product/G20102/M01"), std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("base: ParseMakerList refused the reply: reply: not JSON"), std::string::npos);
}

// Values from the user or a document are data: encoded into one segment
// each, never a step, a query or another host.
TEST_F(OrderServiceTest, SegmentValuesNeverChangeTheAddress) {
    struct Case {
        const char* base;
        const char* value;
        const char* address;  // "" when refused
    };
    // The value is the third of four segments. Slashes at its ends are dropped and those inside
    // are encoded, so "/a/b/" becomes a%2Fb and "/./" shrinks to a lone dot, which is refused like
    // "..". The last three cases have a harmless value and fail by their base: a user part before
    // the host, a scheme other than the web's, and no scheme.
    const Case cases[] = {
        {"https://print.dovaro.example", "../admin?x=1#y",
         "https://print.dovaro.example/v1/product/..%2Fadmin%3Fx%3D1%23y/M01"},
        {"https://print.dovaro.example/", "명함 A",
         "https://print.dovaro.example/v1/product/%EB%AA%85%ED%95%A8%20A/M01"},
        {"https://print.dovaro.example", "/a/b/", "https://print.dovaro.example/v1/product/a%2Fb/M01"},
        {"https://print.dovaro.example", "..", ""},
        {"https://print.dovaro.example", "/./", ""},
        {"https://print.dovaro.example", "", ""},
        {"https://evil.example@print.dovaro.example", "G4", ""},
        {"file:///etc", "G4", ""},
        {"print.dovaro.example", "G4", ""},
    };
    for (const Case& c : cases) {
        ServiceRequest request;
        std::string problem;
        const int32 result = BuildGetRequest(c.base, {"/v1", "/product/", c.value, "M01"}, request, problem);
        if (*c.address) {
            EXPECT_EQ(result, kSuccess) << c.value << ": " << problem;
            EXPECT_EQ(request.Address(), c.address);
        } else {
            EXPECT_EQ(result, kFailure) << c.base << " " << c.value;
            EXPECT_FALSE(problem.empty());
        }
    }
}

// A transport that answers every request with the same bytes.
class FixedReply : public ServiceTransport {
public:
    explicit FixedReply(std::string body) : fBody(std::move(body)) {}
    ServiceReply Send(const ServiceRequest&) override { return {true, fBody, ""}; }

private:
    std::string fBody;
};

TEST_F(OrderServiceTest, RepliesThatAreNotUtf8AreRefused) {
    // Accepted are plain ASCII and characters of three and four bytes. Refused are a byte that
    // UTF-8 does not use, an overlong slash (c0 af), the surrogate U+D800 (ed a0 80), a three-byte
    // character cut after two, and f4 90 80 80, which would be U+110000, one past the last code
    // point.
    const std::pair<const char*, bool> cases[] = {
        {"{\"Makers\": []}", true},   {"\"\xea\xb0\x80 \xf0\x9f\x98\x80\"", true},
        {"{\"a\": \"\xff\"}", false}, {"\xc0\xaf", false},
        {"\xed\xa0\x80", false},      {"\xe2\x82", false},
        {"\xf4\x90\x80\x80", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsUtf8Text(c.first), c.second) << c.first;
        FixedReply transport(c.first);
        // The old text tells the outcomes apart: a refused reply leaves it, an accepted one
        // replaces it.
        PMString reply("old");
        EXPECT_EQ(
            ServeRequestGet(transport, PMString("https://print.dovaro.example"), Segments({"/v1", "/maker/"}), reply),
            c.second ? kSuccess : kFailure);
        EXPECT_EQ(reply == PMString("old"), !c.second);
    }
}

TEST_F(OrderServiceTest, DownloadsReplaceTheFileOnlyWhenTheyArrive) {
    TestHost host(TestHost::BuiltPlugins());
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    ASSERT_TRUE(utils);
    const std::string logo = fHome.Path() + "M01.png";
    // The order plug-in builds paths with backslashes.
    EXPECT_EQ(utils->RequestGetToFile(PMString("https://print.dovaro.example/logos/M01.png"),
                                      PMString(fHome.Path() + "\\M01.png")),
              kSuccess);
    // Read through the path with a plain slash, which shows that the backslash was taken as a
    // separator and not as part of the file name.
    const std::string bytes = ReadBytes(IDFile(logo));
    EXPECT_EQ(bytes, ReadBytes(IDFile(DOVARO_SERVICE_FIXTURES "/logos/M01.png")));
    // Two empty reads would also compare equal above; this makes sure that there is an image.
    EXPECT_EQ(bytes.substr(0, 4), "\x89PNG");

    // A failed download keeps the file there was.
    WriteBytes(IDFile(fHome.Path() + "M09.png"), "old");
    // The first three entries fail by their address. The last three use the address that arrived
    // above, so only the target can be the cause: a step upwards, a folder that does not exist,
    // and a path that is not absolute.
    const std::pair<std::string, std::string> refused[] = {
        {"https://print.dovaro.example/logos/M09.png", fHome.Path() + "M09.png"},
        {"https://print.dovaro.example/logos/M01.png?size=2", fHome.Path() + "M09.png"},
        {"ftp://print.dovaro.example/logos/M01.png", fHome.Path() + "M09.png"},
        {"https://print.dovaro.example/logos/M01.png", fHome.Path() + "sub\\..\\M09.png"},
        {"https://print.dovaro.example/logos/M01.png", fHome.Path() + "missing/M09.png"},
        {"https://print.dovaro.example/logos/M01.png", "M09.png"},
    };
    for (const auto& r : refused)
        EXPECT_EQ(utils->RequestGetToFile(PMString(r.first), PMString(r.second)), kFailure)
            << r.first << " " << r.second;
    // Checked after all the refusals, so none of them may have emptied or replaced the file on the
    // way.
    EXPECT_EQ(ReadBytes(IDFile(fHome.Path() + "M09.png")), "old");
    EXPECT_FALSE(FileUtils::DoesFileExist(IDFile(fHome.Path() + "missing")));
}

TEST_F(OrderServiceTest, DateTextAndScriptedResults) {
    TestHost host(TestHost::BuiltPlugins());
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    ASSERT_TRUE(utils);
    // Month and day of one digit show the padding with zeros, and at 23:59 a shift of one minute
    // forward would already give 2027-03-06.
    HostClock::Set(2027, 3, 5, 23, 59);
    PMString date("old");
    utils->GetModifiedDateText(date);
    EXPECT_EQ(date, PMString("2027-03-05"));

    // The same swatch request succeeds against the fixtures, so the 7 can only come from the
    // script.
    HostRecorder::ScriptResult("RequestGet", 7);
    HostRecorder::ScriptResult("ParseSwatchList", 3);
    HostRecorder::ScriptResult("GetModifiedDateText", 1);
    PMString reply;
    EXPECT_EQ(utils->RequestGet(utils->GetServerURL(), Segments({"/v1", "/swatch/"}), reply), 7);
    DovaroSwatchQXList swatches;
    EXPECT_EQ(utils->ParseSwatchList(PMString("{}"), &swatches), 3);
    // This call hands back no result here, so a scripted non-zero shows as an empty text; the date
    // from above must be gone.
    utils->GetModifiedDateText(date);
    EXPECT_TRUE(date.IsEmpty());
    // TearDown does not take scripted results back, so the test does it for the three it set.
    HostRecorder::ClearResult("RequestGet");
    HostRecorder::ClearResult("ParseSwatchList");
    HostRecorder::ClearResult("GetModifiedDateText");
    EXPECT_NE(Transcript().find("base: RequestGet answers the scripted result 7"), std::string::npos);
}

TEST_F(OrderServiceTest, OrderSettingsAreKeptInTheSettingsFile) {
    TestHost host(TestHost::BuiltPlugins());
    InterfacePtr<IDovaroOrderSettingsUtils> settings(UtilsBoss::QueryUtils<IDovaroOrderSettingsUtils>());
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->HasValues(0), kFalse);
    EXPECT_EQ(settings->IsSkipSet(1), kFalse);
    EXPECT_EQ(settings->GetValue(2), PMString(""));

    // Builds the five texts in the order of their indexes, 0 to 4, with the skip text at 1.
    auto five = [](const char* skip) {
        K2Vector<WideString> v;
        for (const char* t : {"/logos/M01.png", skip, "DVP", "order.dovaro.example", "M01"})
            v.push_back(WideString(t));
        return v;
    };
    EXPECT_EQ(settings->SetValues(five("Skip")), kSuccess);
    EXPECT_EQ(settings->HasValues(0), kTrue);
    EXPECT_EQ(settings->IsSkipSet(1), kTrue);
    EXPECT_EQ(settings->GetValue(3), PMString("order.dovaro.example"));
    // Index 5 is just past the last text; it and a negative index read as empty instead of
    // failing.
    EXPECT_EQ(settings->GetValue(5), PMString(""));
    EXPECT_EQ(settings->GetValue(-1), PMString(""));
    // Saving again replaces the earlier five, and the skip text is compared exactly: "skip" does
    // not count as "Skip".
    EXPECT_EQ(settings->SetValues(five("skip")), kSuccess);
    EXPECT_EQ(settings->IsSkipSet(1), kFalse);

    // The rest of the settings file stays; four texts are not five.
    const std::string file = fHome.Path() + "settings.json";
    // A comparison of text, so it also relies on the saved file having one space after the colon.
    EXPECT_NE(ReadBytes(IDFile(file)).find("\"loginUserID\": \"kim\""), std::string::npos);
    K2Vector<WideString> four = five("Skip");
    four.pop_back();
    EXPECT_EQ(settings->SetValues(four), kFailure);
    // The refused four leave the earlier five in place, the last one included.
    EXPECT_EQ(settings->GetValue(4), PMString("M01"));

    // A settings file that is not JSON is not overwritten.
    Settings("{\"loginUserID\": ");
    // Five texts were stored a moment ago, so the answer shows that the file is read at the call
    // and not remembered.
    EXPECT_EQ(settings->HasValues(0), kFalse);
    EXPECT_EQ(settings->SetValues(five("Skip")), kFailure);
    EXPECT_EQ(ReadBytes(IDFile(file)), "{\"loginUserID\": ");
}

}  // namespace
