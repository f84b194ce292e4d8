#pragma once
// A patient figure of a test (hearing, vision): glad at a right answer, a little sad at a wrong one,
// cheering when the test is over and walking out afterwards. Each test derives its own patient,
// which listens to its controller's class-wide events and says which way the walk goes; the
// figure, the reactions and the walk are shared here.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Cabinet/ICharacter.h"

namespace Engine {
class SkeletonAnimation;
class Tween;
}  // namespace Engine

namespace Game {

class TestPatient : public Engine::Component, public ICharacter {
    ENGINE_COMPONENT(TestPatient, Engine::Component)
public:
    static constexpr float reactionVolume = 0.5f;
    static constexpr float walkOutSeconds = 4;
    // How far past the screen's edge the walk ends.
    static constexpr float walkOutBeyond = 5;

    int charIndex = 0;

    static void Reflect(Engine::Schema<TestPatient>& s);

    int GetIndex() const override { return charIndex; }

    void Joy() { React("joy", reactionVolume, false); }
    void Sad() { React("sad", reactionVolume, false); }
    // The animation last set on the figure.
    const std::string& Track() const { return track; }

    // Each test's patient walks out its own way.
    virtual void GoToExit() = 0;

protected:
    void Awake() override;
    void Start() override;

    // The reaction's sound (unless it is already sounding), its animation, then idle again once
    // the animation's length has passed.
    void React(const std::string& name, float volume, bool loop);
    // Turns to `facingY` degrees about y and walks to `toX` at the figure's height, to the walk's
    // sound; the move is returned for its ease.
    Engine::Tween WalkOut(float facingY, float toX);

private:
    float Play(const std::string& name, bool loop);

    Engine::Ref<Engine::SkeletonAnimation> animator;
    std::string track;
    Engine::RoutineHandle backToIdle;
};

}  // namespace Game
