#pragma once
// The mediation service's global settings: what holds for every manager it builds.

#include <string>

#include "Engine/Device/Ads/AdTypes.h"

namespace Engine {

class AdsSettings {
public:
    virtual ~AdsSettings() = default;

    virtual bool DebugMode() const = 0;
    virtual void SetDebugMode(bool on) = 0;
    // Seconds that must pass after an interstitial (or a restart) before the next one is ready.
    virtual float InterstitialInterval() const = 0;
    virtual void SetInterstitialInterval(float seconds) = 0;
    virtual void RestartInterstitialInterval() = 0;
    virtual float BannerRefreshInterval() const = 0;
    virtual void SetMutedAdSounds(bool muted) = 0;
    virtual void SetAllowInterstitialWhenRewardedCostlier(bool allow) = 0;
    virtual AdAudience Audience() const = 0;
    virtual ConsentStatus Consent() const = 0;
    virtual std::string Version() const = 0;
    // Checks the integration and writes what it finds to the log.
    virtual void ValidateIntegration() = 0;
};

}  // namespace Engine
