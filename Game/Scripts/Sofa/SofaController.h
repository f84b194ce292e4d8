#pragma once
// The sofa after the intro: the three friends come in and sit down while Blusette says what
// happens next; when her line ends the reception opens. Nothing here can be tapped.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"

namespace Engine {
template <class T>
class Schema;
class SkeletonAnimation;
}  // namespace Engine

namespace Game {

class SofaController : public Engine::Component {
    ENGINE_COMPONENT(SofaController, Engine::Component)
public:
    Engine::Ref<Engine::SkeletonAnimation> blusetteAnimator, wendleAnimator, tibboAnimator;
    // Where each friend stops in front of the sofa; the seat is a unit or so above.
    Engine::Ref<Engine::GameObject> blusettePos, wendlePos, tibboPos;

    static void Reflect(Engine::Schema<SofaController>& s);

protected:
    void Start() override;

private:
    Engine::Routine Run();
    Engine::Routine WendleWalk();
    Engine::Routine TibboWalk();
    Engine::Routine BlusetteWalk();
    // Walks in a straight line to `place` in `seconds`, then sits down `rise` above it; returns
    // after the sitting-down motion.
    static Engine::Routine WalkAndSit(Engine::SkeletonAnimation& figure, const Engine::GameObject& place,
                                      const char* walk, float seconds, const char* sitDown, float rise,
                                      bool faceForward);
};

}  // namespace Game
