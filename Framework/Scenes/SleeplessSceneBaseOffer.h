#pragma once
// The screen-sleep rule as an offer: on every switch to another scene the screen is kept awake
// when the target is one of its scenes, and may dim otherwise. It never shows anything.

#include <set>
#include <string>

#include "Framework/Scenes/ISceneOffer.h"

namespace Qel::SceneManagement {

class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    // The scenes in which the screen must not dim.
    virtual const std::set<std::string>* SleeplessScenes() = 0;
    // True keeps the screen awake in every scene.
    virtual bool IsNeverSleepScreen() { return false; }
    virtual bool IsNotSleep(const std::string& target);

    bool IsEmpty() override;
    bool IsValid() override;
    std::int32_t priority() override { return 80; }
    OfferReply TryShow(const std::string& current, const std::string& target) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    const std::set<std::string>* ScenesList() override { return SleeplessScenes(); }
    std::optional<std::string> OfferScene() override { return std::nullopt; }
    bool type() override { return false; }

    static void SetNeverSleep(bool never);
    static void SetSleepTimeout(bool never) { SetNeverSleep(never); }
};

}  // namespace Qel::SceneManagement
