// A bake renders only the files that changed since the last one, and does nothing at all when
// nothing did; removed files and shrinking groups leave nothing stale behind.

#include <filesystem>
#include <fstream>

#include "Tests/Tools/Bake/BakeFixture.h"

namespace fs = std::filesystem;

namespace {

std::string OneRect(const char* id, int width)
{
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 100"><rect id=")") + id +
           R"(" x="0" y="0" width=")" + std::to_string(width) + R"(" height="40" fill="#F79A4B"/></svg>)";
}

}  // namespace

class Incremental : public BakeFixture {};

TEST_F(Incremental, RendersOnlyWhatChanged)
{
    WriteArt("a.svg", OneRect("a", 50));
    WriteArt("b.svg", OneRect("b", 60));
    Bake::BakeReport report = BakeGroup();
    ASSERT_TRUE(report.ok) << diagnostics.Format();
    EXPECT_EQ(report.filesRendered, 2);
    EXPECT_EQ(report.spritesRendered, 2);

    // Nothing changed: no page is rewritten.
    const fs::path page = out / "Group-0.png";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(page, old);
    report = BakeGroup();
    ASSERT_TRUE(report.ok) << diagnostics.Format();
    EXPECT_TRUE(report.upToDate);
    EXPECT_EQ(report.spritesRendered, 0);
    EXPECT_EQ(fs::last_write_time(page), old);

    // One file changed: only it is drawn again, and the index has its new size.
    WriteArt("b.svg", OneRect("b", 120));
    report = BakeGroup();
    ASSERT_TRUE(report.ok) << diagnostics.Format();
    EXPECT_FALSE(report.upToDate);
    EXPECT_EQ(report.filesRendered, 1);
    EXPECT_EQ(report.filesReused, 1);
    auto index = ReadIndex();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->Find("b")->w, 124);
    EXPECT_EQ(index->Find("a")->w, 54);
    EXPECT_EQ(Cut(*index, *index->Find("a")).Alpha(20, 20), 255);

    // A changed group setting touches every file.
    WriteArt("bake.json", R"({"scale": 2})");
    report = BakeGroup();
    ASSERT_TRUE(report.ok) << diagnostics.Format();
    EXPECT_EQ(report.filesRendered, 2);
    index = ReadIndex();
    EXPECT_EQ(index->Find("a")->ppu, 200);

    // A removed file takes its sprites with it.
    fs::remove(art / "Group" / "b.svg");
    ASSERT_TRUE(BakeGroup().ok) << diagnostics.Format();
    index = ReadIndex();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->sprites.size(), 1u);
    EXPECT_FALSE(index->Find("b"));
}

TEST_F(Incremental, DamagedCacheOrLostOutputIsRebuilt)
{
    WriteArt("a.svg", OneRect("a", 50));
    ASSERT_TRUE(BakeGroup().ok) << diagnostics.Format();
    for (const auto& entry : fs::directory_iterator(root / "cache" / "Group"))
        if (entry.path().extension() == ".pixels") std::ofstream(entry.path(), std::ios::trunc) << "broken";
    WriteArt("a.svg", OneRect("a", 50) + "\n");  // same drawing, new bytes: the cache is asked
    Bake::BakeReport report = BakeGroup();
    ASSERT_TRUE(report.ok) << diagnostics.Format();
    EXPECT_EQ(report.filesRendered, 1);

    fs::remove(out / "Group-0.png");
    report = BakeGroup();
    ASSERT_TRUE(report.ok) << diagnostics.Format();
    EXPECT_FALSE(report.upToDate);
    EXPECT_EQ(report.filesReused, 1);
    EXPECT_TRUE(fs::exists(out / "Group-0.png"));
}

TEST_F(Incremental, PagesNoLongerNeededAreRemoved)
{
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 100">)";
    for (int i = 0; i < 6; ++i)
        svg += R"(<rect id="t)" + std::to_string(i) + R"(" x=")" + std::to_string(i * 100) +
               R"(" y="0" width="56" height="56"/>)";
    WriteArt("tiles.svg", svg + "</svg>");
    ASSERT_TRUE(BakeGroup("Group", 128).ok) << diagnostics.Format();
    ASSERT_TRUE(fs::exists(out / "Group-1.png"));
    WriteArt("tiles.svg", OneRect("t0", 56));
    ASSERT_TRUE(BakeGroup("Group", 128).ok) << diagnostics.Format();
    EXPECT_TRUE(fs::exists(out / "Group-0.png"));
    EXPECT_FALSE(fs::exists(out / "Group-1.png"));
}
