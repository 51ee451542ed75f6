// The fonts of a document: the workspace font manager (IID 0x3E04, on the
// document's workspace) and the font families it gives (IID 0x3E03, one
// object per family in the document's database; the session's font manager
// gives families of the same interface). Both serve the host's font
// catalogue (FontCatalogue.h), whose faces have two name forms.
#pragma once

#include "IPMUnknown.h"
#include "PMString.h"
#include "TextIDs.h"

class IFontFamily : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFONTFAMILY;
    // Operation 3: the family name.
    virtual PMString GetFamilyName() const = 0;
    virtual void Reserved4() const = 0;  // placeholder, operation 4
    // Operation 5: the number of faces; flags is 0.
    virtual int32 GetNumFaces(int32 flags = 0) const = 0;
    // Operation 6: the face's name in its first form (the style name as the
    // font names it, e.g. "Bold"); "" outside the faces.
    virtual PMString GetFaceName(int32 faceIndex) const = 0;
    // Operation 7: the face's name in its second form (the display form,
    // e.g. "Bold Face"); "" outside the faces.
    virtual PMString GetDisplayFaceName(int32 faceIndex) const = 0;
};

class IDocFontMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCFONTMGR;
    // Operation 3: the UID of the document's font family of that name (made
    // on first use); kInvalidUID when the catalogue has no such family.
    // The face and the flag (1) do not change the family.
    virtual UID GetFontFamilyUID(const PMString& familyName, const PMString& faceName, int32 flags) = 0;
};
