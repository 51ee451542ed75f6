// Documents of the host: the document object (the root of its database),
// its layers, pages and spreads, page margins, the application's list of
// open documents and the refresh utility.
#pragma once

#include "DocIDs.h"
#include "InterfacePtr.h"
#include "PMRect.h"
#include "PMString.h"
#include "UIDList.h"

class IDocument : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENT;
    virtual void GetName(PMString& name) const = 0;
    virtual void SetName(const PMString& name) = 0;
    // The workspace: swatch list, document fonts and the page setup
    // preferences live there.
    virtual UIDRef GetDocWorkSpace() const = 0;
    // The object that holds the document's pages (the document itself).
    virtual UIDRef GetPagesRef() const = 0;
};

// The application's open documents (on the application object), the most
// recently made, opened or activated one in front.
class IDocumentList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENTLIST;
    virtual int32 GetDocCount() const = 0;
    // The n-th open document in the order they were opened (one reference),
    // or nil.
    virtual IDocument* QueryNthDoc(int32 n) const = 0;
    // The front document (one reference), or nil.
    virtual IDocument* QueryFrontDocument() const = 0;
};

// The document's layers, bottom first. Position 0 is the pages layer, which
// holds no page items; position 1 is the default content layer. New layers
// go on top.
class ILayerList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYERLIST;
    virtual int32 GetCount() const = 0;
    virtual UID GetNthLayerUID(int32 n) const = 0;           // kInvalidUID outside the list
    virtual UID FindByName(const PMString& name) const = 0;  // kInvalidUID when none
    virtual UID GetActiveLayerUID() const = 0;
    virtual PMString GetLayerName(UID layer) const = 0;
};

// The document's pages in order (on the document).
class IPageList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPAGELIST;
    virtual int32 GetPageCount() const = 0;
    virtual UID GetNthPageUID(int32 n) const = 0;  // kInvalidUID outside the list
    // The page's text as the user sees it ("3"); the flags are taken as the
    // callers pass them (1, 1, 0, 1). Empty for a page not in the list.
    virtual void GetPageString(UID page, PMString& text, bool16 flag1 = kTrue, bool16 flag2 = kTrue,
                               bool16 flag3 = kFalse, bool16 flag4 = kTrue) const = 0;
    // The page's position in the list, -1 when it is not there.
    virtual int32 GetPageIndex(UID page) const = 0;
};

// The document's spreads in order (on the document).
class ISpreadList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISPREADLIST;
    virtual int32 GetSpreadCount() const = 0;
    virtual UID GetNthSpreadUID(int32 n) const = 0;
};

// A spread (class 0x501): its pages side by side.
class ISpread : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISPREAD;
    virtual int32 GetNumPages() const = 0;
    virtual UID GetNthPageUID(int32 n) const = 0;
    virtual int32 GetPageIndex(UID page) const = 0;  // -1 when not on this spread
    // The spread's top-level page items that overlap page n, in layer order
    // and, within a layer, back to front. The further arguments are taken
    // as the callers pass them (0, 0, 1).
    virtual void GetItemsOnPage(int32 n, UIDList* items, bool16 flag3 = kFalse, bool16 flag4 = kFalse,
                                bool16 flag5 = kTrue) const = 0;
};

// A page's margins, in points.
class IMargins : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IMARGINS;
    virtual void GetMargins(PMReal* left, PMReal* top, PMReal* right, PMReal* bottom, bool16 flag = kTrue) const = 0;
};

// Utility 0x1D03E: what the host does after a change (redraws the
// document's views). Counted for tests.
class IDocRefreshUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCREFRESHUTILS;
    // clang-format off
    virtual void Unused3() {} virtual void Unused4() {} virtual void Unused5() {} virtual void Unused6() {}
    virtual void Unused7() {} virtual void Unused8() {} virtual void Unused9() {} virtual void Unused10() {}
    virtual void Unused11() {} virtual void Unused12() {} virtual void Unused13() {} virtual void Unused14() {}
    virtual void Unused15() {} virtual void Unused16() {} virtual void Unused17() {} virtual void Unused18() {}
    virtual void Unused19() {} virtual void Unused20() {} virtual void Unused21() {} virtual void Unused22() {}
    // clang-format on
    // Operation 23.
    virtual void RefreshDocument(IDocument* document) = 0;
};

// How the host saves a document.
class IDocFileHandler : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCFILEHANDLER;
    // Operation 3: whether the document has changes a save would write: it
    // was never saved, or changed since. False for a reference to no
    // document.
    virtual bool16 CanSave(const UIDRef& document) const = 0;
};

// Utility 0x15F.
class IDocumentUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENTUTILS;
    // clang-format off
    virtual void Unused3() {} virtual void Unused4() {} virtual void Unused5() {} virtual void Unused6() {}
    virtual void Unused7() {} virtual void Unused8() {} virtual void Unused9() {} virtual void Unused10() {}
    virtual void Unused11() {} virtual void Unused12() {}
    // clang-format on
    // Operation 13: the file handler of the document (one reference), or nil
    // for a reference to no document.
    virtual IDocFileHandler* QueryDocFileHandler(const UIDRef& document) const = 0;
};
