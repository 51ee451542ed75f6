// The font manager on the session and its catalogue.
#include "FontCatalogue.h"
#include "HostImplIDs.h"
#include "IFontMgr.h"
#include "InterfacePtr.h"
#include "Registry.h"

namespace {

const std::vector<FontCatalogue::Face> kNanum = {
    {"NanumGothic", "Regular"},       {"NanumGothic", "Bold"},         {"NanumMyeongjo", "Regular"},
    {"NanumMyeongjo", "Bold"},        {"NanumBarunGothic", "Regular"}, {"NanumBarunGothic", "Bold"},
    {"NanumGothicCoding", "Regular"}, {"NanumGothicCoding", "Bold"},   {"NanumSquare", "Regular"},
    {"NanumSquare", "Bold"},          {"NanumSquareRound", "Regular"}, {"NanumSquareRound", "Bold"},
    {"NanumGothic", "ExtraBold", "Extra Bold"}, {"NanumMyeongjo", "ExtraBold", "Extra Bold"},
};

std::vector<FontCatalogue::Face>& Catalogue() {
    static std::vector<FontCatalogue::Face> faces = kNanum;
    return faces;
}

constexpr ImplementationID kFontImpl{0x100021};
constexpr ClassID kFontBoss{0x100030};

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

class FontMgrImpl : public CPMUnknown<IFontMgr> {
public:
    explicit FontMgrImpl(IPMUnknown* boss) : CPMUnknown<IFontMgr>(boss) {}
    void Reserved3() override {}
    void Reserved4() override {}
    int32 GetDefaultFontIndex(int32, int32, double, int32) const override { return Catalogue().empty() ? -1 : 0; }
    void Reserved6() override {}
    void Reserved7() override {}
    void Reserved8() override {}
    void Reserved9() override {}
    void Reserved10() override {}
    IPMFont* QueryFont(int32 index) const override {
        if (index < 0 || index >= int32(Catalogue().size())) return nil;
        HostObject* obj = Registry::NewObject(kFontBoss);
        if (!obj) return nil;
        FontImpl* font = static_cast<FontImpl*>(static_cast<IPMFont*>(obj->Find(IID_IPMFONT)));
        font->fFace = Catalogue()[size_t(index)];
        return font;  // the object's one reference
    }
};
HOST_IMPLEMENTATION(FontMgrImpl, kFontMgrImpl);

HostClassNode gFontClass(kFontBoss, "kFontBoss", kInvalidClass, {{IID_IPMFONT, kFontImpl}});

}  // namespace

namespace FontCatalogue {
const std::vector<Face>& Faces() { return Catalogue(); }
void SetFaces(const std::vector<Face>& faces) { Catalogue() = faces; }
void Reset() { Catalogue() = kNanum; }
}  // namespace FontCatalogue
