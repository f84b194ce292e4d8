/*
 * Keeps one per-run record of the advert switches and turns flag sets into text. The accessors of
 * the enabled, supported and minimum sets pass through Touch, which loads the saved preference on
 * first use, while the full-screen, mute and audience flags go straight to the state. Setters that
 * raise an event store the new value first, so a listener that reads it back sees the new one.
 */
#include "Framework/Ads/AdsInterop.h"

#include "Engine/Device/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/RunStatic.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Framework/Utils/EditorBridge.h"

namespace Qel::ADS {

// Names follow the table's order, so 5 (1 + 4) gives "Small, Rewarded". A value with none of the
// four bits, such as 16, gives an empty string.
std::string ToString(AdTypeFlags flags)
{
    if (flags == AdTypeFlags::None) return "None";
    if (flags == AdTypeFlags::Everything) return "Everything";
    static constexpr std::pair<AdTypeFlags, const char*> names[] = {{AdTypeFlags::Small, "Small"},
                                                                    {AdTypeFlags::Interstitial, "Interstitial"},
                                                                    {AdTypeFlags::Rewarded, "Rewarded"},
                                                                    {AdTypeFlags::AppOpen, "AppOpen"}};
    std::string out;
    for (auto [bit, name] : names) {
        if (!HasAny(flags, bit)) continue;
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

}  // namespace Qel::ADS

namespace Qel::ADS::Core {

namespace {
struct State {
    bool initialised = false;
    AdTypeFlags enabled = AdTypeFlags::None;
    AdTypeFlags minimum = AdTypeFlags::None;
    AdTypeFlags supported = AdTypeFlags::Everything;
    bool fullscreenVisible = false;
    bool muted = false;
    bool children = false;
};
Engine::RunStatic<State> state;

SafeEvent<void(AdTypeFlags)> enabledAdsChange;
SafeEvent<void(bool)> mutedSoundsChange;
SafeEvent<void(bool)> fullscreenAdVisibilityChanged;

// The state starts on first use in each run, from the saved preference.
State& Touch()
{
    if (!state->initialised) {
        // Set before the call: InitAndGetAd can reach SetEnabledAds, which comes back through
        // Touch and would start over.
        state->initialised = true;
        AdsInterop::InitAndGetAd(AdTypeFlags::Everything, AdTypeFlags::None);
    }
    return *state;
}
}  // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum)
{
    state->initialised = true;
    State& s = *state;
    s.supported = supported;
    s.minimum = minimum;
    AdTypeFlags chosen;
    // The saved number works as a switch: 0 selects the minimum set, a positive one the supported
    // set. With nothing saved, a set enabled earlier in the run is kept.
    if (Engine::Preferences::HasKey(enabledAdTypesInPrefs))
        chosen = Engine::Preferences::GetInt(enabledAdTypesInPrefs, 1) > 0 ? supported : minimum;
    else
        chosen = s.enabled == AdTypeFlags::None ? supported : s.enabled;
    // When a set is already in force, the change goes through SetEnabledAds, which saves it and
    // tells listeners; the first load below does neither.
    if (s.enabled != AdTypeFlags::None) {
        SetEnabledAds(chosen);
        return chosen;
    }
    s.enabled = (chosen | minimum) & supported;
    return s.enabled;
}

AdTypeFlags AdsInterop::enabledAds()
{
    return Touch().enabled;
}

void AdsInterop::SetEnabledAds(AdTypeFlags value)
{
    State& s = Touch();
    // With a minimum of 1 and 7 supported, asking for 12 gives (12 | 1) & 7 = 5.
    value = (value | s.minimum) & s.supported;
    if (value == s.enabled) return;
    Engine::Preferences::SetInt(enabledAdTypesInPrefs, value == s.minimum ? 0 : static_cast<int>(value));
    NextFrameCall::SavePrefs();
    s.enabled = value;
    enabledAdsChange.Invoke(value);
}

AdTypeFlags AdsInterop::supportedAds()
{
    return Touch().supported;
}
void AdsInterop::SetSupportedAds(AdTypeFlags value)
{
    // The enabled set is left as it is; the new limit counts from the next SetEnabledAds.
    Touch().supported = value;
}
AdTypeFlags AdsInterop::minimumAds()
{
    return Touch().minimum;
}
void AdsInterop::SetMinimumAds(AdTypeFlags value)
{
    Touch().minimum = value;
}

bool AdsInterop::isFullscreenAdVisible()
{
    return state->fullscreenVisible;
}
void AdsInterop::SetFullscreenAdVisible(bool visible)
{
    state->fullscreenVisible = visible;
    fullscreenAdVisibilityChanged.Invoke(visible);
}

bool AdsInterop::muteSounds()
{
    return state->muted;
}
void AdsInterop::SetMuteSounds(bool mute)
{
    if (state->muted == mute) return;
    state->muted = mute;
    mutedSoundsChange.Invoke(mute);
}

bool AdsInterop::isChildrenAudience()
{
    return state->children;
}
void AdsInterop::SetChildrenAudience(bool children)
{
    state->children = children;
}

bool AdsInterop::AllowAdditionalAd()
{
    State& s = Touch();
    if (s.enabled == AdTypeFlags::None || s.enabled == s.minimum) return false;
    return Engine::Device::IsMobile() || Utility::EditorBridge::isEditor;
}

SafeEvent<void(AdTypeFlags)>& AdsInterop::OnEnabledAdsChanged()
{
    return enabledAdsChange;
}
SafeEvent<void(bool)>& AdsInterop::OnMuteSoundsChanged()
{
    return mutedSoundsChange;
}
SafeEvent<void(bool)>& AdsInterop::OnFullscreenAdVisibilityChanged()
{
    return fullscreenAdVisibilityChanged;
}

}  // namespace Qel::ADS::Core
