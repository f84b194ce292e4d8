#pragma once
// The sterilization bar of the injections scene: a ring on the interface that fills while the
// cotton wool rubs the patient's arm, and says so when it is full.

#include "Engine/Animation/Tween.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class Image;
}

namespace Game {

class CircleBarController : public Engine::Component {
    ENGINE_COMPONENT(CircleBarController, Engine::Component)
public:
    static inline Engine::Event<> filled;
    static constexpr float fillSeconds = 2;

    Engine::Ref<Engine::UI::Image> bar;

    static void Reflect(Engine::Schema<CircleBarController>& s);

    // Fills in two seconds, then empties at once and raises filled. A fill already running goes on.
    void Fill();
    void ResetFill();
    bool Filling() const { return fill_.IsActive(); }

private:
    Engine::Tween fill_;
};

}  // namespace Game
