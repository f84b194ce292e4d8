#include "Engine/Runtime/ContentRoots.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Tests/Engine/Storage/TemporaryHome.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A folder tree made for one case: content folders hold a scene build list, as the game's do.
class ContentRootsTest : public ::testing::Test {
protected:
    fs::path Content(const std::string& folder)
    {
        fs::path path = root / folder;
        fs::create_directories(path / "Scenes");
        std::ofstream(path / "Scenes" / "BuildList.txt") << "InitScene\n";
        return path;
    }
    fs::path Folder(const std::string& folder)
    {
        fs::create_directories(root / folder);
        return root / folder;
    }
    void Write(const std::string& file, const std::string& text) { std::ofstream(root / file) << text; }

    Testing::TemporaryHome home;
    fs::path root = fs::weakly_canonical(home.path);
    const fs::path installed = "../share/acorn-clinic";
};

}  // namespace

TEST_F(ContentRootsTest, AnInstalledGameReadsTheDataFolderOfItsPrefix)
{
    auto data = Content("prefix/share/acorn-clinic");
    EXPECT_EQ(ContentRoots::ForProgramIn(Folder("prefix/bin"), installed), std::vector<fs::path>{data});
    // The program's folder may be given with a trailing slash, as the window system gives it.
    EXPECT_EQ(ContentRoots::ForProgramIn((root / "prefix/bin/").string(), installed), std::vector<fs::path>{data});
}

TEST_F(ContentRootsTest, ABuildTreeNamesItsRootsRelativeToItself)
{
    Content("source/Game/Assets");
    Folder("source/build/assets");
    Write("source/build/content-roots.txt", "# baked, then the sources\nassets\n../Game/Assets\n");
    const std::vector<fs::path> expected{root / "source/build/assets", root / "source/Game/Assets"};
    EXPECT_EQ(ContentRoots::ForProgramIn(root / "source/build", installed), expected);
}

TEST_F(ContentRootsTest, WhatIsNotTheGamesContentIsNotTaken)
{
    // A data folder without the scene list (an empty or half-removed install) is no content, and
    // a build folder's list names the roots of the programs beside it, not of those below.
    Folder("prefix/share/acorn-clinic/Scenes");
    EXPECT_TRUE(ContentRoots::ForProgramIn(Folder("prefix/bin"), installed).empty());
    Write("prefix/content-roots.txt", "assets\n");
    EXPECT_TRUE(ContentRoots::ForProgramIn(root / "prefix/bin", installed).empty());
}

TEST(ContentRootsList, SplitsAtColonsAndSkipsEmptyParts)
{
    struct Case {
        const char* list;
        std::vector<fs::path> roots;
    };
    const Case cases[] = {
        {"", {}},
        {"/one", {"/one"}},
        {"/one:/two", {"/one", "/two"}},
        {":/one::/two:", {"/one", "/two"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ContentRoots::FromList(c.list), c.roots) << c.list;
}
