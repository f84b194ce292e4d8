#pragma once
// The patient of the vision test, standing on the mark before the eye charts: it cheers at a
// right answer, is sad at a wrong one, rejoices at the end and walks out when the card has gone.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Cabinet/ICharacter.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class TestingVisionCharacter : public Engine::Component, public ICharacter {
    ENGINE_COMPONENT(TestingVisionCharacter, Engine::Component)
public:
    static constexpr float reactionVolume = 0.5f;
    static constexpr float walkOutSeconds = 4;
    // How far past the screen's left edge the walk ends.
    static constexpr float walkOutBeyond = 5;

    int charIndex = 0;

    static void Reflect(Engine::Schema<TestingVisionCharacter>& s) { s.Field("charIndex", &Self::charIndex); }

    int GetIndex() const override { return charIndex; }
    // The animation last started on track 0.
    const std::string& Track() const { return track; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void Joy() { React("joy"); }
    void Sad() { React("sad"); }
    void OnFinish();
    void GoToExit();
    // Plays `name` once, with its sound unless that sound already plays, then stands again.
    void React(const std::string& name);
    float Play(const std::string& name, bool loop);
    void BackToIdle(float after);

    Engine::Ref<Engine::SkeletonAnimation> animator;
    std::string track;
    Engine::RoutineHandle backToIdle;
};

}  // namespace Game
