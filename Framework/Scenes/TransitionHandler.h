#pragma once
// One scene transition: its fluent settings (fade durations and colour, the loading interface,
// whether to wait for loadable items, when the new scene may activate, a least animation time)
// and its steps: darken, announce the covered screen, walk the offers, wait for the items, load
// while reporting progress, wait for the new scene, clear. The kinds differ in their first step
// and their load routine. The loader owns the running one; its routines keep it alive.

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/World/Routine.h"
#include "Framework/Events/Delegate.h"
#include "Framework/Scenes/FadeType.h"
#include "Framework/Scenes/ISceneOffer.h"

namespace Engine {
class AsyncOperation;
}

namespace Qel {

class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
public:
    static constexpr std::uint8_t loadStateIdle = 0;
    static constexpr std::uint8_t loadStateWaitOfPrepare = 1;
    static constexpr std::uint8_t loadStatePrepare = 2;

    // A negative duration is the settings' one; both fades take it.
    TransitionHandler(std::string target, float duration, FadeType fade);
    virtual ~TransitionHandler() = default;
    TransitionHandler(const TransitionHandler&) = delete;
    TransitionHandler& operator=(const TransitionHandler&) = delete;

    TransitionHandler& FadeInDuration(float seconds);
    TransitionHandler& FadeOutDuration(float seconds);
    TransitionHandler& VisibleLoading(bool on);
    TransitionHandler& HandleILoadable(bool on);
    TransitionHandler& FadeColor(Engine::Color colour);
    TransitionHandler& AnimationDuration(float realSeconds);
    TransitionHandler& AllowScreenObscuredEvent(bool on);
    // False keeps the covered screen until activation is allowed.
    TransitionHandler& AllowSceneActivation(bool allow);
    TransitionHandler& AllowSceneActivation() { return AllowSceneActivation(true); }
    bool IsSceneActivationAllowed() const { return allowDoneTransition; }

    // Ends the running transition at once: its load stops and the screen clears without a fade.
    static void Stop();

    // The kind's class name, for the log.
    virtual const char* KindName() const = 0;
    // An offer that was shown reports that it is finished.
    virtual void CompleteOffer(ISceneOffer& offer);

    // Posted by the loader when it accepts the request; runs the first step.
    void NextFrameInit();

    float fadeOutDuration = 0;
    float fadeInDuration = 0;
    float animationDuration = 0;
    bool visibleLoadingUi = true;
    bool handleLoadables = true;
    bool allowScreenObscuredEvent = true;
    Engine::Color fadeColor{0, 0, 0, 0};
    std::string targetScene;
    std::uint8_t loadState = loadStateIdle;
    bool allowDoneTransition = true;
    Engine::RoutineHandle loadAction;
    FadeType fadeType = FadeType::Standard;

protected:
    virtual void PrepareTransition() = 0;
    virtual Engine::Routine LoadAction() = 0;
    virtual void Complete();

    void ScreenObscured();
    OfferReply CheckAllOffers(const std::string& current);
    // Holds the transition until the full-screen advert is hidden. `shown`: the advert was put on
    // screen already, so one that is no longer visible holds nothing.
    void ListenAdVisibility(bool shown);
    void ContinueLoadAfterAdsOfferDone(bool visible);
    void ContinueLoad();
    // Covers the screen in the kind's way, then calls `covered`.
    void Darken(Action covered);
    // Darkens, then, unless the transition was stopped or has gone meanwhile, announces the screen
    // covered and takes the kind's next step.
    template <class T>
    void DarkenThenCovered(void (T::*covered)())
    {
        std::weak_ptr<TransitionHandler> weak = weak_from_this();
        Darken([weak, covered] {
            auto self = std::static_pointer_cast<T>(weak.lock());
            if (!self || self->stopped) return;
            self->ScreenObscured();
            ((*self).*covered)();
        });
    }
    void Undarken();
    void ShowLoadingInterface(bool visible);
    // The real time the load routine started, for the least animation time.
    Engine::Routine WaitRestOfAnimation(float startedAt);
    bool stopped = false;
    // The target scene's load once it has begun; activation settings reach it.
    std::shared_ptr<Engine::AsyncOperation> operation;

private:
    Delegate<void(bool)> adListener_;
};

}  // namespace Qel
