#pragma once
// The stethoscope examination: the child picks the stethoscope's look and confirms it, the camera
// comes close and the listening zones light up; the head is put on zone after zone until the ill
// one is found, then the right remedy is fed to the patient, or its ticklish heel is scratched
// until it is calm. The card checks the stethoscope off and the patient walks on to the carts.

#include <limits>
#include <vector>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Vector.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Game/Scripts/Cabinet/ACabinetController.h"
#include "Game/Scripts/Examinations/Shared/ExaminationEnding.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeButtonController.h"
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeZones.h"

namespace Engine {
class Camera;
class LineRenderer;
class SpriteRenderer;
namespace UI {
class Image;
class RectTransform;
class Slider;
}  // namespace UI
}  // namespace Engine

namespace Game {

class ButtonDoneController;
class MovableStethoscope;
class MovableStethoscopePill;
class StethoscopeCharacter;
class TubeRopeLine;
class ZoneController;

class StethoscopeController : public ACabinetController {
    ENGINE_COMPONENT(StethoscopeController, ACabinetController)
public:
    // The look was confirmed: the patient lights its zones.
    static inline Engine::Event<> tapOnBtnDone;

    static constexpr float hintScale = 0.5f;
    static constexpr float firstHintDelay = 0.2f;
    static constexpr float remedyHintDelay = 0.5f;
    static constexpr float zoomSeconds = 0.5f;
    static constexpr float voiceInterval = 0.2f;
    static constexpr float scratchStep = 0.05f;
    static constexpr float halfwayFill = 0.5f;
    static constexpr float finalAfterVoices = 0.5f;
    static constexpr float nextSceneDelay = 4;
    static constexpr float trayInset = 2.5f;
    static constexpr float trayOutside = 1.5f;
    // Half of Blusette's width, arms and ears included, and her walking speed in units a second.
    static constexpr float nurseHalfWidth = 1.1f;
    // The gap kept between the patient's listening zones and the tray, wide enough for the tails
    // that reach out behind, and the gap between tray and edge.
    static constexpr float trayClearance = 1.3f;
    static constexpr float trayEdgeMargin = 0.1f;
    // A tray whose narrowest way is still too wide is made smaller, but never below this: on the
    // screens the game meets, from 4:3 to 21:9, one of its ways fits at full size.
    static constexpr float trayMinScale = 0.6f;

    Engine::Ref<Engine::Camera> UICamera;
    Engine::Ref<MovableStethoscope> stethoscopeController;
    std::vector<Engine::Ref<MovableStethoscopePill>> allMovablePills;
    Engine::Ref<Engine::GameObject> trayWithPill;
    // Blusette beside the patient: where the close view would cut her off, or the tray would stop
    // in front of her, she walks out of the picture, and comes back when the camera leaves.
    Engine::Ref<Engine::SkeletonAnimation> nurse;
    Engine::Ref<Engine::UI::RectTransform> stethoscopeVariantsPanel;
    Engine::Ref<Engine::UI::RectTransform> stethoscopePanel;
    Engine::Ref<Engine::UI::RectTransform> emotionsIndicator;
    Engine::Ref<Engine::UI::Slider> emotionsIndicatorFill;
    Engine::Ref<ButtonDoneController> buttonChoosingDone;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> stethoscopeParts;
    std::vector<Engine::Ref<Engine::UI::Image>> stethoscopePartsInPanel;
    // The tube as drawn in the room, and its picture in the panel.
    Engine::Ref<Engine::LineRenderer> stethoscopeRopeMaterial;
    Engine::Ref<Engine::UI::Image> lineImage;
    Engine::Ref<TubeRopeLine> tubeRopeLine;
    // Hint anchors. A zone's anchor may stay empty: the hint then goes to the current patient's
    // zone of that type; an empty pillPosInChar means the patient's mouth, empty heel poses a
    // stroke across the patient's scratching spot.
    Engine::Ref<Engine::GameObject> skinButtonPos;
    Engine::Ref<Engine::GameObject> doneButtonPos;
    Engine::Ref<Engine::GameObject> startStetoscopePos;
    Engine::Ref<Engine::GameObject> heartPos;
    Engine::Ref<Engine::GameObject> lungsPos;
    Engine::Ref<Engine::GameObject> stomachPos;
    Engine::Ref<Engine::GameObject> heelPos;
    Engine::Ref<Engine::GameObject> heartPillPos;
    Engine::Ref<Engine::GameObject> mintPillPos;
    Engine::Ref<Engine::GameObject> candiePos;
    Engine::Ref<Engine::GameObject> pillPosInChar;
    std::vector<Engine::Ref<Engine::GameObject>> dragHeelPoses;
    Engine::Ref<Engine::GameObject> stethoscopeOnWendle;
    // Where the cameras come for the listening, and their size then.
    Engine::Vec3 listeningCameraPosition{-0.42f, -1.5f, -10};
    float listeningCameraSize = 3;
    // Half the length of the stroke across the heel when no heel poses are set.
    float heelStrokeHalf = 0.45f;

    static void Reflect(Engine::Schema<StethoscopeController>& s);

    void Final();
    // Swings the earpieces on their hook; the design buttons bind it.
    void PunchScale();
    bool Ending() const { return ending.Started(); }
    StethoscopeCharacter* Patient() const { return charController.Get(); }
    // The zones the hints have pointed at, in order.
    const std::vector<StethoscopeZones>& HintedZones() const { return hinted; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnStethoscopeChahge(const StethoscopeButtonController::Parts& parts, Engine::Color ropeColor);
    void OnButtonChoosingDoneClick();
    void MovableStethoscope_onStartMove();
    void OnMovableStethoscopeInChar();
    void OnZoneControllerOperationFinished(bool isTarget, ZoneController* zone);
    void OnOperationPillFinished();
    void OnScrapping();
    // Ends the choosing of the look, by the done button or by the first drag.
    void CloseChoice();
    void MoveCameraIn();
    // Where the tray stops, near the screen's right edge and clear of the patient; picks the way
    // it holds the remedies, and sizes it to fit when none does.
    float TrayX(Engine::GameObject& tray, float* left = nullptr) const;
    // Sends the nurse out past viewRight when she reaches right of clearOf; she comes back when
    // the camera goes back to the room.
    void NurseMakesRoom(float clearOf, float viewRight);
    void NurseComesBack();
    void MoveCameraOut();
    // The right edge of the patient's listening zones and mouth, in world units.
    float BodyRight() const;
    // Both cameras; gives the main camera's move.
    Engine::Tween MoveCameras(Engine::Vec3 position, float size);
    void NextZoneHint();
    void RemedyStep(StethoscopeZones zone);
    void HeelStep();
    void HeelHint();
    Engine::GameObject* ZoneAnchor(StethoscopeZones zone) const;
    Engine::GameObject* RemedyAnchor(StethoscopeZones zone) const;

    Engine::Ref<StethoscopeCharacter> charController;
    ExaminationEnding ending;
    float startOrtoSize = 5.4f;
    float startYCamPos = 0;
    bool choosing = true;
    bool lookChosen = false;
    bool illFound = false;
    bool scratching = false;
    // Where the nurse stood before she made room; not a number while she is at home.
    float nurseHome = std::numeric_limits<float>::quiet_NaN();
    bool remedyTaken = false;
    bool heelHintPlayed = false;
    bool onHeelPlayed = false;
    bool onHeartPlayed = false;
    bool onLungsPlayed = false;
    bool onStomachPlayed = false;
    std::vector<StethoscopeZones> hinted;
};

}  // namespace Game
