// The host's text model: stories of UTF-16 text with their text threads (the
// primary thread and one per table cell), the frame list and its composer,
// attribute runs, iteration over characters (surrogate pairs read whole) and
// text ranges. Only the operations the plug-ins call are described.
#pragma once

#include "IPMUnknown.h"
#include "PMString.h"
#include "TextIDs.h"
#include "UIDRef.h"

class ICommand;

typedef int32 TextIndex;

// A range of text indexes [start, end).
class RangeData {
public:
    enum Lean { kLeanForward = 0, kLeanBack = 1 };
    RangeData() = default;
    RangeData(TextIndex start, TextIndex end, Lean lean = kLeanForward)
        : fStart(start < end ? start : end), fEnd(start < end ? end : start), fLean(lean) {}
    TextIndex Start(Lean* lean = nil) const {
        if (lean) *lean = fLean;
        return fStart;
    }
    TextIndex End() const { return fEnd; }
    int32 Length() const { return fEnd - fStart; }
    Lean GetLean() const { return fLean; }
    // Limits the range to limits. With keepInside set, a range wholly
    // outside becomes the empty range at the nearer end of limits; otherwise
    // it is left as it was.
    void ClipTo(const RangeData& limits, bool16 keepInside) {
        TextIndex s = fStart < limits.fStart ? limits.fStart : fStart;
        TextIndex e = fEnd > limits.fEnd ? limits.fEnd : fEnd;
        if (s > e) {
            if (!keepInside) return;
            s = e = fStart >= limits.fEnd ? limits.fEnd : limits.fStart;
        }
        fStart = s;
        fEnd = e;
    }
    bool operator==(const RangeData& o) const { return fStart == o.fStart && fEnd == o.fEnd; }

private:
    TextIndex fStart = 0, fEnd = 0;
    Lean fLean = kLeanForward;
};

// The frames a story flows through (on the story).
class IFrameList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFRAMELIST;
    // Operation 3: the first frame that needs composing, -1 when none.
    virtual int32 GetFirstDamagedFrameIndex() const = 0;
    // Operation 4: the story's UID.
    virtual UID GetTextModelUID() const = 0;
};

// Composes the frames of a story (on the story). Recorded.
class IFrameListComposer : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFRAMELISTCOMPOSER;
    // Operation 3.
    virtual void RecomposeThruLastFrame() = 0;
};

class ITextModel : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTMODEL;
    // Operation 3: the story's length in UTF-16 units, every thread and the
    // final character included.
    virtual int32 TotalLength() const = 0;
    // Operation 4: the story's frame list (one reference), or nil.
    virtual IFrameList* QueryFrameList() const = 0;
    // Operation 5: the UTF-16 unit at index (0 outside the story).
    virtual char16_t GetChar(TextIndex index) const = 0;
    // Operation 6: the UTF-16 units of [start, start + length), clipped.
    virtual WideString GetText(TextIndex start, int32 length) const = 0;
};

// One text thread: the primary thread of a story or the text of one cell.
class ITextStoryThread : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTSTORYTHREAD;
    // Operation 3: the thread's first text index; *span (when given) its
    // length. A cell's span holds its content only (no end-of-cell mark).
    virtual TextIndex GetTextStart(int32* span = nil) const = 0;
    // Operation 4: the thread's text model (one reference).
    virtual ITextModel* QueryTextModel() const = 0;
};

// The threads of a story (on the story: the primary thread under key 0) or
// of a table (on the table: the cells under their grid IDs).
class ITextStoryThreadDict : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTSTORYTHREADDICT;
    // Operation 3: the thread under key (one reference), or nil.
    virtual ITextStoryThread* QueryThread(uint32 key) const = 0;
};

// The dictionaries of a story in story order: the story itself, then its
// tables by the text order of their anchors (tables in cells included).
class ITextStoryThreadDictHier : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTSTORYTHREADDICTHIER;
    // Operation 3: the UID of the dictionary after current; kInvalidUID at
    // the end or for a UID that is not one of the story's dictionaries.
    virtual UID NextUID(UID current) const = 0;
};

