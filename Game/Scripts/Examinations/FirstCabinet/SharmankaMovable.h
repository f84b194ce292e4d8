#pragma once
// The barrel organ in play: held, it plays its tune and turns its handle; let go, it plays on for
// a second and then stops, unless it is held again first. Its look is an attachment of the
// organ's figure, chosen by the organ's skin buttons.

#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Game/Scripts/Examinations/FirstCabinet/AItemFirstCabinetController.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class SharmankaMovable final : public AItemFirstCabinetController {
    ENGINE_COMPONENT(SharmankaMovable, AItemFirstCabinetController)
public:
    // The organ fell silent.
    static inline Engine::Event<> stopped;
    static constexpr float playScale = 3;
    static constexpr float playOnSeconds = 1;
    static constexpr const char* sound = "sharmanka";
    static constexpr const char* restAnimation = "0";
    static constexpr const char* playAnimation = "play";
    static constexpr const char* bodySlot = "Sharmanka_body";

    Engine::Ref<Engine::SkeletonAnimation> animator;

    static void Reflect(Engine::Schema<SharmankaMovable>& s);

    void On_TouchStart(const Engine::Gesture& gesture) override;
    void On_TouchUp(const Engine::Gesture& gesture) override;
    void Action() override;
    void BackAction() override;
    void PunchScale() override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnSkin(int index);
    void Stop();

    Engine::RoutineHandle corouitine;
};

}  // namespace Game
