// Attribute objects of text, cells and tables; the ordered attribute list;
// the SDK's text helper, which edits stories and applies attribute lists to
// their characters.
#include "TextAttributes.h"

#include "CPMUnknown.h"
#include "ObjectModel.h"
#include "Registry.h"
#include "SnpTextModelHelper.h"
#include "SessionInternal.h"
#include "TextHarness.h"
#include "TextInternal.h"

namespace {

// Says which attribute class an object is. It stores nothing and asks the object itself, so one
// implementation serves all the classes registered below. The value sits in a second interface,
// which ApplyToChar reads into a character's attributes and NewAttribute fills from them.
class AttrReportImpl : public CPMUnknown<IAttrReport> {
public:
    explicit AttrReportImpl(IPMUnknown* boss) : CPMUnknown<IAttrReport>(boss) {}
    ClassID GetAttributeClass() const override { return GetClass(this); }
};
HOST_IMPLEMENTATION(AttrReportImpl, kAttrReportImpl);

// Holds the UID of a font or a colour; which of the two is told by the object's class, not by this
// value. Until set it is kInvalidUID.
class TextAttrUIDImpl : public CPMUnknown<ITextAttrUID> {
public:
    explicit TextAttrUIDImpl(IPMUnknown* boss) : CPMUnknown<ITextAttrUID>(boss) {}
    void SetUIDData(UID uid) override { fUID = uid; }
    UID GetUIDData() const override { return fUID; }
    UID fUID = kInvalidUID;
};
HOST_IMPLEMENTATION(TextAttrUIDImpl, kTextAttrUIDImpl);

class TextAttrStringImpl : public CPMUnknown<ITextAttrString> {
public:
    explicit TextAttrStringImpl(IPMUnknown* boss) : CPMUnknown<ITextAttrString>(boss) {}
    void SetString(const PMString& value, int32) override { fValue = value; }
    PMString GetString() const override { return fValue; }
    PMString fValue;
};
HOST_IMPLEMENTATION(TextAttrStringImpl, kTextAttrStringImpl);

class TextAttrRealImpl : public CPMUnknown<ITextAttrRealNumber> {
public:
    explicit TextAttrRealImpl(IPMUnknown* boss) : CPMUnknown<ITextAttrRealNumber>(boss) {}
    void SetRealNumber(const PMReal& value) override { fValue = value; }
    PMReal GetRealNumber() const override { return fValue; }
    PMReal fValue = 0;
};
HOST_IMPLEMENTATION(TextAttrRealImpl, kTextAttrRealImpl);

class TextAttrEnumImpl : public CPMUnknown<ITextAttrEnum> {
public:
    explicit TextAttrEnumImpl(IPMUnknown* boss) : CPMUnknown<ITextAttrEnum>(boss) {}
    void SetEnum(int32 value) override { fValue = value; }
    int32 GetEnum() const override { return fValue; }
    int32 fValue = 0;
};
HOST_IMPLEMENTATION(TextAttrEnumImpl, kTextAttrEnumImpl);

// Kept apart from TextAttrRealImpl because ITableAttrRealNumber is a different interface: querying
// for it is how the table commands pass over text attributes.
class TableAttrRealImpl : public CPMUnknown<ITableAttrRealNumber> {
public:
    explicit TableAttrRealImpl(IPMUnknown* boss) : CPMUnknown<ITableAttrRealNumber>(boss) {}
    void Set(const PMReal& value) override { fValue = value; }
    PMReal Get() const override { return fValue; }
    PMReal fValue = 0;
};
HOST_IMPLEMENTATION(TableAttrRealImpl, kTableAttrRealImpl);

class TableAttrInt32Impl : public CPMUnknown<ITableAttrInt32> {
public:
    explicit TableAttrInt32Impl(IPMUnknown* boss) : CPMUnknown<ITableAttrInt32>(boss) {}
    void Set(int32 value) override { fValue = value; }
    int32 Get() const override { return fValue; }
    int32 fValue = 0;
};
HOST_IMPLEMENTATION(TableAttrInt32Impl, kTableAttrInt32Impl);

// Every attribute class: its report and its one value interface.
struct AttrClassNode {
    // Registers one attribute class with its report and the value interface named by valueIID. A
    // new text attribute also needs a branch in ApplyToChar, and its own field chosen in
    // NewAttribute.
    AttrClassNode(ClassID cls, const char* name, PMIID valueIID, ImplementationID valueImpl)
        : node(cls, name, kInvalidClass, {{IID_IATTRREPORT, kAttrReportImpl}, {valueIID, valueImpl}}) {}
    HostClassNode node;
};
AttrClassNode gFontUID(kTextAttrFontUIDBoss, "kTextAttrFontUIDBoss", IID_ITEXTATTRUID, kTextAttrUIDImpl);
AttrClassNode gColor(kTextAttrColorBoss, "kTextAttrColorBoss", IID_ITEXTATTRUID, kTextAttrUIDImpl);
AttrClassNode gFontStyle(kTextAttrFontStyleBoss, "kTextAttrFontStyleBoss", IID_ITEXTATTRSTRING, kTextAttrStringImpl);
AttrClassNode gPointSize(kTextAttrPointSizeBoss, "kTextAttrPointSizeBoss", IID_ITEXTATTRREALNUMBER, kTextAttrRealImpl);
AttrClassNode gXScale(kTextAttrXScaleBoss, "kTextAttrXScaleBoss", IID_ITEXTATTRREALNUMBER, kTextAttrRealImpl);
AttrClassNode gYScale(kTextAttrYScaleBoss, "kTextAttrYScaleBoss", IID_ITEXTATTRREALNUMBER, kTextAttrRealImpl);
AttrClassNode gAlign(kTextAttrAlignmentBoss, "kTextAttrAlignmentBoss", IID_ITEXTATTRENUM, kTextAttrEnumImpl);
AttrClassNode gLeftInset(kCellAttrLeftInsetBoss, "kCellAttrLeftInsetBoss", IID_ITABLEATTRREALNUMBER,
                         kTableAttrRealImpl);
AttrClassNode gTopInset(kCellAttrTopInsetBoss, "kCellAttrTopInsetBoss", IID_ITABLEATTRREALNUMBER, kTableAttrRealImpl);
AttrClassNode gRightInset(kCellAttrRightInsetBoss, "kCellAttrRightInsetBoss", IID_ITABLEATTRREALNUMBER,
                          kTableAttrRealImpl);
AttrClassNode gBottomInset(kCellAttrBottomInsetBoss, "kCellAttrBottomInsetBoss", IID_ITABLEATTRREALNUMBER,
                           kTableAttrRealImpl);
AttrClassNode gPlacement(kCellAttrTextPlacementBoss, "kCellAttrTextPlacementBoss", IID_ITABLEATTRINT32,
                         kTableAttrInt32Impl);
AttrClassNode gTable653(kTableAttrB653Boss, "kTableAttrB653Boss", IID_ITABLEATTRREALNUMBER, kTableAttrRealImpl);
AttrClassNode gTable656(kTableAttrB656Boss, "kTableAttrB656Boss", IID_ITABLEATTRREALNUMBER, kTableAttrRealImpl);
AttrClassNode gTable659(kTableAttrB659Boss, "kTableAttrB659Boss", IID_ITABLEATTRREALNUMBER, kTableAttrRealImpl);
AttrClassNode gTable65C(kTableAttrB65CBoss, "kTableAttrB65CBoss", IID_ITABLEATTRREALNUMBER, kTableAttrRealImpl);

template <class I>
I* ValueOf(const IPMUnknown* attr) {
    // A nil attribute is let through as nil, so callers test just the result. The query's
    // reference goes to the caller's InterfacePtr.
    return attr ? static_cast<I*>(attr->QueryInterface(I::kDefaultIID)) : nil;
}

// Decides the strand an attribute belongs to in ApplyOverrides. A further paragraph attribute has
// to be added here, or it would be applied on the character strand.
bool IsParagraphAttr(ClassID cls) { return cls == kTextAttrAlignmentBoss; }

// Gives the attribute's value to a character's attributes; false for a
// class that is no text attribute.
bool ApplyToChar(ClassID cls, const IPMUnknown* attr, hostdoc::CharAttrs& a) {
    // Font and colour share ITextAttrUID, so the class picks the field written. A missing
    // interface returns false before the character's attributes are changed.
    if (cls == kTextAttrFontUIDBoss || cls == kTextAttrColorBoss) {
        InterfacePtr<ITextAttrUID> v(ValueOf<ITextAttrUID>(attr));
        if (!v) return false;
        (cls == kTextAttrFontUIDBoss ? a.fontFamily : a.fill) = v->GetUIDData();
    } else if (cls == kTextAttrFontStyleBoss) {
        InterfacePtr<ITextAttrString> v(ValueOf<ITextAttrString>(attr));
        if (!v) return false;
        a.face = v->GetString().GetUTF8String();
    } else if (cls == kTextAttrPointSizeBoss || cls == kTextAttrXScaleBoss || cls == kTextAttrYScaleBoss) {
        InterfacePtr<ITextAttrRealNumber> v(ValueOf<ITextAttrRealNumber>(attr));
        if (!v) return false;
        (cls == kTextAttrPointSizeBoss ? a.size
         : cls == kTextAttrXScaleBoss  ? a.hscale
                                       : a.vscale) = v->GetRealNumber();
    } else if (cls == kTextAttrAlignmentBoss) {
        InterfacePtr<ITextAttrEnum> v(ValueOf<ITextAttrEnum>(attr));
        if (!v) return false;
        a.align = v->GetEnum();
    } else {
        return false;
    }
    return true;
}

// The story of a text model: its document and UID.
bool StoryOfModel(ITextModel* model, hostdoc::Document*& doc, UID& story) {
    // For a null model, doc and story stay unset, and the callers declare them without a value.
    // They may be read only after a true result.
    if (!model) return false;
    doc = DocModelOf(model);
    story = textmodel::UIDOf(model);
    return doc && doc->stories.count(story);
}

}  // namespace

