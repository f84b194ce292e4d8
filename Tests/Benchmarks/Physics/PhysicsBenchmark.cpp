// Objects with trigger colliders (100, and 500 crowded together) moved by hand every frame among
// 50 still solid ones, as tweened
// items and characters move in a scene: one frame of physics (following the objects, the fixed
// steps, the contact callbacks), and a point query as the pointer makes it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"
#include "Engine/World/World.h"

namespace {

using namespace Engine;

int contacts = 0;

struct Counter : Component, ITriggerHandler2D {
    void OnTriggerEnter2D(Collider2D&) override { ++contacts; }
};

struct Scene {
    std::vector<GameObject*> moving;
    explicit Scene(int count)
    {
        for (int i = 0; i < 50; ++i) {
            auto& o = GameObject::Create("Still");
            const int column = i % 10, row = i / 10;
            o.SetPosition({static_cast<float>(column) * 1.6f - 8, static_cast<float>(row) * 1.8f - 4, 0});
            o.AddComponent<BoxCollider2D>().size = {0.8f, 0.8f};
        }
        for (int i = 0; i < count; ++i) {
            auto& o = GameObject::Create("Moving");
            auto& c = o.AddComponent<CircleCollider2D>();
            c.radius = 0.2f;
            c.isTrigger = true;
            o.AddComponent<Counter>();
            moving.push_back(&o);
        }
    }
    void Move(int frame)
    {
        for (std::size_t i = 0; i < moving.size(); ++i) {
            float t = static_cast<float>(frame) * 0.016f + static_cast<float>(i) * 0.37f;
            moving[i]->SetPosition({std::sin(t) * 8, std::cos(t * 1.3f) * 4.5f, 0});
        }
    }
};

void Frame(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    int frame = 0;
    contacts = 0;
    for (auto _ : state) {
        scene.Move(++frame);
        // Every frame advances the clock by a fixed step, so each iteration runs one physics step.
        Time::Advance(Physics2D::FixedTimeStep);
        Physics2D::Simulate();
    }
    state.counters["enters/frame"] = benchmark::Counter(static_cast<double>(contacts) / frame);
    World::Shutdown();
}
BENCHMARK(Frame)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void PointQuery(benchmark::State& state)
{
    Scene scene(500);
    scene.Move(1);
    Time::Advance(Physics2D::FixedTimeStep);
    Physics2D::Simulate();
    float x = 0;
    for (auto _ : state) {
        x = x > 8 ? -8 : x + 0.01f;
        benchmark::DoNotOptimize(Physics2D::OverlapPointAll({x, 0.5f}));
    }
    World::Shutdown();
}
BENCHMARK(PointQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
