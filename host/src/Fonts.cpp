// The font manager on the session and its catalogue.
#include "FontCatalogue.h"
#include "HostImplIDs.h"
#include "IFontMgr.h"
#include "InterfacePtr.h"
#include "WorkspaceFonts.h"
#include "Registry.h"

namespace {

// Order matters: QueryFont indexes this list directly, and index 0 is the default font. The third
// value, where given, is the style name for display.
const std::vector<FontCatalogue::Face> kNanum = {
    {"NanumGothic", "Regular"},
    {"NanumGothic", "Bold"},
    {"NanumMyeongjo", "Regular"},
    {"NanumMyeongjo", "Bold"},
    {"NanumBarunGothic", "Regular"},
    {"NanumBarunGothic", "Bold"},
    {"NanumGothicCoding", "Regular"},
    {"NanumGothicCoding", "Bold"},
    {"NanumSquare", "Regular"},
    {"NanumSquare", "Bold"},
    {"NanumSquareRound", "Regular"},
    {"NanumSquareRound", "Bold"},
    {"NanumGothic", "ExtraBold", "Extra Bold"},
    {"NanumMyeongjo", "ExtraBold", "Extra Bold"},
};

std::vector<FontCatalogue::Face>& Catalogue() {
    // A copy of kNanum made on first use, so SetFaces can change it while Reset still has the
    // original list to restore.
    static std::vector<FontCatalogue::Face> faces = kNanum;
    return faces;
}

constexpr ImplementationID kFontImpl{0x100021};
constexpr ImplementationID kFontMgrFamilyImpl{0x100410};
constexpr ClassID kFontBoss{0x100030};
constexpr ClassID kFontMgrFamilyBoss{0x100410};

// A name as compared by the font manager's name lookup.
std::string Folded(const std::string& name) {
    // Drops spaces, hyphens and underscores and lowers ASCII letters only: "Nanum Gothic-Bold"
    // becomes "nanumgothicbold". Other UTF-8 bytes pass unchanged.
    std::string folded;
    for (char c : name)
        if (c != ' ' && c != '-' && c != '_') folded += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return folded;
}

// One font, holding its own copy of a catalogue face, so a later SetFaces or Reset does not alter
// it. The name methods append to the caller's string and do not replace it.
class FontImpl : public CPMUnknown<IPMFont> {
public:
    explicit FontImpl(IPMUnknown* boss) : CPMUnknown<IPMFont>(boss) {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    void Reserved6() override {}
    void AppendFamilyName(PMString& name) const override { name.Append(PMString(fFace.family)); }
    void Reserved8() override {}
    void AppendStyleName(PMString& name) const override { name.Append(PMString(fFace.style)); }
    FontCatalogue::Face fFace;
};
HOST_IMPLEMENTATION(FontImpl, kFontImpl);

IPMFont* NewFont(const FontCatalogue::Face& face) {
    HostObject* obj = Registry::NewObject(kFontBoss);
    if (!obj) return nil;
    // The downcast holds only because gFontClass binds IID_IPMFONT to FontImpl; giving the class
    // another implementation there would break it.
    FontImpl* font = static_cast<FontImpl*>(static_cast<IPMFont*>(obj->Find(IID_IPMFONT)));
    font->fFace = face;
    return font;  // the object's one reference
}

// A family of the catalogue as the font manager gives it (no document).
class FontMgrFamilyImpl : public CPMUnknown<IFontFamily> {
public:
    explicit FontMgrFamilyImpl(IPMUnknown* boss) : CPMUnknown<IFontFamily>(boss) {}
    PMString GetFamilyName() const override { return PMString(fFamily); }
    void Reserved4() const override {}
    // Faces are looked up afresh on each call, so the count follows SetFaces. An index taken
    // earlier may then be out of range, which is why the name methods check it and return an empty
    // string.
    int32 GetNumFaces(int32) const override { return int32(FontCatalogue::FacesOf(fFamily).size()); }
    PMString GetFaceName(int32 i) const override {
        const auto faces = FontCatalogue::FacesOf(fFamily);
        return i >= 0 && i < int32(faces.size()) ? PMString(faces[size_t(i)].style) : PMString();
    }
    PMString GetDisplayFaceName(int32 i) const override {
        const auto faces = FontCatalogue::FacesOf(fFamily);
        return i >= 0 && i < int32(faces.size()) ? PMString(faces[size_t(i)].DisplayStyle()) : PMString();
    }
    std::string fFamily;
};
HOST_IMPLEMENTATION(FontMgrFamilyImpl, kFontMgrFamilyImpl);

// Hands out fonts and families from the shared catalogue. Two kinds of index are in use: QueryFont
// counts through the whole catalogue, QueryFace within one family. In the default list
// NanumMyeongjo ExtraBold is font 13 but face 2.
class FontMgrImpl : public CPMUnknown<IFontMgr> {
public:
    explicit FontMgrImpl(IPMUnknown* boss) : CPMUnknown<IFontMgr>(boss) {}
    void Reserved3() override {}
    void Reserved4() override {}
    // The arguments play no part. An empty catalogue gives -1, which QueryFont answers with nil.
    int32 GetDefaultFontIndex(int32, int32, double, int32) const override { return Catalogue().empty() ? -1 : 0; }
    void Reserved6() override {}
    void Reserved7() override {}
    void Reserved8() override {}
    void Reserved9() override {}
    IPMFont* QueryFace(const IFontFamily* family, int32 faceIndex, int32, double, int32) const override {
        if (!family) return nil;
        // Only the family's name is used, so any IFontFamily implementation will do, provided its
        // face indexes follow catalogue order.
        const auto faces = FontCatalogue::FacesOf(family->GetFamilyName().GetUTF8String());
        return faceIndex >= 0 && faceIndex < int32(faces.size()) ? NewFont(faces[size_t(faceIndex)]) : nil;
    }
    IPMFont* QueryFont(int32 index) const override {
        if (index < 0 || index >= int32(Catalogue().size())) return nil;
        return NewFont(Catalogue()[size_t(index)]);
    }
    void Reserved12() override {}
    void Reserved13() override {}
    void Reserved14() override {}
    void Reserved15() override {}
    void Reserved16() override {}
    IFontFamily* QueryFontFamily(const PMString& familyName) const override {
        const std::string family = familyName.GetUTF8String();
        // The match is exact, unlike QueryFontByName: "nanumgothic" finds no family here.
        if (family.empty() || FontCatalogue::FacesOf(family).empty()) return nil;
        HostObject* obj = Registry::NewObject(kFontMgrFamilyBoss);
        if (!obj) return nil;
        auto* impl = static_cast<FontMgrFamilyImpl*>(static_cast<IFontFamily*>(obj->Find(IID_IFONTFAMILY)));
        impl->fFamily = family;
        return impl;  // the object's one reference
    }
    void Reserved18() override {}
    void Reserved19() override {}
    void Reserved20() override {}
    void Reserved21() override {}
    void Reserved22() override {}
    IPMFont* QueryFontByName(const PMString& name) const override {
        const std::string wanted = Folded(name.GetUTF8String());
        // A name made only of ignored characters, such as "- -", folds to nothing and finds no
        // font.
        if (wanted.empty()) return nil;
        // The first match wins, so a bare family name gives its earliest face: "Nanum Gothic"
        // yields Regular, at index 0. "ExtraBold" and "Extra Bold" fold alike.
        for (const FontCatalogue::Face& f : Catalogue())
            if (Folded(f.family) == wanted || Folded(f.family + f.style) == wanted ||
                Folded(f.family + f.DisplayStyle()) == wanted)
                return NewFont(f);
        return nil;
    }
};
HOST_IMPLEMENTATION(FontMgrImpl, kFontMgrImpl);

HostClassNode gFontClass(kFontBoss, "kFontBoss", kInvalidClass, {{IID_IPMFONT, kFontImpl}});
// QueryFontFamily casts to FontMgrFamilyImpl on the strength of this binding, so the two must
// change together.
HostClassNode gFontMgrFamilyClass(kFontMgrFamilyBoss, "kFontMgrFamilyBoss", kInvalidClass,
                                  {{IID_IFONTFAMILY, kFontMgrFamilyImpl}});

}  // namespace

namespace FontCatalogue {
// Refers to the live list: SetFaces and Reset change what the caller sees and invalidate iterators
// into it.
const std::vector<Face>& Faces() { return Catalogue(); }
// Returns copies in catalogue order; a face's position here is the face index used by QueryFace
// and the family methods. An unknown family gives an empty list.
std::vector<Face> FacesOf(const std::string& family) {
    std::vector<Face> faces;
    for (const Face& f : Catalogue())
        if (f.family == family) faces.push_back(f);
    return faces;
}
void SetFaces(const std::vector<Face>& faces) { Catalogue() = faces; }
void Reset() { Catalogue() = kNanum; }
}  // namespace FontCatalogue
