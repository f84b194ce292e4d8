/*
 * Turns a click, or a bound call to Open, into a request to the framework's loader; a non-empty
 * safeTarget wins over target.
 */
#include "Game/Scripts/CustomSettings/GoToSceneButton.h"

#include "Engine/Core/Log.h"
#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/Scenes/SceneLoaderBase.h"

namespace Game {

void GoToSceneButton::Awake()
{
    Base::Awake();
    // Two of them would open two scenes from one tap.
    if (gameObject().GetComponents<GoToSceneButton>().size() > 1)
        Engine::Log::Error("{} has more than one GoToSceneButton; a button opens one scene", gameObject().Path());
}

void GoToSceneButton::Click(Engine::PointerEventData&)
{
    Open();
}

void GoToSceneButton::Open()
{
    // Reset before the request, so the mode is 0 whatever becomes of the switch.
    if (resetGameMode) Qel::AnalyticsManager::game_mode = 0;
    Qel::SceneLoaderBase::SwitchToScene(safeTarget.empty() ? std::string(SceneName(target)) : safeTarget, -1);
}

ENGINE_REGISTER_COMPONENT(GoToSceneButton);

}  // namespace Game
