/*
 * Ties the Escape key to a scene change for as long as the component is enabled: OnEnable and
 * OnDisable add and remove the same handler, and ProcessKey passes Escape on to Action.
 */
#include "Game/Scripts/CustomSettings/SwitchBackToScene.h"

#include "Framework/Application/KeyListener.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"

namespace Game {

void SwitchBackToScene::OnEnable()
{
    Qel::KeyListener::AddKey(Engine::Key::Escape, {this, &Self::ProcessKey});
}

void SwitchBackToScene::OnDisable()
{
    Qel::KeyListener::RemoveListener({this, &Self::ProcessKey});
}

void SwitchBackToScene::ProcessKey(Engine::Key key)
{
    if (key == Engine::Key::Escape) Action();
}

void SwitchBackToScene::Action()
{
    if (!sceneName.empty())
        Qel::SceneLoaderBase::SwitchToScene(sceneName, -1);
    else
        SceneLoader::SwitchToScene(target_scene, -1);
}

ENGINE_REGISTER_COMPONENT(SwitchBackToScene);

}  // namespace Game
