#pragma once
// The advert state the framework core shares with the advert service without depending on it:
// which kinds this build supports, which must stay on, which are enabled (kept across runs),
// whether a full-screen advert is on screen, whether advert sounds are muted, and whether the
// audience is children. The advert service writes it; scene changes, pause, overlay views and
// sound read it or listen to it. Main thread only. The state belongs to the run: the first touch
// in a run reads the saved choice.

#include "Framework/AdsCore/AdTypeFlags.h"
#include "Framework/Events/SafeEvent.h"

namespace Qel::ADS::Core {

class AdsInterop {
public:
    static constexpr const char* enabledAdTypesInPrefs = "typesadsavailable";

    static inline SafeEvent<void(AdTypeFlags)> enabledAdsChange;
    static inline SafeEvent<void(bool)> mutedSoundsChange;
    static inline SafeEvent<void(bool)> fullscreenAdVisibilityChanged;

    // Records what the mediation can show and what must stay on, and settles the enabled set from
    // the saved choice; returns the set chosen.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);

    static AdTypeFlags EnabledAds();
    // Keeps the minimum kinds and drops unsupported ones; a change is saved and announced.
    static void SetEnabledAds(AdTypeFlags value);
    static AdTypeFlags SupportedAds();
    static void SetSupportedAds(AdTypeFlags value);
    static AdTypeFlags MinimumAds();
    static void SetMinimumAds(AdTypeFlags value);

    static bool IsFullscreenAdVisible();
    // Announces every write, changed or not: listeners use it as "an advert opened or closed".
    static void SetFullscreenAdVisible(bool visible);
    static bool MuteSounds();
    // Announces only a change.
    static void SetMuteSounds(bool mute);
    static bool IsChildrenAudience();
    static void SetChildrenAudience(bool children);

    // Whether adverts beyond the minimum may show: some enabled kind besides the minimum, on a phone.
    static bool AllowAdditionalAd();
};

}  // namespace Qel::ADS::Core
