// The key/value pairs that mark a page item labelled from the label
// catalogue, and how they join the pairs the item already has.
#pragma once

#include "HostTypes.h"
#include "LabelStore.h"
#include "PMString.h"

// The catalogue element's pairs in their order: name (labelText), tag, db,
// type, the "DovaroLabel" mark, "DovaroLabel_AutoSized" when autoSized, and
// the item's UID as a signed decimal number.
LabelPairList MakePageItemLabelPairs(const PMString& labelText, const PMString& tag, const PMString& db,
                                     const PMString& type, bool16 autoSized, UID item);

// The item's pair list after written is stored: the catalogue's seven keys
// (name, tag, db, type, the "DovaroLabel" mark, "DovaroLabel_AutoSized" and
// "DovaroLabel_OrgSelfUID") are replaced as one set, so a key of the set
// that written lacks is removed; every other current pair keeps its order
// (other plug-ins' labels and the calendar's own frame and annotation labels
// among them), then written follows in its order. A key of written thus
// appears once.
LabelPairList MergePageItemLabelPairs(const LabelPairList& current, const LabelPairList& written);
