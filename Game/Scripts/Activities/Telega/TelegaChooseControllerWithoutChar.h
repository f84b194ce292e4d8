#pragma once
// The cart choice on the way to an urgent call: no patient yet, so on done the empty cart's
// looks are kept and the street run follows.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Activities/Telega/TelegaChoice.h"

namespace Game {

class TelegaChooseControllerWithoutChar : public Engine::Component, public TelegaChoice {
    ENGINE_COMPONENT(TelegaChooseControllerWithoutChar, Engine::Component)
public:
    static constexpr float runAfter = 2;

    static void Reflect(Engine::Schema<TelegaChooseControllerWithoutChar>& s);

    void OnClick();
    void TelegaSkinButtonController_tapOn(int skin);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Begin(*this); }
};

}  // namespace Game
