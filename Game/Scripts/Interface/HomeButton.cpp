#include "Game/Scripts/Interface/HomeButton.h"

#include "Framework/Application/KeyListener.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"

namespace Game {

void HomeButton::GoHome()
{
    // A second request while the menu is already on its way would only be refused.
    if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(Scenes::MainMenu);
}

void HomeButton::Click(Engine::PointerEventData&)
{
    GoHome();
}

void HomeButton::OnEnable()
{
    Qel::KeyListener::AddKey(Engine::Key::Escape, {this, &Self::OnKey});
}

void HomeButton::OnDisable()
{
    Qel::KeyListener::RemoveListener({this, &Self::OnKey});
}

void HomeButton::OnKey(Engine::Key key)
{
    if (key == Engine::Key::Escape) GoHome();
}

ENGINE_REGISTER_COMPONENT(HomeButton);

}  // namespace Game
