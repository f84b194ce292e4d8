#pragma once
// The three patients who are afraid of the injection, each in a thought cloud of its own: Pirra
// slips behind the bookcase, Fennow into the curtain and Tarvo under the blanket, one after the
// other. The intro starts the chain with HidePirra.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"

namespace Engine {
template <class T>
class Schema;
class SkeletonAnimation;
}  // namespace Engine

namespace Game {

class CloudsController : public Engine::Component {
    ENGINE_COMPONENT(CloudsController, Engine::Component)
public:
    Engine::Ref<Engine::GameObject> _cloudPirra, _cloudFennow, _cloudTarvo;
    Engine::Ref<Engine::GameObject> _bed, _shtora;
    Engine::Ref<Engine::SkeletonAnimation> _pirra, _fennow, _tarvo;
    Engine::Ref<Engine::GameObject> _pirraHidePoint, _fennowHidePoint, _tarvoHidePoint;

    static void Reflect(Engine::Schema<CloudsController>& s);

    // Each runs to its end and starts the next: Pirra, then Fennow, then Tarvo.
    Engine::Routine HidePirra();
    Engine::Routine HideFennow();
    Engine::Routine HideTarvo();

private:
    // The cloud pops up a touch beyond full size, as a bubble does.
    static void PopCloud(Engine::GameObject& cloud);
    // The figure plays `animation` and scurries to the hide point's x.
    static void RunTo(Engine::SkeletonAnimation& figure, const Engine::GameObject& point, const char* animation);
};

}  // namespace Game
