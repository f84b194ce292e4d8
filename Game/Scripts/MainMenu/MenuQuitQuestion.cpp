/*
 * Asks before quitting, using the panel's own active flag as the only record of whether the
 * question is open, so code that switches the panel directly stays in step with the back key.
 */
#include "Game/Scripts/MainMenu/MenuQuitQuestion.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/Application.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"
#include "Framework/Scenes/SceneLoaderBase.h"

namespace Game {

void MenuQuitQuestion::Reflect(Engine::Schema<MenuQuitQuestion>& s)
{
    s.Field("panel", &Self::panel).Method("Ask", &Self::Ask).Method("Stay", &Self::Stay).Method("Leave", &Self::Leave);
}

void MenuQuitQuestion::Ask()
{
    if (panel) panel->SetActive(true);
}

void MenuQuitQuestion::Stay()
{
    if (panel) panel->SetActive(false);
}

void MenuQuitQuestion::Leave()
{
    Engine::Log::Info("The player leaves from the main menu");
    Engine::Application::RequestQuit();
}

bool MenuQuitQuestion::IsAsking() const
{
    // Without a panel this is false, so the back key then ends in Ask, which does nothing.
    return panel && panel->ActiveSelf();
}

void MenuQuitQuestion::Update()
{
    // GetKeyDown reports the press and not the hold, so one press toggles the panel once.
    if (!Engine::Input::GetKeyDown(Engine::Key::Escape) || Qel::SceneLoaderBase::IsLoadingLevel()) return;
    if (IsAsking())
        Stay();
    else
        Ask();
}

ENGINE_REGISTER_COMPONENT(MenuQuitQuestion);

}  // namespace Game
