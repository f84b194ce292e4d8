#pragma once
// One ringing telephone of the pre-call scene, standing for a home patient: from its start it
// rings every few seconds, shaking its receiver and picture, until it goes; a tap tells every
// listener whose call it is.

#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class Button;
}

namespace Game {

class PreUrgentCallButtonController : public Engine::Component {
    ENGINE_COMPONENT(PreUrgentCallButtonController, Engine::Component)
public:
    static inline Engine::Event<int> tapOn;

    static constexpr const char* ringSound = "kwopa";
    static constexpr float shakeDegrees = 16;
    static constexpr float shakeSeconds = 1;
    static constexpr int shakeVibrato = 6;
    static constexpr float ringPause = 3;

    static void Reflect(Engine::Schema<PreUrgentCallButtonController>& s)
    {
        s.Field("charIndex", &Self::charIndex).Field("buttons", &Self::buttons).Method("OnTap", &Self::OnTap);
    }

    int charIndex = 0;
    std::vector<Engine::Ref<Engine::GameObject>> buttons;

    void OnTap() { tapOn.Raise(charIndex); }
    // How far a shaken object is turned, `t` seconds into a shake of `degrees`: swings that die away.
    static float ShakeAngle(float t, float degrees);

protected:
    void Awake() override;
    void Start() override { StartRoutine(Ring()); }
    void OnDestroy() override;

private:
    Engine::Routine Ring();
    void Shake(Engine::GameObject& target);

    Engine::Ref<Engine::UI::Button> button;
};

}  // namespace Game
