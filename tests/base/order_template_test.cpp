// The base stand-in's login and template slots as the order plug-in reaches
// them: the login's address rule and masked password, and the template
// reader that empties the product's templates before it reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "DovaroAuthenticateInfo.h"
#include "HostRecorder.h"
#include "IDovaroUtils.h"
#include "ObjectModel.h"
#include "ProductItemQX.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

// Each test starts the plug-ins in a temporary home, takes the IDovaroUtils interface and calls
// its slots directly. SetUp writes settings that name a folder of service fixtures, and it does so
// before the test body builds its TestHost. The login cases are judged by the return code and by
// the recorder's transcript, the template cases by the return code and by the map left in the
// product.
class OrderTemplateSlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseHome(fHome);
        // The folder macro joins the raw strings around it into one JSON text, and the unnamed
        // stream closes the file at the end of the statement.
        std::ofstream(fHome.Path() + "settings.json")
            << R"({"serviceFixtureFolder": ")" DOVARO_SERVICE_FIXTURES R"("})";
    }
    void TearDown() override { LeaveHome(); }
    TempFolder fHome;
};

TEST_F(OrderTemplateSlotsTest, LoginsGoToHttpsOnlyWithThePasswordMasked) {
    TestHost host(TestHost::BuiltPlugins());
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    ASSERT_TRUE(utils);
    const struct {
        const char* address;
        int32 result;
        bool sent;
    } cases[] = {{"https://print.dovaro.example/v1/setting/", 0, true},
                 {"https://refuse.dovaro.example/v1/setting/", 1, true},
                 {"http://print.dovaro.example/v1/setting/", 1, false},
                 {"https://print.dovaro.example/v1/setting/?x=1", 1, false},
                 {"", 1, false}};
    // The transcript grows over the whole loop, so each case is judged by the rise in POST lines:
    // 1 after the first, 2 after the second, and still 2 after the other three.
    size_t sent = 0;
    for (const auto& c : cases) {
        DovaroAuthenticateInfo login;
        login.LoginURL = PMString(c.address);
        login.UserID = PMString("kim");
        login.Password = PMString("pa55-word");
        PMString reply;
        EXPECT_EQ(utils->Authenticate(login, reply), c.result) << c.address;
        size_t now = 0;
        for (const std::string& line : HostRecorder::Transcript()) {
            EXPECT_EQ(line.find("pa55-word"), std::string::npos) << line;
            if (line.compare(0, 14, "service: POST ") == 0) ++now;
        }
        EXPECT_EQ(now, sent + (c.sent ? 1 : 0)) << c.address;
        sent = now;
    }
}

TEST_F(OrderTemplateSlotsTest, TheTemplateReaderEmptiesTheMapFirst) {
    TestHost host(TestHost::BuiltPlugins());
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    ASSERT_TRUE(utils);
    ProductItemQX product;
    product.Templates[PMString("old")] = std::make_unique<ProductTemplateItem>();
    for (const char* reply : {R"({"Templates": [{"Number": "1"}]})", "{\"Templates\": [", "[]"}) {
        EXPECT_NE(utils->ParseTemplateRequest(PMString(reply), &product), 0) << reply;
        EXPECT_TRUE(product.Templates.empty()) << reply;
        // Put back so that the next reply has something to empty; after the last pass it is what
        // the accepted empty list must clear.
        product.Templates[PMString("old")] = std::make_unique<ProductTemplateItem>();
    }
    EXPECT_NE(utils->ParseTemplateRequest(PMString("{}"), nullptr), 0);
    EXPECT_EQ(utils->ParseTemplateRequest(PMString(R"({"Templates": []})"), &product), 0);
    EXPECT_TRUE(product.Templates.empty());
    EXPECT_EQ(utils->RemovePostPress(PMString("Coating")), 0);
}

}  // namespace
