#pragma once
// The weight examination: the child picks the scale's look, confirms it and drags the patient
// onto the scale; the display shows the weight, the nurse gives the kind verdict of the weight's
// band, the card checks the weight off and the patient walks on to the hearing or vision test.

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"
#include "Game/Scripts/CustomSettings/Scenes.h"
#include "Game/Scripts/Examinations/Shared/ExaminationEnding.h"

namespace Engine {
struct Sprite;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Game {

class AScaleController;
class ButtonDoneController;

class MeasurementWeightController : public ACabinetController {
    ENGINE_COMPONENT(MeasurementWeightController, ACabinetController)
public:
    // The patient leaves.
    static inline Engine::Event<> final;
    // The scale's look was confirmed.
    static inline Engine::Event<> skinSet;

    static constexpr float hintScale = 0.5f;
    static constexpr float hintAfterPanel = 0.2f;
    static constexpr float checkAfterStand = 2;
    // The verdict and its follow-up have this long before the closing line cuts in.
    static constexpr float closingAfterVerdict = 4;
    static constexpr float finalAfterClosing = 0.5f;
    static constexpr float zoomSeconds = 0.5f;
    static constexpr float closingCameraSize = 5.25f;

    struct Verdict {
        std::string_view voice;
        // Empty for a joyful verdict.
        std::string_view followUp;
        bool joyful() const { return followUp.empty(); }
    };
    // The line and the reaction for a weight, by its whole part.
    static Verdict VerdictFor(float weight);
    // The hearing test when the patient's list names it, else the vision test.
    static Scenes NextScene();

    Engine::Ref<Engine::GameObject> scales;
    Engine::Ref<Engine::UI::RectTransform> scales4Panel;
    Engine::Ref<ButtonDoneController> btnDone;
    Engine::Ref<Engine::GameObject> scaleSkinItemPos;
    std::vector<Engine::Ref<Engine::GameObject>> dragCharacterPoses;
    Engine::Ref<AScaleController> scaleController;

    static void Reflect(Engine::Schema<MeasurementWeightController>& s);

    void PunchScale();
    void Final();
    bool Ending() const { return ending.Started(); }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowSkins();
    void OnScalesButtonControllerTapOn(const std::vector<std::shared_ptr<Engine::Sprite>>& skin);
    void OnBtnDoneClick();
    void OnPatientStandInPos();
    void Check();
    void SpeakVerdict();
    void OnVerdictSpoken();
    void Closing();

    ExaminationEnding ending;
    Verdict verdict;
    bool skinConfirmed = false;
    bool patientOnScale = false;
    bool closing = false;
};

}  // namespace Game
