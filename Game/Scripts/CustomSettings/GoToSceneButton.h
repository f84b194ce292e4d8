#pragma once
// A button whose one job is to open another scene. The target is set on the button in the scene
// file; `safeTarget` names a scene by text where the target is not a member of Scenes.

#include <string>

#include "Engine/World/Schema.h"
#include "Framework/Controls/PointerClickBase.h"
#include "Game/Scripts/CustomSettings/Scenes.h"

namespace Game {

class GoToSceneButton : public Qel::PointerClickBase {
    ENGINE_COMPONENT(GoToSceneButton, Qel::PointerClickBase)
public:
    Scenes target = Scenes::None;
    std::string safeTarget;
    // Leaving a side game for the menu ends its analytics mode.
    bool resetGameMode = false;

    static void Reflect(Engine::Schema<GoToSceneButton>& s)
    {
        s.Field("target", &Self::target)
            .Field("safeTarget", &Self::safeTarget)
            .Field("resetGameMode", &Self::resetGameMode)
            .Method("Open", &Self::Open);
    }

    // What a click does; bindable, so other controls can open the same scene.
    void Open();

protected:
    void Awake() override;
    void Click(Engine::PointerEventData& e) override;
};

}  // namespace Game
