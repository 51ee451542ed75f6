// Fuzz target of the base plug-in's settings reader and its member writer.
// Besides what the sanitizers see, the target stops when a refused text
// gives no problem or leaves settings behind, and when writing the
// saved order values into a readable text gives something that does not
// read back as the same members with those values.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json read;
    std::string problem;
    if (!ParseSettingsText(text, read, problem)) {
        CHECK(!problem.empty() && read.is_object() && read.empty());
        return 0;
    }
    CHECK(read.is_object() && problem.empty());

    const nlohmann::json values = std::vector<std::string>{"/logos/M02.png", "Skip", "HBP", "https://x.example", "M02"};
    std::string written;
    CHECK(SetSettingsMember(text, "orderSettings", values, written));
    nlohmann::json again;
    CHECK(ParseSettingsText(written, again, problem));
    CHECK(again.contains("orderSettings") && again["orderSettings"] == values);
    nlohmann::json expected = read;
    expected["orderSettings"] = values;
    CHECK(again == expected);
    return 0;
}
