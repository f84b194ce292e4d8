// The sample group as the game would load it: every sprite on its page, none overlapping, each
// cropped tight to its ink with a clear two-pixel ring, and pivot markers never drawn.

#include <filesystem>

#include "Tests/Tools/Bake/BakeFixture.h"
#include "Tools/Bake/SvgRasterizer.h"

namespace fs = std::filesystem;

namespace {

bool RowHasInk(const Bake::Image& image, int y)
{
    for (int x = 0; x < image.width; ++x)
        if (image.Alpha(x, y) > 0) return true;
    return false;
}

bool ColumnHasInk(const Bake::Image& image, int x)
{
    for (int y = 0; y < image.height; ++y)
        if (image.Alpha(x, y) > 0) return true;
    return false;
}

}  // namespace

class SampleGroup : public BakeFixture {
protected:
    void SetUp() override
    {
        BakeFixture::SetUp();
        fs::copy(ACORN_SAMPLE_ART, art / "Sample");
        ASSERT_TRUE(BakeGroup("Sample").ok) << diagnostics.Format();
        auto read = ReadIndex("Sample");
        ASSERT_TRUE(read);
        index = *read;
    }

    Bake::AtlasIndex index;
};

TEST_F(SampleGroup, EverySpriteIsTightWithAClearBorder)
{
    ASSERT_EQ(index.sprites.size(), 3u);
    for (const char* name : {"acorn", "panel", "star"}) ASSERT_TRUE(index.Find(name)) << name;
    constexpr int pad = Bake::SvgRasterizer::Padding;
    for (const Bake::AtlasSprite& sprite : index.sprites) {
        SCOPED_TRACE(sprite.name);
        const Bake::Image image = Cut(index, sprite);
        ASSERT_EQ(image.width, sprite.w);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const bool ring = x < pad || y < pad || x >= image.width - pad || y >= image.height - pad;
                if (ring) { ASSERT_EQ(image.Alpha(x, y), 0) << "at " << x << "," << y; }
            }
        // Ink reaches the ring on all four sides, so the crop wastes nothing.
        EXPECT_TRUE(RowHasInk(image, pad));
        EXPECT_TRUE(RowHasInk(image, image.height - pad - 1));
        EXPECT_TRUE(ColumnHasInk(image, pad));
        EXPECT_TRUE(ColumnHasInk(image, image.width - pad - 1));
    }
}

TEST_F(SampleGroup, SpritesSharePagesWithoutOverlap)
{
    for (std::size_t i = 0; i < index.sprites.size(); ++i)
        for (std::size_t j = i + 1; j < index.sprites.size(); ++j) {
            const auto& a = index.sprites[i];
            const auto& b = index.sprites[j];
            if (a.page != b.page) continue;
            const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
}

TEST_F(SampleGroup, PivotMarkerSetsThePivotAndIsNotDrawn)
{
    const Bake::AtlasSprite& acorn = *index.Find("acorn");
    // The marker sits at (154, 16) inside a group moved by (60, 40).
    EXPECT_DOUBLE_EQ(acorn.docX, 214);
    EXPECT_DOUBLE_EQ(acorn.docY, 56);
    const Bake::Image image = Cut(index, acorn);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            ASSERT_FALSE(p[3] > 0 && p[0] > 200 && p[1] < 100 && p[2] > 200) << "marker colour at " << x << "," << y;
        }
    // The stem's top, where the marker is, lies near the sprite's top edge.
    EXPECT_LT(acorn.pivotY, 16);
}

TEST_F(SampleGroup, PagesAreStraightAlpha)
{
    // A straight-alpha page keeps the full colour of half-covered edge pixels; a premultiplied
    // one would darken them towards black.
    const Bake::AtlasSprite& star = *index.Find("star");
    const Bake::Image image = Cut(index, star);
    int edges = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            if (p[3] > 20 && p[3] < 120) {
                ++edges;
                // Every edge pixel of the star is the ink colour #4A3340 at partial cover.
                EXPECT_NEAR(p[0], 0x4A, 12) << x << "," << y;
                EXPECT_NEAR(p[1], 0x33, 12) << x << "," << y;
            }
        }
    EXPECT_GT(edges, 50);
}
