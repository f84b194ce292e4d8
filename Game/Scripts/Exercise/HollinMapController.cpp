/*
 * Greets the player with a random voice and a tap hint on a random spot, then opens the exercise
 * scene belonging to the play button that was tapped.
 */
#include "Game/Scripts/Exercise/HollinMapController.h"

#include "Engine/World/GameObject.h"
#include "Engine/World/Random.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Exercise/ExerciseHints.h"
#include "Game/Scripts/Exercise/HollinMapPlayBtn.h"

namespace Game {

void HollinMapController::Reflect(Engine::Schema<HollinMapController>& s)
{
    s.Field("_pints_ForFinger", &Self::_pints_ForFinger).Method("LoadLevel", &Self::LoadLevel);
}

void HollinMapController::OnEnable()
{
    ListenWhileEnabled(HollinMapPlayBtn::tapOn, &Self::OnHollinMapPlayBtnTapOn);
}

void HollinMapController::Start()
{
    static constexpr const char* invitations[] = {"6wj-234", "6wj-235", "6wj-236"};
    // The 3 is the number of invitations and has to change with the list.
    Qel::AudioController::PlayVoice(invitations[Engine::Random::Range(0, 3)], 1, false);
    // An empty list has no spot to index, so the hint is left out.
    if (!_pints_ForFinger.empty())
        ExerciseHints::Tap(_pints_ForFinger[Engine::Random::Range(0, static_cast<int>(_pints_ForFinger.size()))]);
}

void HollinMapController::OnHollinMapPlayBtnTapOn(FitnnessEquipmentTypes type)
{
    LoadLevel(type);
}

void HollinMapController::LoadLevel(FitnnessEquipmentTypes type)
{
    // A type outside the known equipment yields no scene, and the map simply stays open.
    if (auto scene = ExerciseScene(type)) SceneLoader::SwitchToScene(*scene, -1);
}

ENGINE_REGISTER_COMPONENT(HollinMapController);

}  // namespace Game
