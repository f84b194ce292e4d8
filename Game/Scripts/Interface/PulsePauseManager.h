#pragma once
// Pulses a button that waits for the child (the resume button of the pause panel, a tooltip's
// button): a second after it is switched on, or at once when the game is paused, two beats and a
// 2 s rest, endlessly and on real time, so the pulse goes on while the game stands still.
// Switching it off ends the wait and the pulse and puts the button back at its rest scale.

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Game {

class PulsePauseManager : public Engine::Component {
    ENGINE_COMPONENT(PulsePauseManager, Engine::Component)
public:
    static void Reflect(Engine::Schema<PulsePauseManager>&) {}

    static constexpr float WaitSeconds = 1;
    static constexpr float BeatSeconds = 0.2f;
    static constexpr float RestSeconds = 2;

    // The rest scale the beats swell from.
    Engine::Vec3 _scale{1, 1, 1};
    // The running pulse; inactive while waiting or switched off.
    const Engine::Tween& Pulse() const { return pulse; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine WaitThenPulse();
    void StartPulse();

    Engine::RoutineHandle wait;
    Engine::Tween pulse;
};

}  // namespace Game
