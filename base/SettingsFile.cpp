/*
 * Reads a settings file into a JSON object and changes one member in the file's text. Reading runs
 * from ReadSettingsFile through ReadSettingsBytes to ParseSettingsText, which measures the nesting
 * before the parser sees the text. SetSettingsMember edits the text instead of dumping a parsed
 * object, so spacing, member order and number spellings outside the changed value survive. Its
 * scanners StringEnd and ValueEnd expect well-formed text, which is why the text has to be
 * readable by ParseSettingsText. Nothing here writes the file.
 */
#include "SettingsFile.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// False when arrays and objects nest deeper than limit. Brackets inside
// strings do not count; the text need not be valid JSON.
bool NestingWithin(const std::string& text, int limit) {
    // Counts the open brackets of both kinds together. With limit 2, "[[" passes and a third "["
    // makes 3 > 2.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

size_t SkipSpace(const std::string& text, size_t i) {
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return i;
}

// The end of the string that starts at i (just past its closing quote).
size_t StringEnd(const std::string& text, size_t i) {
    // For the six bytes "a\"b" from 0, the backslash at 2 skips the quote at 3, and the quote at 5
    // gives 6. An unclosed string gives text.size().
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

// The end of the JSON value that starts at i, without reading into it:
// brackets are counted, strings skipped.
size_t ValueEnd(const std::string& text, size_t i) {
    if (i >= text.size()) return i;
    if (text[i] == '"') return StringEnd(text, i);
    // A number, true, false or null ends before the next blank, comma or closing bracket: "12,"
    // from 0 gives 2.
    if (text[i] != '[' && text[i] != '{') {
        while (i < text.size() && !IsSpace(text[i]) && text[i] != ',' && text[i] != '}' && text[i] != ']')
            ++i;
        return i;
    }
    int depth = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // StringEnd is already past the closing quote; one is taken off because the loop adds
            // it back.
            i = StringEnd(text, i) - 1;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) return i + 1;
        }
    }
    return i;
}

}  // namespace

bool ParseSettingsText(const std::string& text, nlohmann::json& object, std::string& problem) {
    // Reset first, so that a failure leaves an empty object and not earlier settings. Empty text
    // then has to return before the parser, which rejects empty input.
    object = nlohmann::json::object();
    if (text.empty()) return true;
    if (!NestingWithin(text, kMaxSettingsNesting)) {
        problem = "nested deeper than " + std::to_string(kMaxSettingsNesting) + " levels";
        return false;
    }
    nlohmann::json read;
    try {
        read = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Only the position: the parser's own message quotes the text.
        problem = "not valid JSON (at byte " + std::to_string(e.byte) + ")";
        return false;
    } catch (const std::exception&) {
        problem = "not readable as JSON";
        return false;
    }
    if (!read.is_object()) {
        problem = "not a JSON object";
        return false;
    }
    object = std::move(read);
    return true;
}

SettingsFileState ReadSettingsBytes(const std::string& file, std::string& text) {
    text.clear();
    // Binary mode keeps CR LF pairs as they are in the file, so text edited by SetSettingsMember
    // does not lose them.
    std::ifstream in(file, std::ios::binary);
    if (!in) return SettingsFileState::kMissing;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() ? SettingsFileState::kUnreadable : SettingsFileState::kRead;
}

SettingsFileState ReadSettingsFile(const std::string& file, nlohmann::json& object, std::string& problem) {
    object = nlohmann::json::object();
    std::string text;
    const SettingsFileState state = ReadSettingsBytes(file, text);
    // A missing file is no problem to report: object is empty and problem stays untouched, so the
    // caller has to look at the state.
    if (state == SettingsFileState::kMissing) return state;
    if (state == SettingsFileState::kUnreadable) {
        problem = file + ": cannot be read";
        return state;
    }
    std::string why;
    if (!ParseSettingsText(text, object, why)) {
        problem = file + ": " + why;
        return SettingsFileState::kUnreadable;
    }
    return SettingsFileState::kRead;
}

bool SetSettingsMember(const std::string& text, const std::string& key, const nlohmann::json& value,
                       std::string& result) {
    std::string valueText, keyText;
    try {
        valueText = value.dump();
        keyText = nlohmann::json(key).dump();
    } catch (const std::exception&) {
        return false;
    }
    const bool bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0;  // kept as it is
    size_t i = SkipSpace(text, bom ? 3 : 0);
    // Of the texts ParseSettingsText accepts, only the empty one gets here: blanks alone fail
    // there, and an object opens with '{' after any blanks or byte-order mark.
    if (i >= text.size() || text[i] != '{') {
        result = "{\n  " + keyText + ": " + valueText + "\n}\n";
        return true;
    }
    // The top-level members, read one after the other; a value is only
    // skipped over, never read.
    std::vector<std::pair<size_t, size_t>> replaced;  // value ranges of the member
    size_t last = std::string::npos;                  // end of the last member's value
    i = SkipSpace(text, i + 1);
    while (i < text.size() && text[i] == '"') {
        const size_t keyEnd = StringEnd(text, i);
        bool same = false;
        try {
            same = nlohmann::json::parse(text.substr(i, keyEnd - i)).get<std::string>() == key;
        } catch (const std::exception&) {
            return false;
        }
        i = SkipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':') return false;
        const size_t start = SkipSpace(text, i + 1), end = ValueEnd(text, start);
        // Duplicates are all collected: whether a reader takes the first or the last occurrence,
        // it then finds the new value.
        if (same) replaced.emplace_back(start, end);
        last = end;
        i = SkipSpace(text, end);
        if (i < text.size() && text[i] == ',') i = SkipSpace(text, i + 1);
    }
    if (replaced.empty()) {
        const std::string member = keyText + ": " + valueText;
        // No members yet: "{}" is opened up around the new one. Otherwise it goes right after the
        // last value: {"a": 1} has last = 7, so the comma and the member land before the '}' at 7.
        if (last == std::string::npos) {
            const size_t close = text.find('}', i);
            if (close == std::string::npos) return false;
            result = text.substr(0, close) + "\n  " + member + "\n" + text.substr(close);
        } else {
            result = text.substr(0, last) + ",\n  " + member + text.substr(last);
        }
        return true;
    }
    // result must be a different string from text, since clearing it would wipe the source of the
    // pieces copied below.
    result.clear();
    size_t from = 0;
    // The ranges are offsets into text in ascending order, so a longer or shorter value does not
    // shift them. For {"a": 1, "a": 2} and the value 9 they are 6 to 7 and 14 to 15, and the
    // result is {"a": 9, "a": 9}.
    for (const auto& r : replaced) {
        result.append(text, from, r.first - from);
        result += valueText;
        from = r.second;
    }
    result.append(text, from, std::string::npos);
    return true;
}
