// The scratch-folder clean-ups: they empty and remove the plug-in's own
// folders and nothing beside or behind them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GlobalOrder.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

class FolderCleanupTest : public ::testing::Test {
protected:
    // base/Temp/{a.txt, sub/{b.txt, deep/c.txt}, link -> outside}, and a
    // folder beside base that must survive.
    void SetUp() override {
        Touch(fBase / "Temp" / "a.txt");
        Touch(fBase / "Temp" / "sub" / "b.txt");
        Touch(fBase / "Temp" / "sub" / "deep" / "c.txt");
        Touch(fOutside / "keep.txt");
        fs::create_directory_symlink(fOutside, fBase / "Temp" / "link");
        fs::create_directory_symlink(fOutside, fBase / "Temp" / "sub" / "innerlink");
    }
    TempFolder fTemp;
    fs::path fBase = fs::path(fTemp.Path()) / "work";
    fs::path fOutside = fs::path(fTemp.Path()) / "outside";
};

TEST_F(FolderCleanupTest, TwoLevelsRemovesTheTreeButNotWhatLinksPointTo) {
    // Windows-style text with a doubled separator, as the callers build it.
    GlobalOrder::DeleteFolderTwoLevels(PMString((fBase.string() + "/\\Temp").c_str()));
    // A third level that is not empty cannot go, so its parents stay.
    EXPECT_FALSE(fs::exists(fBase / "Temp" / "a.txt"));
    EXPECT_FALSE(fs::exists(fBase / "Temp" / "sub" / "b.txt"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(fBase / "Temp" / "link")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(fBase / "Temp" / "sub" / "innerlink")));
    EXPECT_TRUE(fs::exists(fBase / "Temp" / "sub" / "deep" / "c.txt"));
    EXPECT_TRUE(fs::exists(fOutside / "keep.txt"));

    fs::remove_all(fBase / "Temp" / "sub" / "deep");
    GlobalOrder::DeleteFolderTwoLevels(PMString((fBase / "Temp").string().c_str()));
    EXPECT_FALSE(fs::exists(fBase / "Temp"));
    EXPECT_TRUE(fs::exists(fBase));
}

TEST_F(FolderCleanupTest, FilesRemovesOneLevelAndKeepsNonEmptyFolders) {
    GlobalOrder::DeleteFolderFiles(PMString((fBase / "Temp").string().c_str()));
    EXPECT_FALSE(fs::exists(fBase / "Temp" / "a.txt"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(fBase / "Temp" / "link")));
    EXPECT_TRUE(fs::exists(fBase / "Temp" / "sub" / "b.txt"));
    EXPECT_TRUE(fs::exists(fOutside / "keep.txt"));
}

// Paths that are not a real folder inside a real base folder are left alone:
// an unset base folder ("" + "\\Temp"), a link as the folder or the base, a
// step back, a relative path.
TEST_F(FolderCleanupTest, RefusesFoldersOutsideAnExistingBase) {
    fs::create_directory_symlink(fBase / "Temp", fs::path(fTemp.Path()) / "alias");
    fs::create_directory_symlink(fBase, fs::path(fTemp.Path()) / "basealias");
    const std::string cases[] = {
        "",
        "\\Temp",
        "/",
        fTemp.Path() + "alias",
        fTemp.Path() + "basealias/Temp",
        fTemp.Path() + "outside/../work/Temp",
        "work/Temp",
        fTemp.Path() + "missing/Temp",
    };
    for (const std::string& path : cases) {
        GlobalOrder::DeleteFolderTwoLevels(PMString(path.c_str()));
        GlobalOrder::DeleteFolderFiles(PMString(path.c_str()));
        EXPECT_TRUE(fs::exists(fBase / "Temp" / "a.txt")) << path;
    }
    EXPECT_TRUE(fs::exists(fOutside / "keep.txt"));
}

}  // namespace
