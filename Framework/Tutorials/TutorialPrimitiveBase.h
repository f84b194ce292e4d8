#pragma once
// One gesture step of a tutorial finger: where the finger goes, which animation it plays and the
// one tween that times it. The tween's start, updates, loop ends and completion run the step's
// callback lists; its completion is the step's, which moves the tutorial on. Steps are made with
// std::make_shared, set up fluently and then handed to a FingerTutorial, which gives them their
// finger:
//
//     auto tap = std::make_shared<Qel::Tap>(button.CameraPosition(), true);
//     tap->SetLoops(-1);
//     auto hint = Qel::Tutorials::FingerTutorial::Create(tap);
//     hint->Play(1);

#include <memory>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Animation/Tween.h"
#include "Engine/World/Ref.h"
#include "Framework/Events/Delegate.h"

namespace Engine {
class GameObject;
}

namespace Qel::Tutorials {

class Finger;

class TutorialPrimitiveBase {
public:
    // Ends the step's tween, whose callbacks reach the step.
    virtual ~TutorialPrimitiveBase();

    std::vector<Action> onStartCallbacks, onCompleteCallbacks, onStepCompleteCallbacks, onPauseCallbacks,
        onUpdateCallbacks;
    std::vector<Delegate<void(int)>> onWaypointChangeCallbacks;
    // -1 repeats for ever.
    int loops = 1;
    Engine::LoopType loopType = Engine::LoopType::Restart;
    // Used by the gestures that take one: drag, drag-and-drop, tap-and-hold.
    float duration = 1;
    float delay = 0;
    Engine::Ease ease = Engine::Ease::Linear;
    // The duration is read as a speed.
    bool speedBased = false;
    // Runs on real time, also at time scale 0.
    bool unscaledTime = false;

    // Ends the step's tween without running its completion.
    virtual void Kill() = 0;
    // Freezes the finger; most gestures let their timer run on and complete on time.
    virtual void Pause() = 0;
    // Ends the tween now and runs the completion callbacks.
    virtual void Complete();

    void SetFinger(Finger& finger);
    Finger* GetFinger() const { return finger.Get(); }
    // Shows the finger, sets its animation and starts the tween, from the step's start.
    void Play();

    static void StartCallbacks(const std::vector<Action>& callbacks);
    static void StartCallbacks(const std::vector<Delegate<void(int)>>& callbacks, int index);

protected:
    virtual void DefineAnimation() {}
    virtual void CreateTweens() {}
    // Puts the step's settings on a tween: callbacks, loops, ease, delay, real time, speed.
    Engine::Tween tParams(Engine::Tween tween) const;
    // A timer of `seconds` on the finger, with the step's settings.
    Engine::Tween Timer(float seconds) const;
    // The finger's object; throws Engine::DeadReference when the finger is gone.
    Engine::GameObject& FingerObject() const;

    Engine::Ref<Finger> finger;
    // The tween (or sequence) the step made last.
    Engine::Tween tween;
};

// The fluent set-up shared by every gesture; each setter returns the gesture itself.
template <class Self>
class Primitive : public TutorialPrimitiveBase {
public:
    Self& OnStart(Action callback) { return Append(onStartCallbacks, std::move(callback)); }
    Self& OnComplete(Action callback) { return Append(onCompleteCallbacks, std::move(callback)); }
    Self& OnPause(Action callback) { return Append(onPauseCallbacks, std::move(callback)); }
    Self& OnStepComplete(Action callback) { return Append(onStepCompleteCallbacks, std::move(callback)); }
    Self& OnUpdate(Action callback) { return Append(onUpdateCallbacks, std::move(callback)); }
    Self& OnWayPointChange(Delegate<void(int)> callback)
    {
        onWaypointChangeCallbacks.push_back(std::move(callback));
        return Me();
    }
    Self& SetDelay(float seconds)
    {
        delay = seconds;
        return Me();
    }
    Self& SetLoops(int cycles, Engine::LoopType type = Engine::LoopType::Restart)
    {
        loops = cycles;
        loopType = type;
        return Me();
    }
    Self& SetSpeedBase()
    {
        speedBased = true;
        return Me();
    }
    Self& SetEase(Engine::Ease value)
    {
        ease = value;
        return Me();
    }
    Self& SetUpdate(bool unscaled)
    {
        unscaledTime = unscaled;
        return Me();
    }

protected:
    Self& Me() { return static_cast<Self&>(*this); }
    Self& Append(std::vector<Action>& list, Action callback)
    {
        list.push_back(std::move(callback));
        return Me();
    }
};

}  // namespace Qel::Tutorials
