/*
 * Orders and streams an element's five texts, both in the sequence label, tag, db, type,
 * reserved1.
 */
#include "LabelElementNodeTexts.h"

int32 LabelElementNodeTexts::Compare(const LabelElementNodeTexts& other) const {
    const PMString* const mine[] = {&label, &tag, &db, &type, &reserved1};
    const PMString* const theirs[] = {&other.label, &other.tag, &other.db, &other.type, &other.reserved1};
    for (int i = 0; i < 5; ++i) {
        if (*mine[i] < *theirs[i]) return -1;
        if (*mine[i] > *theirs[i]) return 1;
    }
    return 0;
}

// Nothing but the texts themselves is streamed, so data already written reads back correctly only
// while this order stays.
void LabelElementNodeTexts::ReadWrite(IPMStream* stream) {
    label.ReadWrite(stream);
    tag.ReadWrite(stream);
    db.ReadWrite(stream);
    type.ReadWrite(stream);
    reserved1.ReadWrite(stream);
}
