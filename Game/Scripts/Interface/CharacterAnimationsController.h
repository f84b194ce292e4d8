#pragma once
// A host figure on the interface that idles, and on its skeleton's "talk" event says its line and
// then goes back to idling, again every 10 to 15 s. The figure starts a second after it is
// switched on; switching it off stops listening and ends the pending start and the restart chain.

#include <functional>
#include <map>
#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
class TrackEntry;
struct SkeletonEvent;
}  // namespace Engine

namespace Game {

class CharacterAnimationsController : public Engine::Component {
    ENGINE_COMPONENT(CharacterAnimationsController, Engine::Component)
public:
    static void Reflect(Engine::Schema<CharacterAnimationsController>& s);

    static constexpr float StartDelay = 1;
    static constexpr float RestartMin = 10;
    static constexpr float RestartMax = 15;
    static constexpr const char* TalkEvent = "talk";
    static constexpr const char* TalkSound = "6wy-176";

    // Replaces the action of that skeleton event, if there is one.
    void SetCallBackToEvent(const std::string& eventName, std::function<void()> callBack);
    // The first idle once, then the second looping; and the same again 10 to 15 s later.
    void StartAnimation();
    void AddAnimation(const std::string& nameAnimation, bool loop, int trackIndex);
    void SetAnimation(const std::string& nameAnimation, bool loop, int trackIndex);
    // Whether a restart is scheduled.
    bool RestartPending() const { return _startFunctionTween.IsRunning(); }

    Engine::Ref<Engine::SkeletonAnimation> _animPerson;
    std::string _animIdle0;
    std::string _animIdle1;
    std::string _animSound;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BeginAnimations();
    void OnSkeletonEvent(Engine::TrackEntry& entry, const Engine::SkeletonEvent& event);
    void Talk();
    void OnTalkDone();

    std::map<std::string, std::function<void()>> _eventsCallBacks;
    Engine::RoutineHandle pendingStart;
    Engine::RoutineHandle _startFunctionTween;
};

}  // namespace Game
