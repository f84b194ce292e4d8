#pragma once
// Hollin in the rest scene: he walks in tired and drops onto the chair, and once rested gets up,
// runs to the scales and is happy with what they show.

#include "Engine/Animation/TrackEntry.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class HollinRestController : public Engine::Component {
    ENGINE_COMPONENT(HollinRestController, Engine::Component)
public:
    // He sits on the chair.
    static inline Engine::Event<> onPos;
    // He lands on the scales.
    static inline Engine::Event<> scalesStart;
    // He steps down from them.
    static inline Engine::Event<> scalesFinished;

    static constexpr float walkInSeconds = 3.8f;
    static constexpr float runSeconds = 2;
    static constexpr float effectVolume = 0.8f;

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::Ref<Engine::GameObject> posOnChair;
    Engine::Ref<Engine::GameObject> posNearChair;
    Engine::Ref<Engine::GameObject> posScales;
    Engine::TrackEntryRef track;

    static void Reflect(Engine::Schema<HollinRestController>& s);

    void MoveInPosChair();
    void MoveToScales();

private:
    Engine::Routine WalkIn();
    Engine::Routine GoToScales();
    float Play(const char* name, bool loop);
    Engine::Routine MoveTo(const Engine::Ref<Engine::GameObject>& target, float seconds);
};

}  // namespace Game
