/*
 * Gives the running test a folder tree of its own and carries art through a bake and back.
 * WriteArt fills a group folder under art, BakeGroup bakes it into out, and ReadIndex, ReadPage
 * and Cut read the results from disk again. The paths they use are set in SetUp. Groups share the
 * one output folder, but each has its own cache folder.
 */
#include "Tests/Tools/Bake/BakeFixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Tools/Bake/PngFile.h"

namespace fs = std::filesystem;

void BakeFixture::SetUp()
{
    const char* home = std::getenv("ACORN_TEST_HOME");
    const fs::path base = home ? fs::path(home) : fs::temp_directory_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = base / "bake" / (std::string(info->test_suite_name()) + "." + info->name());
    // A failed run leaves its folder behind for inspection, so old art, cache and pages must go
    // before the test starts.
    fs::remove_all(root);
    art = root / "Art";
    out = root / "out";
    fs::create_directories(art);
}

void BakeFixture::TearDown()
{
    if (!HasFailure()) fs::remove_all(root);
}

void BakeFixture::WriteArt(const std::string& name, const std::string& text, const std::string& group)
{
    fs::create_directories(art / group);
    std::ofstream(art / group / name, std::ios::binary | std::ios::trunc) << text;
}

Bake::BakeReport BakeFixture::BakeGroup(const std::string& group, int maxPage)
{
    Bake::BakeOptions options;
    options.groupDirectory = (art / group).string();
    options.outputDirectory = out.string();
    options.cacheDirectory = (root / "cache" / group).string();
    options.maxPageSize = maxPage;
    return Bake::GroupBaker::Bake(options, diagnostics);
}

std::optional<Bake::AtlasIndex> BakeFixture::ReadIndex(const std::string& group) const
{
    std::ifstream in(out / (group + ".json"));
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return Bake::AtlasIndex::FromJson(text.str());
}

Bake::Image BakeFixture::ReadPage(const std::string& file) const
{
    auto page = Bake::ReadPng((out / file).string());
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this method must
    // return an Image.
    EXPECT_TRUE(page) << file;
    return page ? *page : Bake::Image();
}

Bake::Image BakeFixture::Cut(const Bake::AtlasIndex& index, const Bake::AtlasSprite& sprite) const
{
    const Bake::Image page = ReadPage(index.pages.at(static_cast<std::size_t>(sprite.page)).file);
    // Checked before copying, so that a wrong index entry fails the test instead of reading past
    // the page.
    if (sprite.x < 0 || sprite.y < 0 || sprite.x + sprite.w > page.width || sprite.y + sprite.h > page.height) {
        ADD_FAILURE() << sprite.name << " lies outside its page";
        return {};
    }
    Bake::Image image(sprite.w, sprite.h);
    for (int y = 0; y < sprite.h; ++y)
        for (int x = 0; x < sprite.w; ++x) std::copy_n(page.Pixel(sprite.x + x, sprite.y + y), 4, image.Pixel(x, y));
    return image;
}
