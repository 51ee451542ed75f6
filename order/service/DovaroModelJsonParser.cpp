/*
 * Looks up one queried value in a JSON reply through a zeroed 100-byte buffer; null input
 * therefore gives an empty string.
 */
#include "DovaroModelJsonParser.h"

#include <cstring>

#include "JsonQueryReader.h"

int32 DovaroModelJsonParser::GetString(const char* json, const char* query, PMString& out) {
    char buffer[100];
    std::memset(buffer, 0, sizeof buffer);
    if (json && query) JsonQueryRead(json, query, buffer, int32(sizeof buffer), nullptr);
    out.SetCString(buffer, -1);
    out.SetTranslatable(kFalse);
    return 0;
}
