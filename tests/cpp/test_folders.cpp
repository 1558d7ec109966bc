// The runtime folder search and the assembly folder listing over real folders.
#include <gtest/gtest.h>

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "pal.h"

namespace {

// Checks pal::get_major_netcore_path and pal::get_app_folders against real directories. The
// fixture gives each test a fresh temporary root, the tests fill it through dir() and file(), and
// TearDown removes the tree.
class Folders : public testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place; root_ then takes
        // the finished name.
        char pattern[] = "/tmp/zk_folders_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + root_ + "'").c_str()); }

    std::string dir(const std::string& relative) {
        std::string path = root_ + "/" + relative;
        // With -p, missing parents are created too, so dir("a/debug") also makes a.
        std::system(("mkdir -p '" + path + "'").c_str());
        return path;
    }
    // Creates no parent folders, so a test calls dir() for the folder first.
    void file(const std::string& relative) { std::ofstream(root_ + "/" + relative) << "x"; }

    std::string root_;
};

constexpr const char* kWrapper = "libzelkor.embed.coreclrwrap.so";

}  // namespace

TEST_F(Folders, HighestRuntimeFolderHoldingTheWrapperWins) {
    dir("netcore6.0");
    dir("netcore7.0");
    dir("netcore7.1");
    // 7.1 is the higher version but holds no wrapper, so 7.0 is the expected answer.
    file(std::string("netcore7.0/") + kWrapper);
    std::string found;
    ASSERT_TRUE(pal::get_major_netcore_path(root_, kWrapper, found));
    EXPECT_EQ(found, root_ + "/netcore7.0");

    // Compared as text, "10.0" would sort before "7.0"; the expected result needs a numeric
    // comparison. The root's trailing slash must not double in the result.
    dir("netcore10.0");
    file(std::string("netcore10.0/") + kWrapper);
    ASSERT_TRUE(pal::get_major_netcore_path(root_ + "/", kWrapper, found));
    EXPECT_EQ(found, root_ + "/netcore10.0");
}

TEST_F(Folders, NoRuntimeFolderOrNoWrapper) {
    dir("netcore6.0");
    dir("other");
    file("netcore9.0");  // a file, not a folder
    // A failed search must leave the output string as it was.
    std::string found = "unchanged";
    EXPECT_FALSE(pal::get_major_netcore_path(root_, kWrapper, found));
    EXPECT_EQ(found, "unchanged");
    EXPECT_FALSE(pal::get_major_netcore_path(root_ + "/missing", kWrapper, found));
}

TEST_F(Folders, AssemblyFoldersReverseTheListingAndPutPicturaLast) {
    dir("a");
    dir("pictura");
    dir("b");
    file("not-a-folder");
    // The listing order is the file system's: build the expected list from the same listing.
    std::vector<std::string> expected;
    DIR* listing = opendir(root_.c_str());
    ASSERT_NE(listing, nullptr);
    while (dirent* entry = readdir(listing)) {
        std::string name = entry->d_name;
        // Inserting at the front reverses the listing; pictura is held back and appended after the
        // loop, wherever the file system lists it.
        if (name == "a" || name == "b") expected.insert(expected.begin(), root_ + "/" + name);
    }
    closedir(listing);
    expected.push_back(root_ + "/pictura");

    std::vector<std::string> listed;
    pal::get_app_folders(root_, false, listed);
    EXPECT_EQ(listed, expected);
}

TEST_F(Folders, DebugModeListsOnlyFoldersWithADebugFolder) {
    // a has a debug folder and b has none, so the single result is a/debug itself, not a.
    dir("a/debug");
    dir("b");
    std::vector<std::string> listed;
    pal::get_app_folders(root_, true, listed);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], root_ + "/a/debug");
}

TEST_F(Folders, UnreadableRootLeavesTheListUnchanged) {
    // A filled list shows that a missing root neither clears nor extends it.
    std::vector<std::string> listed = {"kept"};
    pal::get_app_folders(root_ + "/missing", false, listed);
    EXPECT_EQ(listed, std::vector<std::string>{"kept"});
}
