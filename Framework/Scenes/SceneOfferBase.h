#pragma once
// The base of an offer that steps in with a scene of its own (the rate-me dialog): it refuses
// from inside its own scene, on a switch to the same scene unless allowed, and within its interval
// after its last showing; otherwise it shows and redirects the running transition to its scene.
// When its scene is done it calls OnComplete, which resumes the journey to the suspended scene.

#include <limits>
#include <set>
#include <string>

#include "Framework/Scenes/ISceneOffer.h"

namespace Qel {

class SceneOfferBase : public ISceneOffer {
public:
    static constexpr float default_interval = 65;

    // The scenes after which the offer may show.
    virtual const std::set<std::string>* ScenesListSet() = 0;

    const std::set<std::string>* ScenesList() override { return ScenesListSet(); }
    bool IsValid() override { return true; }
    bool IsEmpty() override;
    bool CanBeShown(const std::string& current, const std::string&) override { return CanBeShown(current); }
    OfferReply TryShow(const std::string& current, const std::string& target) final;

    // The internet is reachable and `current` is one of the offer's scenes.
    virtual bool CanBeShown(const std::string& current);
    virtual float Interval(const std::string&) { return default_interval; }
    // Opens the dialog or advert; answers what it did.
    virtual OfferReply OnShow(const std::string&) { return OfferReply::ShownNoAds; }
    // The offer's scene is done: stamps the time and resumes the suspended journey.
    virtual void OnComplete();
    virtual OfferReply OnClose() { return OfferReply::Skipped; }

    std::string target_scene() const;
    bool IsDelayShowPassed(const std::string& current);
    static bool IsInvalidScenesList(const std::set<std::string>* scenes) { return !scenes || scenes->empty(); }
    static bool IsInvalidOfferScene(const std::optional<std::string>& scene);
    static bool SceneExistInBuild(const std::string& name);

    // Game time of the last completed showing; the lowest value at first, so nothing holds it.
    float lastShowTime = std::numeric_limits<float>::lowest();
    bool allowOnSameScene = false;
};

}  // namespace Qel
