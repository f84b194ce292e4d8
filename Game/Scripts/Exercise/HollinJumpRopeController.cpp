/*
 * Supplies the rope's constants and passes each tap event to the shared fill as a gesture.
 */
#include "Game/Scripts/Exercise/HollinJumpRopeController.h"

#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Exercise/JumpRopeController.h"

namespace Game {

// About 100 taps without a pause fill the indicator, with the voice near the 20th; each idle
// second takes back ten.
ExerciseFillSettings HollinJumpRopeController::Constants()
{
    ExerciseFillSettings s;
    s.step = 0.01f;
    s.decay = 0.1f;
    s.period = 1;
    s.progressVoice = "6wj-238";
    s.progressAt = 0.2f;
    s.startVoices = {"6wj-237"};
    s.zoom = 0.9f;
    s.cameraPoint = {-0.54f, 0.24f, -10};
    return s;
}

void HollinJumpRopeController::OnEnable()
{
    ListenWhileEnabled(JumpRopeController::tapOn, &Self::OnTap);
}

ENGINE_REGISTER_COMPONENT(HollinJumpRopeController);

}  // namespace Game
