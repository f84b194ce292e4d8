#pragma once
// The temperature examination: the patient lies in bed with a fever. The child picks one of three
// kinds of thermometer and a look for it, puts it on the patient and watches the reading; Tibbo
// sees the fever, and the child gives a pill and a glass of water. The card checks the
// temperature off and the cart choice comes next.

#include <memory>
#include <vector>

#include "Engine/World/Ref.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"
#include "Game/Scripts/Examinations/MeasurementTemperature/TermometrType.h"
#include "Game/Scripts/Examinations/Shared/ExaminationEnding.h"

namespace Engine {
class SkeletonAnimation;
struct Sprite;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Game {

class ButtonDoneController;
class MeasurementTemperatureCharacter;

// A thermometer of the scene and its kind.
struct MovableTermometrsInstruments {
    Engine::Ref<Engine::GameObject> instrument;
    TermometrType operationType = TermometrType::SIMPLE;
};

class MeasurementTemperatureController : public ACabinetController {
    ENGINE_COMPONENT(MeasurementTemperatureController, ACabinetController)
public:
    static constexpr float lowestTemperature = 37.2f;
    static constexpr float highestTemperature = 39.5f;
    static constexpr float hintAfterPanel = 0.2f;
    static constexpr float hintScale = 1;
    static constexpr float glassAfterPill = 0.6f;
    static constexpr float hintAfterTray = 0.5f;
    static constexpr float trayX = -4;
    static constexpr float traySeconds = 0.5f;

    // The registered controller: the thermometers read the temperature through it.
    static MeasurementTemperatureController* Instance();

    float targetTemperature = lowestTemperature;
    // The thermometers; each one's kind is the kind of its item.
    std::vector<Engine::Ref<Engine::GameObject>> movableInstruments;
    Engine::Ref<Engine::UI::RectTransform> innstrumentalPanel;
    Engine::Ref<Engine::UI::RectTransform> simpleVariantsPanel;
    Engine::Ref<Engine::UI::RectTransform> electroVariantsPanel;
    Engine::Ref<Engine::UI::RectTransform> laserVariantsPanel;
    Engine::Ref<Engine::GameObject> trayWithPill;
    Engine::Ref<Engine::GameObject> trayWithGlass;
    Engine::Ref<ButtonDoneController> simpleButtonFinish;
    Engine::Ref<ButtonDoneController> electroButtonFinish;
    Engine::Ref<ButtonDoneController> liserButtonFinish;
    Engine::Ref<Engine::SkeletonAnimation> tibbo;
    Engine::Ref<Engine::GameObject> simpleButtonPos, electroButtonPos, liserButtonPos;
    Engine::Ref<Engine::GameObject> simpleSkinButtonPos, electroSkinButtonPos, liserSkinButtonPos;
    std::vector<Engine::Ref<Engine::GameObject>> termomet1rDragNDropPoses;
    std::vector<Engine::Ref<Engine::GameObject>> termomet2rDragNDropPoses;
    std::vector<Engine::Ref<Engine::GameObject>> pillDragNDropPoses;
    std::vector<Engine::Ref<Engine::GameObject>> glassDragNDropPoses;

    static void Reflect(Engine::Schema<MeasurementTemperatureController>& s);

    // The thermometers with their kinds.
    std::vector<MovableTermometrsInstruments> Instruments() const;
    void Final();
    void ShowTrayWithPill(bool show);
    void ShowTrayWithGlass(bool show);
    bool HintPlayed() const { return hintPlayed; }
    bool IsLiserTermometr() const { return isLiserTermometr; }
    bool KindChosen() const { return kindChosen; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    Engine::UI::RectTransform* SkinPanel(TermometrType type) const;
    ButtonDoneController* DoneButton(TermometrType type) const;
    void HideSkinPanels();
    void HideDoneButtons();
    void OnKindTap(TermometrType type);
    void OnSkinTap(TermometrType type);
    void OnBtnDoneClick();
    void OnStartDrag();
    void OnDropShort();
    void OnTermometrSet(TermometrType type);
    void OnTermometrFinished(Engine::GameObject* termometr);
    void OnPillFinished();
    void OnGlassFinished();
    void ShowTray(Engine::GameObject* tray, bool show);
    void DragHint(const std::vector<Engine::Ref<Engine::GameObject>>& poses);

    ExaminationEnding ending;
    TermometrType chosen = TermometrType::SIMPLE;
    bool kindChosen = false;
    bool hintPlayed = false;
    bool isLiserTermometr = false;
    bool readingDone = false;
    bool pillGiven = false;
    bool glassGiven = false;
};

}  // namespace Game
