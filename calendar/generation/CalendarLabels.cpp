/*
 * Keeps calendar data on page items as text under fixed keys, and mirrors a frame's state in a
 * record for the label utility. Getters go through QueryLabelStore and ReadValue, with ReadNumber
 * turning text into numbers. Setters read the present value the same way and go on to WriteValue,
 * which needs the scripting engine's context, when the new value differs. A number's getter and
 * setter must agree on the value an empty label stands for. WriteFrameLabels and DeleteFrameLabels
 * run these setters and then send the record; nothing is cached between calls.
 */
#include "CalendarLabels.h"

#include "Documents.h"
#include "IDovaroPageItemLabelUtils.h"
#include "LabelStore.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "Swatches.h"

// Labels are found by these exact strings, so a changed string no longer finds what was written
// under the old one. The three annotation keys start with "DovaroCalendar_", the others with
// "DovaroCalendarLabel".
const char* const kCalendarLabelKey = "DovaroCalendarLabel";
const char* const kCalendarLayerLabelKey = "DovaroCalendarLabel_Layer";
const char* const kMonthTitleTypeLabelKey = "DovaroCalendarLabel_MonthTitleType";
const char* const kWeekHeaderTypeLabelKey = "DovaroCalendarLabel_WeekHeaderType";
const char* const kAnnotationTypeLabelKey = "DovaroCalendar_AnnotationType";
const char* const kAnnotationNameLabelKey = "DovaroCalendar_AnnotationName";
const char* const kYearLabelKey = "DovaroCalendarLabel_Year";
const char* const kYearPropertyLabelKey = "DovaroCalendarLabel_YearProperty";
const char* const kMonthLabelKey = "DovaroCalendarLabel_Month";
const char* const kMonthTitlePropertyLabelKey = "DovaroCalendarLabel_MonthTitleProperty";
const char* const kAnnotationPositionLabelKey = "DovaroCalendar_AnnotationPosition";
const char* const kLayerOptionsLabelKey = "DovaroCalendarLabel_LayerOptions";

const char* AnnotationKindNameKey(int32 kind) {
    static const char* const kKeys[] = {
        "0x1bf500kCalendarTypeMainStaticTextKey",     "0x1bf500kCalendarTypeBigMiniStaticTextKey",
        "0x1bf500kCalendarTypeMiniStaticTextKey",     "0x1bf500kCalendarTypeLineStaticTextKey",
        "0x1bf500kCalendarTypeTextDataStaticTextKey", "0x1bf500kCalendarTypeMonthTitleStaticTextKey",
        "0x1bf500kCalendarTypeImageStaticTextKey",
    };
    // The bound 7 must follow the number of entries above: kind 6 gives the image key, kinds -1
    // and 7 give "".
    return kind >= 0 && kind < 7 ? kKeys[kind] : "";
}

