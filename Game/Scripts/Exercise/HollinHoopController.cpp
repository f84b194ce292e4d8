/*
 * Supplies the hoop's constants and passes the figure's taps to the shared fill.
 */
#include "Game/Scripts/Exercise/HollinHoopController.h"

#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/GameObject.h"
#include "Game/Scripts/Exercise/HoopController.h"

namespace Game {

// About 1000 taps fill the indicator and the voice comes near the 200th. Three idle seconds cost
// 0.1, or a hundred taps.
ExerciseFillSettings HollinHoopController::Constants()
{
    ExerciseFillSettings s;
    s.step = 0.001f;
    s.decay = 0.1f;
    s.period = 3;
    s.progressVoice = "6wj-238";
    s.progressAt = 0.2f;
    s.startVoices = {"6wj-237"};
    s.zoom = 0.8f;
    s.cameraPoint = {-0.54f, 0.24f, -10};
    return s;
}

void HollinHoopController::OnEnable()
{
    ListenWhileEnabled(HoopController::tapOn, &Self::OnFigureTap);
}

ENGINE_REGISTER_COMPONENT(HollinHoopController);

}  // namespace Game
