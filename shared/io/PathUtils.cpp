/*
 * Joins two texts by appending to a copy, so both arguments stay unchanged.
 */
#include "PathUtils.h"

PMString ConcatPMStrings(const PMString& first, const PMString& second) {
    PMString result(first);
    result.Append(second);
    return result;
}
