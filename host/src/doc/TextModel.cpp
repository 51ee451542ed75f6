// The story object: its text model, frame list and composer, thread
// dictionary and hierarchy, attribute runs and text commands; the thread
// objects it hands out; text iteration and ranges.
#include "TextModel.h"

#include "CPMUnknown.h"
#include "Commands.h"
#include "Registry.h"
#include "TextAttributes.h"
#include "TextCommandData.h"
#include "TextInternal.h"

namespace textmodel {
// Answers questions about a story by looking it up in the plain model on each call, through the
// UID of the object that carries the interface, so most of the classes here hold no data. A thread
// object does: NewThread fills in its database, story, table and grid ID, and Find turns these
// into the current range. Text edits are not made here; InsertCmd only prepares a command for the
// caller to process. A TextIterator holds a counted reference to its text model, while a TextRange
// keeps the story's UIDRef and instantiates the model when asked.
hostdoc::Story* StoryOf(const IPMUnknown* obj) {
    HostObject* o = HostObjectOf(obj);
    hostdoc::Document* doc = DocModelOf(obj);
    if (!o || !doc) return nil;
    auto it = doc->stories.find(o->GetUID());
    return it == doc->stories.end() ? nil : &it->second;
}

hostdoc::Table* TableOf(const IPMUnknown* obj) {
    HostObject* o = HostObjectOf(obj);
    hostdoc::Document* doc = DocModelOf(obj);
    if (!o || !doc) return nil;
    auto it = doc->tables.find(o->GetUID());
    return it == doc->tables.end() ? nil : &it->second;
}

// The list is emptied even without a database, so a second call does not remove the same UIDs
// again.
void RemovedObjects::Forget() {
    if (fDB)
        for (UID uid : fRemoved)
            fDB->Remove(uid);
    fRemoved.clear();
}

UID UIDOf(const IPMUnknown* obj) {
    HostObject* o = HostObjectOf(obj);
    return o ? o->GetUID() : kInvalidUID;
}
}  // namespace textmodel

