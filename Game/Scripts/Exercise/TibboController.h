#pragma once
// Tibbo standing by at the exercises, writing in a notebook.

#include "Engine/Animation/TrackEntry.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class TibboController : public Engine::Component {
    ENGINE_COMPONENT(TibboController, Engine::Component)
public:
    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::TrackEntryRef track;

    static void Reflect(Engine::Schema<TibboController>&) {}

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Game
