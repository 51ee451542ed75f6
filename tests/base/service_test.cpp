// The fake print service and the request builders: addresses keep user
// values out of the path, replies come from fixtures, account texts are
// masked and never go to a plain-http address.
#include <gtest/gtest.h>

#include <cstdio>

#include "DovaroTemplateRegInfo.h"
#include "FakePrintService.h"
#include "HostRecorder.h"
#include "ServiceCalls.h"
#include "TempFolder.h"

namespace {

const std::string kFixtures = DOVARO_SERVICE_FIXTURES "/";

DovaroTemplateRegInfo Record(const std::string& address) {
    DovaroTemplateRegInfo info;
    info.dealerID = PMString("dealer/../7?x=1");
    info.serverAddress = PMString(address);
    info.categoryKey = PMString("calendar_wall");
    info.firstName = PMString("Desk & Co");
    info.secondName = PMString("Wall 2027");
    info.optionFlag = 1;
    info.firstAccountText = PMString("acct-user");
    info.secondAccountText = PMString("s3cret-pass");
    return info;
}

TEST(Service, SegmentsAreEncodedAndUserValuesStayInFields) {
    ServiceRequest r;
    r.base = "https://a.example/api/";
    r.segments = {"templates", "../admin?x=1#y", "Ä b"};
    EXPECT_EQ(r.Address(), "https://a.example/api/templates/..%2Fadmin%3Fx%3D1%23y/%C3%84%20b");

    const ServiceRequest reg = CalendarTemplateRegistrationRequest(Record("https://upload.test.example"), "/up/1/", "");
    EXPECT_EQ(reg.Address(), "https://upload.test.example/templates/calendar");
    EXPECT_EQ(reg.fields[0].name, "dealerID");
    EXPECT_EQ(reg.fields[0].value, "dealer/../7?x=1");
    EXPECT_EQ(reg.FormBody().substr(0, 31), "dealerID=dealer%2F..%2F7%3Fx%3D");
    const std::string described = reg.Describe();
    EXPECT_EQ(described.find("acct-user"), std::string::npos);
    EXPECT_EQ(described.find("s3cret-pass"), std::string::npos);
    EXPECT_NE(described.find("firstAccount=******** secondAccount=********"), std::string::npos);
}

// Each fixture outcome, and a request no fixture answers.
TEST(Service, CallsAnswerAsTheFixtureSays) {
    struct Case {
        const char* address;
        int32 result;
        const char* body;
    };
    const Case cases[] = {
        {"https://upload.test.example", kSuccess, R"({"result":"ok","templateID":"T-42"})"},
        {"https://refuse.test.example", kFailure, R"({"message":"the form type is closed","result":"error"})"},
        {"https://down.test.example", kFailure, ""},
        {"https://unknown.test.example", kFailure, ""}};
    for (const Case& c : cases) {
        FakePrintService service(kFixtures);
        std::string body;
        EXPECT_EQ(CallService(service, CalendarTemplateRegistrationRequest(Record(c.address), "f1", "f2"), &body),
                  c.result)
            << c.address;
        EXPECT_EQ(body, c.body) << c.address;
        ASSERT_EQ(service.Requests().size(), 1u);
        EXPECT_EQ(service.Requests()[0].method, "POST");
        EXPECT_EQ(service.Requests()[0].segments, (std::vector<std::string>{"templates", "calendar"}));
        EXPECT_EQ(service.Requests()[0].fields.back().value, "f2");
    }
}

// Account texts never travel to a plain-http address, and a typed server
// address cannot carry the request into a query or to another host: nothing
// is sent.
TEST(Service, UnsafeAddressesAreRefused) {
    FakePrintService service(kFixtures);
    for (const char* address :
         {"http://upload.test.example", "xhttps://upload.test.example",
          "https://upload.test.example/?a=", "https://upload.test.example#", "https://evil.example@upload.test.example",
          "https://upload.test.example x", "https://", "upload.test.example"})
        EXPECT_EQ(CallService(service, CalendarTemplateRegistrationRequest(Record(address), "", "")), kFailure)
            << address;
    EXPECT_TRUE(service.Requests().empty());
    EXPECT_EQ(CallService(service, CalendarTemplateRegistrationRequest(Record("https://upload.test.example/"), "", "")),
              kSuccess);
}

// A reply that is not JSON, and the folder read again at each request.
TEST(Service, FixturesAreReadAtEachRequest) {
    TempFolder folder;
    FakePrintService service(folder.Path());
    ServiceRequest r;
    r.method = "GET";
    r.base = "https://a.example";
    r.segments = {"ping"};
    EXPECT_EQ(CallService(service, r), kFailure);
    WriteBytes(folder.File("ping.json"),
               R"({"method": "GET", "address": "https://a.example/ping", "reply": {"result": "ok"}})");
    WriteBytes(folder.File("broken.json"), "{not json");
    EXPECT_EQ(CallService(service, r), kFailure);  // a bad fixture fails the request
    ::remove(folder.File("broken.json").GetPath().c_str());
    EXPECT_EQ(CallService(service, r), kSuccess);
    WriteBytes(folder.File("ping.json"), R"({"method": "GET", "address": "https://a.example/ping", "reply": "ok"})");
    EXPECT_EQ(CallService(service, r), kFailure);
    EXPECT_EQ(service.Requests().size(), 4u);
}

}  // namespace
