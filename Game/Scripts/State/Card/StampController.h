#pragma once
// The stamp slot on the medical card. It wants one stamp picture, drawn at random; a flying stamp
// whose picture is that one (its name begins with the wanted one's) lands in the slot, any other
// flies back to where it came from.

#include <memory>
#include <vector>

#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Game {

class StampController : public Engine::Component, public Engine::ITriggerHandler2D {
    ENGINE_COMPONENT(StampController, Engine::Component)
public:
    // The right stamp has landed.
    static inline Engine::Event<> stampInPos;
    // The slot now wants this picture.
    static inline Engine::Event<std::shared_ptr<Engine::Sprite>> stampSet;
    static constexpr const char* stampTag = "Stamp";

    Engine::Ref<Engine::Collider2D> collider;
    std::vector<std::shared_ptr<Engine::Sprite>> allStamps;
    Engine::Ref<Engine::SpriteRenderer> stampSpriteRenderer;

    static void Reflect(Engine::Schema<StampController>& s);

    void SetRandStamp();
    void ColliderEnable(bool enable);
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Game
