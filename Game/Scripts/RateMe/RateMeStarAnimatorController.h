#pragma once
// The shimmer that runs over the rating stars until the child taps one of them.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Animator;
}

namespace Game {

class RateMeStarAnimatorController : public Engine::Component {
    ENGINE_COMPONENT(RateMeStarAnimatorController, Engine::Component)
public:
    Engine::Ref<Engine::Animator> anim;

    static void Reflect(Engine::Schema<RateMeStarAnimatorController>& s)
    {
        s.Field("anim", &Self::anim).Method("StartPlay", &Self::StartPlay);
    }

    void StartPlay();

protected:
    void OnEnable() override;

private:
    void StopPlay();
};

}  // namespace Game
