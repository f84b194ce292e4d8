#pragma once
// Scale pulses that draw a child's eye to a button or a figure. Each one runs its loop while its
// object is enabled and ends it when disabled, so a hidden button never keeps a tween going.

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

// Swells `_any` to 1.1 and back, endlessly.
class ScaleAnimation : public Engine::Component {
    ENGINE_COMPONENT(ScaleAnimation, Engine::Component)
public:
    static void Reflect(Engine::Schema<ScaleAnimation>& s) { s.Field("_any", &Self::_any); }
    Engine::Ref<Engine::GameObject> _any;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween _animation;
};

// After 1.5 s, two swells to 1.1 in 0.5 s each way; then the next cycle.
class ButtonPulsation : public Engine::Component {
    ENGINE_COMPONENT(ButtonPulsation, Engine::Component)
public:
    static void Reflect(Engine::Schema<ButtonPulsation>&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Cycle();
    Engine::Tween pulse;
};

// Two swells to `_scaleVector` in 0.4 s each way, then a 2 s rest, endlessly.
class PlayButton : public Engine::Component {
    ENGINE_COMPONENT(PlayButton, Engine::Component)
public:
    static void Reflect(Engine::Schema<PlayButton>& s) { s.Field("_scaleVector", &Self::_scaleVector); }
    Engine::Vec3 _scaleVector{1.4f, 1.4f, 0};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween pulse;
};

}  // namespace Game