IPMUnknown* textmodel::NewAttribute(ClassID cls, const hostdoc::CharAttrs& a) {
    IPMUnknown* obj = CreateObject(cls, IID_IATTRREPORT);
    if (!obj) return nil;
    // The object is asked for each value interface in turn, and one it lacks gives nil, so a text
    // attribute class registered above gets one of the four setters. These pointers release their
    // own references; the one from CreateObject passes to the caller.
    if (InterfacePtr<ITextAttrUID> v{ValueOf<ITextAttrUID>(obj)})
        v->SetUIDData(cls == kTextAttrFontUIDBoss ? a.fontFamily : a.fill);
    if (InterfacePtr<ITextAttrString> v{ValueOf<ITextAttrString>(obj)}) v->SetString(PMString(a.face), 0);
    if (InterfacePtr<ITextAttrRealNumber> v{ValueOf<ITextAttrRealNumber>(obj)})
        v->SetRealNumber(cls == kTextAttrPointSizeBoss ? a.size : cls == kTextAttrXScaleBoss ? a.hscale : a.vscale);
    if (InterfacePtr<ITextAttrEnum> v{ValueOf<ITextAttrEnum>(obj)}) v->SetEnum(a.align);
    return obj;
}

// --- AttributeBossList -------------------------------------------------------