namespace {

using textmodel::StoryOf;

class TextModelImpl : public CPMUnknown<ITextModel> {
public:
    explicit TextModelImpl(IPMUnknown* boss) : CPMUnknown<ITextModel>(boss) {}
    // The length counts UTF-16 units, so a character outside the basic plane counts as two.
    int32 TotalLength() const override {
        hostdoc::Story* s = StoryOf(this);
        return s ? int32(s->text.size()) : 0;
    }
    IFrameList* QueryFrameList() const override { return static_cast<IFrameList*>(QueryInterface(IID_IFRAMELIST)); }
    char16_t GetChar(TextIndex index) const override {
        hostdoc::Story* s = StoryOf(this);
        // An index outside the text gives 0 instead of failing. IsSurrogatePair relies on this
        // when it looks one unit past the last one.
        return s && index >= 0 && index < int32(s->text.size()) ? s->text[size_t(index)] : char16_t(0);
    }
    // The range is cut to the text, not moved: start -2 with length 5 ends at 3 and gives the
    // units 0 to 2. A range wholly outside the text gives an empty string.
    WideString GetText(TextIndex start, int32 length) const override {
        hostdoc::Story* s = StoryOf(this);
        if (!s || length <= 0) return WideString();
        int32 b = start < 0 ? 0 : start;
        int32 e = start + length > int32(s->text.size()) ? int32(s->text.size()) : start + length;
        return b < e ? WideString(s->text.substr(size_t(b), size_t(e - b))) : WideString();
    }
};
HOST_IMPLEMENTATION(TextModelImpl, kTextModelImpl);

class FrameListImpl : public CPMUnknown<IFrameList> {
public:
    explicit FrameListImpl(IPMUnknown* boss) : CPMUnknown<IFrameList>(boss) {}
    // Damage is kept for the story as a whole, so the answer is the first frame, 0, or -1 when
    // nothing is damaged.
    int32 GetFirstDamagedFrameIndex() const override {
        hostdoc::Story* s = StoryOf(this);
        return s && s->damaged ? 0 : -1;
    }
    UID GetTextModelUID() const override { return textmodel::UIDOf(this); }
};
HOST_IMPLEMENTATION(FrameListImpl, kFrameListImpl);

class FrameListComposerImpl : public CPMUnknown<IFrameListComposer> {
public:
    explicit FrameListComposerImpl(IPMUnknown* boss) : CPMUnknown<IFrameListComposer>(boss) {}
    // Clears the damage mark and counts the recomposition; a story that was not damaged is counted
    // too.
    void RecomposeThruLastFrame() override {
        if (hostdoc::Story* s = StoryOf(this)) {
            s->damaged = false;
            ++s->recompositions;
        }
    }
};
HOST_IMPLEMENTATION(FrameListComposerImpl, kFrameListComposerImpl);

// On the story: key 0 is the primary thread.
class StoryThreadDictImpl : public CPMUnknown<ITextStoryThreadDict> {
public:
    explicit StoryThreadDictImpl(IPMUnknown* boss) : CPMUnknown<ITextStoryThreadDict>(boss) {}
    ITextStoryThread* QueryThread(uint32 key) const override {
        hostdoc::Story* s = StoryOf(this);
        // A story without a primary thread gives nil, as does any key other than 0; the threads of
        // table cells are not reached through this dictionary.
        if (!s || key != 0 || hostdoc::PrimaryThread(*s) < 0) return nil;
        return textmodel::NewThread(GetDataBase(this), s->uid, kInvalidUID, 0);
    }
};
HOST_IMPLEMENTATION(StoryThreadDictImpl, kStoryThreadDictImpl);

// On the story and on its tables: the story's dictionaries in story order.
class StoryThreadDictHierImpl : public CPMUnknown<ITextStoryThreadDictHier> {
public:
    explicit StoryThreadDictHierImpl(IPMUnknown* boss) : CPMUnknown<ITextStoryThreadDictHier>(boss) {}
    UID NextUID(UID current) const override {
        hostdoc::Document* doc = DocModelOf(this);
        if (!doc) return kInvalidUID;
        UID story = textmodel::UIDOf(this);
        // On a table the object's UID is the table's, so the walk switches to the story that the
        // table belongs to.
        if (hostdoc::Table* t = textmodel::TableOf(this)) story = t->story;
        std::vector<UID> order = hostdoc::TablesInStoryOrder(*doc, story);
        // The story comes first, then its tables. With tables 7 and 9 in story order, the story
        // leads to 7, 7 leads to 9, and 9 leads to kInvalidUID; a UID that is not in the list ends
        // the walk as well.
        if (current == story) return order.empty() ? kInvalidUID : order.front();
        for (size_t i = 0; i + 1 < order.size(); ++i)
            if (order[i] == current) return order[i + 1];
        return kInvalidUID;
    }
};
HOST_IMPLEMENTATION(StoryThreadDictHierImpl, kStoryThreadDictHierImpl);

class TextAttributeRunsImpl : public CPMUnknown<ITextAttributeRuns> {
public:
    explicit TextAttributeRunsImpl(IPMUnknown* boss) : CPMUnknown<ITextAttributeRuns>(boss) {}
    IPMUnknown* QueryAttributeAt(const RangeData& range, ClassID attrClass) const override {
        hostdoc::Story* s = StoryOf(this);
        hostdoc::Document* doc = DocModelOf(this);
        if (!s || !doc || s->attrs.empty()) return nil;
        int32 at = range.Start();
        // A position before the text takes the first unit's attributes and one at or past the end
        // takes the last one's: in a text of 5 units, position 5 reads entry 4. An empty story has
        // returned nil above, so there is an entry to read.
        if (at < 0) at = 0;
        if (at >= int32(s->attrs.size())) at = int32(s->attrs.size()) - 1;
        return textmodel::NewAttribute(attrClass, s->attrs[size_t(at)]);
    }
};
HOST_IMPLEMENTATION(TextAttributeRunsImpl, kTextAttributeRunsImpl);

class TextModelCmdsImpl : public CPMUnknown<ITextModelCmds> {
public:
    explicit TextModelCmdsImpl(IPMUnknown* boss) : CPMUnknown<ITextModelCmds>(boss) {}
    ICommand* InsertCmd(TextIndex position, const WideString& text, int32) const override {
        ICommand* cmd = CmdUtils::CreateCommand(kInsertTextCmdBoss);
        if (!cmd) return nil;
        InterfacePtr<IInsertTextCmdData> data(cmd, UseDefaultIID());
        // DoInsertText reads the story, the position and the text from this data; nothing is
        // inserted until the command is processed.
        if (data) data->Set(GetUIDRef(this), position, text);
        cmd->SetItemList(UIDList(GetUIDRef(this)));
        return cmd;
    }
};
HOST_IMPLEMENTATION(TextModelCmdsImpl, kTextModelCmdsImpl);

// A thread handed out by a dictionary: it finds its range afresh on each
// call, so it stays right while the story changes.
class TextStoryThreadImpl : public CPMUnknown<ITextStoryThread> {
public:
    explicit TextStoryThreadImpl(IPMUnknown* boss) : CPMUnknown<ITextStoryThread>(boss) {}
    TextIndex GetTextStart(int32* span) const override {
        const hostdoc::TextThread* t = Find();
        if (span) *span = t ? t->span : 0;
        return t ? t->start : 0;
    }
    ITextModel* QueryTextModel() const override {
        return fDB ? static_cast<ITextModel*>(fDB->Instantiate(fStory, IID_ITEXTMODEL)) : nil;
    }
    // The pointer leads into the story's thread list and may dangle after an edit, so callers use
    // it at once and do not keep it.
    const hostdoc::TextThread* Find() const {
        DocDataBase* db = DocDataBaseOf(fDB);
        if (!db) return nil;
        auto s = db->Model().stories.find(fStory);
        if (s == db->Model().stories.end()) return nil;
        int32 i = hostdoc::FindThread(s->second, fTable, fGridID);
        return i < 0 ? nil : &s->second.threads[size_t(i)];
    }
    // Public because NewThread sets them after the registry has built the object; until then Find
    // returns nullptr.
    IDataBase* fDB = nil;
    UID fStory = kInvalidUID, fTable = kInvalidUID;
    int32 fGridID = 0;
};
HOST_IMPLEMENTATION(TextStoryThreadImpl, kTextStoryThreadImpl);

HostClassNode gThreadClass(kTextStoryThreadBoss, "kTextStoryThreadBoss", kInvalidClass,
                           {{IID_ITEXTSTORYTHREAD, kTextStoryThreadImpl}});

}  // namespace

