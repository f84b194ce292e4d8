#pragma once
// The lollipop in play: handed out, it shrinks and flies into the patient's hand (the scene object
// "toysPos"), where the patient takes it; sent back, it only shrinks, since it is handed out once
// a visit and never returns to the shelf.

#include "Engine/World/Ref.h"
#include "Game/Scripts/Examinations/FirstCabinet/AItemFirstCabinetController.h"

namespace Engine {
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Game {

class CandieMovable final : public AItemFirstCabinetController {
    ENGINE_COMPONENT(CandieMovable, AItemFirstCabinetController)
public:
    // The lollipop has reached the patient.
    static inline Engine::Event<> onCharacter;
    static constexpr const char* destinationName = "toysPos";
    static constexpr float flightScale = 0.3f;
    static constexpr float flightSeconds = 1;

    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::GameObject> posInCharacter;

    static void Reflect(Engine::Schema<CandieMovable>& s);

    void Action() override;
    void BackAction() override;
    void PunchScale() override;

protected:
    void OnEnable() override;

private:
    void Fly();
    void OnSkin(std::shared_ptr<Engine::Sprite> picture);
};

}  // namespace Game
