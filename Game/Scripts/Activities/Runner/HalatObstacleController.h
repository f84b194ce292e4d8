#pragma once
// The dressing gown hanging in the house: hit by the cart it flies over a rider's face and rides
// along with the cart, until its own animation says it has slipped off ("halat_start"); then it
// goes back to the room it hung in.

#include "Engine/Animation/SkeletonAnimation.h"
#include "Game/Scripts/Activities/Runner/AnimatedObstacleController.h"

namespace Game {

class HalatObstacleController : public AnimatedObstacleController {
    ENGINE_COMPONENT(HalatObstacleController, AnimatedObstacleController)
public:
    // The gown settles over the face before it is carried along.
    static constexpr float rideAfter = 0.1f;

    static void Reflect(Engine::Schema<HalatObstacleController>&) {}

    void OnOnCollisionReaction(const std::string& collidedTag) override;
    void SetNewParent();
    void SetOldParent();

    Engine::Ref<Engine::GameObject> telegaParent;
    Engine::Ref<Engine::GameObject> oldParent;

protected:
    void StartStep() override;
    void OnOnEnable() override;
    Animations Names() const override { return {"halat_0", "halat_8", false}; }

private:
    void Listen();
    void OnKeyEvent(Engine::TrackEntry& entry, const Engine::SkeletonEvent& event);
};

}  // namespace Game
