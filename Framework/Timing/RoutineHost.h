#pragma once
// Runs timed routines on one of two hosts: the global host, an agent on the service object that
// lives for the whole run, or the scene host, a component on "RoutineHostOnScene" in the active
// scene, made on demand, whose routines end silently when that scene is unloaded. Only the global
// host survives scene changes.
//
//     auto handle = RoutineHost::Start(FadeOut());                 // for the run
//     RoutineHost::StartOnScene(Blink());                          // dies with the scene
//     RoutineHost::Start(WaitInstruction::Real(1), {this, &Self::Ring});

#include "Engine/World/Routine.h"
#include "Framework/Events/Delegate.h"
#include "Framework/Host/AgentObject.h"
#include "Framework/Timing/WaitInstruction.h"

namespace Qel {

class RoutineHost : public AgentObject<RoutineHost> {
    ENGINE_COMPONENT(RoutineHost, AgentObject<RoutineHost>)
public:
    static constexpr const char* sceneHostName = "RoutineHostOnScene";

    // The scene host's component: it owns the routines bound to the scene.
    class ForThisScene : public Engine::Component {
        ENGINE_COMPONENT(ForThisScene, Engine::Component)
    protected:
        void OnDestroy() override;
    };

    static Engine::RoutineHandle Start(Engine::Routine routine, bool bindOnScene = false);
    // Waits for `instruction`, then calls `callback`; a repeating wait waits again after each call.
    static Engine::RoutineHandle Start(WaitInstruction instruction, Action callback, bool bindOnScene = true,
                                       bool repeating = false);
    static Engine::RoutineHandle StartOnScene(Engine::Routine routine) { return Start(std::move(routine), true); }
    // Stops the routine on whichever host runs it; an empty handle is ignored.
    static void Stop(const Engine::RoutineHandle& handle);
    static void StopAllOnScene();

    // The routine of a wait with its callback, not started. A throwing callback is logged with
    // the prefix "RoutineHost"; a repeating wait goes on.
    static Engine::Routine InstructionCallback(WaitInstruction instruction, Action callback, bool repeating);
    // The same over `delay` seconds of real or of scaled time.
    static Engine::Routine Wait(float delay, Action callback, bool repeating, bool realtime);

    // The scene host of the active scene, made when there is none.
    static ForThisScene& SceneHost();
};

}  // namespace Qel