// The attribute runs of a story (on the story).
class ITextAttributeRuns : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTATTRIBUTERUNS;
    // Operation 3: a new attribute object of the class with the value that
    // the first character of range has (one reference); nil for an unknown
    // class or an empty story. An empty range reads the character at its
    // start. Its value is read through the class's value interface.
    virtual IPMUnknown* QueryAttributeAt(const RangeData& range, ClassID attrClass) const = 0;
};

// Commands on a story's text (on the story).
class ITextModelCmds : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTMODELCMDS;
    // Operation 3: a command (one reference) that inserts text at position
    // when processed; flags is 0.
    virtual ICommand* InsertCmd(TextIndex position, const WideString& text, int32 flags = 0) const = 0;
};

// Range data of a command (IID 0x1015).
class IRangeData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IRANGEDATA;
    // Operation 3.
    virtual void Set(TextIndex start, TextIndex end, int32 lean) = 0;
    // Operation 4.
    virtual RangeData GetRange() const = 0;
};

// Reads a story character by character from an index. A character made of
// a surrogate pair is read whole and steps two units.
class TextIterator {
public:
    TextIterator() = default;
    TextIterator(ITextModel* model, TextIndex position);
    TextIterator(const TextIterator& o);
    TextIterator& operator=(const TextIterator& o);
    ~TextIterator();

    // The character at the position (0 at or past the end).
    UTF32TextChar operator*() const;
    TextIterator& operator++();
    TextIterator& operator+=(int32 characters);
    // True when the character at the position is a surrogate pair.
    bool16 IsSurrogatePair() const;
    TextIndex Position() const { return fPosition; }
    bool16 IsNull() const { return fModel == nil; }
    bool operator==(const TextIterator& o) const { return fModel == o.fModel && fPosition == o.fPosition; }
    bool operator!=(const TextIterator& o) const { return !(*this == o); }
    bool operator<(const TextIterator& o) const { return fPosition < o.fPosition; }

private:
    ITextModel* fModel = nil;  // counted
    TextIndex fPosition = 0;
};

// Iterates a WideString by Unicode characters (surrogate pairs whole).
class WideStringConstUTF32Iter {
public:
    WideStringConstUTF32Iter(const WideString& s, int32 index) : fText(&s), fIndex(index) {}
    UTF32TextChar operator*() const;
    WideStringConstUTF32Iter& operator++();
    int32 Index() const { return fIndex; }
    bool operator!=(const WideStringConstUTF32Iter& o) const { return fIndex != o.fIndex; }

private:
    const WideString* fText;
    int32 fIndex;
};

namespace InDesign {
// A range of one story's text: the story (database and UID) and the range.
// It is valid when it has a database, a valid UID and its valid flag.
class TextRange {
public:
    TextRange() = default;
    TextRange(ITextModel* model, const RangeData& range);
    bool16 IsValid() const { return fValid && fStory.GetDataBase() && fStory.GetUID() != kInvalidUID; }
    // The story's text model (one reference), or nil.
    ITextModel* QueryModel() const;
    const UIDRef& GetTextModelRef() const { return fStory; }
    const RangeData& GetRange() const { return fRange; }
    RangeData& GetRange() { return fRange; }
    TextIndex Start() const { return fRange.Start(); }
    TextIndex End() const { return fRange.End(); }
    int32 Length() const { return fRange.Length(); }

private:
    UIDRef fStory;
    RangeData fRange;
    bool16 fValid = kFalse;
};
}  // namespace InDesign

// On the text part of a selection: the selected text range and the frame
// its story flows through.
class ITextTarget : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTTARGET;
    // The story of the selected text range, kInvalidUID when the selection
    // holds no text range.
    virtual UID GetTextModelUID() const = 0;
    virtual RangeData GetRange() const = 0;
    // The text frame that shows the story, kInvalidUID when none does.
    virtual UID GetFrameUID() const = 0;
};
