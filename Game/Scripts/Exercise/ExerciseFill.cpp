/*
 * Holds one value that rises by a step with each gesture and drains in a routine once the gestures
 * stop, showing it on the slider and passing it to the scene's callbacks. Begin has to come first,
 * since it stores the owner that starts and stops the drain. Each gesture cancels the pending
 * drain and, below 1, starts a new one, so the pause is counted from the latest gesture. Once
 * Finish has set its flag, further gestures change nothing.
 */
#include "Game/Scripts/Exercise/ExerciseFill.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/Component.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Hints/FingerHintController.h"
#include "Game/Scripts/Interface/PanelsShowController.h"

namespace Game {

using Qel::AudioController;
using Qel::StreamGroup;

namespace {
// ZoomOut returns to this fixed place; only the camera's size is remembered from the scene.
const Engine::Vec3 cameraHome{0, 0, -10};
}

void ExerciseFill::Begin(Engine::Component& scene, Engine::UI::RectTransform* panel, Engine::UI::Slider* bar)
{
    owner = &scene;
    indicatorPanel = Engine::Ref<Engine::UI::RectTransform>(panel);
    filledIndicatorPanel = Engine::Ref<Engine::UI::Slider>(bar);
    if (auto* camera = Engine::Camera::Main()) startOrtoSize = camera->orthographicSize;
    Show();
    // One gap is built for each voice, the first being 0, so two voices get 0 and 0.2. The empty
    // check also protects gaps.front(), which needs at least one element.
    if (!settings.startVoices.empty())
        AudioController::Play(settings.startVoices)
            .Group(static_cast<int>(StreamGroup::VOICE))
            .Intervals([&] {
                std::vector<float> gaps(settings.startVoices.size(), startVoiceGap);
                gaps.front() = 0;
                return gaps;
            }())
            .Start();
    if (indicatorPanel) PanelsShowController::ShowHorisontalPanel(*indicatorPanel, true, true);
    if (idleHint) idleHint();
}

void ExerciseFill::OnGesture()
{
    if (finished) return;
    if (settings.zoom > 0 && !cameraOn) {
        ZoomIn();
        cameraOn = true;
    }
    StopHint();
    // The old drain must stop before Fill starts the next, or two would run and only the newer
    // handle would be kept.
    StopDecay();
    Fill();
    if (settings.hintAfterGesture && !finished && idleHint) idleHint();
}

void ExerciseFill::Fill()
{
    if (finished) return;
    value += settings.step;
    Show();
    if (announce) announce(value);
    if (finished) return;  // the figure may end the exercise on the value it just heard
    if (settings.finishOnFull && value >= 1) {
        // The handle is cleared because its routine has just been stopped with the owner's others.
        // Setting 1 removes any overshoot from the slider; announce has already heard the
        // unclamped sum.
        if (owner) owner->StopAllRoutines();
        decay = {};
        value = 1;
        Show();
        Finish();
        return;
    }
    if (value < 1) StartDecay(BackAction());
    // The voice plays once, then waits until BackAction has drained the value to 0 and cleared the
    // flag.
    if (value >= settings.progressAt && !hintPlayed) {
        hintPlayed = true;
        AudioController::PlayVoice(settings.progressVoice, 1, false);
    }
}

// Takes one decay step per period until empty. With a decay of 0.1, a value of 0.25 goes to 0.15,
// 0.05 and -0.05; announce hears that last value before it is clamped to 0 and the routine ends.
Engine::Routine ExerciseFill::BackAction()
{
    for (;;) {
        Engine::Seconds wait(settings.period);
        co_await wait;
        if (cameraOn) {
            ZoomOut();
            cameraOn = false;
        }
        value -= settings.decay;
        Show();
        if (announce) announce(value);
        if (decayed) decayed();
        if (value <= 0) {
            hintPlayed = false;
            value = 0;
            Show();
            co_return;
        }
    }
}

void ExerciseFill::StartDecay(Engine::Routine routine)
{
    if (owner) decay = owner->StartRoutine(std::move(routine));
}

void ExerciseFill::StopDecay()
{
    if (owner) owner->StopRoutine(decay);
    decay = {};
}

void ExerciseFill::Show()
{
    // A scene whose indicator is not a slider passes null to Begin, so nothing is drawn here.
    if (auto* bar = filledIndicatorPanel.Get()) bar->SetValueWithoutNotify(value);
}

void ExerciseFill::ZoomIn()
{
    MoveCamera(startOrtoSize * settings.zoom, settings.cameraPoint, false);
}

void ExerciseFill::ZoomOut()
{
    MoveCamera(startOrtoSize, cameraHome, true);
}

void ExerciseFill::MoveCamera(float size, Engine::Vec3 position, bool hintWhenDone)
{
    auto* camera = Engine::Camera::Main();
    if (!camera) return;
    auto& object = camera->gameObject();
    // The size tween is linked to the camera and the move runs on its object, so both are killed;
    // otherwise an unfinished zoom would pull against the new one.
    Engine::Tweens::Kill(*camera);
    Engine::Tweens::Kill(object);
    Engine::Ref<Engine::Camera> cam(camera);
    Engine::Tween::To([cam] { return cam ? cam->orthographicSize : 0.f; },
                      [cam](float s) {
                          if (auto* c = cam.Get()) c->orthographicSize = s;
                      },
                      size, zoomSeconds)
        .SetLink(*camera);
    auto move = Engine::Tween::Move(object, position, zoomSeconds);
    // The idle hint comes back once the camera is home, but never after the exercise ended.
    if (hintWhenDone)
        move.OnComplete([this] {
            if (!finished && idleHint) idleHint();
        });
}

void ExerciseFill::Finish()
{
    if (finished) return;
    // Set before the callbacks, so a nested Finish returns at once and the zoom home does not
    // bring the idle hint back.
    finished = true;
    StopHint();
    if (finishing) finishing();
    StopDecay();
    if (settings.zoom > 0) {
        ZoomOut();
        cameraOn = false;
    }
    // The voice group is released before the closing voice starts. The panel slides out and the
    // scene changes when that voice completes, not before.
    AudioController::Release(StreamGroup::VOICE);
    AudioController::PlayVoice(finishVoice, 1, false).OnComplete({owner, [this] {
                                                                      if (indicatorPanel)
                                                                          PanelsShowController::ShowHorisontalPanel(
                                                                              *indicatorPanel, false, true);
                                                                      SceneLoader::LeaveTo(Scenes::HollinRest);
                                                                  }});
}

}  // namespace Game
