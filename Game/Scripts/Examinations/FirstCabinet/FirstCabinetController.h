#pragma once
// The first cabinet: the patient sits frightened on a chair, and the child calms it with one toy
// at a time from the toy panel, picking each toy's look from its skin panel. Every touch on the toy
// in play fills the calm slider a little; the lollipop, once its look is confirmed, fills a
// quarter. When the slider is full the patient walks out, a closing line plays and the height
// examination follows. The side games in the room (a jigsaw, a tea party, a collecting game) are
// other ways to calm the patient; one calmed by a side game skips straight to that ending.

#include <memory>
#include <vector>

#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"
#include "Game/Scripts/Examinations/FirstCabinet/FirstCabinetToysTypes.h"
#include "Game/Scripts/Hints/HintPoint.h"

namespace Engine {
class SkeletonAnimation;
struct Sprite;
namespace UI {
class RectTransform;
class Slider;
}  // namespace UI
}  // namespace Engine

namespace Game {

class AItemFirstCabinetController;
class SideGameButton;

class FirstCabinetController : public ACabinetController {
    ENGINE_COMPONENT(FirstCabinetController, ACabinetController)
public:
    // A toy is being taken; the one before goes back.
    static inline Engine::Event<> itemChanged;
    // A touch on the organ, the beanbag or the duck in play.
    static inline Engine::Event<> sharmankaTapOn;
    static inline Engine::Event<> beanbagTapOn;
    static inline Engine::Event<> mouseTapOn;
    // The lollipop's look was confirmed.
    static inline Engine::Event<> finishCandieChoosing;
    // The slider is full.
    static inline Engine::Event<> finish;

    static constexpr float touchCalm = 0.01f;
    static constexpr float lollipopCalm = 0.25f;
    static constexpr float lollipopFillSeconds = 2;
    static constexpr float hintDelay = 0.2f;
    static constexpr float cameraSeconds = 0.5f;
    static constexpr float homeCameraSize = 5.4f;

    Engine::Ref<Engine::UI::RectTransform> sharmankaSkinsPanel, beanbagSkinsPanel, candieSkinsPanel, duckSkinsPanel;
    std::vector<Engine::Ref<AItemFirstCabinetController>> movableItems;
    Engine::Ref<Engine::UI::RectTransform> emotionsIndicator;
    Engine::Ref<Engine::UI::Slider> filledEmotionsIndicator;
    Engine::Ref<Engine::UI::RectTransform> innstrumentalPanel;
    Engine::Ref<Engine::GameObject> candiesChoosingBtnDone;
    Engine::Ref<Engine::SkeletonAnimation> blusette;
    Engine::Ref<Engine::GameObject> instrumentsPanelItemPos, movableObjectPos, sharmankaSkinItemPos, beanbagSkinItemPos,
        candieSkinItemPos, duckSkinItemPos, doneButtonPos;
    // The side games' things in the room, shown with the toy shelf: other ways to calm the patient.
    std::vector<Engine::Ref<SideGameButton>> sideGames;

    static void Reflect(Engine::Schema<FirstCabinetController>& s);

    void StopFinger();
    bool CameraOn() const { return cameraOn; }
    // The ending has begun; it runs once.
    bool Finishing() const { return finishing; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnIntroSpoken();
    void OnToyHandedOut(FirstCabinetToysTypes type);
    void OnToyTouched(FirstCabinetToysTypes type);
    void OnOrganStopped();
    void OnLollipopConfirmed();
    void OnOrganSkin(int index);
    void OnSkinPicked(std::shared_ptr<Engine::Sprite> picture);
    void OnLollipopSkin(std::shared_ptr<Engine::Sprite> picture);

    void Calm(float amount);
    void Finish();
    void SendToysBack();
    AItemFirstCabinetController* Toy(FirstCabinetToysTypes type) const;
    // Every skin panel slides out but the one given, which slides in; null slides all out.
    void ShowSkinsPanel(Engine::UI::RectTransform* shown);
    void HintLater(const Engine::Ref<Engine::GameObject>& point, Engine::Vec3 offset = {});
    void Hint(Engine::Vec3 point);
    void MoveCamera(Engine::Vec3 position, float size);
    void CameraHome();
    void SetBlusette(const char* animation);
    void HideLollipopDone();
    void ShowSideGames(bool show);

    bool cameraOn = false;
    // Where the camera is going, which the delayed hints aim by.
    HintPoint::CameraPose cameraGoal;
    bool finishing = false;
};

}  // namespace Game
