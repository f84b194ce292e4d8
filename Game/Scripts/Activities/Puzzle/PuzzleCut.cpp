#include "Game/Scripts/Activities/Puzzle/PuzzleCut.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace Game {

namespace {
// The ink of the cast's outlines.
constexpr float inkColour[3] = {0x4A, 0x33, 0x40};
// How far the rim darkens the picture at the very edge.
constexpr float rimInk = 0.75f;
// The pieces are cut on this many threads at most, the game's own among them.
constexpr unsigned cuttersAtMost = 4;

// The first picture pixel whose mask pixel is at or beyond `maskPixel`, when `pixels` picture
// pixels span `maskPixels` mask pixels. Whole numbers, so neighbours split their pixels exactly.
int FirstPixel(std::int64_t maskPixel, std::int64_t pixels, std::int64_t maskPixels)
{
    return static_cast<int>((maskPixel * pixels + maskPixels - 1) / maskPixels);
}
int MaskPixel(std::int64_t pixel, std::int64_t pixels, std::int64_t maskPixels)
{
    return static_cast<int>(pixel * maskPixels / pixels);
}

// How much of the ink rim lies on each mask pixel: solid pixels near the piece's edge. Outside the
// mask counts as clear, so a piece is outlined all round, as everything a child touches is.
std::vector<float> Rim(const PuzzleMask& mask)
{
    // The least opacity within the rim's width, row-wise and then column-wise, over a copy with a
    // clear border round it.
    const int k = PuzzleCut::rimWidth, w = mask.width, h = mask.height, pw = w + 2 * k;
    std::vector<float> padded(static_cast<std::size_t>(pw) * (h + 2 * k), 0.f);
    for (int r = 0; r < h; ++r)
        std::copy_n(mask.values.data() + static_cast<std::size_t>(r) * w, w,
                    padded.data() + static_cast<std::size_t>(r + k) * pw + k);
    std::vector<float> across(padded.size(), 0.f);
    for (int r = 0; r < h + 2 * k; ++r) {
        const float* in = padded.data() + static_cast<std::size_t>(r) * pw;
        float* out = across.data() + static_cast<std::size_t>(r) * pw;
        for (int c = k; c < w + k; ++c) out[c] = *std::min_element(in + c - k, in + c + k + 1);
    }
    std::vector<float> rim(mask.values.size());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            float nearest = 1;
            for (int d = 0; d <= 2 * k; ++d)
                nearest = std::min(nearest, across[static_cast<std::size_t>(r + d) * pw + c + k]);
            rim[static_cast<std::size_t>(r) * w + c] = 1 - nearest;
        }
    return rim;
}
}  // namespace

PuzzleCut PuzzleCut::Cut(const Engine::Image& source, int columns, int rows, int column, int row,
                         const PuzzleMask& mask)
{
    const int pw = source.Width(), ph = source.Height();
    const std::int64_t maskW = std::int64_t{columns} * PuzzleMask::cell;
    const std::int64_t maskH = std::int64_t{rows} * PuzzleMask::cell;
    // The piece's mask in the picture's mask grid, rows from the bottom.
    const int gx = column * PuzzleMask::cell - mask.leftMargin;
    const int gy = (rows - 1 - row) * PuzzleMask::cell - mask.bottomMargin;
    const int x0 = FirstPixel(gx, pw, maskW), x1 = FirstPixel(gx + mask.width, pw, maskW);
    const int y0 = FirstPixel(gy, ph, maskH), y1 = FirstPixel(gy + mask.height, ph, maskH);
    const int w = x1 - x0, h = y1 - y0;

    PuzzleCut cut{Engine::Image(w, h), Engine::Image(w, h), x0, y0, {}};
    const int cellLeft = FirstPixel(std::int64_t{column} * PuzzleMask::cell, pw, maskW);
    const int cellTop = FirstPixel(std::int64_t{rows - row} * PuzzleMask::cell, ph, maskH);
    cut.pivot = {w > 0 ? static_cast<float>(cellLeft - x0) / static_cast<float>(w) : 0.f,
                 h > 0 ? static_cast<float>(cellTop - y0) / static_cast<float>(h) : 0.f};

    const std::vector<float> rim = Rim(mask);
    std::vector<int> maskColumn(static_cast<std::size_t>(w));
    for (int c = 0; c < w; ++c) maskColumn[static_cast<std::size_t>(c)] = MaskPixel(x0 + c, pw, maskW) - gx;
    for (int r = 0; r < h; ++r) {
        // r counts from the bottom of the block; images count rows from the top.
        const int maskRow = MaskPixel(y0 + r, ph, maskH) - gy;
        const float* opacity = mask.values.data() + static_cast<std::size_t>(maskRow) * mask.width;
        const float* edge = rim.data() + static_cast<std::size_t>(maskRow) * mask.width;
        const std::uint8_t* in = source.Row(ph - 1 - (y0 + r)) + static_cast<std::size_t>(x0) * 4;
        std::uint8_t* piece = cut.picture.Row(h - 1 - r);
        std::uint8_t* white = cut.silhouette.Row(h - 1 - r);
        // Every value rounded here is from 0 to 255, where adding a half rounds right, and the loop
        // runs for every pixel of the piece.
        // NOLINTBEGIN(bugprone-incorrect-roundings)
        for (int c = 0; c < w; ++c, in += 4, piece += 4, white += 4) {
            const int mc = maskColumn[static_cast<std::size_t>(c)];
            float m = opacity[mc];
            float ink = rimInk * edge[mc];
            if (ink > 0) {
                for (int k = 0; k < 3; ++k)
                    piece[k] =
                        static_cast<std::uint8_t>(static_cast<float>(in[k]) * (1 - ink) + inkColour[k] * ink + 0.5f);
            } else {
                piece[0] = in[0];
                piece[1] = in[1];
                piece[2] = in[2];
            }
            piece[3] = static_cast<std::uint8_t>(static_cast<float>(in[3]) * m + 0.5f);
            white[0] = white[1] = white[2] = 255;
            white[3] = static_cast<std::uint8_t>(255.f * m + 0.5f);
        }
        // NOLINTEND(bugprone-incorrect-roundings)
    }
    return cut;
}

std::vector<PuzzleCut> PuzzleCut::CutAll(const Engine::Image& picture, int columns, int rows,
                                         const std::vector<PuzzleMask>& masks)
{
    const std::size_t count = masks.size();
    std::vector<PuzzleCut> cuts(count);
    // Each piece reads the picture and its own mask and writes only its own cut.
    std::atomic<std::size_t> next{0};
    auto cut = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            cuts[i] = Cut(picture, columns, rows, static_cast<int>(i % static_cast<std::size_t>(columns)),
                          static_cast<int>(i / static_cast<std::size_t>(columns)), masks[i]);
    };
    const std::size_t threads =
        std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), cuttersAtMost, count});
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(cut);
    cut();
    for (auto& helper : helpers) helper.join();
    return cuts;
}

}  // namespace Game
