#pragma once
// The scene's hint host: it points the child at the next thing to do with the tutorial finger.
// A request replaces whatever hint was pending or playing, waits the idle delay in game time
// (so a pause holds it) and then loops one gesture until the scene stops it.
//
//     FingerHintController::Instance()->StartDragNDrop(item.Position(), target.Position(), 1);
//     ...
//     FingerHintController::Instance()->StopPlay();   // the child did it

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Qel::Tutorials {
class FingerTutorial;
class TutorialPrimitiveBase;
}  // namespace Qel::Tutorials

namespace Game {

class FingerHintController : public Engine::Component {
    ENGINE_COMPONENT(FingerHintController, Engine::Component)
public:
    static void Reflect(Engine::Schema<FingerHintController>& s) { s.Field("time", &Self::time); }

    // The host of the active scene, or null.
    static FingerHintController* Instance();

    // The last argument of every request is the finger picture's scale.
    void StartTap(Engine::Vec3 point, float scale);
    void StartDrag(Engine::Vec3 startPoint, Engine::Vec3 endPoint, float scale);
    void StartDragNDrop(Engine::Vec3 startPoint, Engine::Vec3 endPoint, float scale);
    // An empty path leaves the current hint as it is.
    void StartDragPath(const std::vector<Engine::Vec3>& path, float scale);
    // The same gestures aimed at objects, whose places are read when the finger appears: an
    // interface element is found where the camera then shows it, so a hint asked for while the
    // camera still moves or a panel still slides lands on its target.
    void StartTap(const Engine::GameObject& target, Engine::Vec3 offset, float scale);
    void StartDragNDrop(const Engine::GameObject& start, const Engine::GameObject& end, float scale);
    void StartDrag(const Engine::GameObject& start, const Engine::GameObject& end, float scale);
    // Where a hint at the object points: an interface element's place in the main camera's world,
    // else the object's position.
    static Engine::Vec3 HintPoint(const Engine::GameObject& target);

    void StopPlay();
    void PausePlay();
    void UnPausePlay();

    bool IsWaiting() const;
    // The tutorial of the gesture now looping, or null.
    Qel::Tutorials::FingerTutorial* Playing() const { return finger.get(); }

    // Idle delay in seconds; read once, when the host registers.
    float time = 5;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using Step = std::shared_ptr<Qel::Tutorials::TutorialPrimitiveBase>;
    void Request(std::function<Step()> build, float scale);
    Engine::Routine ShowAfterDelay(std::function<Step()> build, float scale);

    float delay = 5;
    Engine::RoutineHandle pending;
    std::shared_ptr<Qel::Tutorials::FingerTutorial> finger;
    // What the finger now shows, kept to build it again from where its targets stand when the
    // window changes its shape.
    std::function<Step()> shown;
    float shownScale = 1;
    int screenWidth = 0, screenHeight = 0;
};

// The short way for scene scripts: the request goes to the active scene's host, and a scene
// without one plays on without hints.
//
//     Hint([&](FingerHintController& h) { h.StartTap(done.gameObject(), {}, 1); });
template <class Request>
void Hint(Request&& request)
{
    if (auto* host = FingerHintController::Instance()) std::forward<Request>(request)(*host);
}

// Stops the active scene's hint, the pending one included.
void StopHint();

}  // namespace Game
