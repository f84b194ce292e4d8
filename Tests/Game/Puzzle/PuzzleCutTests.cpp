// The jigsaw's cutting: the masks of the pieces, how the pieces are cut from the picture, and that
// the placed pieces cover the picture exactly, with neither a gap nor an overlap, whatever the grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "Engine/Graphics/Image.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleCut.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleMask.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleTab.h"

using namespace Game;

namespace {
constexpr int cell = PuzzleMask::cell;

// Edges as the puzzle draws them: flat on the border, every inner edge a tab on one side and a
// hole on the other.
std::vector<PuzzleEdges> Grid(int columns, int rows, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<PuzzleEdges> edges(static_cast<std::size_t>(columns) * rows);
    auto at = [&](int i, int j) -> PuzzleEdges& { return edges[static_cast<std::size_t>(i) * columns + j]; };
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            auto& e = at(i, j);
            e.top = i == 0 ? 0 : -at(i - 1, j).bottom;
            e.left = j == 0 ? 0 : -at(i, j - 1).right;
            e.bottom = i == rows - 1 ? 0 : (random() % 2 ? 1 : -1);
            e.right = j == columns - 1 ? 0 : (random() % 2 ? 1 : -1);
        }
    return edges;
}

Engine::Image Picture(int width, int height)
{
    Engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.SetPixel(x, y, {x / float(width), y / float(height), 0.5f, 1});
    return image;
}
}  // namespace

TEST(PuzzleTab, TurnsAQuarterAndKeepsItsBaseOnTheCell)
{
    PuzzleTab tab{3, 2, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}};
    PuzzleTab side = tab.Rotate90();
    ASSERT_EQ(side.width, 2);
    ASSERT_EQ(side.height, 3);
    // Column c, row r goes to column h - 1 - r, row c.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(side.At(1 - r, c), tab.At(c, r));

    auto round = PuzzleTab::Round(100, 60);
    EXPECT_FLOAT_EQ(round.At(50, 0), 1.f) << "the neck meets the cell";
    EXPECT_FLOAT_EQ(round.At(0, 0), 0.f) << "beside the neck the edge is straight";
    EXPECT_FLOAT_EQ(round.At(2, 59), 0.f) << "the knob is round, clear of its corners";
    EXPECT_GT(round.At(50, 58), 0.5f);
    EXPECT_FLOAT_EQ(round.At(50, 40), 1.f);
}

TEST(PuzzleMask, BorderPiecesAreFlatAndTabsGrowTheMask)
{
    auto tab = PuzzleTab::Round(100, 60);
    auto side = tab.Rotate90();
    auto single = PuzzleMask::Build({}, tab, side);
    EXPECT_EQ(single.width, cell);
    EXPECT_EQ(single.height, cell);
    EXPECT_EQ(single.leftMargin + single.topMargin + single.rightMargin + single.bottomMargin, 0);
    for (float v : single.values) ASSERT_EQ(v, 1.f);

    struct Case {
        PuzzleEdges edges;
        int width, height, left, top, right, bottom;
    };
    for (auto c :
         {Case{{1, 0, 0, 0}, cell, cell + 60, 0, 60, 0, 0}, Case{{0, 1, 1, 0}, cell + 60, cell + 60, 60, 0, 0, 60},
          Case{{-1, -1, -1, -1}, cell, cell, 0, 0, 0, 0}, Case{{1, 1, 1, 1}, cell + 120, cell + 120, 60, 60, 60, 60}}) {
        auto mask = PuzzleMask::Build(c.edges, tab, side);
        EXPECT_EQ(mask.width, c.width);
        EXPECT_EQ(mask.height, c.height);
        EXPECT_EQ(mask.leftMargin, c.left);
        EXPECT_EQ(mask.topMargin, c.top);
        EXPECT_EQ(mask.rightMargin, c.right);
        EXPECT_EQ(mask.bottomMargin, c.bottom);
    }
    // A hole takes the tab's shape out of the cell: the middle of the top edge is clear.
    auto holed = PuzzleMask::Build({-1, 0, 0, 0}, tab, side);
    EXPECT_EQ(holed.At(cell / 2, cell - 20), 0.f);
    EXPECT_EQ(holed.At(10, cell - 1), 1.f);
}