ITextStoryThread* textmodel::NewThread(IDataBase* db, UID story, UID table, int32 gridID) {
    HostObject* obj = Registry::NewObject(kTextStoryThreadBoss);
    if (!obj) return nil;
    // Find gives the interface, and the cast goes on to the class that implements it to reach its
    // fields. This holds as long as kTextStoryThreadBoss is registered with TextStoryThreadImpl.
    auto* impl = static_cast<TextStoryThreadImpl*>(static_cast<ITextStoryThread*>(obj->Find(IID_ITEXTSTORYTHREAD)));
    if (!impl) {
        // Nobody else holds the new object yet, so its one reference must be given up here or it
        // would leak.
        obj->Release();
        return nil;
    }
    impl->fDB = db;
    impl->fStory = story;
    impl->fTable = table;
    impl->fGridID = gridID;
    return impl;  // the object's one reference
}

// --- iteration and ranges ---------------------------------------------------

namespace {
bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
}  // namespace

TextIterator::TextIterator(ITextModel* model, TextIndex position) : fModel(model), fPosition(position) {
    if (fModel) fModel->AddRef();
}

TextIterator::TextIterator(const TextIterator& o) : fModel(o.fModel), fPosition(o.fPosition) {
    if (fModel) fModel->AddRef();
}

TextIterator& TextIterator::operator=(const TextIterator& o) {
    // The new model gains its reference before the old one loses its own, so assigning an iterator
    // to itself cannot destroy the model in between.
    if (o.fModel) o.fModel->AddRef();
    if (fModel) fModel->Release();
    fModel = o.fModel;
    fPosition = o.fPosition;
    return *this;
}

TextIterator::~TextIterator() {
    if (fModel) fModel->Release();
}

// Both halves must be there in the right order; a lone surrogate is treated as a character of one
// unit.
bool16 TextIterator::IsSurrogatePair() const {
    return fModel && IsHigh(fModel->GetChar(fPosition)) && IsLow(fModel->GetChar(fPosition + 1));
}

UTF32TextChar TextIterator::operator*() const {
    if (!fModel) return 0;
    char16_t c = fModel->GetChar(fPosition);
    // Each half gives ten bits: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (IsSurrogatePair())
        return 0x10000 + ((UTF32TextChar(c) - 0xD800) << 10) + (UTF32TextChar(fModel->GetChar(fPosition + 1)) - 0xDC00);
    return c;
}

// Moves by one whole character, two units for a pair. There is no stop at the end of the text;
// past it operator* gives 0.
TextIterator& TextIterator::operator++() {
    fPosition += IsSurrogatePair() ? 2 : 1;
    return *this;
}

// Counts characters, not units. Zero or a negative count leaves the iterator where it is.
TextIterator& TextIterator::operator+=(int32 characters) {
    for (int32 i = 0; i < characters; ++i)
        ++*this;
    return *this;
}

UTF32TextChar WideStringConstUTF32Iter::operator*() const {
    const std::u16string& s = fText->Utf16();
    // The string is indexed directly here, so the bounds that GetChar checks for TextIterator must
    // be checked by hand.
    if (fIndex < 0 || fIndex >= int32(s.size())) return 0;
    char16_t c = s[size_t(fIndex)];
    if (IsHigh(c) && fIndex + 1 < int32(s.size()) && IsLow(s[size_t(fIndex + 1)]))
        return 0x10000 + ((UTF32TextChar(c) - 0xD800) << 10) + (UTF32TextChar(s[size_t(fIndex + 1)]) - 0xDC00);
    return c;
}

WideStringConstUTF32Iter& WideStringConstUTF32Iter::operator++() {
    const std::u16string& s = fText->Utf16();
    // The same pair test as in operator*, so that a step skips exactly the units that were read as
    // one character.
    bool pair =
        fIndex >= 0 && fIndex + 1 < int32(s.size()) && IsHigh(s[size_t(fIndex)]) && IsLow(s[size_t(fIndex + 1)]);
    fIndex += pair ? 2 : 1;
    return *this;
}

InDesign::TextRange::TextRange(ITextModel* model, const RangeData& range)
    : fStory(model ? GetUIDRef(model) : UIDRef()), fRange(range), fValid(model != nil) {}

ITextModel* InDesign::TextRange::QueryModel() const {
    // An invalid range was built without a model and its UIDRef has no database to ask, so this
    // test must come first.
    if (!IsValid()) return nil;
    return static_cast<ITextModel*>(fStory.GetDataBase()->Instantiate(fStory.GetUID(), IID_ITEXTMODEL));
}
