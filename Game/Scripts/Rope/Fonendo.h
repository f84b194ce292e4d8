#pragma once
// The stethoscope's head that the child drags to the patient: while held it follows the finger
// (a little left of and above it, so the finger does not hide it) and grows to 1.75 times its
// size; let go, it shrinks back. Return() sends it home. The last one made is Instance().

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Rigidbody2D;
}

namespace Game {
class throwhook;
}

namespace Game::Dravik::nAmbulanceFonendo {

class Fonendo : public Engine::Component {
    ENGINE_COMPONENT(Fonendo, Engine::Component)
public:
    static void Reflect(Engine::Schema<Fonendo>& s);

    static constexpr float HeldScale = 1.75f;
    static constexpr float ReturnSeconds = 1;
    // Where the head is held against the finger.
    static constexpr Engine::Vec2 FingerOffset{-1, 0.5f};

    static Fonendo* Instance();

    // Off also lets it shrink back.
    void SetEnableDisableDrag(bool enable);
    // Moves it home in 1 s.
    Engine::Tween Return();
    void ReturnBound() { Return(); }
    void DoMove();
    float TargetScale() const { return targetScale; }

    float speed = 2;
    bool isDragEnabled = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<throwhook> hook;
    Engine::Ref<Engine::Rigidbody2D> body;
    Engine::Vec3 defPos;
    float defScale = 1;
    float targetScale = 1;
};

}  // namespace Game::Dravik::nAmbulanceFonendo
