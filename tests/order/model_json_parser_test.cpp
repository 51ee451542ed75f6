// One value of a cart or price reply.
#include <gtest/gtest.h>

#include <string>

#include "DovaroModelJsonParser.h"

namespace {

// Queries name the key in single quotes after a brace, while the reply uses double quotes. The
// return value is 0 for found, missing and damaged input alike, so only the output text tells them
// apart.
TEST(DovaroModelJsonParserTest, ReadsOneValueCutTo99Bytes) {
    // With 120 characters the value exceeds the limit, and 99 must come back.
    const std::string longValue(120, 'x');
    const std::string reply = "{\"Result\":\"CT\",\"Price\":\"12,345\",\"Long\":\"" + longValue +
                              "\",\"Nested\":{\"a\":1},\"Quote\":\"a\\\"b\"}";
    struct Case {
        const char* query;
        std::string expected;
    };
    const Case cases[] = {
        {"{'Result'", "CT"}, {"{'Price'", "12,345"},     {"{'Long'", std::string(99, 'x')},
        {"{'Missing'", ""},  {"{'Nested'", "{\"a\":1}"}, {"{'Quote'", "a\\\"b"},  // raw, as the reply has it
    };
    DovaroModelJsonParser parser;
    for (const Case& c : cases) {
        // Starting from "stale" proves that the output is overwritten, even when the result is
        // empty.
        PMString out("stale");
        EXPECT_EQ(0, parser.GetString(reply.c_str(), c.query, out)) << c.query;
        EXPECT_EQ(c.expected, out.GetUTF8String()) << c.query;
    }
    // Damaged, truncated or absent replies give "".
    for (const char* damaged : {"", "{", "{\"Result\":", "not json", "{\"Result\":\"C"}) {
        PMString out("stale");
        EXPECT_EQ(0, parser.GetString(damaged, "{'Result'", out));
        EXPECT_EQ("", out.GetUTF8String()) << damaged;
    }
    // A null reply is handled like an empty one.
    PMString out("stale");
    EXPECT_EQ(0, parser.GetString(nullptr, "{'Result'", out));
    EXPECT_EQ("", out.GetUTF8String());
}

}  // namespace
