/*
 * Starts routines with an owner that decides how long they live: the agent, or a scene component
 * made when first needed. The timed overloads wrap a wait and its callback into one routine
 * through InstructionCallback and then start it like any other.
 */
#include "Framework/Timing/RoutineHost.h"

#include "Engine/World/RunStatic.h"
#include "Framework/Debug/CatchedException.h"

namespace Qel {
namespace {
Engine::RunStatic<Engine::Ref<RoutineHost::ForThisScene>> sceneHost;
}  // namespace

void RoutineHost::ForThisScene::OnDestroy()
{
    // Clears the reference only if it still points to this component, so a newer scene host is
    // kept.
    if (sceneHost->Get() == this) sceneHost->Reset();
}

RoutineHost::ForThisScene& RoutineHost::SceneHost()
{
    if (!*sceneHost) {
        auto& object = Engine::GameObject::Create(sceneHostName);
        sceneHost = Engine::Ref<ForThisScene>(object.AddComponent<ForThisScene>());
    }
    return **sceneHost;
}

Engine::RoutineHandle RoutineHost::Start(Engine::Routine routine, bool bindOnScene)
{
    if (bindOnScene) return Engine::Routines::Start(std::move(routine), &SceneHost());
    // The agent must exist before Instance() is passed as the owner.
    CheckAgent();
    return Engine::Routines::Start(std::move(routine), Instance());
}

Engine::RoutineHandle RoutineHost::Start(WaitInstruction instruction, Action callback, bool bindOnScene, bool repeating)
{
    return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

void RoutineHost::Stop(const Engine::RoutineHandle& handle)
{
    if (handle) Engine::Routines::Stop(handle);
}

void RoutineHost::StopAllOnScene()
{
    // Without a scene host there is nothing to stop, and none is made for it.
    if (*sceneHost) Engine::Routines::StopOwnedBy(sceneHost->Get());
}

Engine::Routine RoutineHost::InstructionCallback(WaitInstruction instruction, Action callback, bool repeating)
{
    for (;;) {
        auto step = instruction.Once();
        co_await step;
        // A callback of a destroyed object is over, and so is its wait.
        if (callback.Expired()) co_return;
        if (callback) {
            try {
                callback();
            } catch (...) {
                CatchedException::LogCurrent("RoutineHost");
            }
        }
        if (!repeating) co_return;
        // Arming after the callback counts the next delay from its end: a realtime wait of 2
        // seconds whose callback ends at 10.5 is next due at 12.5, so lateness adds up.
        instruction.Rearm();
    }
}

Engine::Routine RoutineHost::Wait(float delay, Action callback, bool repeating, bool realtime)
{
    auto instruction = realtime ? WaitInstruction::Realtime(delay) : WaitInstruction::Scaled(delay);
    return InstructionCallback(std::move(instruction), std::move(callback), repeating);
}

}  // namespace Qel
