// Attribute objects of text, cells and tables, their value interfaces, and
// the ordered attribute list that text and table operations apply. An
// attribute object is made with CreateObject(attribute class, value IID);
// every attribute class also carries IAttrReport.
#pragma once

#include <vector>

#include "IPMUnknown.h"
#include "PMString.h"
#include "TextIDs.h"

// The attribute itself (IID 0x232).
class IAttrReport : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IATTRREPORT;
    // Operation 3: the attribute's class.
    virtual ClassID GetAttributeClass() const = 0;
};

// A UID value: font family, fill colour (IID 0x1B01).
class ITextAttrUID : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTATTRUID;
    virtual void SetUIDData(UID uid) = 0;  // operation 3
    virtual UID GetUIDData() const = 0;    // operation 4
};

// A string value: the face name (IID 0x1B0D).
class ITextAttrString : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTATTRSTRING;
    // Operation 3; flags is 0.
    virtual void SetString(const PMString& value, int32 flags) = 0;
    virtual PMString GetString() const = 0;  // operation 4
};

// A real value: point size, horizontal and vertical scale in percent
// (IID 0x1B06).
class ITextAttrRealNumber : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTATTRREALNUMBER;
    virtual void SetRealNumber(const PMReal& value) = 0;  // operation 3
    virtual PMReal GetRealNumber() const = 0;             // operation 4
};

// An enumerated value: paragraph alignment (IID 0x1B09). The host's values:
// 0 left, 1 centre, 2 right; others up to 9 are the host's further forms.
class ITextAttrEnum : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTATTRENUM;
    virtual void SetEnum(int32 value) = 0;  // operation 3
    virtual int32 GetEnum() const = 0;      // operation 4
};

// A real value of a cell or table attribute, in points (IID 0xB614).
class ITableAttrRealNumber : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITABLEATTRREALNUMBER;
    virtual void Set(const PMReal& value) = 0;  // operation 3
    virtual PMReal Get() const = 0;             // operation 4
};

// An integer value of a cell attribute (IID 0xB602): text placement 0 top,
// 1 centre, 2 bottom.
class ITableAttrInt32 : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITABLEATTRINT32;
    virtual void Set(int32 value) = 0;  // operation 3
    virtual int32 Get() const = 0;      // operation 4
};

// An ordered list of attribute objects. It holds a reference to each.
// Applying an attribute of a class that the list already holds replaces
// that entry in its place.
class AttributeBossList {
public:
    AttributeBossList() = default;
    AttributeBossList(const AttributeBossList& o);
    AttributeBossList& operator=(const AttributeBossList& o);
    ~AttributeBossList();

    // Adds attr (any interface of an attribute object). cls kInvalidClass:
    // the class is the object's own.
    void ApplyAttribute(const IPMUnknown* attr, ClassID cls = kInvalidClass);
    int32 CountBosses() const { return int32(fEntries.size()); }
    // The class of entry i, kInvalidClass outside the list.
    ClassID GetClassN(int32 i) const;
    // The object of entry i queried for iid (one reference), or nil.
    IPMUnknown* QueryBossN(int32 i, PMIID iid) const;
    // The entry of the class queried for iid (one reference), or nil.
    IPMUnknown* QueryByClassID(ClassID cls, PMIID iid) const;
    void ClearAllOverrides();

private:
    struct Entry {
        ClassID cls;
        const IPMUnknown* obj;
    };
    std::vector<Entry> fEntries;
};
