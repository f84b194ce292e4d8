#pragma once
// Every scene change passes through this static service. It accepts one transition at a time,
// starts the first scene after the zero scene, keeps the queue of loadable items the next
// transition waits for, discovers and walks the between-scene offers, remembers the suspended and
// the previous scene, and raises the moment the screen is covered and the load progress.
//
//     SceneLoaderBase::SwitchToScene("Reception")->FadeOutDuration(1);

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/World/Routine.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Events/SafeEvent.h"
#include "Framework/Scenes/FadeType.h"
#include "Framework/Scenes/ILoadable.h"
#include "Framework/Scenes/ISceneOffer.h"
#include "Framework/Scenes/TransitionHandle.h"
#include "Framework/Startup/TransitionMethod.h"

namespace Qel {

class SceneLoaderBase {
public:
    static constexpr const char* zero_scene = "InitScene";
    static constexpr const char* none_scene = "None";
    static constexpr const char* transition_simulation = "Simulation-Scene";

    // Switch requests. A negative duration is the settings' one. Every transition replaces the open
    // scenes; a load mode given is not used.
    static TransitionHandle SwitchToScene(const std::string& target, float fadeDuration = -1);
    static TransitionHandle SwitchToScene(const std::string& target, TransitionMethod method, float fadeDuration = -1);
    static TransitionHandle SwitchToScene(const std::string& target, float fadeDuration, Engine::LoadSceneMode);
    static TransitionHandle SwitchToScene(const std::string& target, TransitionMethod method, float fadeDuration,
                                          Engine::LoadSceneMode);
    static TransitionHandle SwitchViaEmpty(const std::string& target);
    // A covered pause without a scene change; `showAds` is called once the screen is covered.
    static TransitionHandle SimulateTransition(Action onScreenObscured, Action showAds, float overrideDuration = -1);
    // A covered pause in which the offers may show their scene over the current one.
    static TransitionHandle SimulateTransition(const std::string& name, Action onScreenObscured,
                                               float overrideDuration = -1);
    static TransitionHandle SwithToFirstScene();

    static bool IsLoadingLevel();
    static TransitionHandle GetTransitionHandler();
    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    static std::string GetTargetSceneName();
    static std::optional<std::string> GetSuspendedSceneName();
    static std::string GetPreviousSceneName();
    // Offers redirect the running transition with it.
    static void SetTargetScene(const std::string& scene);
    // Ignoring case; "None" also stands for the zero scene while that is active.
    static bool IsSceneActive(const std::string& name);
    // The active scene's name is `name`, ignoring case.
    static bool IsActiveSceneNamed(const std::string& name);
    static std::string first_scene();
    static float transition_duration();

    static SafeEvent<void()>& OnScreenObscured();
    static void ScreenObscured();
    // The load progress of the running transition, 0 to 1. A listener that throws stops the ones
    // after it for that report.
    static void AddLoadProgressListener(Delegate<void(float)> listener);
    static void RemoveLoadProgressListener(const Delegate<void(float)>& listener);
    static void ChangeLoadProgress(float value);
    // Frees the loader for the next request; the running transition calls it as the screen clears.
    static void CompleteTransition();

    static void AddLoadable(std::shared_ptr<ILoadable> item);
    static void RemoveLoadable(const std::shared_ptr<ILoadable>& item);
    static void RemoveLoadable(const std::string& identifier);
    template <class T>
    static std::shared_ptr<T> FindLoadable()
    {
        for (auto& item : Loadables())
            if (auto t = std::dynamic_pointer_cast<T>(item)) return t;
        return nullptr;
    }
    static bool IsResourcesAreWaiting();
    // The wait for the queued items; an invalid routine when nothing waits.
    static Engine::Routine LoadResourcesAction();
    static const std::list<std::shared_ptr<ILoadable>>& Loadables();
    // Empties the queue without disposing anything; the wait does so when it ends.
    static void ClearLoadables();

    // Sorted by ascending priority; null before the offers were discovered.
    static const std::vector<std::shared_ptr<ISceneOffer>>* OffersList();
    static void AddOffer(const std::shared_ptr<ISceneOffer>& offer);
    static void RemoveOffer(const std::shared_ptr<ISceneOffer>& offer);
    static void RemoveOffer(const ISceneOffer* offer);
    template <class T>
    static void RemoveOffers()
    {
        auto* list = OffersList();
        if (!list) return;
        for (auto i = list->size(); i-- > 0;)
            if (i < list->size() && dynamic_cast<T*>((*list)[i].get())) RemoveOffer((*list)[i]);
    }
    template <class T>
    static std::shared_ptr<T> FindOffer()
    {
        for (auto& offer : DiscoveredOffers())
            if (auto t = std::dynamic_pointer_cast<T>(offer)) return t;
        return nullptr;
    }
    static int GetOfferToShow(const std::string& current, const std::optional<std::string>& target = std::nullopt);
    static OfferReply CheckAllOffers(const std::string& current, const std::string& target);
    // The fade kind of a new request; under the children audience it pre-selects the offer.
    static FadeType GetFadeType();
    static int PreselectedPriority();

private:
    static const std::vector<std::shared_ptr<ISceneOffer>>& DiscoveredOffers();
    static TransitionHandle ApplyTransition(std::shared_ptr<TransitionHandler> handler);
    static void TrySetPreviousSceneName(const std::string& current);
};

}  // namespace Qel
