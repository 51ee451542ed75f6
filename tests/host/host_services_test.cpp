// The font manager's family and face lookups, the document file handler and
// the stream transfer of texts.
#include <gtest/gtest.h>

#include "DocHarness.h"
#include "Documents.h"
#include "FontCatalogue.h"
#include "IFontMgr.h"
#include "MemoryStream.h"
#include "ObjectModel.h"
#include "TestHost.h"

namespace {

// A nil font gives an empty text, so a failed lookup shows up as a mismatch instead of a crash.
PMString StyleOf(IPMFont* font) {
    PMString s;
    if (font) font->AppendStyleName(s);
    return s;
}

PMString FamilyOf(IPMFont* font) {
    PMString s;
    if (font) font->AppendFamilyName(s);
    return s;
}

// The order of the members matters: host is built before fonts, which needs its session, and fonts
// is released before host goes.
class FontMgrTest : public ::testing::Test {
protected:
    FontMgrTest() : fonts(GetExecutionContextSession(), UseDefaultIID()) {
        // The families are interleaved, so a family has to gather its faces from separate places.
        // The optional third text is a display name that differs from the style name.
        FontCatalogue::SetFaces({{"Alpha", "Regular"},
                                 {"Beta Sans", "Light"},
                                 {"Alpha", "Bold"},
                                 {"Beta Sans", "Regular"},
                                 {"Alpha", "ExtraBold", "Extra Bold"}});
    }
    // The catalogue is static and outlives the fixture, so these faces would otherwise stay for
    // later tests.
    ~FontMgrTest() override { FontCatalogue::Reset(); }
    TestHost host;
    InterfacePtr<IFontMgr> fonts;
};

// The style drop-down's route: family by name, then each face by index.
TEST_F(FontMgrTest, FamilyListsItsFacesInCatalogueOrder) {
    ASSERT_TRUE(fonts);
    InterfacePtr<IFontFamily> family(fonts->QueryFontFamily(PMString("Alpha")));
    ASSERT_TRUE(family);
    EXPECT_EQ(family->GetFamilyName(), PMString("Alpha"));
    ASSERT_EQ(family->GetNumFaces(0), 3);
    std::vector<PMString> styles;
    for (int32 i = 0; i < family->GetNumFaces(0); ++i) {
        // The pointer owns the queried face and releases it at the end of each turn.
        InterfacePtr<IPMFont> face(fonts->QueryFace(family, i, 0, 0.7, 0));
        styles.push_back(StyleOf(face));
    }
    EXPECT_EQ(styles, (std::vector<PMString>{PMString("Regular"), PMString("Bold"), PMString("ExtraBold")}));
    EXPECT_EQ(family->GetDisplayFaceName(2), PMString("Extra Bold"));
    // Index 3 is one past the last face, and a nil family has none; both give nil.
    EXPECT_FALSE(InterfacePtr<IPMFont>(fonts->QueryFace(family, 3, 0, 0.7, 0)));
    EXPECT_FALSE(InterfacePtr<IPMFont>(fonts->QueryFace(nil, 0, 0, 0.7, 0)));
    // The family lookup is exact: "alpha" differs from "Alpha" in case alone and still finds
    // nothing.
    for (const char* missing : {"alpha", "", "Gamma"})
        EXPECT_FALSE(InterfacePtr<IFontFamily>(fonts->QueryFontFamily(PMString(missing)))) << missing;
}

// A name that is no family's exact name resolves to a font whose family the
// caller can then ask for; a name no font has gives nil.
TEST_F(FontMgrTest, NameLookupResolvesLooseFamilyAndFullNames) {
    // Case, spaces, hyphens and underscores do not count in this lookup. A family name alone gives
    // its first face in catalogue order, so "BetaSans" resolves to Light, which was listed before
    // Regular.
    const struct {
        const char* name;
        const char* family;
        const char* style;
    } cases[] = {
        {"alpha", "Alpha", "Regular"},
        {"BetaSans", "Beta Sans", "Light"},
        {"Alpha-Bold", "Alpha", "Bold"},
        {"alpha extra bold", "Alpha", "ExtraBold"},
        {"Beta_Sans Regular", "Beta Sans", "Regular"},
    };
    for (const auto& c : cases) {
        InterfacePtr<IPMFont> font(fonts->QueryFontByName(PMString(c.name)));
        EXPECT_EQ(FamilyOf(font), PMString(c.family)) << c.name;
        EXPECT_EQ(StyleOf(font), PMString(c.style)) << c.name;
    }
    EXPECT_FALSE(InterfacePtr<IPMFont>(fonts->QueryFontByName(PMString("Gamma"))));
    // Consists of separators only; with those ignored nothing is left, and an empty remainder must
    // not match a font.
    EXPECT_FALSE(InterfacePtr<IPMFont>(fonts->QueryFontByName(PMString(" - "))));
}

TEST(DocFileHandlerTest, CanSaveUntilTheDocumentIsSavedUnchanged) {
    TestHost host;
    InterfacePtr<IDocumentUtils> utils(UtilsBoss::QueryUtils<IDocumentUtils>());
    ASSERT_TRUE(utils);
    EXPECT_FALSE(InterfacePtr<IDocFileHandler>(utils->QueryDocFileHandler(UIDRef())));
    IDocument* doc = DocHarness::MakeDocument();
    const UIDRef ref = GetUIDRef(doc);
    InterfacePtr<IDocFileHandler> handler(utils->QueryDocFileHandler(ref));
    ASSERT_TRUE(handler);
    EXPECT_TRUE(handler->CanSave(ref));  // never saved
    // The test sets the model's fields directly and saves nothing. With a file known, the modified
    // flag decides the answer.
    DocHarness::Model(doc)->file = "/tmp/saved.json";
    DocHarness::Model(doc)->modified = false;
    EXPECT_FALSE(handler->CanSave(ref));
    DocHarness::Model(doc)->modified = true;
    EXPECT_TRUE(handler->CanSave(ref));
    // Overrides the flag: the document is still modified, yet it can no longer be saved.
    DocHarness::SetCanSave(false);
    EXPECT_FALSE(handler->CanSave(ref));
    EXPECT_FALSE(handler->CanSave(UIDRef()));
    DocHarness::CloseAllDocuments();
}

TEST(PMStringStreamTest, TextsRoundTripAndDamagedLengthsReadEmpty) {
    InterfacePtr<MemoryStream> out(MemoryStream::NewWriter());
    const std::vector<PMString> texts = {PMString(""), PMString("Label-Year"), PMString("음력 🌙")};
    // Takes a copy because ReadWrite serves both directions and can change its text, while texts
    // is const.
    for (PMString t : texts)
        t.ReadWrite(out);
    InterfacePtr<MemoryStream> in(MemoryStream::NewReader(out->Bytes()));
    for (const PMString& t : texts) {
        // Not empty, so a read that left the text untouched would be noticed.
        PMString back("stale");
        back.ReadWrite(in);
        EXPECT_EQ(back, t);
    }

    // A length beyond the bytes there, a negative one, and a cut-off length.
    const std::vector<std::vector<uchar>> damaged = {
        {0xFF, 0xFF, 0xFF, 0x3F, 'a', 0}, {0xFE, 0xFF, 0xFF, 0xFF}, {2, 0, 0, 0, 'a', 0}, {1, 0}};
    // The length is stored lowest byte first: FF FF FF 3F is 1,073,741,823 with two bytes behind
    // it, and FE FF FF FF is -2. Each damaged form must replace "stale" with an empty text.
    for (const auto& bytes : damaged) {
        InterfacePtr<MemoryStream> bad(MemoryStream::NewReader(bytes));
        PMString back("stale");
        back.ReadWrite(bad);
        EXPECT_TRUE(back.IsEmpty());
    }
}

}  // namespace
