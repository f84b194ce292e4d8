#pragma once
// The reception, the hub between visits. The receptionist walks to her desk, the patients wait
// with their visit times in think clouds, the wall clock shows whose turn it is and the finger
// points at that patient. The child picks one of three ways on: a patient (the visit begins with
// the card), the exercise character in the corner (a short talk, then the exercises) or the
// telephone (the urgent call). Whichever is picked first closes the other two, so two ways never
// run at once. Each opening starts a new patient on the medical card.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Animation/TrackEntry.h"
#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"
#include "Framework/Audio/PlayingSound.h"
#include "Game/Scripts/CustomSettings/Scenes.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class ClockController;
class HollinReceptionController;
class ReceptionCharacter;
class ThinkCloudController;
class UrgentCallReceptionController;

class ReceptionSceneController : public Engine::Component {
    ENGINE_COMPONENT(ReceptionSceneController, Engine::Component)
public:
    // Every cloud of the room comes up at once.
    static inline Engine::Event<> startCloud;

    static constexpr float walkSeconds = 2;
    static constexpr float cameraSeconds = 1;
    static constexpr float hintDelay = 0.2f;
    static constexpr float leaveDelay = 1;

    // The waiting patients, in the order the game state's next patient counts.
    std::vector<Engine::Ref<ReceptionCharacter>> characters;
    Engine::Ref<Engine::GameObject> blusette;
    Engine::Ref<Engine::SkeletonAnimation> blusetteAnimator;
    Engine::Ref<Engine::SkeletonAnimation> hollinAnimator;
    Engine::Ref<HollinReceptionController> hollinController;
    Engine::Ref<UrgentCallReceptionController> urgentCallController;
    // The receptionist's place at her desk, and beside the exercise character.
    Engine::Ref<Engine::GameObject> blusetteStartPos;
    Engine::Ref<Engine::GameObject> blusetteHollinStartPos;
    Engine::Ref<ClockController> clockController;
    int targetVisitHour = 0;
    int targetVisitMinute = 0;
    Engine::Ref<ThinkCloudController> blusetteCloudController;
    // Shown during the exercise talk; what it does is bound in the scene.
    Engine::Ref<Engine::GameObject> skipHollinBtn;
    // On while the patients come in; off once the room is ready.
    Engine::Ref<Engine::GameObject> TVAnimated;
    Engine::Ref<Engine::GameObject> targetPers;
    Engine::TrackEntryRef blusetteTrack;
    Engine::TrackEntryRef hollinTrack;
    bool partHollin = false;
    float startCameraOrtoSize = 0;
    // Where the camera looks, and how near, while the exercise character talks.
    Engine::Vec3 hollinCameraPosition{6.5f, 0.47f, -10};
    float hollinCameraSize = 2.5f;
    // How far above a patient's feet the finger taps.
    float hintHeight = 2;
    // How far the room's pictures reach to each side of its middle; 0 when they reach far enough
    // for any screen.
    float roomHalfWidth = 0;
    // Half a seated patient's breadth: a close-up held at the room's edge never halves one.
    float patientHalfWidth = 1.05f;

    static void Reflect(Engine::Schema<ReceptionSceneController>& s);

    // Hour and minute joined by a colon, without leading zeros: 9 and 5 read "9:5".
    static std::string VisitTimeText(int hour, int minute);
    // The right edge of the main camera's view in the world.
    static float ScreenRightEdge();
    // How long a walk out of the room takes: the length of `from` less 0.3 times `to`.
    static float WalkOutSeconds(Engine::Vec3 from, Engine::Vec3 to);

    // Points the clock, the receptionist's cloud and the finger at the patient whose turn it is.
    void SetTargetCharacter();
    // The exercise talk's skip: straight on to the circuit's start cut-scene.
    void SkipHollinTalk();
    // A patient, the exercise character or the telephone has been picked.
    bool ChoiceMade() const { return choiceMade_; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    Engine::Routine Open();
    void SendBlusetteToDesk();
    void OnBlusetteAtDesk();
    void OnCharacterTap(Engine::GameObject* tapped);
    void OnHollinTap(Engine::GameObject* tapped);
    void OnUrgentCallTap();
    // Ends the choice: every patient, the exercise character and the telephone are switched off.
    // False when a choice was made already, so the caller must not start its way as well.
    bool CloseChoices();
    Engine::Routine TakePatient();
    Engine::Routine HollinTalk();
    // Turns her (0 or 180 about y), starts her walk and moves her there.
    void WalkBlusette(Engine::Vec3 to, float turn);
    void StopBlusetteSteps();
    void Animate(Engine::SkeletonAnimation* figure, Engine::TrackEntryRef& track, const char* name, bool loop);
    void MoveCamera(Engine::Vec3 position, float size, std::function<void()> done = {});
    // With the view of `size` held by the room's edge on one side, the size, near it, at which the
    // other edge shows each waiting patient whole or not at all.
    float PatientsWholeOrOut(float size, float aspect, bool heldRight) const;

    bool choiceMade_ = false;
    bool skipped_ = false;
    // On the first visit the telephone's cloud waits for the receptionist at her desk: she walks
    // from beside the telephone, right through where it hangs.
    bool phoneCloudAtDesk_ = false;
    Qel::Audio::PlayingSound blusetteSteps_;
};

}  // namespace Game
