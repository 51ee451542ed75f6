// The document's fonts: the workspace font manager gives each catalogue
// family it is asked for a UID of the document (kept in the model's
// fontFamilies); the family object lists the catalogue's faces of that
// family in both name forms.
#include <vector>

#include "CPMUnknown.h"
#include "FontCatalogue.h"
#include "Registry.h"
#include "TextInternal.h"
#include "WorkspaceFonts.h"

namespace {

using FontCatalogue::FacesOf;

class DocFontMgrImpl : public CPMUnknown<IDocFontMgr> {
public:
    // The boss lets the object reach its document, since it keeps no state of its own and
    // DocDataBaseOf(this) finds the database at each call.
    explicit DocFontMgrImpl(IPMUnknown* boss) : CPMUnknown<IDocFontMgr>(boss) {}
    UID GetFontFamilyUID(const PMString& familyName, const PMString&, int32) override {
        DocDataBase* db = DocDataBaseOf(this);
        const std::string family = familyName.GetUTF8String();
        // A name with no faces in the catalogue is turned away before a UID is made, so the model
        // holds no entries for unknown families.
        if (!db || FacesOf(family).empty()) return kInvalidUID;
        hostdoc::Document& doc = db->Model();
        // The map is keyed by UID, so the name is searched for entry by entry. Asking twice for
        // one family therefore gives the same UID.
        for (const auto& p : doc.fontFamilies)
            if (p.second == family) return p.first;
        UID uid = db->NewUID(kFontFamilyBoss);
        doc.fontFamilies[uid] = family;
        return uid;
    }
};
HOST_IMPLEMENTATION(DocFontMgrImpl, kDocFontMgrImpl);

class FontFamilyImpl : public CPMUnknown<IFontFamily> {
public:
    explicit FontFamilyImpl(IPMUnknown* boss) : CPMUnknown<IFontFamily>(boss) {}
    PMString GetFamilyName() const override { return PMString(Family()); }
    void Reserved4() const override {}
    int32 GetNumFaces(int32) const override { return int32(FacesOf(Family()).size()); }
    PMString GetFaceName(int32 i) const override {
        std::vector<FontCatalogue::Face> faces = FacesOf(Family());
        // An index below zero or past the last face gives an empty string; with 4 faces, 0 to 3
        // are valid.
        return i >= 0 && i < int32(faces.size()) ? PMString(faces[size_t(i)].style) : PMString();
    }
    PMString GetDisplayFaceName(int32 i) const override {
        std::vector<FontCatalogue::Face> faces = FacesOf(Family());
        return i >= 0 && i < int32(faces.size()) ? PMString(faces[size_t(i)].DisplayStyle()) : PMString();
    }

private:
    // The name is looked up afresh at each call under this object's own UID. Without a document or
    // an entry it is empty.
    std::string Family() const {
        hostdoc::Document* doc = DocModelOf(this);
        if (!doc) return std::string();
        auto it = doc->fontFamilies.find(textmodel::UIDOf(this));
        return it == doc->fontFamilies.end() ? std::string() : it->second;
    }
};
HOST_IMPLEMENTATION(FontFamilyImpl, kFontFamilyImpl);

}  // namespace
