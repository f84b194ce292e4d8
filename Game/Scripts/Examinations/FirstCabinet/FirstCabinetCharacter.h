#pragma once
// The frightened patient on the first cabinet's chair: it listens to the organ, shakes the beanbag,
// laughs at the duck and licks the lollipop, and after each toy touch drops back into its fear a
// second later. When the calm slider is full it rejoices, stands up and walks out.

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

class FirstCabinetCharacter : public Engine::Component, public ICharacter {
    ENGINE_COMPONENT(FirstCabinetCharacter, Engine::Component)
public:
    static constexpr float backToFearSeconds = 1;
    static constexpr int joyEvery = 10;
    static constexpr float exitSeconds = 6;
    static constexpr const char* fear = "sit_fear_2";
    static constexpr const char* joySound = "joy";

    Engine::Ref<Engine::SkeletonAnimation> animator;
    int charIndex = 0;
    float offsetY = 0.2f;

    static void Reflect(Engine::Schema<FirstCabinetCharacter>& s);

    int GetIndex() const override { return charIndex; }
    // Started to leave: nothing changes its pose any more.
    bool IsLeaving() const { return finish; }
    int BeanbagIndex() const { return beanbagIndex; }
    int LollipopIndex() const { return lollipopIndex; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnSharmanka();
    void OnBeanbag();
    void OnMouse();
    void OnLollipopArrived();
    void OnLollipopConfirmed();
    void OnItemChanged();
    void OnFinish();
    void OnBeanbagIndex(int index) { beanbagIndex = index; }
    void OnLollipopIndex(int index);

    void BackToFear();
    void DropBeanbagThenFear();
    void StopPending();
    void StopJoySound();
    void SetUnlessCurrent(const std::string& animation, bool loop);
    void Set(const std::string& animation, bool loop);
    Engine::Routine ExitWalk();

    Engine::RoutineHandle corouitine;
    bool finish = false;
    int joyAnimationCycles = joyEvery;
    int beanbagIndex = 1;
    int lollipopIndex = 6;
};

}  // namespace Game
