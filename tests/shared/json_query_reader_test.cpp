/*
 * Runs JSON texts and step queries through JsonQueryRead, which copies the selected text into a
 * buffer and returns its length, and JsonQueryElement, which reports the kind, count and error of
 * the same selection. A table drives both functions with the same input, so each row fixes the
 * text and the diagnosis together. The separate tests cover buffer limits, star steps fed from a
 * parameter list, and two larger texts read the way a caller would. In a query, a step opens with
 * a brace or bracket that is not closed, so queries grow by appending.
 */
#include "JsonQueryReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The text in a heap block of exactly its size, so that a read past the
// terminating NUL is caught by the address sanitizer.
std::vector<char> ExactText(const std::string& text) {
    std::vector<char> bytes(text.begin(), text.end());
    bytes.push_back('\0');
    return bytes;
}

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// Nested(2, "7") gives [[7]]. Without an inner text the result is 2 * depth bytes long, which is
// why the Depth256Whole row expects 512.
std::string Nested(int depth, const std::string& inner = "") { return Repeat("[", depth) + inner + Repeat("]", depth); }

// One row of the table, used for both functions. The error rows return 0 or the length of the part
// read, so only the error field tells them from a short or empty value.
struct QueryCase {
    const char* name;
    std::string json;
    std::string query;
    int32 result;      // of JsonQueryRead with a 100-byte buffer
    std::string text;  // left in that buffer
    // A failed step can still report the kind of the value it stopped at: an index step into the
    // number 5 leaves kJsonNumber with kJsonKindMismatch.
    int32 kind;
    // Elements of an array, with empty places included, so [1,,2] gives 3. Plain values give 1,
    // and an empty array or object gives 0.
    int32 count;
    int32 error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// QueryCase. Failures then show the row's name instead of a byte dump.
void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

class JsonQueryTable : public ::testing::TestWithParam<QueryCase> {};

TEST_P(JsonQueryTable, ReadsTheNamedElement) {
    const QueryCase& c = GetParam();
    const std::vector<char> json = ExactText(c.json);
    const std::vector<char> query = ExactText(c.query);

    char buffer[100];
    // The fill leaves no NUL in the buffer, so reading it back as a string relies on the
    // terminator that JsonQueryRead writes, even when the expected text is empty.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(c.result, JsonQueryRead(json.data(), query.data(), buffer, sizeof buffer, nullptr));
    EXPECT_EQ(c.text, std::string(buffer));

    JsonElement element;
    JsonQueryElement(json.data(), query.data(), element);
    EXPECT_EQ(c.kind, element.kind);
    EXPECT_EQ(c.count, element.count);
    EXPECT_EQ(c.error, element.error);
}

const QueryCase kQueryCases[] = {
    // Values and steps.
    {"EscapedQuoteStaysRaw", R"({"a":"x\"y"})", "{'a'", 4, R"(x\"y)", kJsonString, 1, kJsonNoError},
    {"ArrayIndex", "[10,20,30]", "[1", 2, "20", kJsonNumber, 1, kJsonNoError},
    {"ArrayIndexPastEnd", "[10,20,30]", "[3", 0, "", kJsonNothing, 0, kJsonIndexNotFound},
    {"MemberByPositionGivesKey", R"({"a":1,"b":2})", "{1", 1, "b", kJsonKey, 1, kJsonNoError},
    {"MemberByPositionPastEnd", R"({"a":1,"b":2})", "{2", 0, "", kJsonNothing, 0, kJsonMemberIndexNotFound},
    {"MissingKey", R"({"a":1,"b":2})", "{'c'", 0, "", kJsonNothing, 0, kJsonKeyNotFound},
    {"NestedMembers", R"({"a":{"b":true}})", "{'a'{'b'", 4, "true", kJsonBoolean, 1, kJsonNoError},
    {"NullMember", R"({"a":null})", "{'a'", 4, "null", kJsonNull, 1, kJsonNoError},
    {"FirstElementThenMember", R"([{"a":7},{"a":8}])", "[{'a'", 1, "7", kJsonNumber, 1, kJsonNoError},
    {"KeysCompareRawBytes", R"({"\u0061":1,"a":2})", "{'a'", 1, "2", kJsonNumber, 1, kJsonNoError},
    {"MemberHoldingArray", R"({"a":[1,{"b":2}],"c":0})", "{'a'", 11, R"([1,{"b":2}])", kJsonArray, 2, kJsonNoError},
    {"WhiteSpaceQueryReadsWhole", " {\"a\":null} ", " \t", 10, R"({"a":null})", kJsonObject, 1, kJsonNoError},
    {"EmptyArrayWhole", "[]", "", 2, "[]", kJsonArray, 0, kJsonNoError},
    {"EmptyObjectWhole", "{}", "", 2, "{}", kJsonObject, 0, kJsonNoError},
    {"EmptyPlaceInArrayCounts", "[1,,2]", "", 6, "[1,,2]", kJsonArray, 3, kJsonNoError},
    {"ByteOrderMarkSkipped", "\xEF\xBB\xBF{\"a\":\"b\"}", "{'a'", 1, "b", kJsonString, 1, kJsonNoError},
    {"HighBytesBetweenTokens", "\x80\xFF{\"a\"\xA0:\xC2 7}", "{'a'", 1, "7", kJsonNumber, 1, kJsonNoError},

    // Errors.
    {"MissingColon", R"({"a" 1})", "{'a'", 0, "", kJsonNothing, 0, kJsonColonExpected},
    {"ApostropheKey", "{'a':1}", "{'a'", 0, "", kJsonNothing, 0, kJsonKeyExpected},
    {"IndexStepAfterNumber", R"({"a":5})", "{'a'[0", 0, "", kJsonNumber, 0, kJsonKindMismatch},
    {"MemberStepAfterNumber", R"({"a":5})", "{'a'{'b'", 0, "", kJsonNumber, 0, kJsonKindMismatch},
    {"BadMemberStep", R"({"a":1})", "{]", 0, "", kJsonObject, 0, kJsonBadMemberStep},
    {"MemberEndExpected", R"({"a":1 "b":2})", "{'b'", 0, "", kJsonNothing, 0, kJsonMemberEndExpected},
    {"QueryPastString", R"({"a":"x"})", "{'a''x'", 0, "", kJsonNothing, 0, kJsonQueryPastValue},
    {"MisplacedToken", R"({"a":})", "{'a'", 0, "", kJsonNothing, 0, kJsonMisplacedToken},
    {"NoValue", R"({"a":x})", "{'a'", 0, "", kJsonNothing, 0, kJsonNoValue},
    {"ElementEndExpected", "[1 2]", "[1", 0, "", kJsonNothing, 0, kJsonElementEndExpected},
    {"MalformedArrayWholeKeepsPartRead", "[1 2]", "", 3, "[1 ", kJsonArray, 1, kJsonElementEndExpected},
    {"ApostropheStringReadsAsNothing", R"({"a":'x'})", "{'a'", 0, "", kJsonNothing, 1, kJsonNoError},
    {"UnterminatedString", R"({"a":"abc)", "{'a'", 0, "", kJsonNothing, 1, kJsonNoError},

    // The end of the text stops every scan.
    {"TrailingBackslashAtEnd", R"({"a":"x\)", "{'a'", 0, "", kJsonNothing, 1, kJsonNoError},
    {"TrailingBackslashInArray", R"(["x\)", "", 4, R"(["x\)", kJsonArray, 1, kJsonElementEndExpected},
    {"TruncatedBareValue", R"({"a":12)", "{'a'", 2, "12", kJsonNumber, 1, kJsonNoError},
    {"TruncatedObjectWhole", R"({"a":12)", "", 7, R"({"a":12)", kJsonObject, 1, kJsonMemberEndExpected},
    {"TopLevelBareValue", "5", "", 1, "5", kJsonNumber, 1, kJsonNoError},

    // Nesting limit.
    {"Depth256Whole", Nested(256), "", 512, Nested(256).substr(0, 99), kJsonArray, 1, kJsonNoError},
    {"Depth256ByIndexSteps", Nested(256, "7"), Repeat("[0", 256), 1, "7", kJsonNumber, 1, kJsonNoError},
    {"Depth257Whole", Nested(257), "", 0, "", kJsonNothing, 0, kJsonNestingTooDeep},
    {"Depth300Whole", Nested(300), "", 0, "", kJsonNothing, 0, kJsonNestingTooDeep},
    {"Depth300PassedOver", "[" + Nested(300) + ",5]", "[1", 0, "", kJsonNothing, 0, kJsonNestingTooDeep},
    {"Depth300ByIndexSteps", Nested(300, "7"), Repeat("[0", 300), 0, "", kJsonNothing, 0, kJsonNestingTooDeep},
};

// The row names become part of the test names, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, JsonQueryTable, ::testing::ValuesIn(kQueryCases),
                         [](const ::testing::TestParamInfo<QueryCase>& info) { return info.param.name; });

// The result is the length of the whole value, not of the copied part. A caller can therefore
// detect a cut by comparing it with the buffer size: 150 against 100.
TEST(JsonQueryRead, CutsLongTextButReportsItsFullLength) {
    const std::string value(150, 'v');
    const std::vector<char> json = ExactText("{\"a\":\"" + value + "\"}");

    // One guard byte lies on each side of the 100 bytes handed over at buffer + 1, so a write
    // outside them changes buffer[0] or buffer[101].
    char buffer[102];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(150, JsonQueryRead(json.data(), "{'a'", buffer + 1, 100, nullptr));
    EXPECT_EQ(value.substr(0, 99), std::string(buffer + 1));
    EXPECT_EQ('x', buffer[0]);
    EXPECT_EQ('x', buffer[101]);

    std::memset(buffer, 'x', sizeof buffer);
    // A size of 1 has room for the terminator alone.
    EXPECT_EQ(150, JsonQueryRead(json.data(), "{'a'", buffer + 1, 1, nullptr));
    EXPECT_EQ('\0', buffer[1]);
    EXPECT_EQ('x', buffer[2]);

    std::memset(buffer, 'x', sizeof buffer);
    // With a zero or negative size, or a null buffer, nothing is written, not even a terminator,
    // but the length is still reported.
    EXPECT_EQ(150, JsonQueryRead(json.data(), "{'a'", buffer + 1, 0, nullptr));
    EXPECT_EQ(150, JsonQueryRead(json.data(), "{'a'", buffer + 1, -5, nullptr));
    EXPECT_EQ(150, JsonQueryRead(json.data(), "{'a'", nullptr, 100, nullptr));
    // The length is passed because the untouched buffer holds no NUL.
    EXPECT_EQ(std::string(sizeof buffer, 'x'), std::string(buffer, sizeof buffer));
}

TEST(JsonQueryRead, ParameterListFeedsStarSteps) {
    const char json[] = R"([[1,2],[3,4]])";
    char buffer[100];
    // Each star takes the next entry: 1 selects [3,4], then 0 selects 3. Without a list both stars
    // count as 0, which leads to 1.
    int32 parameters[] = {1, 0};
    EXPECT_EQ(1, JsonQueryRead(json, "[*[*", buffer, sizeof buffer, parameters));
    EXPECT_STREQ("3", buffer);
    EXPECT_EQ(1, JsonQueryRead(json, "[*[*", buffer, sizeof buffer, nullptr));
    EXPECT_STREQ("1", buffer);

    // A star after a brace is a member position, so it yields the key b.
    int32 position[] = {1};
    EXPECT_EQ(1, JsonQueryRead(R"({"a":1,"b":2})", "{*", buffer, sizeof buffer, position));
    EXPECT_STREQ("b", buffer);
}

TEST(JsonQueryRead, ReadsCalendarPreferences) {
    const char* const keys[] = {"kSelectedCalendarMainFontStyleIndex",
                                "kSelectedCalendarMiniFontStyleIndex",
                                "kSelectedCalendarBigMiniFontStyleIndex",
                                "kSelectedCalendarLineFontStyleIndex",
                                "kSelectedCalendarLineLayoutPositionIndex",
                                "kSelectedPaperSizeIndex",
                                "kSelectedFormTypeIndex"};
    const char* const values[] = {"0", "1", "2", "12", "4", "3", "105"};
    std::string text = "{\r\n";
    // The last member, at i == 6, gets no comma. The values are quoted numbers, and the reader
    // returns them without the quotes.
    for (int i = 0; i < 7; ++i)
        text += std::string("\t\"") + keys[i] + "\":\"" + values[i] + "\"" + (i < 6 ? "," : "") + "\r\n";
    text += "}\r\n\r\n";
    const std::vector<char> json = ExactText(text);

    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(keys[i]);
        char buffer[100];
        const std::string query = std::string("{'") + keys[i] + "'";
        EXPECT_EQ(static_cast<int32>(std::strlen(values[i])),
                  JsonQueryRead(json.data(), query.c_str(), buffer, sizeof buffer, nullptr));
        EXPECT_STREQ(values[i], buffer);
    }
}

TEST(JsonQueryElement, WalksLabelCatalogueByCountAndIndex) {
    const std::vector<char> json = ExactText(R"({"label":"Root","tags":[
        {"label":"Name","tag":"name","tags":null},
        {"label":"Address","tag":"addr","tags":[{"label":"City","tag":"city","tags":null}]}
    ]})");

