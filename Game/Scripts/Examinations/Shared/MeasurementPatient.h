#pragma once
// A patient figure of a measuring scene (height, weight): it is dragged onto the measuring spot,
// rejoices when the child has chosen the tool's look, reacts to the verdict and walks out at the
// end. Each scene derives its own patient, which owns the scene's class-wide events and what is
// measured; the figure, the spot, the collider and the moves are shared here.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Cabinet/ICharacter.h"

namespace Engine {
class Collider2D;
class SkeletonAnimation;
}  // namespace Engine

namespace Game {

class MeasurementPatient : public Engine::Component, public ICharacter {
    ENGINE_COMPONENT(MeasurementPatient, Engine::Component)
public:
    static constexpr float walkSecondsPerUnit = 0.3f;
    static constexpr float walkOutSeconds = 4;
    static constexpr float joyHoldFactor = 1.9f;

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::Ref<Engine::GameObject> measurementPos;
    Engine::Ref<Engine::Collider2D> coll;
    int charIndex = 0;

    static void Reflect(Engine::Schema<MeasurementPatient>& s);

    int GetIndex() const override { return charIndex; }

    // Sets the animation on track 0 and gives its length in seconds (0 without a figure).
    float SetAnimation(const std::string& name, bool loop);
    void Joy();
    void StandOnMeasurementPos();
    void PostEventStandInMeasurementPos() { RaiseStandInPos(); }
    void EnableCollider(bool enable);
    // Walks to the spot and announces it; the scenes snap the patient there by dragging instead.
    void GoToMeasurementPos();
    // The verdict's reaction: a joyful one loops a while, a sad one plays once, then the idle.
    void React(bool joyful);

    // Each scene's patient raises its own class-wide event.
    virtual void RaiseStandInPos() = 0;

protected:
    // Faces away and walks off past the right edge of the screen, rising by `rise` on the way.
    void WalkOut(float rise);

private:
    void IdleAfter(float seconds);
};

}  // namespace Game
