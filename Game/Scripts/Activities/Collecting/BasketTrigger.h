#pragma once
// The basket's mouth: every pooled item that falls in is counted, shown on both counters, greeted
// with a sparkle and handed back to its pool.

#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class ParticleSystem;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Game {

class BasketTrigger : public Engine::Component, public Engine::ITriggerHandler2D {
    ENGINE_COMPONENT(BasketTrigger, Engine::Component)
public:
    static inline Engine::Event<int> caught;

    Engine::Ref<Engine::UI::Text> counterText;
    Engine::Ref<Engine::UI::Text> counterTextWin;
    Engine::Ref<Engine::ParticleSystem> effect;

    static void Reflect(Engine::Schema<BasketTrigger>& s);

    int Counter() const { return counter; }
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    int counter = 0;
};

}  // namespace Game
