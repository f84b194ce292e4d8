/*
 * Runs scene changes one at a time over a single shared state. A request picks a fade kind, wraps
 * its target in a handler and passes it to ApplyTransition, which turns it down while another runs
 * and otherwise lets it begin on the next frame. The slot stays taken until CompleteTransition is
 * called. Offers are created on first use, kept in ascending priority and walked from the back, so
 * the highest priority is asked first. The first scene goes through the same path, requested by a
 * start-up hook once the splash movie is over.
 */
#include "Framework/Scenes/SceneLoaderBase.h"

#include <algorithm>
#include <cmath>

#include "Engine/Graphics/Texture.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Scene.h"
#include "Engine/World/Startup.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Scenes/InitializeSceneOffer.h"
#include "Framework/Scenes/SceneLoaderLinks.h"
#include "Framework/Scenes/SimulationTransitionHandler.h"
#include "Framework/Scenes/SimulationTransitionOffersHandler.h"
#include "Framework/Scenes/TransitionHandlerMain.h"
#include "Framework/Scenes/TransitionViaEmpty.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/SplashMovie.h"
#include "Framework/Startup/StartupHooks.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Framework/Timing/RoutineHost.h"
#include "Framework/Utils/TypeName.h"

namespace Qel {

using Utility::QelDebugExtensions;

namespace {

struct LoaderState {
    std::list<std::shared_ptr<ILoadable>> loadables;
    // Unset until the offers are first needed, which is not the same as discovered but empty:
    // OffersList and RemoveOffer do nothing while it is unset.
    std::optional<std::vector<std::shared_ptr<ISceneOffer>>> offers;
    // The priority of the offer pre-selected for the children audience, 0 when none qualified.
    // Only GetFadeType writes it, and CheckAllOffers compares against it.
    int priority = 0;
    std::vector<Delegate<void(float)>> progressListeners;
    // The target that the last redirecting offer pushed aside. A check that ends without a
    // redirect clears it.
    std::optional<std::string> suspendedScene;
    std::string previousScene = SceneLoaderBase::none_scene;
    // Doubles as the busy flag: a transition is in progress exactly while this is set.
    std::shared_ptr<TransitionHandler> running;
};

LoaderState& S()
{
    static LoaderState state;
    // A static initialiser, so the reset is registered once, on first use. It assigns over the
    // same object, so a reference from S() stays good while the contents start afresh.
    static const int reset = Engine::RunStatics::Register([] { state = LoaderState{}; });
    (void)reset;
    return state;
}

void Info(std::string_view text)
{
    QelDebugExtensions::Log(QelDebug::SceneLoader, text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The size test has to come first: this form of std::equal reads as many characters from b as
    // a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because tolower is undefined for negative values, which a plain
               // char above 127 may be.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string OfferName(ISceneOffer& offer)
{
    return Utility::WithoutNamespace(Utility::Demangle(typeid(offer).name())) + ":" + offer.OfferScene().value_or("");
}

void SortOffers(std::vector<std::shared_ptr<ISceneOffer>>& list)
{
    // Stable, so equal priorities keep the order in which they were added. Priorities 40, 10, 40
    // become 10, 40, 40, and since the walks start at the back, the later of the two 40s is asked
    // first.
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a->priority() < b->priority(); });
}

std::vector<std::shared_ptr<ISceneOffer>>& Offers()
{
    auto& s = S();
    if (s.offers) return *s.offers;
    // Set before any offer is created, so a create function that asks for the offers gets the list
    // as far as it has come instead of starting the discovery again.
    s.offers.emplace();
    s.offers->reserve(4);
    for (auto& entry : InitializeSceneOffer::Marked()) {
        if (!entry.create) {
            QelDebugExtensions::Error(QelDebug::SceneLoader, "Offer " + entry.typeName + " are not ISceneOffer");
            continue;
        }
        // One offer that fails to build is logged and left out; the others are still created.
        try {
            auto offer = entry.create();
            if (offer && !offer->IsEmpty()) s.offers->push_back(std::move(offer));
        } catch (...) {
            QelDebugExtensions::Exception(QelDebug::SceneLoader, "create offer", std::current_exception());
        }
    }
    SortOffers(*s.offers);
    Info("Initialize Scene Offers count: " + std::to_string(s.offers->size()));
    return *s.offers;
}

// The splash movie, when one plays, is seen through before the first scene begins. The zero scene
// never comes back, so once the first scene is on and the zero scene's pictures are forgotten (the
// frame after), its pages are let go of instead of waiting on the renderer for a return.
Engine::Routine AfterSplash()
{
    co_await Engine::Until([] { return !SplashMovie::IsPlaying(); });
    co_await Engine::EndOfFrame();
    SceneLoaderBase::SwithToFirstScene();
    // The request marks the loader busy before it returns, so this wait cannot slip through early;
    // an accepted transition ends it by way of CompleteTransition.
    co_await Engine::Until([] { return !SceneLoaderBase::IsLoadingLevel(); });
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    Engine::Texture::LetGoOfKept();
}

// Starts the first scene at the end of the frame in which the zero scene came to life, after all
// start-up hooks of that frame.
void StartFirstScene()
{
    try {
        StartupHooks::Done("SceneLoaderBase");
    } catch (const StartupHooks::SkipStartupHook&) {
        return;  // the project switched the framework's start-up off
    }
    // When the run starts in any scene but the zero scene, that scene is simply kept. The
    // comparison is case-sensitive, unlike IsSceneActive.
    if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) return;
    RoutineHost::Start(AfterSplash());
}
ENGINE_STARTUP_HOOK(AfterSceneLoad, StartFirstScene);

}  // namespace

