/*
 * Runs the pre-call scene from ringing phones to chosen patient. Each phone rings and shakes in an
 * endless routine, and a tap raises the shared tapOn event with the phone's index. The scene's
 * controller hears it while enabled, stores the index in the game state and moves on to the cart
 * choice.
 */
#include <cmath>
#include <numbers>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"
#include "Engine/Interface/Button.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Activities/UrgentCall/PreUrgentCallButtonController.h"
#include "Game/Scripts/Activities/UrgentCall/PreUrgentCallController.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

namespace {
Engine::RunStatic<Engine::Ref<PreUrgentCallController>> instance;
}

// Buttons.

void PreUrgentCallButtonController::Awake()
{
    button = gameObject().GetComponent<Engine::UI::Button>();
    if (auto* b = button.Get()) b->onClick.AddListener([this] { OnTap(); });
}

void PreUrgentCallButtonController::OnDestroy()
{
    if (auto* b = button.Get()) b->onClick.RemoveAllListeners();
}

// A sine whose height shrinks evenly to nothing. With 16 degrees, 1 s and 6 swings, t = 1/24 s
// gives 16 * 23/24, about 15.3 degrees, and t = 13/24 s only about 7.3. Outside the shake it is
// exactly 0, so the object ends at its rest angle.
float PreUrgentCallButtonController::ShakeAngle(float t, float degrees)
{
    if (t <= 0 || t >= shakeSeconds) return 0;
    float share = t / shakeSeconds;
    return degrees * (1 - share) * std::sin(2 * std::numbers::pi_v<float> * shakeVibrato * share);
}

void PreUrgentCallButtonController::Shake(Engine::GameObject& target)
{
    Engine::Ref<Engine::GameObject> ref(&target);
    // The rest angle is read anew for each shake, so one shake must end before the next begins, or
    // the object would drift. A shake of 1 s within a pause of 3 s keeps to that.
    auto rest = target.LocalEulerAngles();
    // Running from 0 to shakeSeconds in as many seconds, with linear ease, makes the tweened value
    // the elapsed time.
    Engine::Tween::Float(0, shakeSeconds, shakeSeconds,
                         [ref, rest](float t) {
                             if (auto* o = ref.Get())
                                 o->SetLocalEulerAngles({rest.x, rest.y, rest.z + ShakeAngle(t, shakeDegrees)});
                         })
        .SetEase(Engine::Ease::Linear)
        .SetLink(target);
}

Engine::Routine PreUrgentCallButtonController::Ring()
{
    for (;;) {
        Qel::AudioController::PlaySound(ringSound, Qel::StreamGroup::FX, 1, false);
        for (auto& shaken : buttons)
            if (auto* o = shaken.Get(); o && o->ActiveInHierarchy()) Shake(*o);
        auto pause = Engine::Seconds(ringPause);
        co_await pause;
    }
}

// Scene.

PreUrgentCallController* PreUrgentCallController::Instance()
{
    return instance->Get();
}

void PreUrgentCallController::Awake()
{
    if (!instance->Get()) *instance = Engine::Ref<PreUrgentCallController>(this);
}

void PreUrgentCallController::OnDestroy()
{
    // Only the registered controller clears the entry; a later duplicate leaves it alone when it
    // goes.
    if (instance->Get() == this) *instance = {};
}

void PreUrgentCallController::OnEnable()
{
    ListenWhileEnabled(PreUrgentCallButtonController::tapOn, &Self::CheckNextScene);
}

void PreUrgentCallController::Start()
{
    const Engine::Ref<Engine::GameObject>* spots[] = {&buttonFennowPos, &buttonPirraPos, &buttonQuordyPos};
    // There are three spots, so the index must be 0, 1 or 2.
    auto& at = *spots[Engine::Random::Range(0, 3)];
    auto* hint = FingerHintController::Instance();
    if (hint && at) hint->StartTap(*at, {}, 1);
    if (!callLine.empty()) Qel::AudioController::PlaySound(callLine, Qel::StreamGroup::VOICE);
}

void PreUrgentCallController::CheckNextScene(int charIndex)
{
    if (chosen) return;
    auto* state = MainGameController::Instance();
    if (!state) {
        Engine::Log::Error("{}: no game state to keep the patient at home {}", Describe(), charIndex);
        return;
    }
    // Set only once the game state is known to exist, so a tap that failed for lack of it can be
    // tried again.
    chosen = true;
    StopHint();
    // Stored before the scene changes, because the later rides read it through
    // HomeVisitRide::HomeIndex.
    state->targetInHomeCharacterIndex = charIndex;
    SceneLoader::SwitchToScene(Scenes::TelegaChooseWithoutChar);
}

ENGINE_REGISTER_COMPONENT(PreUrgentCallButtonController);
ENGINE_REGISTER_COMPONENT(PreUrgentCallController);

}  // namespace Game
