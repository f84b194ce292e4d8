#pragma once
// The height examination: the child picks the wall ruler's look, confirms it, drags the patient
// onto the spot under the ruler and lowers the slider onto the patient's head; the verdict is
// spoken, the card checks the height off and the patient walks on to the scales.

#include <vector>

#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"
#include "Game/Scripts/Examinations/Shared/ExaminationEnding.h"

namespace Engine {
class SpriteRenderer;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Game {

class MeasurementHeightDropPositionController;
class ButtonDoneController;
class RulerItem;

class MeasurementHeightController : public ACabinetController {
    ENGINE_COMPONENT(MeasurementHeightController, ACabinetController)
public:
    // The patient leaves.
    static inline Engine::Event<> final;
    // The ruler's look was confirmed.
    static inline Engine::Event<> skinSet;

    static constexpr float hintScale = 0.5f;
    static constexpr float hintAfterPanel = 0.2f;
    static constexpr float voiceAfterZoom = 1;

    std::vector<Engine::Ref<RulerItem>> rulers;
    Engine::Ref<Engine::GameObject> slider;
    Engine::Ref<Engine::UI::RectTransform> rulersPanel;
    Engine::Ref<Engine::SpriteRenderer> mainRuler;
    Engine::Ref<ButtonDoneController> btnChooiceFinish;
    Engine::Ref<MeasurementHeightDropPositionController> dropPositionController;
    Engine::Ref<Engine::GameObject> rulersSkinItemPos;
    Engine::Ref<Engine::GameObject> doneButtonPos;
    std::vector<Engine::Ref<Engine::GameObject>> dragCharacterPoses;
    // Where the slider's hint starts and ends; the flow shows it once the patient stands still.
    std::vector<Engine::Ref<Engine::GameObject>> sliderHintPoses;
    // Where the camera settles for the measuring, and its size then.
    Engine::Vec3 measuringCameraPosition{0, 0, -10};
    float measuringCameraSize = 5.2f;

    static void Reflect(Engine::Schema<MeasurementHeightController>& s);

    void PunchScale();
    void Final();
    bool Ending() const { return ending.Started(); }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowRulers();
    void OnRulerItemTapOn(Engine::GameObject* item);
    void OnBtnChoiseClick();
    void OfferDrag();
    void OnPatientStandInPos();
    void PlaceSliderStopMark();

    ExaminationEnding ending;
    bool skinConfirmed = false;
    bool patientOnSpot = false;
};

}  // namespace Game
