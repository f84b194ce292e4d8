// What the framework's per-frame timing costs: posting a frame's worth of next-frame calls and
// running them, and a frame of the world with delayed calls waiting on the routine host.

#include <benchmark/benchmark.h>

#include "Engine/Core/Log.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/World.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Framework/Timing/NextFrameCall.h"

namespace {

int sum = 0;
void Count()
{
    ++sum;
}

// 32 calls a frame, half plain functions and half small lambdas, as the services post them.
void PostAndRunNextFrameCalls(benchmark::State& state)
{
    Engine::Log::SetEcho(false);
    Engine::SceneManager::CreateScene("Bench");
    for (auto _ : state) {
        for (int i = 0; i < 16; ++i) {
            Qel::NextFrameCall::Add(&Count);
            Qel::NextFrameCall::Add([] { ++sum; });
        }
        Qel::NextFrameCall::RunQueued();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 32);
    Engine::World::Shutdown();
}
BENCHMARK(PostAndRunNextFrameCalls);

void FrameWith200DelayedCalls(benchmark::State& state)
{
    Engine::Log::SetEcho(false);
    Engine::SceneManager::CreateScene("Bench");
    for (int i = 0; i < 200; ++i)
        Qel::DelayedCallHandler::InvokeRepeating(nullptr, &Count, 0.25f + 0.01f * float(i), false, true);
    for (auto _ : state) Engine::World::Step(1.f / 60, false);
    benchmark::DoNotOptimize(sum);
    Engine::World::Shutdown();
}
BENCHMARK(FrameWith200DelayedCalls);

}  // namespace

BENCHMARK_MAIN();
