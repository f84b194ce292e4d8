/*
 * Turns down the start-up scene and excluded scenes before asking about readiness, and reports
 * ShowWithAds only when the advert manager took the request.
 */
#include "Framework/Ads/InterstitialAdsBaseOffer.h"

#include "Framework/Ads/AdsManager.h"

namespace Qel::ADS::Core {

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene)
{
    if (current_scene == "InitScene") return false;
    const auto* excluded = ScenesList();
    if (excluded && excluded->contains(current_scene)) return false;
    return AdsManager::IsAdReady(AdKind::Interstitial);
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&)
{
    // A refusal here becomes Skipped, and OnShow is not called for it.
    if (!AdsManager::ShowInternal(AdKind::Interstitial, AdsManager::current())) return OfferReply::Skipped;
    OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

}  // namespace Qel::ADS::Core