AttributeBossList::AttributeBossList(const AttributeBossList& o) : fEntries(o.fEntries) {
    // The entries copied are pointers, so both lists now share the attribute objects and each list
    // needs its own reference. A value changed through one list shows in the other.
    for (const Entry& e : fEntries)
        e.obj->AddRef();
}

AttributeBossList& AttributeBossList::operator=(const AttributeBossList& o) {
    // Without this test, self-assignment would empty the list and then copy the empty list.
    if (this == &o) return *this;
    // New references are taken before the old ones go: an object held by just these two lists goes
    // from two references to three and back to two.
    for (const Entry& e : o.fEntries)
        e.obj->AddRef();
    ClearAllOverrides();
    fEntries = o.fEntries;
    return *this;
}

AttributeBossList::~AttributeBossList() { ClearAllOverrides(); }

void AttributeBossList::ApplyAttribute(const IPMUnknown* attr, ClassID cls) {
    if (!attr) return;
    if (cls == kInvalidClass) cls = GetClass(attr);
    // The new reference comes before the Release below because attr may be the very object already
    // stored, whose last reference could otherwise go. A class has one entry, and a replacement
    // keeps its place: size 10, font, size 12 leaves size 12, then font.
    attr->AddRef();
    for (Entry& e : fEntries)
        if (e.cls == cls) {
            e.obj->Release();
            e.obj = attr;
            return;
        }
    fEntries.push_back({cls, attr});
}

ClassID AttributeBossList::GetClassN(int32 i) const {
    return i >= 0 && i < CountBosses() ? fEntries[size_t(i)].cls : kInvalidClass;
}

IPMUnknown* AttributeBossList::QueryBossN(int32 i, PMIID iid) const {
    // A nil result means either an index out of range or an entry without that interface.
    return i >= 0 && i < CountBosses() ? fEntries[size_t(i)].obj->QueryInterface(iid) : nil;
}

