#pragma once
// The sofa after the telephone rang in the reception: the friends sit together and Blusette tells
// who needs help; when her line ends the choice of whom to visit opens. Nothing can be tapped.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"

namespace Engine {
template <class T>
class Schema;
class SkeletonAnimation;
}  // namespace Engine

namespace Game {

class SofaBeforeUrgentCallController : public Engine::Component {
    ENGINE_COMPONENT(SofaBeforeUrgentCallController, Engine::Component)
public:
    // Blusette listens this long before she starts talking.
    static constexpr float talkAfterSeconds = 3;

    Engine::Ref<Engine::SkeletonAnimation> blusetteAnimator, wendleAnimator, tibboAnimator;

    static void Reflect(Engine::Schema<SofaBeforeUrgentCallController>& s);

protected:
    void Start() override;

private:
    Engine::Routine Run();
};

}  // namespace Game
