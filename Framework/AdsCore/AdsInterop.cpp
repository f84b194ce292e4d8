/*
 * Keeps one State per run, which the public methods reach through Get(). SetEnabledAds masks the
 * wanted kinds, saves them and announces them, in that order. Setting the supported or minimum
 * kinds alone leaves the enabled set as it was until the next InitAndGetAd or SetEnabledAds.
 */
#include "Framework/AdsCore/AdsInterop.h"

#include "Engine/Device/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Timing/NextFrameCall.h"

namespace Qel::ADS::Core {

namespace {

struct State {
    bool initialised = false;
    AdTypeFlags enabled = AdTypeFlags::None;
    AdTypeFlags minimum = AdTypeFlags::None;
    AdTypeFlags supported = AdTypeFlags::Everything;
    bool mute = false;
    bool fullscreenVisible = false;
    bool childrenAudience = false;
};

Engine::RunStatic<State> state;

// The first touch in a run settles the enabled set from what was saved in an earlier one.
State& Get()
{
    if (!state->initialised) {
        // Set before the call, because InitAndGetAd comes back through Get() and would otherwise
        // recurse without end.
        state->initialised = true;
        AdsInterop::InitAndGetAd(AdTypeFlags::Everything, AdTypeFlags::None);
    }
    return *state;
}

AdTypeFlags Mask(AdTypeFlags value, const State& s)
{
    // The minimum joins first and the supported set cuts last, so even a minimum kind is dropped
    // when unsupported: value 8, minimum 1 and supported 6 give 9 & 6 = 0.
    return (value | s.minimum) & s.supported;
}

}  // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds)
{
    State& s = Get();
    s.supported = supportedAds;
    s.minimum = minimumAds;
    AdTypeFlags chosen;
    // What counts is whether the saved number is above 0: a saved 0 gives the minimum, a saved 3
    // gives all supported kinds.
    if (Engine::Preferences::HasKey(enabledAdTypesInPrefs))
        chosen = Engine::Preferences::GetInt(enabledAdTypesInPrefs, 1) > 0 ? supportedAds : minimumAds;
    else
        chosen = s.enabled == AdTypeFlags::None ? supportedAds : s.enabled;
    // With kinds enabled already, a difference is saved and announced; starting from None, the set
    // is filled in silently.
    if (s.enabled != AdTypeFlags::None) {
        SetEnabledAds(chosen);
        return chosen;
    }
    s.enabled = Mask(chosen, s);
    return s.enabled;
}

AdTypeFlags AdsInterop::EnabledAds()
{
    return Get().enabled;
}

void AdsInterop::SetEnabledAds(AdTypeFlags value)
{
    State& s = Get();
    value = Mask(value, s);
    if (value == s.enabled) return;
    // A set equal to the minimum is stored as 0, which InitAndGetAd reads back as "minimum only".
    Engine::Preferences::SetInt(enabledAdTypesInPrefs, value == s.minimum ? 0 : static_cast<int>(value));
    NextFrameCall::SavePrefs();
    // Assigned before the event, so a listener that calls EnabledAds() gets the new set.
    s.enabled = value;
    enabledAdsChange.Invoke(value);
}

AdTypeFlags AdsInterop::SupportedAds()
{
    return Get().supported;
}
void AdsInterop::SetSupportedAds(AdTypeFlags value)
{
    Get().supported = value;
}
AdTypeFlags AdsInterop::MinimumAds()
{
    return Get().minimum;
}
void AdsInterop::SetMinimumAds(AdTypeFlags value)
{
    Get().minimum = value;
}

bool AdsInterop::IsFullscreenAdVisible()
{
    return Get().fullscreenVisible;
}

void AdsInterop::SetFullscreenAdVisible(bool visible)
{
    Get().fullscreenVisible = visible;
    fullscreenAdVisibilityChanged.Invoke(visible);
}

bool AdsInterop::MuteSounds()
{
    return Get().mute;
}

void AdsInterop::SetMuteSounds(bool mute)
{
    State& s = Get();
    if (s.mute == mute) return;
    s.mute = mute;
    mutedSoundsChange.Invoke(mute);
}

bool AdsInterop::IsChildrenAudience()
{
    return Get().childrenAudience;
}
void AdsInterop::SetChildrenAudience(bool children)
{
    Get().childrenAudience = children;
}

bool AdsInterop::AllowAdditionalAd()
{
    const State& s = Get();
    if (s.enabled == AdTypeFlags::None || s.enabled == s.minimum) return false;
    return Engine::Device::IsMobile();
}

}  // namespace Qel::ADS::Core