namespace {

// The item's label store, reached through its hierarchy, or nil.
ILabelStore* QueryLabelStore(const UIDRef& item) {
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    // The returned interface carries a reference that the caller has to release; both callers hand
    // it to an InterfacePtr.
    return hierarchy ? static_cast<ILabelStore*>(hierarchy->QueryInterface(IID_ILABELSTORE)) : nil;
}

// The key's value; false when the item has no label store.
bool ReadValue(const UIDRef& item, const char* key, PMString& value) {
    InterfacePtr<ILabelStore> store(QueryLabelStore(item));
    if (!store) return false;
    // True means that a store was there to ask; whether the key held any text is judged by the
    // callers from the value.
    store->ReadLabel(PMString(key), value);
    return true;
}

int32 ReadNumber(const UIDRef& item, const char* key, int32 whenEmpty) {
    PMString value;
    // A missing store and an empty label give the same answer, so a caller can't tell them apart.
    if (!ReadValue(item, key, value) || value.IsEmpty()) return whenEmpty;
    return value.GetAsNumber();
}

// The scripting engine's present context, or false without the utility.
bool EngineContext(ScriptInfo::EngineContext& context) {
    InterfacePtr<IScriptUtils> script(UtilsBoss::QueryUtils<IScriptUtils>());
    if (!script) return false;
    InterfacePtr<IScriptRequest> request(script->CreateScriptRequest(kScriptRequestBoss));
    // The context belongs to the engine behind a new script request, so utility, request and
    // engine are all needed; if one is missing, context is left unset and the caller must not use
    // it.
    InterfacePtr<IScriptEngine> engine(request ? request->QueryEngine() : nil);
    if (!engine) return false;
    context = engine->GetEngineContext();
    return true;
}

// Writes value under key through the scripting utility.
void WriteValue(const UIDRef& item, const char* key, const PMString& value) {
    ScriptInfo::EngineContext context;
    // Without a context, a store or the utility the write is dropped, and the caller gets no sign
    // of it.
    if (!EngineContext(context)) return;
    InterfacePtr<ILabelStore> store(QueryLabelStore(item));
    InterfacePtr<IScriptUtils> script(UtilsBoss::QueryUtils<IScriptUtils>());
    if (!store || !script) return;
    ScriptTargetList stores;
    stores.push_back(store.get());
    script->SetLabel(stores, context, value, PMString(key));
}

// Passing an empty text clears a label: over "3" it is written, over an already empty label
// nothing happens. An item without a label store is left alone.
void WriteText(const UIDRef& item, const char* key, const PMString& text) {
    PMString current;
    if (!ReadValue(item, key, current) || current == text) return;
    WriteValue(item, key, text);
}

void WriteNumber(const UIDRef& item, const char* key, int32 number, int32 whenEmpty) {
    PMString current;
    if (!ReadValue(item, key, current)) return;
    // An empty label counts as whenEmpty, so writing the default to an unset label writes nothing.
    // With whenEmpty -1, position -1 leaves the label unset while position 0 is stored as "0".
    if ((current.IsEmpty() ? whenEmpty : current.GetAsNumber()) == number) return;
    WriteValue(item, key, PMString::AsNumber(number));
}

// The item's document (one reference), or nil.
IDocument* QueryItemDocument(const UIDRef& item) {
    IDataBase* db = item.GetDataBase();
    // The document is the interface on the database's root UID; the caller owns the reference
    // returned.
    return db ? static_cast<IDocument*>(db->Instantiate(db->GetRootUID(), IID_IDOCUMENT)) : nil;
}

// The UID of the document's colour 36, which every label record carries.
UID LabelColour(IDocument* document) {
    InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
    return swatches ? swatches->GetColorByIndex(36, document).GetUID() : kInvalidUID;
}

void SendLabelRecord(const UIDRef& item, const PageItemLabelRecord& record) {
    InterfacePtr<IDovaroPageItemLabelUtils> labels(UtilsBoss::QueryUtils<IDovaroPageItemLabelUtils>());
    // Without the utility the record is dropped, while labels already written to the item stay.
    if (labels) labels->SetPageItemLabel(item, record);
}

}  // namespace

bool16 IsCalendarFrame(const UIDRef& item) {
    PMString value;
    // This looks for "true" within the text, so "false" and an empty label both mean no calendar
    // frame.
    return ReadValue(item, kCalendarLabelKey, value) && value.Contains("true");
}

// The text getters ignore ReadValue's result: on an item without a label store the caller's string
// keeps what it held before, so it should come in empty.
void GetLayerLabel(const UIDRef& item, PMString& layer) { ReadValue(item, kCalendarLayerLabelKey, layer); }
void GetLayerOptionsLabel(const UIDRef& item, PMString& options) { ReadValue(item, kLayerOptionsLabelKey, options); }
int32 GetMonthTitleTypeLabel(const UIDRef& item) { return ReadNumber(item, kMonthTitleTypeLabelKey, 0); }
int32 GetWeekHeaderTypeLabel(const UIDRef& item) { return ReadNumber(item, kWeekHeaderTypeLabelKey, 0); }
void GetAnnotationTypeLabel(const UIDRef& item, PMString& type) { ReadValue(item, kAnnotationTypeLabelKey, type); }
void GetAnnotationNameLabel(const UIDRef& item, PMString& name) { ReadValue(item, kAnnotationNameLabelKey, name); }
void GetYearLabel(const UIDRef& item, PMString& year) { ReadValue(item, kYearLabelKey, year); }
int32 GetYearPropertyLabel(const UIDRef& item) { return ReadNumber(item, kYearPropertyLabelKey, 0); }
void GetMonthLabel(const UIDRef& item, PMString& month) { ReadValue(item, kMonthLabelKey, month); }
int32 GetMonthTitlePropertyLabel(const UIDRef& item) { return ReadNumber(item, kMonthTitlePropertyLabelKey, 0); }
// The default is -1 here because 0 is a real position; WriteFrameLabels relies on this to
// recognise a frame that has none yet.
int32 GetAnnotationPositionLabel(const UIDRef& item) { return ReadNumber(item, kAnnotationPositionLabelKey, -1); }

void SetCalendarLabel(const UIDRef& item, bool16 isCalendar) {
    PMString current;
    if (!ReadValue(item, kCalendarLabelKey, current)) return;
    // Both sides are brought to bool before comparing. An item that was never labelled already
    // counts as no calendar, so clearing it writes nothing.
    if (bool(current.Contains("true")) == (isCalendar != 0)) return;
    WriteValue(item, kCalendarLabelKey, PMString(isCalendar == 1 ? "true" : "false"));
}

