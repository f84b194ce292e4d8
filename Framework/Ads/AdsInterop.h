#pragma once
// The advert state that the framework core shares with the advert service without depending on
// it: which advert types this build has, which always stay on, which are enabled (saved across
// runs), whether a full-screen advert is on screen, whether advert sounds are muted and whether
// the audience is children. The advert service writes it; the scene loader, the pause, the
// ordered views and the audio core read it and follow its events. Main thread only.

#include "Framework/Ads/AdTypeFlags.h"
#include "Framework/Events/SafeEvent.h"

namespace Qel::ADS::Core {

class AdsInterop {
public:
    static constexpr const char* enabledAdTypesInPrefs = "typesadsavailable";

    static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);

    static AdTypeFlags enabledAds();
    static void SetEnabledAds(AdTypeFlags value);
    static AdTypeFlags supportedAds();
    static void SetSupportedAds(AdTypeFlags value);
    static AdTypeFlags minimumAds();
    static void SetMinimumAds(AdTypeFlags value);

    static bool isFullscreenAdVisible();
    // Raises the visibility event on every write, changed or not.
    static void SetFullscreenAdVisible(bool visible);
    static bool muteSounds();
    static void SetMuteSounds(bool mute);
    static bool isChildrenAudience();
    static void SetChildrenAudience(bool children);

    // Whether adverts beyond the minimum set may show: never on a desktop.
    static bool AllowAdditionalAd();

    static SafeEvent<void(AdTypeFlags)>& OnEnabledAdsChanged();
    static SafeEvent<void(bool)>& OnMuteSoundsChanged();
    static SafeEvent<void(bool)>& OnFullscreenAdVisibilityChanged();
};

}  // namespace Qel::ADS::Core
