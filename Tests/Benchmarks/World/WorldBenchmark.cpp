// What a frame of the world costs: 500 objects, each moved by its own component, and 500 routines
// waiting on time.

#include <benchmark/benchmark.h>

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"
#include "Engine/World/World.h"

namespace {
struct Mover : Engine::Component {
    ENGINE_COMPONENT(Mover, Engine::Component)
public:
    // The setup gives each object its own starting value, so they are spread around the ellipse
    // and don't move as one.
    float phase = 0;

protected:
    void Update() override
    {
        phase += Engine::Time::DeltaTime();
        gameObject().SetLocalPosition({std::sin(phase) * 5, std::cos(phase) * 3, 0});
    }
};

// Never returns by itself. With steps of 1/60 s the wait of 0.25 s spans about 15 frames, so in
// most frames the routine is only waiting, which is the cost to be measured.
Engine::Routine Blink(Engine::GameObject* o)
{
    for (;;) {
        co_await Engine::Seconds(0.25f);
        o->SetLocalScale({1.1f, 1.1f, 1});
    }
}

void FrameOf500(benchmark::State& state)
{
    Engine::Log::SetEcho(false);
    Engine::GameObject& root = Engine::GameObject::Create("Root");
    for (int i = 0; i < 500; ++i) {
        auto& o = Engine::GameObject::Create("Sprite", &root);
        auto& m = o.AddComponent<Mover>();
        m.phase = static_cast<float>(i);
        m.StartRoutine(Blink(&o));
    }
    // One frame is run ahead of the loop, so work done only in the objects' first frame is not
    // counted.
    Engine::World::Step(1.f / 60, false);
    for (auto _ : state) {
        Engine::World::Step(1.f / 60, false);
        benchmark::DoNotOptimize(root.Child(0).Position());
    }
    Engine::World::Shutdown();
}
BENCHMARK(FrameOf500)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
