// Page items and the hierarchy of a document's objects: hierarchy, item
// geometry and the geometry facade (points, in one pasteboard space), frame
// data, the text frame behind a frame, the page-item type tests and the
// frame-content conversion.
#pragma once

#include "DocIDs.h"
#include "InterfacePtr.h"
#include "PMMatrix.h"
#include "PMRect.h"
#include "PMString.h"
#include "UIDList.h"

// The parent and children of a document object (on spreads, spread layers,
// pages, page items and a text frame's text-frame object). A spread's
// children are its spread layers; a spread layer's children its page items
// (the pages layer: its pages); a group's children its items; a text
// frame's child 0 is its text-frame object (IID 0xCA12).
class IHierarchy : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IHIERARCHY;
    virtual int32 GetChildCount() const = 0;
    virtual UID GetChildUID(int32 n) const = 0;         // kInvalidUID outside
    virtual IHierarchy* QueryChild(int32 n) const = 0;  // one reference, or nil
    virtual UID GetParentUID() const = 0;               // kInvalidUID at the top
    virtual IHierarchy* QueryParent() const = 0;
    virtual int32 GetChildIndex(UID child) const = 0;  // -1 when not a child
};

// Bounds of a page item, page or spread, in pasteboard points.
class IGeometry : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IGEOMETRY;
    virtual PMRect GetBounds() const = 0;
};


// The space in which the geometry facade gives bounds: a code (0 inner,
// 2 pasteboard, ...) and a matrix. Every space the stand-in knows is the
// pasteboard.
struct CoordinateSpace {
    CoordinateSpace(int32 c = 0, const PMMatrix& m = PMMatrix()) : code(c), matrix(m) {}
    int32 code;
    PMMatrix matrix;
};

// Utility 0x2C5A.
class IGeometryFacade : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IGEOMETRYFACADE;
    // clang-format off
    virtual void Unused3() {} virtual void Unused4() {} virtual void Unused5() {} virtual void Unused6() {}
    virtual void Unused7() {} virtual void Unused8() {} virtual void Unused9() {} virtual void Unused10() {}
    virtual void Unused11() {} virtual void Unused12() {} virtual void Unused13() {} virtual void Unused14() {}
    virtual void Unused15() {}
    // clang-format on
    // Operation 16: the item's bounds in points (an empty rectangle for an
    // item without geometry).
    virtual PMRect GetItemBounds(const UIDRef& item, const CoordinateSpace& space, bool16 flag) const = 0;
};

// Frame data (on page items). Frames are text frames, graphic frames and
// rectangles; groups and other items are not.
class IGraphicFrameData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IGRAPHICFRAMEDATA;
    // Operation 3.
    virtual bool16 IsGraphicFrame() const = 0;
    virtual void Unused4() const {}
    virtual void Unused5() const {}
    virtual void Unused6() const {}
    // Operation 7: the frame's text content (its text-frame object), or
    // kInvalidUID for a frame without text (an empty or image frame).
    virtual UID GetTextContentUID() const = 0;
};

// The content of a frame (on the text-frame object).
class IContentItem : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICONTENTITEM;
    virtual UID GetFrameUID() const = 0;
};

// A text frame's text (on the text-frame object).
class ITextFrameItem : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTFRAMEITEM;
    virtual UID GetTextModelUID() const = 0;
};

// IID 0xB301 on a frame: a UID that tests may set (kInvalidUID otherwise).
class IFrameLinkUID : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFRAMELINKUID;
    virtual UID GetLinkUID() const = 0;
};

// The small visible tag of a page item (the base plug-in's page-item label):
// the last one set is kept with the item and drawn only when a rendering
// asks for tags.
class IPageItemTag : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPAGEITEMTAG;
    virtual void SetTag(const WideString& text, int32 size, int16 flag, UID colour, int32 position, int32 index,
                        UID secondColour) = 0;
    virtual bool16 HasTag() const = 0;
    virtual WideString GetTagText() const = 0;
};

// Utility 0x2C38: tests of page items. Each follows the item's kind unless
// a test set the item's flag ("textFrame", "group", "skip", "special").
class IPageItemTypeUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPAGEITEMTYPEUTILS;
    // clang-format off
    virtual void Unused3() {} virtual void Unused4() {} virtual void Unused5() {} virtual void Unused6() {}
    virtual void Unused7() {} virtual void Unused8() {} virtual void Unused9() {} virtual void Unused10() {}
    // clang-format on
    // Operation 11: a text frame.
    virtual bool16 IsTextFrame(const UIDRef& item) const = 0;
    // A group.
    virtual bool16 IsGroup(const UIDRef& item) const = 0;
    // An item that walks over page items pass by (none unless a test says).
    virtual bool16 IsSkippedItem(const UIDRef& item) const = 0;
    // An item of a master page (the stand-in's documents keep no master
    // spreads of their own: an item placed as a master page's says so).
    virtual bool16 IsMasterPageItem(const UIDRef& item) const = 0;
    // clang-format off
    virtual void Unused15() {} virtual void Unused16() {} virtual void Unused17() {}
    virtual void Unused18() {} virtual void Unused19() {} virtual void Unused20() {} virtual void Unused21() {}
    virtual void Unused22() {} virtual void Unused23() {} virtual void Unused24() {} virtual void Unused25() {}
    virtual void Unused26() {} virtual void Unused27() {} virtual void Unused28() {} virtual void Unused29() {}
    // clang-format on
    // Operation 30: an item that is no frame (groups and other items).
    virtual bool16 IsSpecialItem(const UIDRef& item) const = 0;
};

// Utility 0x3734: the host's conversion of a new frame's content. The test
// accepts frames unless a test cleared the item's "convertible" flag; the
// conversion is recorded.
class IFrameContentUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFRAMECONTENTUTILS;
    // Operation 3.
    virtual bool16 CanConvertItem(const UIDRef& item) const = 0;
    // Operation 4.
    virtual ErrorCode ConvertItems(const UIDList& items, int32 arg2, int32 arg3) = 0;
};
