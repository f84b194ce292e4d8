/*
 * Turns each correct circling movement into a gesture on the shared fill and gives the exercise an
 * ending that also silences the flywheel.
 */
#include "Game/Scripts/Exercise/HollinBikeController.h"

#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/GameObject.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Exercise/BikeController.h"
#include "Game/Scripts/Exercise/CircleGestureDetection.h"

namespace Game {

// Filling from empty takes about 1000 steps, with the voice near the 500th; each 0.3 s of pause
// costs 0.01, or ten steps.
ExerciseFillSettings HollinBikeController::Constants()
{
    ExerciseFillSettings s;
    s.step = 0.001f;
    s.decay = 0.01f;
    s.period = 0.3f;
    s.progressVoice = "6wj-215";
    s.progressAt = 0.5f;
    s.startVoices = {"6wj-244"};
    s.zoom = 0.9f;
    s.cameraPoint = {-0.54f, 0.24f, -10};
    return s;
}

void HollinBikeController::WireFill()
{
    // This must run first: it sets its own finishing callback, which would otherwise overwrite the
    // one assigned below.
    ExerciseSceneController::WireFill();
    // The bike's ending also marks the scene finished, so later circles change nothing, and stops
    // the flywheel.
    fill.finishing = [this] {
        finished = true;
        if (auto* bike = bikeController.Get()) bike->OnFinish();
        Qel::AudioController::StopSound(BikeController::loopSound, Qel::StreamGroup::FX);
    };
}

void HollinBikeController::OnEnable()
{
    ListenWhileEnabled(CircleGestureDetection::correctMovement, &Self::OnCircle);
}

void HollinBikeController::OnCircle()
{
    if (finished) return;
    fill.OnGesture();
}

ENGINE_REGISTER_COMPONENT(HollinBikeController);

}  // namespace Game
