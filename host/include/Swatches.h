// Swatches and colours of a document: the swatch list on the document's
// workspace, the data interfaces of the new-colour command (class 0x1F03)
// and the swatch utility (on the utilities object). The add-swatch command
// (class 0x1F1A) takes the swatch list as its UID data and the colour as its
// item list.
#pragma once

#include <vector>

#include "IPMUnknown.h"
#include "PMString.h"
#include "TextIDs.h"
#include "UIDRef.h"

class IDocument;

constexpr int32 kPMCsCalCMYK = 6;  // the CMYK colour space

class ISwatchList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISWATCHLIST;
    // Operation 3: the swatch of that name (compared as Unicode text), or a
    // UIDRef with a nil database and kInvalidUID.
    virtual UIDRef FindSwatch(const PMString& name) const = 0;
    // Operation 4: the number of swatches in the list.
    virtual int32 GetNumSwatches() const = 0;
    // Operation 5: the swatch at index, or kInvalidUID.
    virtual UID GetNthSwatchUID(int32 index) const = 0;
};

// The new colour's name and flags (IID 0x14C, on the new-colour command).
class IRenderingObject : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IRENDERINGOBJECT;
    // Operation 3: the calendar passes (name, 1, 1, 0).
    virtual void SetSwatchName(const PMString& name, bool16 visible, bool16 editable, bool16 spot) = 0;
    virtual PMString GetSwatchName() const = 0;  // operation 4
};

// The new colour's space and components (IID 0x1F01): CMYK fractions of 1,
// in the order C, M, Y, K.
class IColorData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOLORDATA;
    virtual void SetColorData(int32 space, const std::vector<PMReal>& components) = 0;  // operation 3
    virtual int32 GetColorSpace() const = 0;                                            // operation 4
    virtual std::vector<PMReal> GetColorData() const = 0;                               // operation 5
};

// A flag of the new colour (IID 0x1F04); the calendar sets it to 0.
class IColorOverrides : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOLOROVERRIDES;
    virtual void Set(int32 value) = 0;  // operation 3
    virtual int32 Get() const = 0;      // operation 4
};

// On the utilities object.
class ISwatchUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISWATCHUTILS;
    virtual void Reserved3() = 0;  // placeholder, operation 3
    virtual void Reserved4() = 0;  // placeholder, operation 4
    virtual void Reserved5() = 0;  // placeholder, operation 5
    virtual void Reserved6() = 0;  // placeholder, operation 6
    // Operation 7: the document's colour with index n: its swatch "Colour n"
    // (added to the swatch list on first use, with components fixed by n),
    // so the same n always gives the same real swatch. A UIDRef with a nil
    // database for a missing document or a negative n.
    virtual UIDRef GetColorByIndex(int32 n, IDocument* document) = 0;
};
