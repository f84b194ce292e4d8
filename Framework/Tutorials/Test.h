#pragma once
// The demonstration of every finger gesture: placed on a scene object with three lists of points,
// it builds one tutorial of 22 steps (drags, drag-and-drops, swipes, taps, points, twists, a shake,
// a wipe and a double tap) without playing it. The main button or a touch shows and hides the
// finger; the second button or a touch moves on to the next step.

#include <memory>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Qel::Tutorials {

class FingerTutorial;

class Test : public Engine::Component {
    ENGINE_COMPONENT(Test, Engine::Component)
public:
    static constexpr int stepCount = 22;
    static constexpr int tutorialLoops = 1000;

    static void Reflect(Engine::Schema<Test>& s);

    std::vector<Engine::Ref<Engine::GameObject>> array;
    std::vector<Engine::Ref<Engine::GameObject>> array2;
    std::vector<Engine::Ref<Engine::GameObject>> array3;
    std::shared_ptr<FingerTutorial> finger;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Check();
};

}  // namespace Qel::Tutorials
