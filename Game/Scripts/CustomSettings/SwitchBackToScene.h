#pragma once
// The back key of a scene: Escape (the phone's back key) opens a fixed scene, by name when one is
// given, else the member of Scenes set on it. A button may call Action for the same.

#include <string>

#include "Engine/Input/Key.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/CustomSettings/Scenes.h"

namespace Game {

class SwitchBackToScene : public Engine::Component {
    ENGINE_COMPONENT(SwitchBackToScene, Engine::Component)
public:
    static void Reflect(Engine::Schema<SwitchBackToScene>& s)
    {
        s.Field("sceneName", &Self::sceneName)
            .Field("target_scene", &Self::target_scene)
            .Method("Action", &Self::Action);
    }

    void ProcessKey(Engine::Key key);
    void Action();

    std::string sceneName;
    Scenes target_scene = Scenes::MainMenu;

protected:
    void OnEnable() override;
    // Leaves the key watched: other listeners may want it.
    void OnDisable() override;
};

}  // namespace Game