TransitionHandle SceneLoaderBase::SwitchToScene(const std::string& target, float fadeDuration)
{
    // More than a lookup: under the children audience this also pre-selects an offer and drops
    // invalid ones from the list.
    FadeType fade = GetFadeType();
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(target, fadeDuration, fade));
}

TransitionHandle SceneLoaderBase::SwitchToScene(const std::string& target, TransitionMethod method, float fadeDuration)
{
    // Default is resolved before None is tested, so a None that comes from the settings also
    // forces the duration to 0. With None in the settings, a call with Default and 0.5 fades in 0
    // seconds.
    if (method == TransitionMethod::Default) method = QelSettings::Settings().transition_method;
    if (method == TransitionMethod::None) fadeDuration = 0;
    return SwitchToScene(target, fadeDuration);
}

TransitionHandle SceneLoaderBase::SwitchToScene(const std::string& target, float fadeDuration, Engine::LoadSceneMode)
{
    return SwitchToScene(target, fadeDuration);
}

TransitionHandle SceneLoaderBase::SwitchToScene(const std::string& target, TransitionMethod method, float fadeDuration,
                                                Engine::LoadSceneMode)
{
    return SwitchToScene(target, method, fadeDuration);
}

TransitionHandle SceneLoaderBase::SwitchViaEmpty(const std::string& target)
{
    FadeType fade = GetFadeType();
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(target, -1.f, fade));
}

TransitionHandle SceneLoaderBase::SimulateTransition(Action onScreenObscured, Action showAds, float overrideDuration)
{
    auto& links = SceneLoaderLinks::Current();
    bool children = links.childrenAudience && links.childrenAudience();
    // The fill cover needs both an ad callback and the children audience. GetFadeType is bypassed
    // here, so the pre-selected priority stays as it was.
    FadeType fade = showAds && children ? FadeType::FillAmount : FadeType::Standard;
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(overrideDuration, fade, std::move(showAds),
                                                                         std::move(onScreenObscured)));
}

TransitionHandle SceneLoaderBase::SimulateTransition(const std::string& name, Action onScreenObscured,
                                                     float overrideDuration)
{
    FadeType fade = GetFadeType();
    return ApplyTransition(
        std::make_shared<SimulationTransitionOffersHandler>(name, overrideDuration, fade, std::move(onScreenObscured)));
}

TransitionHandle SceneLoaderBase::SwithToFirstScene()
{
    return SwitchToScene(first_scene(), -1);
}

