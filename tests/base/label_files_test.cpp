// The label plug-in's files as the base stand-in names them: by default the
// shipped catalogue and a label folder in the home folder holding the
// configuration file; a settings file moves each of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "FileUtils.h"
#include "IDovaroUtils.h"
#include "ObjectModel.h"
#include "TempFolder.h"
#include "TestHost.h"

namespace {

class BaseLabelFilesTest : public ::testing::Test {
protected:
    void SetUp() override { UseHome(fHome); }
    void TearDown() override { LeaveHome(); }
    TempFolder fHome;
};

TEST_F(BaseLabelFilesTest, DefaultsAndSettings) {
    {
        TestHost host(TestHost::BuiltPlugins());
        InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
        ASSERT_TRUE(utils);
        IDFile catalogue;
        utils->GetLabelCatalogueFile(catalogue);
        EXPECT_EQ(catalogue.GetPath(), std::string(DOVARO_PLUGIN_DIR) + "/data/base/LabelCatalogue.json");
        EXPECT_TRUE(FileUtils::DoesFileExist(catalogue));
        EXPECT_EQ(utils->GetLabelFolder().GetUTF8String(), fHome.Path() + "label/");
        EXPECT_EQ(utils->GetLabelConfigFilePath().GetUTF8String(), fHome.Path() + "label/DovaroLabelConfig.json");
    }
    std::ofstream(fHome.Path() + "settings.json")
        << R"({"labelCatalogueFile": "/x/labels.json", "labelFolder": "/y/label", "labelConfigFile": "/z/c.json"})";
    TestHost host(TestHost::BuiltPlugins());
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    ASSERT_TRUE(utils);
    IDFile catalogue;
    utils->GetLabelCatalogueFile(catalogue);
    EXPECT_EQ(catalogue.GetPath(), "/x/labels.json");
    EXPECT_EQ(utils->GetLabelFolder().GetUTF8String(), "/y/label/");
    EXPECT_EQ(utils->GetLabelConfigFilePath().GetUTF8String(), "/z/c.json");
}

}  // namespace
