// Twenty figures of forty bones each, stepped, posed and turned into quads as one frame does,
// half of them in the middle of a cross-fade.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationState.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/SkeletonFile.h"

namespace {

using Engine::AnimationState;
using Engine::Skeleton;
using Engine::SkeletonData;

constexpr int BoneCount = 40;
constexpr int FigureCount = 20;

// A tree of bones, each with a slot and a picture, and three motions that key every bone.
std::string MakeFigure()
{
    std::string bones = R"({"name": "b0"})", slots, attachments;
    // Bone i hangs on bone (i - 1) / 2, which gives a binary tree whose parents are listed before
    // their children: b3 and b4 hang on b1, and b39 reaches the root through b19, b9, b4 and b1.
    // The root is written above without a comma, so each bone here can begin with one.
    for (int i = 1; i < BoneCount; ++i)
        bones += fmt::format(R"(, {{"name": "b{}", "parent": "b{}", "x": 12, "rotation": {}}})", i, (i - 1) / 2, i * 7);
    for (int i = 0; i < BoneCount; ++i) {
        slots += fmt::format(R"({}{{"name": "s{}", "bone": "b{}", "attachment": "a{}"}})", i ? ", " : "", i, i, i);
        attachments += fmt::format(R"({}"s{}": {{"a{}": {{"width": 20, "height": 8, "x": 6}}}})", i ? ", " : "", i, i);
    }
    std::string motions;
    // The quotes inside the raw strings belong to the JSON: two curves are named, the third is an
    // array of four numbers. The first key's curve changes with bone and motion, the second's with
    // the motion alone: in m1, bone b1 gets the array first and then outQuad.
    const char* curves[] = {R"("linear")", R"("outQuad")", R"([0.3, 0.1, 0.6, 1.2])"};
    for (int m = 0; m < 3; ++m) {
        std::string timelines;
        for (int i = 0; i < BoneCount; ++i) {
            // The angle goes from 0 to 10 + i and back within one second, so b5 peaks at 15
            // degrees. The text leaves the bone's object open for the optional translate list; its
            // brace is closed after that.
            timelines += fmt::format(
                R"({}"b{}": {{"rotate": [{{"time": 0, "angle": 0, "curve": {}}}, {{"time": 0.5, "angle": {}, "curve": {}}}, {{"time": 1, "angle": 0}}])",
                i ? ", " : "", i, curves[(i + m) % 3], 10 + i, curves[m]);
            // Ten of the forty bones, b0 to b36 in steps of four, also move. This literal does not
            // pass through fmt, so its braces are single where the formatted ones are doubled.
            if (i % 4 == 0) timelines += R"(, "translate": [{"time": 0, "x": 0}, {"time": 1, "x": 3, "y": 2}])";
            timelines += "}";
        }
        motions += fmt::format(R"({}"m{}": {{"bones": {{{}}}, "events": [{{"time": 0.5, "name": "step"}}]}})",
                               m ? ", " : "", m, timelines);
    }
    return fmt::format(R"({{"skeleton": "bench", "bones": [{}], "slots": [{}], "skins": {{"default": {{{}}}}},
                          "animations": {{{}}}}})",
                       bones, slots, attachments, motions);
}

// One skeleton with the state that poses it, both built from the same shared data, so the figures
// share the parsed motions while each keeps its own pose and time.
struct Figure {
    Skeleton skeleton;
    AnimationState state;
    explicit Figure(const std::shared_ptr<SkeletonData>& data) : skeleton(data), state(data) {}
};

void UpdateAndCollect(benchmark::State& bench)
{
    auto loaded = Engine::SkeletonFile::ParseSkeleton(MakeFigure(), "bench.json");
    if (!loaded) {
        // SkipWithError only marks the benchmark as failed; the return is what keeps the code
        // below from using data that was not loaded.
        bench.SkipWithError(loaded.error.c_str());
        return;
    }
    std::vector<std::unique_ptr<Figure>> figures;
    for (int i = 0; i < FigureCount; ++i) {
        auto& f = figures.emplace_back(std::make_unique<Figure>(loaded.value));
        f->state.SetAnimation(0, "m" + std::to_string(i % 3), true);
        // Staggers the figures, so they don't all stand at the same keys: the last one starts 0.95
        // s into its one-second motion.
        f->state.Update(0.05f * i);
    }
    std::vector<Engine::SkeletonQuad> quads;
    int frame = 0;
    for (auto _ : bench) {
        // Every 6th frame half the figures change motion, so a cross-fade is always running.
        if (++frame % 6 == 0)
            for (int i = frame % 2; i < FigureCount; i += 2)
                figures[i]->state.SetAnimation(0, "m" + std::to_string((frame + i) % 3), true);
        // Clearing keeps the vector's capacity, so once it has grown, later frames gather their
        // quads without allocating for it.
        quads.clear();
        for (auto& f : figures) {
            // The order matters: Update moves the time on, Apply poses the bones for that time,
            // UpdateWorldTransform carries the pose down the tree, and the quads are taken from
            // the result. Swapping steps would draw a stale pose.
            f->state.Update(1.f / 60);
            f->state.Apply(f->skeleton);
            f->skeleton.UpdateWorldTransform();
            f->skeleton.CollectQuads(quads);
        }
        benchmark::DoNotOptimize(quads.data());
    }
    bench.counters["quads"] = static_cast<double>(quads.size());
}

}  // namespace

BENCHMARK(UpdateAndCollect)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
