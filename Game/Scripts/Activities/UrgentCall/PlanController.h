#pragma once
// One destination of the street run: the street that leads to a home patient's house, with its
// scrolling scenery, the layer that carries what lies on the road, and, tagged "FinalPos", the spot
// in front of the house where the cart stops.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class ParalaxBackground;

class PlanController : public Engine::Component {
    ENGINE_COMPONENT(PlanController, Engine::Component)
public:
    static constexpr const char* finalPosTag = "FinalPos";

    static void Reflect(Engine::Schema<PlanController>& s)
    {
        s.Field("mainGroupHolder", &Self::mainGroupHolder).Field("movableParalax", &Self::movableParalax);
    }

    Engine::Ref<Engine::GameObject> mainGroupHolder;
    Engine::Ref<ParalaxBackground> movableParalax;

    Engine::GameObject* GetMainGroup() const { return mainGroupHolder.Get(); }
    ParalaxBackground* GetParalax() const { return movableParalax.Get(); }
};

}  // namespace Game
