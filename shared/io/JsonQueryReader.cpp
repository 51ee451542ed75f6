// In-place JSON query reader. See JsonQueryReader.h.
//
// Every scan stops at the terminating NUL of the text, and the nesting of
// objects and arrays is bounded by kJsonMaxDepth, so neither a truncated nor
// a hostile text can make the reader run past its end or exhaust the stack.
#include "JsonQueryReader.h"

#include <cstring>

namespace {

// State shared by all levels of one read.
struct JsonReadState {
    int32* parameters;    // current entry of the parameter list, or null
    const char* tooDeep;  // where the nesting limit was passed, or null
};

const char kJsonEmptyQuery[] = "";

// White space: every byte from 0x01 to 0x20 and from 0x80 to 0xFF (compared
// as signed bytes, so a byte-order mark and other non-ASCII bytes between
// tokens are passed over too). The NUL byte is not white space.
inline bool JsonIsWhiteSpace(char byte) {
    const signed char value = static_cast<signed char>(byte);
    return value <= 0x20 && value != 0;
}

inline const char* JsonSkipWhiteSpace(const char* text) {
    while (JsonIsWhiteSpace(*text))
        ++text;
    return text;
}

// Skips white space and classifies the next byte. Returns its position.
const char* JsonNextToken(const char* text, int32& kind) {
    text = JsonSkipWhiteSpace(text);
    switch (*text) {
        case '{':
            kind = kJsonObject;
            break;
        case '[':
            kind = kJsonArray;
            break;
        case '"':
        case '\'':
            kind = kJsonString;
            break;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            kind = kJsonNumber;
            break;
        case 't':
        case 'f':
            kind = kJsonBoolean;
            break;
        case 'n':
            kind = kJsonNull;
            break;
        case ':':
            kind = kJsonColon;
            break;
        case '\0':
            kind = kJsonEndOfText;
            break;
        case ',':
            kind = kJsonComma;
            break;
        case '}':
            kind = kJsonEndOfObject;
            break;
        case ']':
            kind = kJsonEndOfArray;
            break;
        case '*':
            kind = kJsonParameter;
            break;
        default:
            kind = kJsonNothing;
            break;
    }
    return text;
}

// Reads a string quoted with quote. On success the element has kind
// kJsonString, its start after the opening quote and its length up to the
// closing one, and the position after the closing quote is returned. A
// backslash makes the next byte ordinary (both count). Anything else leaves
// kind 0: a different first byte (its position is returned), or a string that
// the end of the text cuts off, even right after a backslash (the position of
// the NUL is returned).
const char* JsonScanString(const char* text, JsonElement& element, char quote) {
    element.kind = kJsonNothing;
    element.count = 1;
    element.length = 0;
    text = JsonSkipWhiteSpace(text);
    element.start = text;
    if (*text != quote) return text;
    const char* const first = ++text;
    for (;;) {
        const char byte = *text;
        if (byte == quote) {
            element.kind = kJsonString;
            element.start = first;
            element.length = static_cast<int32>(text - first);
            return text + 1;
        }
        if (byte == '\0') return text;
        if (byte == '\\') {
            if (text[1] == '\0') return text + 1;
            text += 2;
        } else {
            ++text;
        }
    }
}

// Length of a bare value (number, boolean, null): the bytes before the first
// white space, ',', ']', '}' or the end of the text. The bytes themselves are
// not checked.
int32 JsonValueLength(const char* text) {
    const char* end = text;
    for (;;) {
        const char byte = *end;
        if (static_cast<signed char>(byte) <= 0x20 || byte == ',' || byte == ']' || byte == '}') break;
        ++end;
    }
    return static_cast<int32>(end - text);
}

// Both elements are complete strings of the same bytes.
bool JsonStringsEqual(const JsonElement& a, const JsonElement& b) {
    return a.kind == kJsonString && b.kind == kJsonString && a.length == b.length &&
           std::memcmp(a.start, b.start, static_cast<size_t>(a.length)) == 0;
}

// Reads a run of decimal digits (no sign) into index; no digits give 0 and a
// run too large for 32 bits gives the largest value. Returns the position
// after the digits.
const char* JsonParseIndex(const char* text, int32& index) {
    int32 value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        const int32 digit = *text - '0';
        value = value > (0x7FFFFFFF - digit) / 10 ? 0x7FFFFFFF : value * 10 + digit;
    }
    index = value;
    return text;
}

const char* JsonReadElement(JsonReadState& state, const char* json, const char* query, JsonElement& element,
                            int32 depth);

