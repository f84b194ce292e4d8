#pragma once
// The start of the exercise circuit: Blusette and Hollin walk in, Hollin hops onto the scales and
// is glum at what they say, and Blusette's suggestion leads straight on to the map.

#include "Engine/Animation/TrackEntry.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class HollinStartCutSceneController : public Engine::Component {
    ENGINE_COMPONENT(HollinStartCutSceneController, Engine::Component)
public:
    static constexpr float walkSeconds = 2;
    static constexpr float hollinDelay = 1;
    static constexpr float effectVolume = 0.8f;

    Engine::Ref<Engine::SkeletonAnimation> blusetteAnimator;
    Engine::Ref<Engine::SkeletonAnimation> hollinAnimator;
    Engine::Ref<Engine::GameObject> startPosBlusette;
    Engine::Ref<Engine::GameObject> startPosHollin;
    Engine::Ref<Engine::GameObject> posScales;
    Engine::Ref<Engine::GameObject> scales;
    Engine::TrackEntryRef trackBlusette;
    Engine::TrackEntryRef trackHollin;

    static void Reflect(Engine::Schema<HollinStartCutSceneController>& s);

protected:
    void Start() override;

private:
    Engine::Routine StartGo();
    Engine::Routine HollinGo();
    Engine::Routine NextPart();
    float PlayHollin(const char* name, bool loop);
};

}  // namespace Game
