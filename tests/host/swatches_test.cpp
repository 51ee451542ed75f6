// Swatches: the new-colour and add-swatch commands, finding by name and the
// swatch utility's indexed colours.
#include <gtest/gtest.h>

#include "Commands.h"
#include "DocHarness.h"
#include "Documents.h"
#include "ObjectModel.h"
#include "Swatches.h"
#include "TestHost.h"

namespace {

class SwatchesTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so host exists before the document
    // is made and doc is set before list is queried from its workspace.
    SwatchesTest() : doc(DocHarness::MakeDocument()), list(doc->GetDocWorkSpace(), UseDefaultIID()) {}
    // Runs the new-colour command; the colour's UID, kInvalidUID on failure.
    UID NewColour(const PMString& name, std::vector<PMReal> cmyk, int32 space = kPMCsCalCMYK) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewColorCmdBoss));
        InterfacePtr<IUIDData> target(cmd, UseDefaultIID());
        InterfacePtr<IRenderingObject> rendering(cmd, UseDefaultIID());
        InterfacePtr<IColorData> colour(cmd, UseDefaultIID());
        InterfacePtr<IColorOverrides> overrides(cmd, UseDefaultIID());
        if (!target || !rendering || !colour || !overrides) return kInvalidUID;
        target->Set(GetUIDRef(list));
        rendering->SetSwatchName(name, kTrue, kTrue, kFalse);
        colour->SetColorData(space, cmyk);
        overrides->Set(0);
        // The command puts the new colour's UID in its own item list, so the list is read only
        // after the command has succeeded.
        return CmdUtils::ProcessCommand(cmd) == kSuccess ? cmd->GetItemList()->At(0) : kInvalidUID;
    }
    // The swatch list to change goes in through the command's UID data and the colour to add
    // through its item list.
    ErrorCode AddSwatch(UID colour) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kAddSwatchCmdBoss));
        InterfacePtr<IUIDData> target(cmd, UseDefaultIID());
        target->Set(GetUIDRef(list));
        cmd->SetItemList(UIDList(GetDataBase(list), colour));
        return CmdUtils::ProcessCommand(cmd);
    }
    TestHost host;
    IDocument* doc;
    InterfacePtr<ISwatchList> list;
};

TEST_F(SwatchesTest, AColourIsFoundByNameOnceItIsAdded) {
    ASSERT_TRUE(list);
    const PMString name("[도바로] C=0 M=96 Y=95 K=0");
    const UID colour = NewColour(name, {0, 0.96, 0.95, 0});
    ASSERT_NE(colour, kInvalidUID);
    // Making a colour and listing it are two steps: the UID is valid already, but the name is
    // found only after the add command.
    EXPECT_EQ(list->FindSwatch(name).GetDataBase(), nil) << "made, not yet in the list";
    ASSERT_EQ(AddSwatch(colour), kSuccess);
    UIDRef found = list->FindSwatch(name);
    EXPECT_EQ(found.GetUID(), colour);
    EXPECT_EQ(found.GetDataBase(), GetDataBase(list));
    EXPECT_EQ(list->FindSwatch(PMString("[도바로] C=0 M=96 Y=95 K=1")).GetUID(), kInvalidUID);
    const hostdoc::Swatch& s = DocHarness::Model(doc)->swatchData[colour];
    EXPECT_EQ(s.name, "[도바로] C=0 M=96 Y=95 K=0");
    // Components are stored as fractions from 0 to 1, so the M=96 in the name is 0.96 here.
    EXPECT_EQ(std::vector<PMReal>({s.c, s.m, s.y, s.k}), std::vector<PMReal>({0, 0.96, 0.95, 0}));

    // Each case breaks one rule and keeps the others. The last has four components in range, so
    // only its colour space can be the reason for the refusal.
    struct Case {
        const char* what;
        std::vector<PMReal> components;
        int32 space;
    } refused[] = {{"three components", {0, 0, 1}, kPMCsCalCMYK},
                   {"a component above 1", {0, 0, 1.5, 0}, kPMCsCalCMYK},
                   {"another colour space", {0, 0, 0, 1}, 3}};
    for (const Case& c : refused)
        EXPECT_EQ(NewColour(PMString("x"), c.components, c.space), kInvalidUID) << c.what;
    EXPECT_NE(AddSwatch(12345), kSuccess) << "no such colour";
}

TEST_F(SwatchesTest, IndexedColoursAreRealAndTheSameEachTime) {
    InterfacePtr<ISwatchUtils> utils(UtilsBoss::QueryUtils<ISwatchUtils>());
    ASSERT_TRUE(utils);
    std::vector<UID> uids;
    // A second request for the same index must give the same reference, not another colour. The
    // colour is also in the swatch list, under the name "Colour " and the index, such as "Colour
    // 36".
    for (int32 n : {36, 8, 4}) {
        UIDRef ref = utils->GetColorByIndex(n, doc);
        ASSERT_EQ(ref.GetDataBase(), DocHarness::DataBase(doc)) << n;
        EXPECT_EQ(utils->GetColorByIndex(n, doc), ref) << n;
        EXPECT_EQ(list->FindSwatch(PMString(("Colour " + std::to_string(n)).c_str())), ref) << n;
        uids.push_back(ref.GetUID());
    }
    EXPECT_NE(uids[0], uids[1]);
    EXPECT_NE(uids[1], uids[2]);
    // A negative index or a nil document gives a reference without a database, so callers can test
    // GetDataBase for nil.
    EXPECT_EQ(utils->GetColorByIndex(-1, doc).GetDataBase(), nil);
    EXPECT_EQ(utils->GetColorByIndex(4, nil).GetDataBase(), nil);
}

}  // namespace
