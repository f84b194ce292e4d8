// The jigsaw's cut at the game's size: a 1650 x 1350 picture, 3 by 3, masks and both textures of
// every piece, as the scene does it when it starts.

#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Graphics/Image.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleCut.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleMask.h"
#include "Game/Scripts/Activities/Puzzle/PuzzleTab.h"

namespace {

// A picture of the game's size in one colour: the cut's cost does not depend on what it shows.
Engine::Image Picture()
{
    Engine::Image picture(1650, 1350);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) picture.SetPixel(x, y, {0.5f, 0.7f, 0.2f, 1});
    return picture;
}

// The edges of the piece in row i and column j of a size by size jigsaw: flat on the border.
Game::PuzzleEdges EdgesOf(int i, int j, int size)
{
    return {i == 0 ? 0 : 1, i == size - 1 ? 0 : -1, j == 0 ? 0 : 1, j == size - 1 ? 0 : -1};
}

void CutWholePuzzle(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const Engine::Image picture = Picture();
    for (auto _ : state) {
        auto tab = Game::PuzzleTab::Round(100, 62);
        auto side = tab.Rotate90();
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j) {
                auto mask = Game::PuzzleMask::Build(EdgesOf(i, j, size), tab, side);
                auto cut = Game::PuzzleCut::Cut(picture, size, size, j, i, mask);
                benchmark::DoNotOptimize(cut.picture.Data());
            }
    }
}
BENCHMARK(CutWholePuzzle)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// The same cut as the game makes it: every piece side by side on a few threads.
void CutWholePuzzleSideBySide(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const Engine::Image picture = Picture();
    for (auto _ : state) {
        auto tab = Game::PuzzleTab::Round(100, 62);
        auto side = tab.Rotate90();
        std::vector<Game::PuzzleMask> masks;
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j) masks.push_back(Game::PuzzleMask::Build(EdgesOf(i, j, size), tab, side));
        auto cuts = Game::PuzzleCut::CutAll(picture, size, size, masks);
        benchmark::DoNotOptimize(cuts.data());
    }
}
BENCHMARK(CutWholePuzzleSideBySide)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
