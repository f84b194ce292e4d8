#pragma once
// A think cloud over somebody in the reception: it comes up and goes down by its animator's
// "show" and "hide", may carry a visit time, and pulses to catch a child's eye, once or, with a
// click every four seconds, until it is hidden.

#include <string>

#include "Engine/Animation/Tween.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Animator;
}

namespace Game {

class SpriteDigits;

class ThinkCloudController : public Engine::Component {
    ENGINE_COMPONENT(ThinkCloudController, Engine::Component)
public:
    static constexpr float punch = 0.1f;
    static constexpr float onceSeconds = 2;
    static constexpr float loopSeconds = 1;
    static constexpr float loopDelay = 3;

    // The visit time; a cloud without one only shows and hides.
    Engine::Ref<SpriteDigits> visitTime;
    // Its own, found when created when the scene names none.
    Engine::Ref<Engine::Animator> animator;
    // What the pulses swell: a child of the cloud, since the animator owns the cloud's own scale.
    // The cloud itself when none is named.
    Engine::Ref<Engine::GameObject> body;

    static void Reflect(Engine::Schema<ThinkCloudController>& s);

    void SetTime(const std::string& time);
    void ShowCloud(bool show);
    void HintOnce();
    void HintLoop();

    bool Shown() const { return shown_; }
    // A pulse is running or waiting to start.
    bool Pulsing() const { return pulse_.IsActive(); }

protected:
    void Awake() override;

private:
    Engine::GameObject& Body();

    Engine::Tween pulse_;
    bool shown_ = false;
};

}  // namespace Game
