#pragma once
// One slot of the hearing test's row of toys: it shows the toy it is given, knows whether that toy
// is the one just heard, and answers a touch with a bounce and, half a second later, the verdict.
// A touch on any slot switches every slot off until the scene switches them on again, so one
// answer cannot be given twice.

#include <memory>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Collider2D;
struct Sprite;
class SpriteRenderer;
struct Gesture;
}  // namespace Engine

namespace Game {

class ToyHearingController : public Engine::Component {
    ENGINE_COMPONENT(ToyHearingController, Engine::Component)
public:
    // A slot was judged: whether it holds the toy that was heard.
    static inline Engine::Event<bool> tapOn;
    // A slot was touched: every slot stops taking touches.
    static inline Engine::Event<> tapStart;

    static constexpr float verdictDelay = 0.5f;
    static constexpr float punchSeconds = 0.5f;

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::Collider2D> collider;
    bool isTarget = false;

    static void Reflect(Engine::Schema<ToyHearingController>& s);

    // An empty sprite leaves the slot empty: it shows nothing and takes no touch.
    void SetToy(std::shared_ptr<Engine::Sprite> sprite, bool target);
    void Activate(bool activate);
    bool HasToy() const { return hasToy; }
    bool Active() const;

protected:
    void OnEnable() override;

private:
    void OnTouchStart(const Engine::Gesture& gesture);
    void OnTapStart() { Activate(false); }

    bool hasToy = false;
};

}  // namespace Game