void SetLayerLabel(const UIDRef& item, const PMString& layer) { WriteText(item, kCalendarLayerLabelKey, layer); }
void SetLayerOptionsLabel(const UIDRef& item, const PMString& options) {
    WriteText(item, kLayerOptionsLabelKey, options);
}
void SetMonthTitleTypeLabel(const UIDRef& item, int32 type) { WriteNumber(item, kMonthTitleTypeLabelKey, type, 0); }
void SetWeekHeaderTypeLabel(const UIDRef& item, int32 type) { WriteNumber(item, kWeekHeaderTypeLabelKey, type, 0); }
void SetAnnotationTypeLabel(const UIDRef& item, const PMString& type) {
    WriteText(item, kAnnotationTypeLabelKey, type);
}
void SetAnnotationNameLabel(const UIDRef& item, const PMString& name) {
    WriteText(item, kAnnotationNameLabelKey, name);
}
void SetYearLabel(const UIDRef& item, const PMString& year) { WriteText(item, kYearLabelKey, year); }
void SetYearPropertyLabel(const UIDRef& item, int32 property) { WriteNumber(item, kYearPropertyLabelKey, property, 0); }
void SetMonthLabel(const UIDRef& item, const PMString& month) { WriteText(item, kMonthLabelKey, month); }
void SetMonthTitlePropertyLabel(const UIDRef& item, int32 property) {
    WriteNumber(item, kMonthTitlePropertyLabelKey, property, 0);
}
void SetAnnotationPositionLabel(const UIDRef& item, int32 position) {
    WriteNumber(item, kAnnotationPositionLabelKey, position, -1);
}

void WriteFrameLabels(UIDRef item, PMString layer, int32 monthTitleType, int32 weekHeaderType, int32 year, int32 month,
                      int32 annotationType, PMString annotationName) {
    // The document is needed for the record's colour further down; asking for it first means that
    // without one neither labels nor record are written.
    InterfacePtr<IDocument> document(QueryItemDocument(item));
    if (!document) return;
    SetCalendarLabel(item, kTrue);
    // A value that is skipped here or below leaves an earlier label in place, so relabelling with
    // year 0 keeps the old year on the item.
    if (!layer.IsEmpty()) SetLayerLabel(item, layer);
    if (monthTitleType > 0) SetMonthTitleTypeLabel(item, monthTitleType);
    if (weekHeaderType > 0) SetWeekHeaderTypeLabel(item, weekHeaderType);
    PMString yearText, monthText;
    if (year > 0) {
        yearText.AppendNumber(year);
        SetYearLabel(item, yearText);
    }
    if (month > 0) {
        monthText.AppendNumber(month);
        SetMonthLabel(item, monthText);
    }
    // Negative means no annotation. Type 0 is written, as the text "0", whereas the two format
    // types above skip 0.
    if (annotationType >= 0) SetAnnotationTypeLabel(item, PMString::AsNumber(annotationType));
    if (!annotationName.IsEmpty()) SetAnnotationNameLabel(item, annotationName);
    // The position isn't a parameter but is carried over from the item: a frame at 2 stays at 2,
    // and one without a position gets 0. The record below must carry the same number.
    int32 position = GetAnnotationPositionLabel(item);
    if (position <= -1) position = 0;
    SetAnnotationPositionLabel(item, position);

    // Year 2025, month 3 and name "A" give "2025 - 3 A". The text is built from the arguments, not
    // the stored labels, so a skipped year or month is blank here even if the item still has one.
    PMString text(yearText);
    text.Append(" - ");
    text.Append(monthText);
    text.Append(" ");
    text.Append(annotationName);
    // This is finished text, so the host must not look it up as a string key.
    text.SetTranslatable(kFalse);
    PageItemLabelRecord record;
    record.text = WideString(text);
    record.firstNumber = 10;
    record.flag = 1;
    record.firstUID = LabelColour(document);
    record.secondNumber = position;
    record.thirdNumber = 3;
    record.secondUID = kInvalidUID;
    SendLabelRecord(item, record);
}

void DeleteFrameLabels(UIDRef item) {
    InterfacePtr<IDocument> document(QueryItemDocument(item));
    if (!document) return;
    SetCalendarLabel(item, kFalse);
    SetAnnotationNameLabel(item, PMString());
    SetAnnotationTypeLabel(item, PMString());
    SetYearLabel(item, PMString());
    SetMonthLabel(item, PMString());
    SetYearPropertyLabel(item, 0);
    // An unset label reads as 0, which differs from -1, so this is written even on an item that
    // never had the label, and the getter then returns -1. The year property above, set to 0,
    // leaves an unset label unset.
    SetMonthTitlePropertyLabel(item, -1);
    PageItemLabelRecord record;
    record.text = WideString("Deleted");
    record.firstNumber = 1;
    record.flag = 0;
    record.firstUID = LabelColour(document);
    // The record says 0, but the item's own position label is kept, so a later WriteFrameLabels
    // takes the old position up again.
    record.secondNumber = 0;
    record.thirdNumber = 3;
    record.secondUID = kInvalidUID;
    SendLabelRecord(item, record);
}
