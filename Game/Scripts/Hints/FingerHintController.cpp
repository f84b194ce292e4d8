/*
 * Turns a hint request into a looping finger gesture. The start calls wrap their gesture in a
 * builder and pass it to Request, which clears the present hint and starts a routine; after the
 * delay the routine runs the builder, plays the result and keeps the builder in shown. LateUpdate
 * runs that same builder again when the screen size changes. A gesture is therefore constructed
 * only when it is about to be seen, and pending, finger and shown together hold the host's state.
 */
#include "Game/Scripts/Hints/FingerHintController.h"

#include "Engine/Core/Log.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Screen.h"
#include "Framework/Tutorials/FingerManager.h"
#include "Framework/Tutorials/FingerTutorial.h"
#include "Framework/Tutorials/Gestures/Drag.h"
#include "Framework/Tutorials/Gestures/DragNDrop.h"
#include "Framework/Tutorials/Gestures/Tap.h"

namespace Game {

namespace {
Engine::RunStatic<Engine::Ref<FingerHintController>> instance;
// Duration handed to the drag and drag-and-drop gestures; taps are built without it.
constexpr float GestureSeconds = 2;
}  // namespace

FingerHintController* FingerHintController::Instance()
{
    return instance->Get();
}

void FingerHintController::Awake()
{
    // The first host stays: a later one destroys itself and returns before it can replace the
    // registered instance or initialise the finger manager again.
    if (auto* other = instance->Get(); other && other != this) {
        Engine::Destroy(this);
        return;
    }
    *instance = Engine::Ref<FingerHintController>(this);
    delay = time;
    Qel::FingerManager::Init();
}

// The gestures go between points taken when the finger appears. A window that changes its shape
// moves what is placed from the screen's edges (the done button, the interface), so the finger
// is built again from where its targets stand then, after this frame's updates have placed them.
void FingerHintController::LateUpdate()
{
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    if (width == screenWidth && height == screenHeight) return;
    // Stored before the finger test, so a change while nothing plays is used up here; a finger
    // created later records the size for itself.
    screenWidth = width;
    screenHeight = height;
    if (!finger || !shown) return;
    finger->Stop();
    // Gestures aimed at objects read new positions here, while those given fixed points come out
    // with the same ones.
    finger = Qel::Tutorials::FingerTutorial::Create(shown());
    finger->Play(shownScale);
}

void FingerHintController::OnDestroy()
{
    // The finger belongs to the scene's pool; hand it back rather than leave it looping.
    if (instance->Get() == this) StopPlay();
}

bool FingerHintController::IsWaiting() const
{
    // True only during the delay: the routine ends right after it has started the finger, so a
    // looping hint does not count as waiting.
    return pending.IsRunning();
}

void FingerHintController::StartTap(Engine::Vec3 point, float scale)
{
    Request(
        [point] {
            auto tap = std::make_shared<Qel::Tap>(point, false);
            tap->SetLoops(-1);
            return Step(tap);
        },
        scale);
}

void FingerHintController::StartDrag(Engine::Vec3 startPoint, Engine::Vec3 endPoint, float scale)
{
    Request(
        [startPoint, endPoint] {
            auto drag = std::make_shared<Qel::Drag>(startPoint, endPoint, GestureSeconds, Engine::PathType::Linear,
                                                    Qel::PathMode::Full3D);
            drag->SetLoops(-1, Engine::LoopType::Restart);
            return Step(drag);
        },
        scale);
}

void FingerHintController::StartDragNDrop(Engine::Vec3 startPoint, Engine::Vec3 endPoint, float scale)
{
    Request(
        [startPoint, endPoint] {
            auto drop = std::make_shared<Qel::DragNDrop>(startPoint, endPoint, GestureSeconds);
            drop->SetLoops(-1, Engine::LoopType::Restart);
            return Step(drop);
        },
        scale);
}

void FingerHintController::StartDragPath(const std::vector<Engine::Vec3>& path, float scale)
{
    // Returns before Request, whose first act is to stop the current hint.
    if (path.empty()) return;
    // The builder keeps its own copy of the points, since the caller's vector may be gone when the
    // delay ends and the builder may run more than once.
    Request(
        [path] {
            auto drag =
                std::make_shared<Qel::Drag>(path, GestureSeconds, Engine::PathType::CatmullRom, Qel::PathMode::Full3D);
            drag->SetLoops(-1, Engine::LoopType::Restart);
            return Step(drag);
        },
        scale);
}

Engine::Vec3 FingerHintController::HintPoint(const Engine::GameObject& target)
{
    if (auto* rect = target.GetComponent<Engine::UI::RectTransform>()) return rect->CameraPosition();
    return target.Position();
}

void FingerHintController::StartTap(const Engine::GameObject& target, Engine::Vec3 offset, float scale)
{
    // Captures the object rather than its point, so each run of the builder asks HintPoint afresh
    // and then adds the offset. The cast only satisfies Ref's non-const type; the target is just
    // read.
    Request(
        [at = Engine::Ref<Engine::GameObject>(const_cast<Engine::GameObject*>(&target)), offset] {
            auto tap = std::make_shared<Qel::Tap>(HintPoint(*at) + offset, false);
            tap->SetLoops(-1);
            return Step(tap);
        },
        scale);
}

void FingerHintController::StartDragNDrop(const Engine::GameObject& start, const Engine::GameObject& end, float scale)
{
    Request(
        [from = Engine::Ref<Engine::GameObject>(const_cast<Engine::GameObject*>(&start)),
         to = Engine::Ref<Engine::GameObject>(const_cast<Engine::GameObject*>(&end))] {
            auto drop = std::make_shared<Qel::DragNDrop>(HintPoint(*from), HintPoint(*to), GestureSeconds);
            drop->SetLoops(-1, Engine::LoopType::Restart);
            return Step(drop);
        },
        scale);
}

void FingerHintController::StartDrag(const Engine::GameObject& start, const Engine::GameObject& end, float scale)
{
    Request(
        [from = Engine::Ref<Engine::GameObject>(const_cast<Engine::GameObject*>(&start)),
         to = Engine::Ref<Engine::GameObject>(const_cast<Engine::GameObject*>(&end))] {
            auto drag = std::make_shared<Qel::Drag>(HintPoint(*from), HintPoint(*to), GestureSeconds,
                                                    Engine::PathType::Linear, Qel::PathMode::Full3D);
            drag->SetLoops(-1, Engine::LoopType::Restart);
            return Step(drag);
        },
        scale);
}

void FingerHintController::StopPlay()
{
    // The routine is stopped first, so it cannot bring up a finger after this call.
    StopRoutine(pending);
    pending = {};
    // The member is emptied before Stop runs, so a second call finds nothing to stop.
    if (finger) std::exchange(finger, nullptr)->Stop();
    shown = nullptr;
}

void FingerHintController::PausePlay()
{
    // Reaches only a finger already created; during the delay there is none, so a pending request
    // is left as it is.
    if (finger) finger->Hide();
}

void FingerHintController::UnPausePlay()
{
    if (finger) finger->Show();
}

void FingerHintController::Request(std::function<Step()> build, float scale)
{
    // With a delay of 5, a request at second 0 followed by another at second 3 shows only the
    // later one, at second 8: the first routine is stopped and the wait starts afresh.
    StopPlay();
    pending = StartRoutine(ShowAfterDelay(std::move(build), scale));
}

// Takes build by value so that it lives in the coroutine's own frame through the wait; a reference
// to the caller's function could dangle.
Engine::Routine FingerHintController::ShowAfterDelay(std::function<Step()> build, float scale)
{
    co_await Engine::Seconds(delay);
    if (!Qel::FingerManager::Initialised()) {
        Engine::Log::Error("FingerHintController on {}: the tutorial finger is not ready, no hint is shown",
                           gameObject().Path());
        co_return;
    }
    // The builder is called before it is moved into shown below; the other order would call an
    // emptied function.
    finger = Qel::Tutorials::FingerTutorial::Create(build());
    finger->Play(scale);
    shown = std::move(build);
    shownScale = scale;
    // Recorded with the finger, so that LateUpdate rebuilds it only for a size that differs from
    // this one.
    screenWidth = Engine::Screen::Width();
    screenHeight = Engine::Screen::Height();
}

ENGINE_REGISTER_COMPONENT(FingerHintController);

void StopHint()
{
    if (auto* host = FingerHintController::Instance()) host->StopPlay();
}

}  // namespace Game
