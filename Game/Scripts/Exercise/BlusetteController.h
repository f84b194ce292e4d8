#pragma once
// Blusette the coach, in her visor, beside every exercise: she idles, and cheers once each when the
// indicator passes a third, two thirds and nearly all of the way.

#include "Engine/Animation/TrackEntry.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class BlusetteController : public Engine::Component {
    ENGINE_COMPONENT(BlusetteController, Engine::Component)
public:
    static constexpr float nearlyFull = 0.98f;
    static constexpr float twoThirds = 0.66f;
    static constexpr float oneThird = 0.33f;

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::TrackEntryRef track;
    bool good1 = false;
    bool good2 = false;
    bool good3 = false;
    float targetValue = 0;

    static void Reflect(Engine::Schema<BlusetteController>&) {}

    void OnFilledValueChanged(float val);
    void OnFilledValueIncreases();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Routine RandAnimations();
    void Cheer(bool loop, float lengths);
    float Play(const char* name, bool loop);

    Engine::RoutineHandle _randAnimations;
};

}  // namespace Game
