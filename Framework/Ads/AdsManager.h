#pragma once
// The advert service: builds the mediation managers a few seconds after the first scene, owns
// the banner view and the current banner lifecycle, lets one full-screen advert (interstitial or
// rewarded) on screen at a time, and turns the mediation's callbacks into the framework's events
// and into exactly one of success or failure for each rewarded request. Main thread only.
//
//     AdsManager::ShowRewardedAd([this] { GiveSticker(); }, [this] { SayMaybeLater(); });
//     AdsManager::OnInterstitialClosed() += {this, &Self::ResumeMusic};

#include <memory>
#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/Device/Ads/AdTypes.h"
#include "Framework/AdsCore/AdTypeFlags.h"
#include "Framework/Events/SafeEvent.h"

namespace Engine {
class AdManager;
class BannerView;
}  // namespace Engine

namespace Qel::ADS::Core {

class BaseBannerLifecycle;

using Engine::AdKind;
using Engine::BannerPosition;
using Engine::BannerSize;

class AdsManager {
public:
    static constexpr const char* lastActiveNetworkKey = "LastActiveNetwork";
    // Game seconds between the first scene and building the managers.
    static constexpr float createDelay = 5.f;

    static SafeEvent<void(bool)>& OnAdsEnabled();
    static SafeEvent<void()>& OnBannerShown();
    static SafeEvent<void()>& OnBannerHidden();
    static SafeEvent<void()>& OnInterstitialShown();
    static SafeEvent<void()>& OnInterstitialClosed();
    static SafeEvent<void()>& OnRewardedShown();
    static SafeEvent<void()>& OnRewardedComplete();
    static SafeEvent<void()>& OnRewardedClosed();

    static bool IsAdsEnabled(AdTypeFlags types);
    static bool IsAdReady(AdKind type);

    // A refused request still ends in one OnInterstitialClosed, on the next frame.
    static void ShowInterstitial();
    static void ShowRewardedAd(Action success, Action fail);
    // Exactly one of `successful` or `fail` is called: success when the reward came before the
    // advert closed. The two flags take no part.
    static bool TryShowRewardedVideoAd(Action successful, Action fail, bool successOnDisabled = false,
                                       bool notUsed = false);
    static bool ShowRewardedVideoAd();
    static bool IsDisplayedRewardedVideo();
    static void ResetLastInterstitialTime();

    static void ShowSmallBanner();
    static void HideSmallBanner();
    static void SetBannerPosition(BannerPosition position);
    static void RefreshSmallBannerForCurrentScene();
    static bool GetBannerVisible();
    static BannerPosition GetAdPos();
    static Engine::Vec2 GetBannerSizeInPX();
    static std::string GetInfoLastActiveAd(AdKind type);

    // The current banner lifecycle, made on first use as the default one.
    static BaseBannerLifecycle* bannerLifecycle();
    static BannerSize bannerSize();
    static Engine::AdManager* current();
    static Engine::AdManager* promo();
    static Engine::BannerView* bannerView();

    // The show gate: true when an advert of `type` starts, or one is on screen already and the
    // caller joins its closing.
    static bool ShowInternal(AdKind type, Engine::AdManager* manager);
    static void SetBannerActiveInternal(bool active);
    // Builds the managers now; the start-up hook calls it after its delay.
    static void CreateManager();

private:
    friend class BaseBannerLifecycle;
    static void SetLifecycle(BaseBannerLifecycle* lifecycle);
    // The current lifecycle without making the default one.
    static BaseBannerLifecycle* PeekLifecycle();
    static void Adopt(std::shared_ptr<BaseBannerLifecycle> lifecycle);
};

}  // namespace Qel::ADS::Core
