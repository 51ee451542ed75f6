// The host's vector container and key/value pair.
#pragma once

#include <utility>
#include <vector>

#include "HostTypes.h"

// Adds a signed length to std::vector and defines a pair that stores its own key and value.
template <class T>
class K2Vector : public std::vector<T> {
public:
    using std::vector<T>::vector;
    int32 Length() const { return int32(this->size()); }
};

template <class K, class V>
struct KeyValuePair {
    // Members of built-in type stay unset after plain default initialization.
    KeyValuePair() = default;
    KeyValuePair(const K& k, const V& v) : fKey(k), fValue(v) {}
    const K& Key() const { return fKey; }
    const V& Value() const { return fValue; }
    K fKey;
    V fValue;
};