TransitionHandle SceneLoaderBase::ApplyTransition(std::shared_ptr<TransitionHandler> handler)
{
    auto& s = S();
    // Tested before anything else. The caller gets the handle of the transition already running,
    // whereas the two refusals below return an empty one.
    if (s.running) {
        QelDebugExtensions::Error(QelDebug::SceneLoader,
                                  "There is still a transition to the scene, so the next transition is impossible!");
        return s.running;
    }
    if (handler->targetScene.empty() || handler->targetScene == none_scene) {
        QelDebugExtensions::Error(QelDebug::SceneLoader, "Switch to Null scene is impossible!");
        return {};
    }
    if (handler->loadAction) {
        QelDebugExtensions::Error(QelDebug::SceneLoader,
                                  "The current transition is considered completed and cannot be reused.");
        return {};
    }
    handler->loadState = TransitionHandler::loadStateWaitOfPrepare;
    // Initialisation waits for the next frame, which leaves the caller time to adjust the
    // transition through the returned handle. The weak pointer keeps the queued call from owning
    // the handler: if the handler is gone by then, the call does nothing.
    std::weak_ptr<TransitionHandler> weak = handler;
    NextFrameCall::Add([weak] {
        if (auto h = weak.lock()) h->NextFrameInit();
    });
    s.running = handler;
    Info(std::string("Apply ") + handler->KindName() + ": " + handler->targetScene);
    return handler;
}

bool SceneLoaderBase::IsLoadingLevel()
{
    return static_cast<bool>(S().running);
}

TransitionHandle SceneLoaderBase::GetTransitionHandler()
{
    return S().running;
}

std::string SceneLoaderBase::GetCurrentSceneName()
{
    return Engine::SceneManager::GetActiveScene().Name();
}

std::string SceneLoaderBase::GetTargetSceneName()
{
    auto& s = S();
    // While idle, the current scene counts as the target.
    return s.running ? s.running->targetScene : GetCurrentSceneName();
}

std::optional<std::string> SceneLoaderBase::GetSuspendedSceneName()
{
    return S().suspendedScene;
}

std::string SceneLoaderBase::GetPreviousSceneName()
{
    return S().previousScene;
}

void SceneLoaderBase::SetTargetScene(const std::string& scene)
{
    auto& s = S();
    if (!s.running) {
        QelDebugExtensions::Error(QelDebug::SceneLoader,
                                  "You can set the target scene only when switching the scene transition.");
        return;
    }
    // The name is taken as given; the tests for an empty name and "None" are made only in
    // ApplyTransition.
    s.running->targetScene = scene;
}

bool SceneLoaderBase::IsActiveSceneNamed(const std::string& name)
{
    return EqualsIgnoringCase(Engine::SceneManager::GetActiveScene().Name(), name);
}

bool SceneLoaderBase::IsSceneActive(const std::string& name)
{
    auto& active = Engine::SceneManager::GetActiveScene();
    if (EqualsIgnoringCase(active.Name(), name)) return true;
    // The zero scene is recognised by build index 0, not by its name.
    return EqualsIgnoringCase(name, none_scene) && active.BuildIndex() == 0;
}

std::string SceneLoaderBase::first_scene()
{
    return QelSettings::Settings().first_scene_name;
}

float SceneLoaderBase::transition_duration()
{
    return QelSettings::Settings().transition_duration;
}

SafeEvent<void()>& SceneLoaderBase::OnScreenObscured()
{
    // Kept outside LoaderState, so resetting that state leaves the subscribers alone.
    static SafeEvent<void()> screenObscured;
    return screenObscured;
}

void SceneLoaderBase::ScreenObscured()
{
    Info("Call Screen Obscured event");
    OnScreenObscured().Invoke();
}

void SceneLoaderBase::AddLoadProgressListener(Delegate<void(float)> listener)
{
    // Duplicates are not filtered: a listener added twice is told twice, and each removal takes
    // away one entry.
    if (listener) S().progressListeners.push_back(std::move(listener));
}

void SceneLoaderBase::RemoveLoadProgressListener(const Delegate<void(float)>& listener)
{
    auto& list = S().progressListeners;
    auto it = std::find(list.begin(), list.end(), listener);
    if (it != list.end()) list.erase(it);
}

