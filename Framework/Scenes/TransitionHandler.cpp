/*
 * Drives the steps that the transition kinds share. NextFrameInit starts the kind's first step;
 * once the screen is covered, control reaches ContinueLoad directly or after an advert is hidden,
 * and ContinueLoad starts the kind's LoadAction. Complete uncovers the screen and tells the
 * loader. The stopped flag and loadAction are the shared guards that turn late or repeated
 * callbacks into no-ops.
 */
#include "Framework/Scenes/TransitionHandler.h"

#include "Engine/World/AsyncOperation.h"

#include "Engine/World/Probe.h"
#include "Engine/World/Time.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Framework/Scenes/SceneLoaderLinks.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Timing/RoutineHost.h"

namespace Qel {

using Utility::QelDebugExtensions;

namespace {

void Info(std::string_view text)
{
    QelDebugExtensions::Log(QelDebug::SceneLoader, text);
}

// Zero is kept as an immediate fade and only negatives are replaced: -1 gives the settings'
// duration, 0 stays 0.
float OrSettings(float seconds)
{
    return seconds < 0 ? QelSettings::Settings().transition_duration : seconds;
}

}  // namespace

TransitionHandler* TransitionHandle::operator->() const
{
    if (handler_) return handler_.get();
    // Settings made through a refused request land here and are forgotten.
    class Inert : public TransitionHandler {
    public:
        // A duration of 0 is not negative, so building this object does not read the settings.
        Inert() : TransitionHandler("", 0, FadeType::Standard) {}
        const char* KindName() const override { return "None"; }

    protected:
        void PrepareTransition() override {}
        Engine::Routine LoadAction() override { return {}; }
        void Complete() override {}
    };
    static Inert inert;
    return &inert;
}

TransitionHandler::TransitionHandler(std::string target, float duration, FadeType fade)
    : fadeOutDuration(OrSettings(duration)),
      fadeInDuration(OrSettings(duration)),
      targetScene(std::move(target)),
      fadeType(fade)
{
}

TransitionHandler& TransitionHandler::FadeInDuration(float seconds)
{
    fadeInDuration = OrSettings(seconds);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float seconds)
{
    fadeOutDuration = OrSettings(seconds);
    return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool on)
{
    visibleLoadingUi = on;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool on)
{
    handleLoadables = on;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Engine::Color colour)
{
    fadeColor = colour;
    return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float realSeconds)
{
    animationDuration = realSeconds;
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool on)
{
    Info("Set Wait of allowance to complete transition");
    allowScreenObscuredEvent = on;
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow)
{
    Info(std::string("Allow scene activation state changed to ") + (allow ? "True" : "False"));
    allowDoneTransition = allow;
    // Before the load exists only the flag is kept; the main kind's load routine passes it on when
    // it creates the operation.
    if (operation) operation->SetAllowSceneActivation(allow);
    return *this;
}

void TransitionHandler::Stop()
{
    // This shared pointer keeps the transition alive to the end of Stop, even if the loader lets
    // go of it in Complete.
    auto running = SceneLoaderBase::GetTransitionHandler().shared();
    if (!running) return;
    Info("Stop transition action");
    // Set before anything is torn down, so a cover callback that arrives later takes no further
    // step and ContinueLoad refuses to start.
    running->stopped = true;
    if (running->adListener_) {
        auto& links = SceneLoaderLinks::Current();
        if (links.listenAdVisibility) links.listenAdVisibility(running->adListener_, false);
        running->adListener_ = nullptr;
    }
    RoutineHost::Stop(running->loadAction);
    running->fadeOutDuration = 0;
    running->Complete();
}

void TransitionHandler::CompleteOffer(ISceneOffer&) {}

void TransitionHandler::NextFrameInit()
{
    // Only the waiting state lets the first step run, and it is left at once, so a second call is
    // logged and ignored.
    if (loadState != loadStateWaitOfPrepare) {
        Info("The call init the scene transition, was ignored since init already started.");
        return;
    }
    loadState = loadStatePrepare;
    // A transition stopped before its first step still changes state but never darkens the screen.
    if (!stopped) PrepareTransition();
}

void TransitionHandler::ScreenObscured()
{
    if (allowScreenObscuredEvent) SceneLoaderBase::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current)
{
    // The offers answer before the load starts, so a scene they redirect to is in place when
    // LoadAction reads the target.
    OfferReply reply = SceneLoaderBase::CheckAllOffers(current, targetScene);
    if (reply == OfferReply::ShowWithAds)
        ListenAdVisibility(true);
    else
        ContinueLoad();
    return reply;
}

void TransitionHandler::ListenAdVisibility(bool shown)
{
    auto& links = SceneLoaderLinks::Current();
    if (!links.listenAdVisibility) {
        // Without the advert state nothing can be on screen, so nothing holds the transition.
        ContinueLoad();
        return;
    }
    // The listener holds a weak pointer, so being registered does not prolong the transition's
    // life; after its end the call does nothing.
    std::weak_ptr<TransitionHandler> weak = weak_from_this();
    adListener_ = [weak](bool visible) {
        if (auto self = weak.lock()) self->ContinueLoadAfterAdsOfferDone(visible);
    };
    links.listenAdVisibility(adListener_, true);
    // An advert that closed or failed before this transition began to listen holds nothing.
    if (shown && links.fullscreenAdVisible && !links.fullscreenAdVisible()) ContinueLoadAfterAdsOfferDone(false);
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool visible)
{
    // Becoming visible is no reason to go on, and an empty listener means the hiding was already
    // handled, so a repeated report cannot continue twice.
    if (visible || !adListener_) return;
    auto& links = SceneLoaderLinks::Current();
    // The listener is handed over for removal before it is cleared, since the removal needs that
    // same delegate.
    if (links.listenAdVisibility) links.listenAdVisibility(adListener_, false);
    adListener_ = nullptr;
    Info("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::ContinueLoad()
{
    // A set loadAction means a routine has started, so several callers may ask to continue and
    // only the first starts one.
    if (loadAction || stopped) {
        Info(
            "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
            "already started.");
        return;
    }
    Info(std::string("Start load routine of ") + KindName());
    loadAction = RoutineHost::Start(LoadAction());
}

void TransitionHandler::Darken(Action covered)
{
    // Without a fade link `covered` runs inside this call, so callers must be ready for the next
    // step before they darken.
    auto& fade = SceneLoaderLinks::Current().fade;
    if (fade)
        fade(fadeType, 1, fadeInDuration, std::move(covered), visibleLoadingUi, fadeColor);
    else
        covered();
}

void TransitionHandler::Undarken()
{
    // The name is captured now, because the callback may run after the fade, when another scene
    // could be current.
    std::string scene = SceneLoaderBase::GetCurrentSceneName();
    Action clear = [scene] { Engine::Probe::fadedIn.Raise(scene); };
    auto& fade = SceneLoaderLinks::Current().fade;
    if (fade)
        fade(fadeType, 0, fadeOutDuration, std::move(clear), visibleLoadingUi, fadeColor);
    else
        clear();
}

void TransitionHandler::ShowLoadingInterface(bool visible)
{
    auto& show = SceneLoaderLinks::Current().showLoadingInterface;
    if (show) show(visible);
}

void TransitionHandler::Complete()
{
    // Holds the object through the calls below, as the loader may drop its own reference in
    // CompleteTransition.
    auto keep = shared_from_this();
    auto& links = SceneLoaderLinks::Current();
    if (links.ensureEventSystem) links.ensureEventSystem();
    if (visibleLoadingUi) ShowLoadingInterface(false);
    Undarken();
    SceneLoaderBase::CompleteTransition();
}

Engine::Routine TransitionHandler::WaitRestOfAnimation(float startedAt)
{
    if (animationDuration <= 0) co_return;
    // Time already spent counts towards the minimum: with 3 s asked, a start at 10 and now at
    // 11.2, 1.8 s remain; at 14 the rest is -1 and there is no wait.
    float rest = animationDuration - (Engine::Time::RealtimeSinceStartup() - startedAt);
    if (rest > 0) co_await Engine::RealSeconds(rest);
}

}  // namespace Qel
