#pragma once
// A toy on the bookcase of the injections scene. While the patient is frightened the child taps
// the toys to cheer it up: each plays its own sound (and the robot and the barrel organ their
// motion), never on top of itself, and every tap counts towards the calm.

#include <cstdint>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
struct Gesture;
}  // namespace Engine

namespace Game {

enum class ToysInBooCase : std::int32_t { SHEEP = 0, PHONE = 1, ROBOT = 2, SHARMANKA = 3 };

class ToyInBookCaseController : public Engine::Component {
    ENGINE_COMPONENT(ToyInBookCaseController, Engine::Component)
public:
    static inline Engine::Event<> tapOn;

    ToysInBooCase type = ToysInBooCase::SHEEP;
    Engine::Ref<Engine::SkeletonAnimation> animator;

    static void Reflect(Engine::Schema<ToyInBookCaseController>& s);

    // What a touch on the toy does: its sound and motion, then tapOn.
    void React();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Vec3 restingScale{1, 1, 1};
    void OnTouchStart(const Engine::Gesture& gesture);
};

}  // namespace Game
