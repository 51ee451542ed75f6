// One post-press choice of an order description, made from the product's
// post-press choice: its code, its name and two options (the name and the
// first option are what swatches are matched against), the colour text of
// the matching swatch, the corner mask and the two number fields.
#pragma once

#include "HostTypes.h"
#include "PMString.h"

class PostPressMetaData {
public:
    PostPressMetaData();
    PostPressMetaData(const PostPressMetaData& other);
    PostPressMetaData& operator=(const PostPressMetaData& other);
    virtual ~PostPressMetaData();

    PMString PostPressKey;
    PMString PostPressColumn1;
    PMString PostPressColumn2;
    PMString PostPressColumn3;
    PMString PostPressColorText;
    int32 PostPressNumber = 0;
    PMString PostPressText5;
    PMString PostPressText6;
};
