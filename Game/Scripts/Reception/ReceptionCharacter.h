#pragma once
// A patient waiting in the reception: on the first visit of a run it walks in from the door and
// sits down, on later visits it is already seated; its think cloud shows its visit time. A touch
// that starts on it tells the scene, and when chosen it stands up and walks out to the doctor.

#include "Engine/Animation/TrackEntry.h"
#include "Engine/Input/Gestures.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Cabinet/ICharacter.h"

namespace Engine {
class Collider2D;
class SkeletonAnimation;
}  // namespace Engine

namespace Game {

class ThinkCloudController;

class ReceptionCharacter : public Engine::Component, public ICharacter {
    ENGINE_COMPONENT(ReceptionCharacter, Engine::Component)
public:
    // A touch started on a patient, with its object.
    static inline Engine::Event<Engine::GameObject*> tapOn;

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::Ref<ThinkCloudController> cloudController;
    // Hour 1 to 12; minute a multiple of 5 from 5 to 60.
    int visitHour = 9;
    int visitMinute = 30;
    bool isOnSofa = false;
    int charIndex = 0;
    // Its seat (where its feet are when seated) and the point in front of the seat.
    Engine::Ref<Engine::GameObject> charPos;
    Engine::Ref<Engine::GameObject> nearPos;
    // Seated, it faces the other way.
    bool rotate = false;
    // How far it steps down from the seat when it stands up; a sofa's seat is deeper.
    float offsetY = 0.2f;
    // Its own, found when created when the scene names none.
    Engine::Ref<Engine::Collider2D> collider;

    static void Reflect(Engine::Schema<ReceptionCharacter>& s);

    int GetIndex() const override { return charIndex; }
    int GetVisitHour() const { return visitHour; }
    int GetVisitMinute() const { return visitMinute; }
    void ShowHintOnce();
    void ShowHintLoop();
    void Activate();
    void Deactivate();
    void GoToSurvey();

    bool ColliderOn() const;
    // The first visit's walk-in is still going on.
    bool Arriving() const { return arrival_.IsRunning(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void OnTouchStart(const Engine::Gesture& gesture);
    void ShowCloudWithTime();
    void FaceRight();
    Engine::Routine Arrive();
    Engine::Routine Leave();

    Engine::RoutineHandle arrival_;
    // Chosen or put aside by another choice: the walk-in no longer brings its cloud up.
    bool deactivated_ = false;
};

}  // namespace Game
