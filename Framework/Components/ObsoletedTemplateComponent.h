#pragma once
// Marks a scene object that should no longer be there: when it starts it says so, by object and
// scene, with the comment left on it, and switches its object off.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Qel::Utility {

class ObsoletedTemplateComponent : public Engine::Component {
    ENGINE_COMPONENT(ObsoletedTemplateComponent, Engine::Component)
public:
    static void Reflect(Engine::Schema<ObsoletedTemplateComponent>& s);

    std::string comment;

protected:
    void Start() override;
};

}  // namespace Qel::Utility