void SceneLoaderBase::ChangeLoadProgress(float value)
{
    // A copy: listeners may come and go while they are told.
    auto listeners = S().progressListeners;
    try {
        // Because the loop runs over the copy, a listener removed during a report may still
        // receive that report, and one added during it waits for the next.
        for (auto& l : listeners) l(value);
    } catch (...) {
        QelDebugExtensions::Exception(QelDebug::SceneLoader, "OnLoadProgressChange", std::current_exception());
    }
}

void SceneLoaderBase::CompleteTransition()
{
    auto& s = S();
    if (!s.running) return;
    // Logged before the reset, which may release the last reference to the handler.
    Info(std::string("Complete ") + s.running->KindName() + ": " + s.running->targetScene);
    s.running.reset();
}

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> item)
{
    // Finished items are never queued. The same item can be queued twice, as nothing here looks
    // for duplicates.
    if (!item || item->isDone()) return;
    S().loadables.push_back(std::move(item));
}

void SceneLoaderBase::RemoveLoadable(const std::shared_ptr<ILoadable>& item)
{
    if (!item || item->isDone()) return;
    // Goes by identifier, so every queued item that shares it is removed and disposed, not just
    // this one.
    RemoveLoadable(item->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier)
{
    if (identifier.empty()) return;
    auto& list = S().loadables;
    for (auto it = list.begin(); it != list.end();) {
        if (*it && (*it)->identifier() == identifier) {
            // Held so that the item outlives its list entry. It is already out of the queue when
            // Dispose runs.
            auto item = *it;
            it = list.erase(it);
            try {
                item->Dispose();
            } catch (...) {
                QelDebugExtensions::Exception(QelDebug::SceneLoader, "Loadable", std::current_exception());
            }
        } else {
            ++it;
        }
    }
}

// A query with a side effect: when nothing is left to wait for, the queue is emptied without
// disposing the items. Two finished items are dropped and give false; one finished and one pending
// give true, and both stay.
bool SceneLoaderBase::IsResourcesAreWaiting()
{
    auto& list = S().loadables;
    for (auto& item : list)
        if (item && !item->isDone()) return true;
    list.clear();
    return false;
}

void SceneLoaderBase::ClearLoadables()
{
    S().loadables.clear();
}

const std::list<std::shared_ptr<ILoadable>>& SceneLoaderBase::Loadables()
{
    return S().loadables;
}

const std::vector<std::shared_ptr<ISceneOffer>>* SceneLoaderBase::OffersList()
{
    auto& s = S();
    if (!s.offers) return nullptr;
    // Sorted again on each call, since priority() is virtual and an offer's answer may have
    // changed since it was added.
    SortOffers(*s.offers);
    return &*s.offers;
}

const std::vector<std::shared_ptr<ISceneOffer>>& SceneLoaderBase::DiscoveredOffers()
{
    return Offers();
}

void SceneLoaderBase::AddOffer(const std::shared_ptr<ISceneOffer>& offer)
{
    if (!offer || offer->IsEmpty()) return;
    // Runs the discovery if it has not happened yet, so the new offer joins the discovered ones.
    // Duplicates are recognised by pointer.
    auto& list = Offers();
    if (std::find(list.begin(), list.end(), offer) != list.end()) return;
    list.push_back(offer);
    SortOffers(list);
    Info("Add Scene Offer: " + OfferName(*offer));
}

void SceneLoaderBase::RemoveOffer(const std::shared_ptr<ISceneOffer>& offer)
{
    // Hands on the raw pointer, which matters when the argument is a reference to the list's own
    // element, as in RemoveOffers: the erase changes that element.
    RemoveOffer(offer.get());
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer)
{
    auto& s = S();
    if (!offer || !s.offers) return;
    auto& list = *s.offers;
    auto it = std::find_if(list.begin(), list.end(), [offer](auto& o) { return o.get() == offer; });
    if (it == list.end()) return;
    // Delays a possible destruction until the function returns, when the list is whole again.
    auto keep = *it;
    Info("Remove Scene Offer: " + OfferName(*keep));
    list.erase(it);
}

// Returns the priority of the highest offer that could be shown, or 0 for none, and erases the
// invalid offers it meets. Offers whose type() is false, such as a LoadableObject, are passed
// over. With valid offers at -5, 10 and 40, where 40 is a loadable and 10 declines, the result is
// -5.
int SceneLoaderBase::GetOfferToShow(const std::string& current, const std::optional<std::string>& target)
{
    auto& list = Offers();
    if (list.empty()) {
        Info("Check Scene Offers skipped, offers not found");
        return 0;
    }
    for (auto i = list.size(); i-- > 0;) {
        // An offer may remove others while it is being asked, so the index can lie past the end by
        // now. Going backwards also means that erasing entry i does not shift the ones still to
        // come.
        if (i >= list.size()) continue;
        auto offer = list[i];
        if (!offer->IsValid()) {
            Info("Check Scene Offers removed invalid: " + OfferName(*offer));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (offer->type() && offer->CanBeShown(current, target.value_or(""))) return offer->priority();
    }
    Info("All Offers are checked and skipped");
    return 0;
}

FadeType SceneLoaderBase::GetFadeType()
{
    auto& links = SceneLoaderLinks::Current();
    if (!links.childrenAudience || !links.childrenAudience()) return FadeType::Standard;
    S().priority = GetOfferToShow(GetCurrentSceneName());
    // The sign of the priority picks the cover: -5 gives the fill, while 10, or 0 for no offer,
    // gives the standard fade.
    return S().priority < 0 ? FadeType::FillAmount : FadeType::Standard;
}

int SceneLoaderBase::PreselectedPriority()
{
    return S().priority;
}

void SceneLoaderBase::TrySetPreviousSceneName(const std::string& current)
{
    // An offer's own scene is never recorded. Going from Reception through an offer scene to Level
    // leaves Reception as the previous scene, because the call made on leaving the offer scene
    // returns here.
    for (auto& offer : Offers())
        if (offer->OfferScene() == current) return;
    S().previousScene = current;
}

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& currentScene, const std::string& targetScene)
{
    // Copies: an offer that redirects changes the running transition's target, which may be the
    // very string passed in.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string current = currentScene, target = targetScene;
    auto& s = S();
    auto& list = Offers();
    if (list.empty()) {
        Info("Check Scene Offers skipped, offers not found");
    } else {
        Info("Check Scene Offers found: " + std::to_string(list.size()));
        auto& links = SceneLoaderLinks::Current();
        bool children = links.childrenAudience && links.childrenAudience();
        for (auto i = list.size(); i-- > 0;) {
            if (i >= list.size()) continue;
            // Held: the offer may withdraw itself while it answers.
            auto offer = list[i];
            OfferReply reply = OfferReply::Skipped;
            try {
                if (!offer->IsValid()) {
                    Info("Check Scene Offers removed invalid: " + OfferName(*offer));
                    RemoveOffer(offer);
                    continue;
                }
                // An offer is tried if its type() is false, if it can be shown outside the
                // children audience, or if it has the pre-selected priority. Under the children
                // audience with 10 pre-selected, a type() offer at 20 is passed over, one at 10 is
                // tried without asking CanBeShown, and a loadable at 40 is tried as well.
                if (!offer->type() || (!children && offer->CanBeShown(current, target)) ||
                    offer->priority() == s.priority)
                    reply = offer->TryShow(current, target);
            } catch (...) {
                QelDebugExtensions::Exception(QelDebug::SceneLoader, "offer", std::current_exception());
                continue;
            }
            // Only this reply and ShowWithAds end the walk. After any other the next offer is
            // asked, so several loadables can queue themselves for one transition.
            if (reply == OfferReply::ShownNoAds) {
                Info("Scene Offer redirect to " + GetTargetSceneName() + ": " + OfferName(*offer));
                // Uses the copy taken at the top, so it still names the original destination. If
                // an offer diverts a switch to Level into Shop, Level is remembered here while the
                // running target is Shop.
                s.suspendedScene = target;
                TrySetPreviousSceneName(current);
                return reply;
            }
            if (reply == OfferReply::ShowWithAds) {
                s.suspendedScene.reset();
                Info("Scene Offer Shown with Ads: " + OfferName(*offer));
                TrySetPreviousSceneName(current);
                return reply;
            }
        }
    }
    s.suspendedScene.reset();
    TrySetPreviousSceneName(current);
    Info("All Offers are checked and skipped");
    return OfferReply::Skipped;
}

}  // namespace Qel
