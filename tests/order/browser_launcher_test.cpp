// Which addresses reach the browser, and how they are handed over.
#include <gtest/gtest.h>

#include "BrowserLauncher.h"
#include "HostRecorder.h"

namespace {

// Runs a table of addresses through OpenInBrowser and checks both its verdict and the recorded
// launches, so a refused address must return false and start nothing; the final count of 2
// launches covers the ten refusals.
TEST(BrowserLauncher, OpensOnlyPlainWebAddressesAsOneArgument) {
    HostRecorder::Launches().clear();
    const std::pair<const char*, bool> cases[] = {
        {"https://order.dovaro.example/cart?id=12&x=1", true},
        {"HTTP://order.dovaro.example/", true},
        {"", false},
        {"https://", false},
        {"ftp://order.dovaro.example/", false},
        {"file:///etc/passwd", false},
        {"https://a.example/ & calc.exe", false},
        {"https://a.example/\"x", false},
        {"https://a.example/'x", false},
        {"https://a.example/\tx", false},
        {"https://a.example/\nx", false},
        {"javascript:alert(1)", false},
    };
    // Counts the accepted rows so far. The first one expects 1 launch, and the ASSERT stops the
    // test before back() could read an empty record.
    size_t opened = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(OpenInBrowser(PMString(c.first)), c.second) << c.first;
        if (c.second) {
            ASSERT_EQ(HostRecorder::Launches().size(), ++opened);
            EXPECT_EQ(HostRecorder::Launches().back(), (std::vector<std::string>{"xdg-open", c.first}));
        }
    }
    EXPECT_EQ(HostRecorder::Launches().size(), 2u);
}

}  // namespace
