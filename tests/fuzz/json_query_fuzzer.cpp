// Fuzz target of the JSON query reader.
//
// The input is a JSON text. When it starts with '#', its first line (after
// the '#') is a query of its own, read before the queries the system makes.
// Text and query sit in buffers of their exact size, so any read past a
// terminating NUL is caught. Besides what the sanitizers see, the target
// stops on an element or a returned position outside the text and on a copy
// that disagrees with the element.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "JsonQueryReader.h"

namespace {

std::unique_ptr<char[]> Terminated(const std::string& bytes) {
    std::unique_ptr<char[]> text(new char[bytes.size() + 1]);
    std::memcpy(text.get(), bytes.data(), bytes.size());
    text[bytes.size()] = '\0';
    return text;
}

// One query, read every way a caller can read it.
void Query(const char* json, size_t length, const std::string& query) {
    const std::unique_ptr<char[]> steps = Terminated(query);
    // Every '*' step may take a parameter: the list is never shorter than that.
    std::vector<int32> parameters(query.size() + 1);
    for (size_t i = 0; i < parameters.size(); ++i)
        parameters[i] = int32(i % 4);

    const char* const end = json + length;
    JsonElement element;
    const char* at = JsonReadElement(json, steps.get(), element, parameters.data());
    CHECK(at >= json && at <= end);
    CHECK(element.start >= json && element.start <= end);
    CHECK(element.length >= 0 && element.length <= end - element.start);
    // A step of the wrong kind keeps the kind of the token found, whatever it is.
    CHECK(element.kind >= kJsonNothing && element.kind <= kJsonParameter);
    if (element.kind > kJsonKey) CHECK(element.error == kJsonKindMismatch);
    if (element.kind == kJsonNothing || element.kind > kJsonKey) CHECK(element.length == 0);

    at = JsonQueryElement(json, steps.get(), element);
    CHECK(at >= json && at <= end);

    char small[1];
    char buffer[100];
    const int32 n = JsonQueryRead(json, steps.get(), buffer, int32(sizeof buffer), parameters.data());
    CHECK(n >= 0 && std::strlen(buffer) == size_t(n < 99 ? n : 99));
    CHECK(JsonQueryRead(json, steps.get(), small, 1, parameters.data()) == n && small[0] == '\0');
    CHECK(JsonQueryRead(json, steps.get(), nullptr, 0, nullptr) >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> queries;
    if (!input.empty() && input[0] == '#') {
        const size_t line = input.find('\n');
        queries.push_back(input.substr(1, line == std::string::npos ? std::string::npos : line - 1));
        input = line == std::string::npos ? std::string() : input.substr(line + 1);
    }
    // A NUL inside the input ends the text, as it ends a caller's string.
    input = input.substr(0, input.find('\0'));
    const std::unique_ptr<char[]> json = Terminated(input);

    // The forms the plug-ins use: keys, indexes, whole elements, positions.
    queries.insert(queries.end(), {"", "{'kSelectedPaperSizeIndex'", "[0", "[1{'label'", "{0", "{1", "{*", "[*[*",
                                   "[2[0", "{'a'{'b'", "[{'tags'[2"});
    // And the queries by key of the first members, as the text names them.
    for (int i = 0; i < 4; ++i) {
        char step[16];
        std::snprintf(step, sizeof step, "{%d", i);
        char key[100];
        const int32 n = JsonQueryRead(json.get(), step, key, int32(sizeof key), nullptr);
        if (n > 0 && n < int32(sizeof key) && !std::strchr(key, '\'')) queries.push_back(std::string("{'") + key + "'");
    }
    for (const std::string& query : queries)
        Query(json.get(), input.size(), query);
    return 0;
}
