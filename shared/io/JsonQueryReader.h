// In-place JSON query reader.
//
// The reader works on a NUL-terminated byte text and never builds a tree or
// copies the text. A query names one element ("{'key'" for a member of an
// object, "[3" for an element of an array, steps chained left to right); the
// reader walks the text once from its start and reports where that element's
// text starts and how long it is. String contents come back raw: without their
// quotes, escape sequences left as they stand.
#pragma once

#include "HostTypes.h"

// Kinds of an element, and of the next token of a JSON text or a query.
enum : int32 {
    kJsonNothing = 0,       // nothing readable
    kJsonObject = 1,        // '{'
    kJsonArray = 2,         // '['
    kJsonString = 3,        // '"' or '\''
    kJsonNumber = 4,        // '0'-'9' or '-'
    kJsonBoolean = 5,       // 't' or 'f'
    kJsonNull = 6,          // 'n'
    kJsonKey = 7,           // the key of a member chosen by position
    kJsonColon = 8,         // ':'
    kJsonEndOfText = 9,     // the NUL byte
    kJsonComma = 10,        // ','
    kJsonEndOfObject = 11,  // '}'
    kJsonEndOfArray = 12,   // ']'
    kJsonParameter = 13     // '*' (query parameter)
};

// Error codes of an element.
enum : int32 {
    kJsonNoError = 0,
    kJsonKindMismatch = 1,          // the query's step is of another kind than the element
    kJsonNoValue = 2,               // a byte that starts no value where a value belongs
    kJsonKeyExpected = 3,           // an object key in double quotes was expected
    kJsonColonExpected = 4,         // ':' was expected after a key
    kJsonKeyNotFound = 5,           // the object has no member with the queried key
    kJsonMemberEndExpected = 6,     // ',' or '}' was expected after a member's value
    kJsonQueryPastValue = 7,        // the query goes on after a string, number, boolean or null
    kJsonMisplacedToken = 8,        // ':', ',', '}', ']', '*' or the end where a value belongs
    kJsonElementEndExpected = 9,    // ',' or ']' was expected after an array element
    kJsonIndexNotFound = 10,        // the array has no element with the queried index
    kJsonMemberIndexNotFound = 11,  // the object has no member with the queried index
    kJsonBadMemberStep = 12,        // after '{' the query holds no key, number or '*'
    kJsonNestingTooDeep = 13        // objects and arrays nested deeper than kJsonMaxDepth
};

// Deepest nesting of objects and arrays the reader accepts. Deeper text is
// not well formed: the element comes back with kind 0 and kJsonNestingTooDeep.
enum : int32 { kJsonMaxDepth = 256 };

// The result of one read.
struct JsonElement {
    int32 kind;         // kJsonNothing ... kJsonKey
    int32 count;        // members or elements of an object or array; 1 for a value or key
    int32 length;       // bytes of the element's text (strings and keys without quotes)
    const char* start;  // first byte of that text inside the caller's JSON text
    int32 error;        // kJsonNoError or an error code
};

// Reads the element the query names and copies its text into destination:
// at most size - 1 bytes and a NUL. Returns the element's full length, or 0
// (with an empty destination) when nothing could be read. Nothing is written
// when destination is null or size is 0 or less.
int32 JsonQueryRead(const char* json, const char* query, char* destination, int32 size, int32* parameters);

// JsonReadElement without a parameter list.
const char* JsonQueryElement(const char* json, const char* query, JsonElement& element);

// Reads the element the query names into element. The parameter list, when
// given, feeds the query's '*' steps. Returns the position in the JSON text
// just after what was read, or where reading stopped.
const char* JsonReadElement(const char* json, const char* query, JsonElement& element, int32* parameters);
