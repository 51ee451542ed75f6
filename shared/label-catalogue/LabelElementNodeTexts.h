// The five catalogue texts by which a label tree's node IDs name an element
// (label, tag, db, type, reserved1), with the ordering and the stream form
// the node IDs give the host. Default construction gives the generic node:
// five empty texts.
#pragma once

#include "IPMStream.h"
#include "PMString.h"

class LabelElementNodeTexts {
public:
    LabelElementNodeTexts() = default;
    LabelElementNodeTexts(const PMString& label, const PMString& tag, const PMString& db, const PMString& type,
                          const PMString& reserved1)
        : label(label), tag(tag), db(db), type(type), reserved1(reserved1) {}

    // -1 when this one sorts first, 1 when it sorts last, 0 when all five are
    // equal: the texts are compared in order and the first difference decides.
    int32 Compare(const LabelElementNodeTexts& other) const;
    // Reads or writes the five texts in order, in the stream's direction.
    void ReadWrite(IPMStream* stream);

    PMString label;
    PMString tag;
    PMString db;
    PMString type;
    PMString reserved1;
};
