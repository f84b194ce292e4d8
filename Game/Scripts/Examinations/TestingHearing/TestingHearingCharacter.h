#pragma once
// The patient of the hearing test, standing by the toy table: glad at a right answer, a little sad
// at a wrong one, cheering when the test is over and walking out afterwards.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/Cabinet/ICharacter.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class TestingHearingCharacter : public Engine::Component, public ICharacter {
    ENGINE_COMPONENT(TestingHearingCharacter, Engine::Component)
public:
    static constexpr float reactionVolume = 0.5f;
    static constexpr float walkOutSeconds = 4;
    // How far past the screen's right edge the walk ends.
    static constexpr float walkOutBeyond = 5;

    int charIndex = 0;

    static void Reflect(Engine::Schema<TestingHearingCharacter>& s);

    int GetIndex() const override { return charIndex; }

    void Joy() { React("joy", reactionVolume); }
    void Sad() { React("sad", reactionVolume); }
    // The animation last set on the figure.
    const std::string& Track() const { return track; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void OnFinish() { React("joy", 1); }
    void GoToExit();
    // The reaction's sound (unless it is already sounding), its animation once, then idle again.
    void React(const std::string& name, float volume);
    float Play(const std::string& name, bool loop);

    Engine::Ref<Engine::SkeletonAnimation> animator;
    std::string track;
    int reactions = 0;
};

}  // namespace Game
