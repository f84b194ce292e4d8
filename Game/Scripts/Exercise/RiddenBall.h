#pragma once
// Keeps the hopper ball under Hollin's bottom while he rides it: it goes up with each hop and
// squashes a little as he lands. It shows only while he sits on it; the ball lying in the scene
// stands in for it otherwise.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class RiddenBall : public Engine::Component {
    ENGINE_COMPONENT(RiddenBall, Engine::Component)
public:
    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::Ref<Engine::SpriteRenderer> ball;
    // The ball's horns, drawn in front of him; they go wherever the ball goes.
    Engine::Ref<Engine::SpriteRenderer> horns;
    // From the hip bone down to the ball's ground point, in world units, at the lowest seat.
    float seatDepth = 0.9f;
    // How far ahead of the hip, the way he faces, the ball sits, so its horns reach his hands.
    float ahead = 0;
    // How far above the lowest seat the squash has gone.
    float squashRange = 0.06f;
    float squash = 0.1f;

    static void Reflect(Engine::Schema<RiddenBall>& s);

    // Whether he sits on the ball at this point of this motion.
    static bool Riding(const std::string& animation, float share);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float lowestHip = 0;
    bool measured = false;
    Engine::Vec3 baseScale{1, 1, 1};
};

}  // namespace Game
