// The packer on many rectangles of mixed shapes: nothing overlaps, nothing leaves the page, and
// the page fills well enough that atlases stay few.

#include <gtest/gtest.h>

#include <random>

#include "Tools/Bake/RectPacker.h"

TEST(RectPacker, PlacesMixedRectanglesApartAndInside)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(4, 90);
    Bake::RectPacker packer(512, 512);
    std::vector<Bake::PackedRect> placed;
    long area = 0;
    for (int i = 0; i < 400; ++i) {
        const int w = side(random);
        const int h = side(random);
        if (auto rect = packer.Insert(w, h)) {
            EXPECT_EQ(rect->w, w);
            EXPECT_EQ(rect->h, h);
            placed.push_back(*rect);
            area += static_cast<long>(w) * h;
        }
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& a = placed[i];
        ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= 512 && a.y + a.h <= 512);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const auto& b = placed[j];
            ASSERT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y)
                << i << " overlaps " << j;
        }
    }
    // Unsorted input is the hard case; maximal rectangles still covers most of the page.
    EXPECT_GT(static_cast<double>(area) / (512.0 * 512.0), 0.8);
}

TEST(RectPacker, ExactFitsAndRefusals)
{
    Bake::RectPacker packer(100, 100);
    EXPECT_FALSE(packer.Insert(101, 10));
    EXPECT_FALSE(packer.Insert(0, 10));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(packer.Insert(50, 50)) << i;
    EXPECT_FALSE(packer.Insert(1, 1));
    EXPECT_EQ(packer.UsedWidth(), 100);
    EXPECT_EQ(packer.UsedHeight(), 100);
}
