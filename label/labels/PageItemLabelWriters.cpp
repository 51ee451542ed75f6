/*
 * Builds the ordered key/value lists for three sorts of label and stores them on a page item. Each
 * public writer makes its list with the matching Make function and hands it to Store together with
 * a reference on the item. Store reads the item's present pairs, swaps the plug-in's own for the
 * new ones through ReplaceLabelPlugInPairs and sends the merged list to the host's scripting
 * utility. The Make functions and the merge touch no document, so the content and order of the
 * pairs are settled before anything is written.
 */
#include "PageItemLabelWriters.h"

#include "ObjectModel.h"
#include "PageItems.h"
#include "PlugIn.h"

namespace {

// A key written by this code has to begin with one of these. A key outside them would be kept by
// ReplaceLabelPlugInPairs as foreign, and the next write would add it a second time.
const char* const kOwnKeyPrefixes[] = {"DovaroLabel", "LabelNumbering", "MenuLabel"};

// Key and value are copied and marked untranslatable, so the stored text stays literal even if it
// looks like a string key.
void Append(LabelPairList& pairs, const char* key, const PMString& value) {
    PMString k(key);
    k.SetTranslatable(kFalse);
    PMString v(value);
    v.SetTranslatable(kFalse);
    pairs.push_back(LabelPair(k, v));
}

// Flag values 1 and 2 both give "true"; 0 and -1 give "false".
PMString Flag(int32 value) { return PMString(value >= 1 ? "true" : "false"); }

// UIDs are stored as signed 32-bit decimal numbers.
PMString UIDText(UID uid) { return PMString::AsNumber(int32(uid)); }

void AppendCommon(LabelPairList& pairs, const PMString& name, const PMString& tag, const PMString& db,
                  const PMString& type) {
    Append(pairs, "DovaroLabel_Name", name);
    Append(pairs, "DovaroLabel_Tag", tag);
    Append(pairs, "DovaroLabel_Db", db);
    Append(pairs, "DovaroLabel_Type", type);
    Append(pairs, "DovaroLabel", PMString("true"));
}

// Stores the pairs on the item's label store through the host's scripting
// utility. Takes over the reference of pageItem.
void Store(IHierarchy* pageItem, const LabelPairList& written) {
    // Takes over the reference before the first test, so it is released on each of the early
    // returns too.
    InterfacePtr<IHierarchy> hierarchy(pageItem);
    if (!hierarchy) return;
    InterfacePtr<ILabelStore> store(hierarchy.get(), IID_ILABELSTORE);
    if (!store) return;
    // The present pairs are read first because the call at the end passes one complete list; pairs
    // of other plug-ins have to be in it to be kept.
    LabelPairList current;
    store->GetAllLabels(current);
    const LabelPairList pairs = ReplaceLabelPlugInPairs(current, written);

    InterfacePtr<IScriptUtils> script(UtilsBoss::QueryUtils<IScriptUtils>());
    if (!script) return;
    InterfacePtr<IScriptRequest> request(script->CreateScriptRequest(kScriptRequestBoss));
    // The request may be nil, and the engine is then nil as well, so the one test below covers
    // both.
    InterfacePtr<IScriptEngine> engine(request ? request->QueryEngine() : nil);
    if (!engine) return;
    ScriptTargetList stores;
    stores.push_back(store.get());
    script->SetAllLabels(stores, engine->GetEngineContext(), pairs, kTrue);
}

}  // namespace

LabelPairList MakeUserLabelPairs(const PMString& name, const PMString& tag, const PMString& db, const PMString& type,
                                 UID item, int32 multiline, int32 csvUsage) {
    LabelPairList pairs;
    AppendCommon(pairs, name, tag, db, type);
    Append(pairs, "DovaroLabel_OrgSelfUID", UIDText(item));
    Append(pairs, "DovaroLabel_Multiline", Flag(multiline));
    Append(pairs, "DovaroLabel_CSVUsage", Flag(csvUsage));
    return pairs;
}

LabelPairList MakeNumberingLabelPairs(const PMString& name, const PMString& tag, const PMString& db,
                                      const PMString& type, UID item, int32 multiline, int32 csvUsage,
                                      const PMString& startNumber, int32 sameNumber) {
    // Extends the user label's eight pairs to eleven, so a change to the user label's keys reaches
    // numbering labels as well.
    LabelPairList pairs = MakeUserLabelPairs(name, tag, db, type, item, multiline, csvUsage);
    Append(pairs, "LabelNumbering", PMString("true"));
    Append(pairs, "LabelNumbering_StartNumber", startNumber);
    Append(pairs, "LabelNumbering_SameNumber", Flag(sameNumber));
    return pairs;
}

LabelPairList MakeMenuLabelPairs(const PMString& name, const PMString& tag, const PMString& db, const PMString& type,
                                 UID item, int32 multiline, int32 csvUsage, UID parent, const PMString& content,
                                 const PMString& property) {
    LabelPairList pairs;
    AppendCommon(pairs, name, tag, db, type);
    // The flags come before the item's UID here, the reverse of the user label's order, so this
    // list is not built on MakeUserLabelPairs.
    Append(pairs, "DovaroLabel_Multiline", Flag(multiline));
    Append(pairs, "DovaroLabel_CSVUsage", Flag(csvUsage));
    Append(pairs, "DovaroLabel_OrgSelfUID", UIDText(item));
    Append(pairs, "MenuLabel_ParentOrgUID", UIDText(parent));
    Append(pairs, "MenuLabel_Content", content);
    Append(pairs, "MenuLabel_Property", property);
    return pairs;
}

bool IsLabelPlugInKey(const PMString& key) {
    const std::string text = key.GetUTF8String();
    for (const char* prefix : kOwnKeyPrefixes)
        if (text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0) return true;
    return false;
}

LabelPairList ReplaceLabelPlugInPairs(const LabelPairList& current, const LabelPairList& written) {
    LabelPairList pairs;
    // For current pairs A, LabelNumbering, B and a written DovaroLabel_Name, the result is A, B,
    // DovaroLabel_Name. Writing a user label over a numbering label thus also removes the old
    // numbering pairs.
    for (const LabelPair& pair : current)
        if (!IsLabelPlugInKey(pair.Key())) pairs.push_back(pair);
    pairs.insert(pairs.end(), written.begin(), written.end());
    return pairs;
}

void WriteUserLabelKeys(IHierarchy* pageItem, const UIDRef& item, PMString name, PMString tag, PMString db,
                        PMString type, int32 multiline, int32 csvUsage) {
    // The item reference supplies just the UID to record; the pairs are stored on pageItem.
    Store(pageItem, MakeUserLabelPairs(name, tag, db, type, item.GetUID(), multiline, csvUsage));
}

void WriteNumberingLabelKeys(const UIDRef& item, PMString name, PMString tag, PMString db, PMString type,
                             int32 multiline, int32 csvUsage, PMString startNumber, int32 sameNumber) {
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    // forget() hands the reference to Store, which releases it. Passing get() instead would
    // release the same reference twice.
    Store(hierarchy.forget(),
          MakeNumberingLabelPairs(name, tag, db, type, item.GetUID(), multiline, csvUsage, startNumber, sameNumber));
}

void WriteMenuLabelKeys(IHierarchy* pageItem, const UIDRef& item, PMString name, PMString tag, PMString db,
                        PMString type, int32 multiline, int32 csvUsage, const UIDRef& parent, PMString content,
                        PMString property) {
    Store(pageItem, MakeMenuLabelPairs(name, tag, db, type, item.GetUID(), multiline, csvUsage, parent.GetUID(),
                                       content, property));
}
