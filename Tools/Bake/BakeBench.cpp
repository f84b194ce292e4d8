// How long a group of 100 sprites takes to bake: from nothing, with one file of ten changed,
// and with nothing changed. Each run works in its own folders under the system's temporary one.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "Tools/Bake/Diagnostics.h"
#include "Tools/Bake/GroupBaker.h"

namespace fs = std::filesystem;

namespace {

constexpr int FileCount = 10;
constexpr int SpritesPerFile = 10;

// A figure-sized thing drawn like the game's art: ink outline, flat colour and one soft shade.
std::string Thing(int file, int index)
{
    // Index 7 is column 2 of row 1, so it goes to x = 20 + 2 * 190 = 400 and y = 20 + 230 = 250.
    const int x = 20 + (index % 5) * 190;
    const int y = 20 + (index / 5) * 230;
    const char* colours[] = {"#F79A4B", "#4FBFB0", "#CDB8EE", "#FFD15C", "#84C979"};
    return fmt::format(
        R"svg(<g id="thing{0}_{1}" transform="translate({2} {3})"><path d="M20 40q70-60 140 0 20 90-70 150-90-60-70-150Z" fill="{4}" stroke="#4A3340" stroke-width="7" stroke-linejoin="round"/><path d="M120 40q30 60-30 140 80-40 70-140Z" fill="#4A3340" opacity="0.1"/><circle cx="70" cy="80" r="12" fill="#fff" stroke="#4A3340" stroke-width="5"/></g>)svg",
        file, index, x, y, colours[(file + index) % 5]);
}

void WriteFile(const fs::path& path, int file, int revision)
{
    std::ofstream out(path);
    out << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 500">)";
    // The revision changes the file's bytes, and so its hash, but not the picture: each round
    // renders the same drawing.
    out << fmt::format("<!-- revision {} -->", revision);
    for (int i = 0; i < SpritesPerFile; ++i) out << Thing(file, i);
    out << "</svg>\n";
}

struct Workspace {
    fs::path root;
    Bake::BakeOptions options;

    explicit Workspace(const char* name)
    {
        // The process id keeps runs at the same time apart; clearing the folder first drops what
        // an earlier process with that id may have left.
        root = fs::temp_directory_path() / fmt::format("acorn-bake-bench-{}-{}", name, ::getpid());
        fs::remove_all(root);
        fs::create_directories(root / "Bench");
        for (int f = 0; f < FileCount; ++f) WriteFile(root / "Bench" / fmt::format("file{}.svg", f), f, 0);
        options.groupDirectory = (root / "Bench").string();
        options.outputDirectory = (root / "out").string();
        options.cacheDirectory = (root / "cache").string();
    }
    ~Workspace() { fs::remove_all(root); }

    void Bake(benchmark::State& state) const
    {
        Bake::Diagnostics diagnostics;
        if (!Bake::GroupBaker::Bake(options, diagnostics).ok) state.SkipWithError(diagnostics.Format().c_str());
    }
};

void BM_BakeFromNothing(benchmark::State& state)
{
    Workspace space("cold");
    for (auto _ : state) {
        state.PauseTiming();
        // Bake() finds both the group stamp and the rendered sprites through the cache, so without
        // this the second round would find nothing changed.
        fs::remove_all(space.options.cacheDirectory);
        state.ResumeTiming();
        space.Bake(state);
    }
}

void BM_BakeOneFileChanged(benchmark::State& state)
{
    Workspace space("one");
    // Fills the cache before timing starts, so that the first round already has nine files to
    // reuse.
    space.Bake(state);
    int revision = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round needs a new number: with the same text again the stamp would match and the
        // bake would stop early. The other files' 90 sprites are reused, yet all 100 are packed
        // and written anew.
        WriteFile(fs::path(space.options.groupDirectory) / "file3.svg", 3, ++revision);
        state.ResumeTiming();
        space.Bake(state);
    }
}

void BM_BakeNothingChanged(benchmark::State& state)
{
    Workspace space("none");
    space.Bake(state);
    // Measures reading and hashing the ten files and checking that the index and its pages exist;
    // nothing is rendered or packed.
    for (auto _ : state) space.Bake(state);
}

}  // namespace

BENCHMARK(BM_BakeFromNothing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BakeOneFileChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BakeNothingChanged)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
