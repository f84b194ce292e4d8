#pragma once
// A preview of an obstacle's animations for whoever draws them, outside the runs: the gown's first
// pose at the start, the toy box's tumble on each press of the first button, and its rest pose on
// each press of the second.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class TestHalat : public Engine::Component {
    ENGINE_COMPONENT(TestHalat, Engine::Component)
public:
    static void Reflect(Engine::Schema<TestHalat>&) {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
};

}  // namespace Game