// Walks the object whose '{' stands at text. With index < 0 the element
// becomes the whole object; with index >= 0 it becomes the key of the member
// with that position, or kind 0 with kJsonMemberIndexNotFound.
const char* JsonScanObject(JsonReadState& state, const char* text, JsonElement& element, int32 index, int32 depth) {
    element.kind = kJsonObject;
    element.count = 0;
    element.length = 0;
    element.error = kJsonNoError;
    element.start = text;

    int32 kind;
    const char* token = JsonNextToken(text + 1, kind);
    const char* at = token;
    if (kind == kJsonEndOfObject) {
        if (index < 0) {
            element.length = static_cast<int32>(token + 1 - text);
            return token + 1;
        }
    } else {
        at = text + 1;
        for (;;) {
            JsonElement key;
            at = JsonScanString(at, key, '"');
            if (key.kind != kJsonString) {
                element.error = kJsonKeyExpected;
                break;
            }
            if (element.count == index) {
                element.kind = kJsonKey;
                element.count = 1;
                element.length = key.length;
                element.start = key.start;
                element.error = kJsonNoError;
                return at;
            }
            token = JsonNextToken(at, kind);
            if (kind != kJsonColon) {
                element.error = kJsonColonExpected;
                at = token;
                break;
            }
            JsonElement value;
            at = JsonReadElement(state, token + 1, kJsonEmptyQuery, value, depth);
            if (state.tooDeep) return state.tooDeep;
            ++element.count;
            token = JsonNextToken(at, kind);
            if (kind == kJsonEndOfObject) {
                at = token + 1;
                break;
            }
            if (kind != kJsonComma) {
                element.error = kJsonMemberEndExpected;
                at = token;
                break;
            }
            at = token + 1;
        }
    }

    if (index >= 0) {
        element.kind = kJsonNothing;
        element.count = 0;
        element.start = at;
        element.error = kJsonMemberIndexNotFound;
    } else {
        element.length = static_cast<int32>(at - text);
    }
    return at;
}

// Walks the whole array whose '[' stands at text.
const char* JsonScanArray(JsonReadState& state, const char* text, JsonElement& element, int32 depth) {
    element.kind = kJsonArray;
    element.count = 0;
    element.length = 0;
    element.error = kJsonNoError;
    element.start = text;

    int32 kind;
    const char* token = JsonNextToken(text + 1, kind);
    if (kind == kJsonEndOfArray) {
        element.length = static_cast<int32>(token + 1 - text);
        return token + 1;
    }
    const char* at = text + 1;
    for (;;) {
        JsonElement value;
        at = JsonReadElement(state, at, kJsonEmptyQuery, value, depth);
        if (state.tooDeep) return state.tooDeep;
        ++element.count;
        token = JsonNextToken(at, kind);
        if (kind == kJsonEndOfArray) {
            element.length = static_cast<int32>(token + 1 - text);
            return token + 1;
        }
        if (kind != kJsonComma) {
            element.error = kJsonElementEndExpected;
            element.length = static_cast<int32>(token - text);
            return token;
        }
        at = token + 1;
    }
}

