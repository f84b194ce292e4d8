#pragma once
// The base of the characters who walk across the cart's road. A walker walks left on its own at
// five units a second; bumped by the cart it hops back, says something and walks on without a
// collider; meeting a wall it hops, steps onto the middle lane and walks on through it, once a
// life. The figures differ in
// what they say and in a few steps of their own, which subclasses replace.

#include <string>
#include <vector>

#include "Engine/Animation/TrackEntry.h"
#include "Engine/World/Ref.h"
#include "Game/Scripts/Activities/Runner/AObstacleController.h"
#include "Game/Scripts/Cabinet/ICharacter.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class ACharObstacleController : public AObstacleController, public ICharacter {
    ENGINE_COMPONENT(ACharObstacleController, AObstacleController)
public:
    // Seconds of walking per world unit.
    static constexpr float speedDelta = 0.2f;
    // Walkers walk on to this far past the left edge; they retire before they get there.
    static constexpr float walkPastLeft = 10;
    static constexpr float laneSeconds = 0.2f;
    static constexpr float hopBack = 0.1f;
    static constexpr float hopPower = 0.35f;

    static void Reflect(Engine::Schema<ACharObstacleController>& s);

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::TrackEntryRef track;
    std::vector<float> lineCoordinates;
    int index = 0;
    float dragBounceValue = 0.5f;
    // The walker's own lane; kept across pooled lives.
    int currentLineNumber = 0;
    int tempLineValue = 0;

    int GetIndex() const override { return index; }
    void OnOnCollisionReaction(const std::string& collidedTag) override;
    void Destroy() override;
    void LineControll(bool isIncreasing);

protected:
    void StartStep() override;
    void OnOnEnable() override;
    void OnOnDisable() override { ExtentionDisableActions(); }

    virtual void ExtentionEnableActions();
    virtual void ExtentionDisableActions() {}
    virtual void ExtentionDestroyActions() {}
    virtual void ExtentionCollisionActions() {}
    virtual void ExtentionStart() { Play("walk", true); }
    virtual void ExtentionBounceAnimation();
    virtual void ExtentionIdleAnimation() { Play("walk", true); }

    void Play(const std::string& name, bool loop);
    // The voice line said after a bump; none in the base.
    virtual const char* BounceVoice() const { return nullptr; }
    void SayBounceLine() const;

private:
    void WalkOn();
    void Bounce(bool fromWall);

    bool wallMetThisLife_ = false;
};

}  // namespace Game