    JsonElement tags;
    JsonQueryElement(json.data(), "{'tags'", tags);
    ASSERT_EQ(kJsonArray, tags.kind);
    // This must stop the test on a mismatch, because the loop runs to tags.count and indexes
    // arrays of two entries.
    ASSERT_EQ(2, tags.count);

    const char* const labels[] = {"Name", "Address"};
    // The first element has a null tags member, which is reported as kJsonNull and so differs from
    // a missing one.
    const int32 childKinds[] = {kJsonNull, kJsonArray};
    for (int32 i = 0; i < tags.count; ++i) {
        char prefix[32];
        // For i == 1 this gives {'tags'[1, and appending {'label' completes the query for Address.
        std::snprintf(prefix, sizeof prefix, "{'tags'[%d", i);
        char buffer[100];
        JsonQueryRead(json.data(), (std::string(prefix) + "{'label'").c_str(), buffer, sizeof buffer, nullptr);
        EXPECT_STREQ(labels[i], buffer);
        JsonElement children;
        JsonQueryElement(json.data(), (std::string(prefix) + "{'tags'").c_str(), children);
        EXPECT_EQ(childKinds[i], children.kind);
    }

    char buffer[100];
    // The steps go from the second element, Address, into its own tags, to the first entry there,
    // City, and end at its tag.
    EXPECT_EQ(4, JsonQueryRead(json.data(), "{'tags'[1{'tags'[0{'tag'", buffer, sizeof buffer, nullptr));
    EXPECT_STREQ("city", buffer);
}

}  // namespace