IPMUnknown* AttributeBossList::QueryByClassID(ClassID cls, PMIID iid) const {
    for (const Entry& e : fEntries)
        if (e.cls == cls) return e.obj->QueryInterface(iid);
    return nil;
}

void AttributeBossList::ClearAllOverrides() {
    std::vector<Entry> old;
    // The list is empty before the first Release, so code run by an object's destruction cannot
    // meet entries already released.
    old.swap(fEntries);
    for (const Entry& e : old)
        e.obj->Release();
}

// --- SnpTextModelHelper ------------------------------------------------------

namespace {
std::vector<TextHarness::OverrideRecord>& Log() {
    static std::vector<TextHarness::OverrideRecord> log;
    return log;
}
}  // namespace

// Hands out the live log: later ApplyOverrides calls add to it and teardown clears it, so copy
// records that must last.
const std::vector<TextHarness::OverrideRecord>& TextHarness::OverrideLog() { return Log(); }
void TextHarness::ClearOverrideLog() { Log().clear(); }

namespace {
struct RegisterTeardown {
    // Set up during static initialisation, so that session teardown empties the log and its
    // records do not carry over.
    RegisterTeardown() { SessionTeardown::Set(TeardownPhase::kTextOverrides, &TextHarness::ClearOverrideLog); }
} gRegisterTeardown;
}  // namespace

ErrorCode SnpTextModelHelper::InsertText(ITextModel* textModel, TextIndex position,
                                         const boost::shared_ptr<WideString>& text) {
    hostdoc::Document* doc;
    UID story;
    if (!text || !StoryOfModel(textModel, doc, story)) return kFailure;
    return hostdoc::InsertText(*doc, story, position, text->Utf16()) ? kSuccess : kFailure;
}

ErrorCode SnpTextModelHelper::DeleteText(ITextModel* textModel, const RangeData& range) {
    hostdoc::Document* doc;
    UID story;
    if (!StoryOfModel(textModel, doc, story)) return kFailure;
    RangeData r = range;
    // The upper bound is the text size less one: in a story of 10 characters the range is clipped
    // to 0 and 9, so 4 to 20 becomes 4 to 9.
    r.ClipTo(RangeData(0, int32(doc->stories[story].text.size()) - 1), kTrue);
    textmodel::RemovedObjects removed(DocDataBaseOf(textModel));
    if (!hostdoc::EraseText(*doc, story, r.Start(), r.Length(), removed.List())) return kFailure;
    removed.Forget();
    return kSuccess;
}

ErrorCode SnpTextModelHelper::ApplyOverrides(ITextModel* textModel, TextIndex start, int32 length,
                                             const boost::shared_ptr<AttributeBossList>& overrides, ClassID strand) {
    hostdoc::Document* doc;
    UID story;
    if (!overrides || !StoryOfModel(textModel, doc, story)) return kFailure;
    // Tested before the record is made, so a call with another strand leaves no trace in the log.
    if (strand != kCharAttrStrandBoss && strand != kParaAttrStrandBoss) return kFailure;
    TextHarness::OverrideRecord record;
    record.story = story;
    record.start = start;
    record.length = length;
    record.strand = strand;
    for (int32 i = 0; i < overrides->CountBosses(); ++i)
        record.classes.push_back(overrides->GetClassN(i));
    // Logged before the attributes are filtered and the length is looked at, so the log also holds
    // calls that change no character.
    Log().push_back(record);
    // Each strand takes its own kind of attribute; others are passed over.
    std::vector<int32> applicable;
    // Two truth values are compared: alignment matches the paragraph strand, a font the character
    // strand, and mixed pairs are dropped. A class that is no text attribute counts as a character
    // one here, and ApplyToChar then refuses it.
    for (int32 i = 0; i < overrides->CountBosses(); ++i)
        if (IsParagraphAttr(overrides->GetClassN(i)) == (strand == kParaAttrStrandBoss)) applicable.push_back(i);
    if (applicable.empty() || length <= 0) return kSuccess;
    for (int32 i : applicable) {
        InterfacePtr<IPMUnknown> attr(overrides->QueryBossN(i, IID_IATTRREPORT));
        if (!attr) continue;
        const ClassID cls = overrides->GetClassN(i);
        // Attributes are applied one after another over the same range. ApplyToChar's result is
        // ignored, so an attribute without a usable value changes nothing and the call still
        // succeeds.
        hostdoc::ApplyAttrs(*doc, story, start, length, [&](hostdoc::CharAttrs& a) { ApplyToChar(cls, attr, a); });
    }
    return kSuccess;
}