// The core reader. depth is the number of objects and arrays that enclose
// the element at json.
const char* JsonReadElement(JsonReadState& state, const char* json, const char* query, JsonElement& element,
                            int32 depth) {
    int32 jsonKind;
    int32 queryKind;
    const char* const here = JsonNextToken(json, jsonKind);
    const char* const step = JsonNextToken(query, queryKind);
    element.kind = jsonKind;
    element.count = 0;
    element.length = 0;
    element.start = here;
    element.error = kJsonNoError;

    if (queryKind != kJsonEndOfText && queryKind != jsonKind) {
        element.error = kJsonKindMismatch;
        return here;
    }

    const char* at = here;
    if (jsonKind >= kJsonKey) {
        element.error = kJsonMisplacedToken;
    } else if (jsonKind == kJsonNothing) {
        element.error = kJsonNoValue;
    } else if (jsonKind == kJsonObject || jsonKind == kJsonArray) {
        if (depth >= kJsonMaxDepth) {
            state.tooDeep = here;
            element.error = kJsonNestingTooDeep;
            return here;
        }
        int32 nextKind = kJsonEndOfText;
        const char* next = step;
        if (queryKind != kJsonEndOfText) next = JsonNextToken(step + 1, nextKind);

        if (jsonKind == kJsonObject) {
            if (queryKind == kJsonEndOfText) return JsonScanObject(state, here, element, -1, depth + 1);
            if (nextKind == kJsonNumber) {
                int32 index;
                JsonParseIndex(next, index);
                return JsonScanObject(state, here, element, index, depth + 1);
            }
            if (nextKind == kJsonParameter)
                return JsonScanObject(state, here, element, state.parameters ? *state.parameters : 0, depth + 1);
            if (nextKind != kJsonString) {
                element.error = kJsonBadMemberStep;
                return here;
            }

            // Member by key: compare each key with the query's key and read
            // the value of the first one that matches with the rest of the query.
            JsonElement wanted;
            const char* const rest = JsonScanString(next, wanted, '\'');
            JsonElement key;
            at = JsonScanString(here + 1, key, '"');
            for (;;) {
                if (key.kind != kJsonString) {
                    element.error = kJsonKeyExpected;
                    break;
                }
                int32 kind;
                const char* token = JsonNextToken(at, kind);
                if (kind != kJsonColon) {
                    element.error = kJsonColonExpected;
                    at = token;
                    break;
                }
                if (JsonStringsEqual(wanted, key)) return JsonReadElement(state, token + 1, rest, element, depth + 1);
                JsonElement value;
                at = JsonReadElement(state, token + 1, kJsonEmptyQuery, value, depth + 1);
                if (state.tooDeep) return state.tooDeep;
                token = JsonNextToken(at, kind);
                if (kind == kJsonComma) {
                    at = JsonScanString(token + 1, key, '"');
                    continue;
                }
                element.error = kind == kJsonEndOfObject ? kJsonKeyNotFound : kJsonMemberEndExpected;
                at = token;
                break;
            }
        } else {
            if (queryKind == kJsonEndOfText) return JsonScanArray(state, here, element, depth + 1);

            // Element by index, by parameter, or the first element.
            int32 index = 0;
            const char* rest = next;
            if (nextKind == kJsonNumber) {
                rest = JsonParseIndex(next, index);
            } else if (nextKind == kJsonParameter) {
                if (state.parameters) index = *state.parameters++;
                rest = next + 1;
            }
            at = here + 1;
            for (int32 passed = 0; passed < index; ++passed) {
                JsonElement value;
                at = JsonReadElement(state, at, kJsonEmptyQuery, value, depth + 1);
                if (state.tooDeep) return state.tooDeep;
                int32 kind;
                const char* token = JsonNextToken(at, kind);
                if (kind != kJsonComma) {
                    element.error = kind == kJsonEndOfArray ? kJsonIndexNotFound : kJsonElementEndExpected;
                    at = token;
                    break;
                }
                at = token + 1;
            }
            if (element.error == kJsonNoError) return JsonReadElement(state, at, rest, element, depth + 1);
        }
    } else if (jsonKind == kJsonString) {
        at = JsonScanString(here, element, '"');
    } else {
        element.count = 1;
        element.length = JsonValueLength(here);
        at = here + element.length;
    }

    // A value ends the query: any further step is an error.
    if (element.error == kJsonNoError && queryKind != kJsonEndOfText) element.error = kJsonQueryPastValue;
    if (element.error != kJsonNoError) {
        element.kind = kJsonNothing;
        element.count = 0;
        element.length = 0;
        element.start = at;
    }
    return at;
}

}  // namespace

const char* JsonReadElement(const char* json, const char* query, JsonElement& element, int32* parameters) {
    JsonReadState state = {parameters, nullptr};
    const char* const end = JsonReadElement(state, json, query, element, 0);
    if (state.tooDeep) {
        element.kind = kJsonNothing;
        element.count = 0;
        element.length = 0;
        element.start = state.tooDeep;
        element.error = kJsonNestingTooDeep;
        return state.tooDeep;
    }
    return end;
}

const char* JsonQueryElement(const char* json, const char* query, JsonElement& element) {
    return JsonReadElement(json, query, element, nullptr);
}

int32 JsonQueryRead(const char* json, const char* query, char* destination, int32 size, int32* parameters) {
    const bool hasRoom = destination != nullptr && size > 0;
    if (hasRoom) destination[0] = '\0';
    JsonElement element;
    JsonReadElement(json, query, element, parameters);
    if (element.kind == kJsonNothing) return 0;
    if (hasRoom) {
        const int32 copied = element.length < size - 1 ? element.length : size - 1;
        std::memcpy(destination, element.start, static_cast<size_t>(copied));
        destination[copied] = '\0';
    }
    return element.length;
}
