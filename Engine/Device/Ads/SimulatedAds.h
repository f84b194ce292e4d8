#pragma once
// The simulated phone's advert service: managers whose formats load and show as the tests say
// (at once, late or from another thread; or fail to load, to show or to start), full-screen
// adverts as plain test cards with a close button, banners as strips at their edge of the
// screen, and impressions from one test network.

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Device/Ads/AdTypes.h"
#include "Engine/Device/Ads/AdsService.h"
#include "Engine/Device/Phone/AnswerQueue.h"

namespace Engine {

class AdManager;
class BannerView;
class TestAdCard;
struct DeviceSettings;

class SimulatedAds final : public AdsService {
public:
    struct FormatBehaviour {
        ServiceBehaviour load, show;
    };
    static constexpr const char* networkName = "AcornTestNetwork";

    SimulatedAds(const DeviceSettings& settings, AnswerQueue& answers);
    ~SimulatedAds() override;

    AdsSettings& Settings() override;
    std::unique_ptr<AdManagerBuilder> DefaultPreset() override;
    bool SceneHasBannerComponent() const override { return sceneHasBannerComponent; }

    // What the tests set.
    FormatBehaviour& Behaviour(AdKind kind) { return formats_[static_cast<std::size_t>(kind)]; }
    bool initNotSupported = false;  // Initialize throws AdsNotSupported
    bool initFails = false;         // Initialize throws another error
    bool rewardOnClose = true;      // false: a rewarded advert closes without its reward
    bool sceneHasBannerComponent = false;

    // The full-screen card on screen, or null.
    TestAdCard* ActiveCard();
    // The banners on screen now (switched on and loaded).
    std::vector<std::shared_ptr<BannerView>> ShownBanners() const;
    // The extras given to the last manager built, in order.
    std::vector<std::pair<std::string, std::string>> LastExtras() const;
    const std::vector<std::shared_ptr<AdManager>>& Managers() const { return managers_; }
    bool MutedAdSounds() const;

    // Internal to the simulated managers.
    struct State;
    State& Internal() { return *state_; }

private:
    std::array<FormatBehaviour, 3> formats_;
    std::unique_ptr<State> state_;
    std::vector<std::shared_ptr<AdManager>> managers_;  // kept for the run, as a real service does
    friend class SimulatedAdBuilder;
};

}  // namespace Engine
