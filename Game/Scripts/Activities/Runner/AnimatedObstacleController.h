#pragma once
// The household things and bushes that the cart knocks over: each stands in its first pose, plays
// its own tumble when the cart hits it and, retiring, settles on its idle loop before it goes back
// to its pool. The kinds differ only in their animation names and in whether they wait for that
// loop; the classes below name them.

#include "Engine/World/Ref.h"
#include "Game/Scripts/Activities/Runner/AObstacleController.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class AnimatedObstacleController : public AObstacleController {
    ENGINE_COMPONENT(AnimatedObstacleController, AObstacleController)
public:
    struct Animations {
        const char* idle = nullptr;
        const char* hit = nullptr;
        // Back to the pool at once instead of after one pass of the idle loop.
        bool immediate = false;
    };

    static void Reflect(Engine::Schema<AnimatedObstacleController>&) {}

    void OnOnCollisionReaction(const std::string& collidedTag) override;
    void Destroy() override;

protected:
    void CreationStep() override;
    void StartStep() override;
    void OnOnEnable() override { EnableCollider(true); }

    virtual Animations Names() const { return {"", "", false}; }
    void PlayOnce(const char* name);

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
};

#define GAME_ANIMATED_OBSTACLE(Class, idleName, hitName, immediateReturn)                  \
    class Class : public AnimatedObstacleController {                                      \
        ENGINE_COMPONENT(Class, AnimatedObstacleController)                                \
    public:                                                                                \
        static void Reflect(Engine::Schema<Class>&) {}                                     \
                                                                                           \
    protected:                                                                             \
        Animations Names() const override { return {idleName, hitName, immediateReturn}; } \
    };

GAME_ANIMATED_OBSTACLE(BoxToysObstacleController, "run_telega_0_box_toy", "run_telega_1_box_toy", false)
GAME_ANIMATED_OBSTACLE(BucketObstcaleController, "Bucket_0", "Bucket_1", false)
GAME_ANIMATED_OBSTACLE(SushilkaObstacleController, "S_0", "S_1", false)
GAME_ANIMATED_OBSTACLE(TableObstacleController, "table_telega_0", "table_telega_6", false)
GAME_ANIMATED_OBSTACLE(VedroObstacleController, "vedro_telega_0", "vedro_telega_7", false)
GAME_ANIMATED_OBSTACLE(KustObstaclesController, "kust_telega_0", "kust_telega_10", true)

#undef GAME_ANIMATED_OBSTACLE

}  // namespace Game
