// How long one frame of 500 simultaneous move tweens takes to advance.

#include <benchmark/benchmark.h>

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"
#include "Engine/World/World.h"

using namespace Engine;

static void FiveHundredMoveTweens(benchmark::State& state)
{
    std::vector<GameObject*> objects;
    objects.reserve(500);
    for (int i = 0; i < 500; ++i) objects.push_back(&GameObject::Create("Mover"));
    // A duration of 1e6 with endless loops keeps every tween running for the whole measurement, so
    // no iteration has fewer than 500 to advance.
    for (auto* o : objects) Tween::Move(*o, {10, 5, 0}, 1e6f).SetLoops(-1, LoopType::Yoyo);
    // Advanced once, before the loop, so the cost of moving the clock stays out of the measured
    // time.
    Time::Advance(1.f / 60);
    for (auto _ : state) {
        Tweens::Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 500);
    World::Shutdown();
}
BENCHMARK(FiveHundredMoveTweens);

BENCHMARK_MAIN();
