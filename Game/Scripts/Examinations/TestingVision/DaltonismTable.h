#pragma once
// A colour plate: a disc of dots in which figures show only by their colour. It lists its
// figures and switches them on, off and swinging by kind.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Examinations/TestingVision/DaltonismElementsTypes.h"

namespace Game {

class DaltonismElement;

class DaltonismTable : public Engine::Component {
    ENGINE_COMPONENT(DaltonismTable, Engine::Component)
public:
    std::vector<Engine::Ref<DaltonismElement>> elements;

    static void Reflect(Engine::Schema<DaltonismTable>& s) { s.Field("elements", &Self::elements); }

    // In element order.
    std::vector<DaltonismElementsTypes> GetElementsTypes() const;
    // The first element of that kind, or null.
    DaltonismElement* GetTargetElement(DaltonismElementsTypes type) const;
    Engine::GameObject* GetTargetObject(DaltonismElementsTypes type) const;
    void ActivateAnimation(DaltonismElementsTypes type);
    void ActivateElements(bool active);
};

}  // namespace Game
