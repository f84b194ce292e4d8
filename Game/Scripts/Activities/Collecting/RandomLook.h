#pragma once
// Gives its sprite one of a few looks, drawn anew each time the object is switched on, so that the
// copies of one pooled item do not all look alike.

#include <memory>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Sprite;
}

namespace Game {

class RandomLook : public Engine::Component {
    ENGINE_COMPONENT(RandomLook, Engine::Component)
public:
    std::vector<std::shared_ptr<Engine::Sprite>> looks;

    static void Reflect(Engine::Schema<RandomLook>& s);

protected:
    void OnEnable() override;
};

}  // namespace Game
