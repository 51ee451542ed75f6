// The key/value pairs the label plug-in stores on a labelled page item, read
// later by the base plug-in's data merge and label operations. A write
// replaces the plug-in's own pairs ("DovaroLabel…", "LabelNumbering…",
// "MenuLabel…") and keeps every other pair of the item in its place, so the
// calendar plug-in's labels and annotations on the same item survive.
#pragma once

#include "LabelStore.h"
#include "PMString.h"
#include "UIDRef.h"

class IHierarchy;

// The pairs of a user label, in their order: name, tag, db, type,
// "DovaroLabel" = "true", the item's UID, multiline and CSV usage.
LabelPairList MakeUserLabelPairs(const PMString& name, const PMString& tag, const PMString& db, const PMString& type,
                                 UID item, int32 multiline, int32 csvUsage);
// The user label's pairs followed by "LabelNumbering" = "true", the start
// number text as given and the same-number flag.
LabelPairList MakeNumberingLabelPairs(const PMString& name, const PMString& tag, const PMString& db,
                                      const PMString& type, UID item, int32 multiline, int32 csvUsage,
                                      const PMString& startNumber, int32 sameNumber);
// The menu-board label's pairs: name, tag, db, type, "DovaroLabel", the two
// flags, the item's UID, then the parent's UID, the content and the property.
LabelPairList MakeMenuLabelPairs(const PMString& name, const PMString& tag, const PMString& db, const PMString& type,
                                 UID item, int32 multiline, int32 csvUsage, UID parent, const PMString& content,
                                 const PMString& property);

// True for the keys the plug-in writes itself.
bool IsLabelPlugInKey(const PMString& key);
// The item's pairs after written is stored: the current pairs that are not
// the plug-in's own, in their order, then written.
LabelPairList ReplaceLabelPlugInPairs(const LabelPairList& current, const LabelPairList& written);

// The writers. pageItem is the item's hierarchy (IID 0x2C04) handed over with
// one reference, which the writer releases; nil writes nothing, as does an
// item without a label store. The numbering writer finds the item's object
// itself. Flags of 1 or more write "true", others "false".
void WriteUserLabelKeys(IHierarchy* pageItem, const UIDRef& item, PMString name, PMString tag, PMString db,
                        PMString type, int32 multiline, int32 csvUsage);
void WriteNumberingLabelKeys(const UIDRef& item, PMString name, PMString tag, PMString db, PMString type,
                             int32 multiline, int32 csvUsage, PMString startNumber, int32 sameNumber);
void WriteMenuLabelKeys(IHierarchy* pageItem, const UIDRef& item, PMString name, PMString tag, PMString db,
                        PMString type, int32 multiline, int32 csvUsage, const UIDRef& parent, PMString content,
                        PMString property);
