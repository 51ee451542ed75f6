// The label panel's tree model: the catalogue through the shared core, and
// the CSV column tree with its column types.
#include <gtest/gtest.h>

#include <string>

#include "FileUtils.h"
#include "LabelElementDataModel.h"
#include "TempFolder.h"

namespace {

// These tests check the tree that feeds the label panel, which is filled either from the header
// row of a CSV file or from a JSON catalogue. Each test writes a small file, loads it into one
// model and queries the tree by label, since labels serve as the keys for children and parents.
// Both sources share the same model, so Clear has to remove the column tree before a catalogue is
// loaded. The last test covers the text and icon of a single row, without a model.
class LabelModelTest : public ::testing::Test {
protected:
    PMString Write(const std::string& name, const std::string& bytes) {
        IDFile file = fTemp.File(name);
        WriteBytes(file, bytes);
        return FileUtils::SysFileToPMString(file);
    }
    TempFolder fTemp;
    LabelElementDataModel fModel{nil};
    // The CSV tree's root gets this fixed label from the loader; it does not appear in the file.
    const PMString fRoot{"root_csv_data_merge"};
};

TEST_F(LabelModelTest, CSVHeaderGivesTypedLeavesUnderTheRoot) {
    // A leading @ gives an image column and a leading #, a QR code column, and the mark is dropped
    // from the label. In a@b the @ is not in front: the column still counts as an image and loses
    // its first character, leaving @b. The data row adds no children.
    fModel.LoadDataMergeColumns(Write("data.csv", "@photo,#code,name,a@b\r\nx.png,123,Kim,1\r\n"));
    EXPECT_EQ(fRoot, fModel.GetRootLabel());
    ASSERT_EQ(4, fModel.GetChildCount(fRoot));
    const char* labels[] = {"photo", "code", "name", "@b"};
    const char* types[] = {"image", "qrcode", "text", "image"};
    for (int32 i = 0; i < 4; ++i) {
        EXPECT_EQ(PMString(labels[i]), fModel.GetChildLabel(fRoot, i));
        EXPECT_EQ(PMString(types[i]), fModel.GetChildType(fRoot, i));
        EXPECT_EQ(0, fModel.GetChildCount(PMString(labels[i])));  // columns are never expanded
        EXPECT_EQ(fRoot, fModel.GetParentLabel(PMString(labels[i])));
    }
    EXPECT_EQ(2, fModel.FindChildIndex(fRoot, PMString("name")));
    EXPECT_EQ(PMString(), fModel.GetParentLabel(fRoot));
}

TEST_F(LabelModelTest, UnreadableCSVGivesAnEmptyRoot) {
    // A path that cannot be read still gives the root, with no columns below it, whereas the empty
    // path further down leaves no root at all, not even the one from this load.
    fModel.LoadDataMergeColumns(FileUtils::SysFileToPMString(fTemp.File("missing.csv")));
    EXPECT_EQ(fRoot, fModel.GetRootLabel());
    EXPECT_EQ(0, fModel.GetChildCount(fRoot));
    fModel.LoadDataMergeColumns(PMString());
    EXPECT_EQ(PMString(), fModel.GetRootLabel());
}

// After Clear the catalogue is read as a catalogue again, not as columns.
TEST_F(LabelModelTest, ClearReturnsToTheCatalogue) {
    fModel.LoadDataMergeColumns(Write("data.csv", "name\r\n"));
    fModel.Clear();
    EXPECT_EQ(PMString(), fModel.GetRootLabel());
    EXPECT_EQ(nil, fModel.GetNode(fRoot));
    // Of the three entries under Root, the one with an empty label is skipped, so the count is 2.
    // A null tags value on B reads as no children.
    fModel.LoadLabelCatalogue(Write("cat.json",
                                    "{\"label\":\"Root\",\"tags\":[{\"label\":\"A\",\"type\":\"text\",\"tags\":["
                                    "{\"label\":\"A1\"}]},{\"label\":\"\"},{\"label\":\"B\",\"tags\":null}]}"));
    EXPECT_EQ(PMString("Root"), fModel.GetRootLabel());
    EXPECT_EQ(2, fModel.GetChildCount(PMString("Root")));
    EXPECT_EQ(1, fModel.GetChildCount(PMString("A")));
    EXPECT_EQ(PMString("A1"), fModel.GetChildLabel(PMString("A"), 0));
    EXPECT_EQ(0, fModel.GetChildCount(PMString("B")));
}

}  // namespace

#include "LabelElementDataModelTreeView.h"

namespace {

TEST(LabelElementRowTest, TextsAndIcons) {
    // A child count above zero is shown in brackets and the second text is left out, so M does not
    // appear. With a count of 0 the second text follows a colon, unless it is empty.
    EXPECT_EQ(PMString("Menu(4)"), LabelElementRowText(PMString("Menu"), PMString("M"), 4));
    EXPECT_EQ(PMString("Price"), LabelElementRowText(PMString("Price"), PMString(), 0));
    EXPECT_EQ(PMString("Price : P"), LabelElementRowText(PMString("Price"), PMString("P"), 0));
    EXPECT_EQ(5892, LabelElementIconRsrcID(PMString("text")));
    EXPECT_EQ(5893, LabelElementIconRsrcID(PMString("image")));
    EXPECT_EQ(5894, LabelElementIconRsrcID(PMString("qrcode")));
    // A type without an icon of its own gives 0.
    EXPECT_EQ(0, LabelElementIconRsrcID(PMString("menu")));
}

}  // namespace
