#pragma once
// Draws the skipping rope between Hollin's hands: while he skips it swings over his head, down in
// front and under his feet at the top of each hop, then up behind him; at rest it lies on the
// ground behind his heels. An ink line under a coloured one gives it the outline of the cast, and a
// wooden handle sits in each hand, pointing along the rope.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class LineRenderer;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class JumpRopeLine : public Engine::Component {
    ENGINE_COMPONENT(JumpRopeLine, Engine::Component)
public:
    static constexpr int points = 18;

    Engine::Ref<Engine::SkeletonAnimation> animator;
    Engine::Ref<Engine::LineRenderer> ink;
    Engine::Ref<Engine::LineRenderer> colour;
    Engine::Ref<Engine::SpriteRenderer> handleBack;
    Engine::Ref<Engine::SpriteRenderer> handleFront;
    // The motion during which the rope swings; in any other it rests.
    std::string swingAnimation = "skakalka_3";
    // How far the swinging rope reaches above and below the hands, and how wide it looks from the
    // side, in world units.
    float reachUp = 3;
    float reachDown = 1.3f;
    float depth = 0.5f;
    // The swinging rope passes at least this far below the lowest his feet can be (knee height less a
    // straight shin, in the figure's units), so it never cuts through them at the top of a hop.
    float shinLength = 0.56f;
    float footClearance = 0.12f;
    // Where the resting rope touches the ground, below and behind the hands' middle.
    float groundDrop = 1.05f;
    float restBehind = 0.5f;
    // Sorting orders that put the rope behind and in front of the figure.
    int behindOrder = 5;
    int frontOrder = 15;

    static void Reflect(Engine::Schema<JumpRopeLine>& s);

protected:
    void LateUpdate() override;
};

}  // namespace Game
