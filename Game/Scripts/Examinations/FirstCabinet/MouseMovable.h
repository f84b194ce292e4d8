#pragma once
// The rubber duck in play: every touch squeaks and bounces it; its look is the picture the duck's
// skin buttons offer.

#include "Engine/World/Ref.h"
#include "Game/Scripts/Examinations/FirstCabinet/AItemFirstCabinetController.h"

namespace Engine {
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Game {

class MouseMovable final : public AItemFirstCabinetController {
    ENGINE_COMPONENT(MouseMovable, AItemFirstCabinetController)
public:
    static constexpr const char* sound = "duck";
    static constexpr float playScale = 0.8f;

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    static void Reflect(Engine::Schema<MouseMovable>& s);

    void On_TouchStart(const Engine::Gesture& gesture) override;
    void Action() override;
    void BackAction() override;
    void PunchScale() override;

protected:
    void OnEnable() override;

private:
    void OnSkin(std::shared_ptr<Engine::Sprite> picture);
};

}  // namespace Game
