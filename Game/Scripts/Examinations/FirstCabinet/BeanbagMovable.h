#pragma once
// The beanbag in play: a touch sets it wobbling with its rattle; its look is the picture the
// beanbag's skin buttons offer.

#include "Engine/World/Ref.h"
#include "Game/Scripts/Examinations/FirstCabinet/AItemFirstCabinetController.h"

namespace Engine {
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Game {

class BeanbagMovable final : public AItemFirstCabinetController {
    ENGINE_COMPONENT(BeanbagMovable, AItemFirstCabinetController)
public:
    static constexpr const char* sound = "beanbag";
    static constexpr float wobbleDegrees = 30;
    static constexpr float wobbleSeconds = 3;

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    static void Reflect(Engine::Schema<BeanbagMovable>& s);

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