// Every picture pixel, summed over all pieces, is covered exactly once: the mask grid is shared, so
// a tab's opacity and its hole's add up to one.
TEST(PuzzleCut, PlacedPiecesCoverThePictureWithoutGapOrOverlap)
{
    struct Case {
        int columns, rows, width, height;
        unsigned seed;
    };
    auto tab = PuzzleTab::Round(100, 62);
    auto side = tab.Rotate90();
    for (auto c : {Case{1, 1, 300, 200, 1}, Case{2, 2, 400, 300, 2}, Case{3, 3, 1320, 1080, 3},
                   Case{3, 3, 1000, 701, 4}, Case{4, 3, 905, 613, 5}}) {
        SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows << " at " << c.width << "x" << c.height);
        auto picture = Picture(c.width, c.height);
        auto edges = Grid(c.columns, c.rows, c.seed);
        std::vector<int> covered(static_cast<std::size_t>(c.width * c.height), 0);
        long inside = 0;
        for (int i = 0; i < c.rows; ++i)
            for (int j = 0; j < c.columns; ++j) {
                auto mask = PuzzleMask::Build(edges[static_cast<std::size_t>(i) * c.columns + j], tab, side);
                auto cut = PuzzleCut::Cut(picture, c.columns, c.rows, j, i, mask);
                ASSERT_GE(cut.x, 0);
                ASSERT_GE(cut.y, 0);
                ASSERT_LE(cut.x + cut.picture.Width(), c.width);
                ASSERT_LE(cut.y + cut.picture.Height(), c.height);
                // The pivot is the cell's upper left corner.
                EXPECT_NEAR(cut.x + cut.pivot.x * cut.picture.Width(), j * c.width / float(c.columns), 1.f);
                EXPECT_NEAR(cut.y + cut.pivot.y * cut.picture.Height(), c.height - i * c.height / float(c.rows), 1.f);
                int h = cut.picture.Height();
                for (int r = 0; r < h; ++r)
                    for (int x = 0; x < cut.picture.Width(); ++x) {
                        const std::uint8_t* piece = cut.picture.Row(r) + std::ptrdiff_t(x) * 4;
                        const std::uint8_t* white = cut.silhouette.Row(r) + std::ptrdiff_t(x) * 4;
                        int pictureRow = c.height - 1 - (cut.y + (h - 1 - r));
                        const std::uint8_t* source = picture.Row(pictureRow) + std::ptrdiff_t(cut.x + x) * 4;
                        ASSERT_EQ(piece[3], white[3]) << "the silhouette has the piece's shape";
                        // Inside, the piece is the picture; by its edge the rim darkens it.
                        if (piece[3] == 255) { inside += piece[0] == source[0] && piece[1] == source[1]; }
                        covered[static_cast<std::size_t>(pictureRow) * c.width + cut.x + x] += piece[3];
                    }
            }
        int gaps = 0, overlaps = 0;
        for (int v : covered) {
            // Each piece rounds its own opacity to 8 bits.
            gaps += v < 254;
            overlaps += v > 256;
        }
        EXPECT_EQ(gaps, 0);
        EXPECT_EQ(overlaps, 0);
        EXPECT_GT(inside, static_cast<long>(c.width) * c.height * 8 / 10) << "the rim is thin";
    }
}

// The game cuts its pieces side by side on several threads: each must be the very piece that
// cutting it alone gives, in its place in the grid's order.
TEST(PuzzleCut, PiecesCutSideBySideAreThoseCutOneByOne)
{
    auto tab = PuzzleTab::Round(100, 62);
    auto side = tab.Rotate90();
    struct Case {
        int columns, rows, width, height;
        unsigned seed;
    };
    for (auto c : {Case{3, 3, 1650, 1350, 7}, Case{4, 3, 905, 613, 8}, Case{1, 1, 300, 200, 9}}) {
        SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows << " at " << c.width << "x" << c.height);
        auto picture = Picture(c.width, c.height);
        auto edges = Grid(c.columns, c.rows, c.seed);
        std::vector<PuzzleMask> masks;
        for (const auto& e : edges) masks.push_back(PuzzleMask::Build(e, tab, side));
        auto all = PuzzleCut::CutAll(picture, c.columns, c.rows, masks);
        ASSERT_EQ(all.size(), masks.size());
        auto same = [](const Engine::Image& a, const Engine::Image& b) {
            return a.Width() == b.Width() && a.Height() == b.Height() &&
                   std::equal(a.Data(), a.Data() + std::ptrdiff_t(a.Width()) * a.Height() * 4, b.Data());
        };
        for (int i = 0; i < c.rows; ++i)
            for (int j = 0; j < c.columns; ++j) {
                const auto& together = all[static_cast<std::size_t>(i) * c.columns + j];
                auto alone = PuzzleCut::Cut(picture, c.columns, c.rows, j, i,
                                            masks[static_cast<std::size_t>(i) * c.columns + j]);
                EXPECT_EQ(together.x, alone.x);
                EXPECT_EQ(together.y, alone.y);
                EXPECT_EQ(together.pivot.x, alone.pivot.x);
                EXPECT_EQ(together.pivot.y, alone.pivot.y);
                EXPECT_TRUE(same(together.picture, alone.picture)) << "piece " << i << "-" << j;
                EXPECT_TRUE(same(together.silhouette, alone.silhouette)) << "silhouette " << i << "-" << j;
            }
    }
}
