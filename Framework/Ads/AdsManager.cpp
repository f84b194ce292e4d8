/*
 * Connects game code to the advert managers: it creates them after scene load, shows interstitial,
 * rewarded and banner adverts, and passes the mediation's answers on as events. StartUp leads to
 * CreateManager, which builds the main manager, subscribes to it and may add a second one for
 * interstitials. Full-screen requests meet in ShowInternal, which raises the shared full-screen
 * flag; the closed and failed callbacks lower it again. Refused requests, and rewards granted
 * without an advert, are answered through NextFrameCall. Banner requests go to a replaceable
 * lifecycle object.
 */
#include "Framework/Ads/AdsManager.h"

#include <fmt/format.h>

#include <optional>
#include <thread>
#include <vector>

#include "Engine/Device/Ads/AdManager.h"
#include "Engine/Device/Ads/AdManagerBuilder.h"
#include "Engine/Device/Ads/AdsService.h"
#include "Engine/Device/Ads/AdsSettings.h"
#include "Engine/Device/Ads/BannerView.h"
#include "Engine/Device/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Startup.h"
#include "Framework/Ads/BaseBannerLifecycle.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/Debug/CatchedException.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Startup/QelSettingsData.h"
#include "Framework/Startup/StartupHooks.h"
#include "Framework/Timing/DelayedCallHandler.h"
#include "Framework/Timing/NextFrameCall.h"
#include "Framework/Utils/EditorBridge.h"

namespace Qel::ADS::Core {

using Debug = Utility::QelDebugExtensions;

namespace {

struct State {
    std::shared_ptr<Engine::AdManager> current, promo;
    std::shared_ptr<Engine::BannerView> bannerView;
    BaseBannerLifecycle* lifecycle = nullptr;
    // Set as well when SetLifecycle stores null, so bannerLifecycle does not put a default one in
    // its place.
    bool lifecycleMade = false;
    // Every lifecycle made through Install or by default; a replaced one stays alive because
    // game code may still hold it.
    std::vector<std::shared_ptr<BaseBannerLifecycle>> owned;
    BannerSize bannerSize = BannerSize::NotSet;
    // The format the gate started, while the full-screen flag is set.
    std::optional<AdKind> onScreen;
    std::thread::id mainThread;
};
Engine::RunStatic<State> state;

SafeEvent<void(bool)> adsEnabledEvent;
SafeEvent<void()> bannerShownEvent, bannerHiddenEvent;
SafeEvent<void()> interstitialShowEvent, interstitialClosedEvent;
SafeEvent<void()> rewardedShowEvent, rewardedCompletedEvent, rewardedClosedEvent;
// One-shot callbacks of rewarded requests handed to a manager or joined to the advert on screen; a
// completed, failed or closed advert empties both lists.
SafeEvent<void()> rewardedSuccessfulOnceEvent, rewardedFailOnceEvent;

// The cast relies on both enums using the same bit for a format. AppOpen is masked out, so 15
// becomes 7.
constexpr AdTypeFlags ToFlags(Engine::AdFormats formats)
{
    return static_cast<AdTypeFlags>(formats) & (AdTypeFlags::Small | AdTypeFlags::Interstitial | AdTypeFlags::Rewarded);
}
constexpr Engine::AdFormats ToFormats(AdTypeFlags flags)
{
    return static_cast<Engine::AdFormats>(flags) & Engine::allAdFormats;
}

// The mediation may call from its own thread; the service's state is the main thread's.
template <class F>
void OnMain(F&& step)
{
    // On the main thread the step runs at once, possibly inside the manager's own call; from
    // another thread it waits for the next frame, so steps must capture their data by value.
    if (std::this_thread::get_id() == state->mainThread)
        step();
    else
        NextFrameCall::Add(Action(std::forward<F>(step)));
}

void SetFullscreenVisible(bool visible, std::optional<AdKind> kind = std::nullopt)
{
    // Stored before the flag because the flag's event fires inside the call below, and a listener
    // may ask for an advert there.
    state->onScreen = visible ? kind : std::nullopt;
    AdsInterop::SetFullscreenAdVisible(visible);
}

void CallbackInterstitialClosed()
{
    Debug::Log(QelDebug::ADS, "Callback Interstitial Ad Closed");
    // Listeners run while the flag is still up, so a show requested from one of them does not
    // start; after a failure the flag drops first and it can.
    interstitialClosedEvent.Invoke();
    SetFullscreenVisible(false);
}

void CallbackInterstitialFail(const std::string& error)
{
    // The closed event also follows a failed show, so code that waits for the interstitial to end
    // goes on.
    Debug::Warning(QelDebug::ADS, "Interstitial Ad Failed to Show: " + error);
    SetFullscreenVisible(false);
    interstitialClosedEvent.Invoke();
}

void CallbackRewardCompleted()
{
    Debug::Log(QelDebug::ADS, "Callback Rewarded Ad Completed");
    rewardedSuccessfulOnceEvent.InvokeAndClear();
    // Clearing the fail list here keeps CallbackRewardClosed, when it follows a watched advert,
    // from reporting a failure.
    rewardedFailOnceEvent.Clear();
    rewardedCompletedEvent.Invoke();
}

void CallbackRewardFail(const std::string& error)
{
    Debug::Warning(QelDebug::ADS, "Rewarded Ad Failed to Show: " + error);
    SetFullscreenVisible(false);
    rewardedFailOnceEvent.InvokeAndClear();
    rewardedSuccessfulOnceEvent.Clear();
    rewardedClosedEvent.Invoke();
}

void CallbackRewardClosed()
{
    Debug::Log(QelDebug::ADS, "Callback Rewarded Ad Closed");
    if (auto* ads = Engine::Device::Ads()) ads->Settings().RestartInterstitialInterval();
    // A fail callback still listed here has seen no completion, so the advert closed without a
    // reward for it.
    rewardedFailOnceEvent.InvokeAndClear();
    rewardedSuccessfulOnceEvent.Clear();
    rewardedClosedEvent.Invoke();
    SetFullscreenVisible(false);
}

// The answers to refused requests come on the next frame and end only the request that was
// refused: an advert that has come on screen meanwhile keeps its flag and its callbacks.
void RefusedInterstitialClosed()
{
    Debug::Log(QelDebug::ADS, "Callback Interstitial Ad Closed");
    interstitialClosedEvent.Invoke();
}

// Callbacks that wait for a next-frame answer, kept apart from the once-lists so that an advert
// shown in between cannot fire or clear them.
SafeEvent<void()> refusedFail;
SafeEvent<void()> grantedSuccess;

void RefusedReward()
{
    Debug::Warning(QelDebug::ADS, "Rewarded Ad Failed to Show: Not ready");
    refusedFail.InvokeAndClear();
    rewardedClosedEvent.Invoke();
}

// The rewarded format is switched off: the request counts as watched without an advert.
void GrantedRewardCompleted()
{
    Debug::Log(QelDebug::ADS, "Callback Rewarded Ad Completed");
    grantedSuccess.InvokeAndClear();
    rewardedCompletedEvent.Invoke();
}
void GrantedRewardClosed()
{
    Debug::Log(QelDebug::ADS, "Callback Rewarded Ad Closed");
    refusedFail.Clear();
    rewardedClosedEvent.Invoke();
}

// Stores the network and, when known, the creative, such as "Net(42)" or plain "Net", under a key
// that ends in the format's name; GetInfoLastActiveAd builds the same key to read it.
void CallbackSaveImpression(const Engine::AdImpression& data)
{
    std::string value = data.network;
    if (!data.creativeId.empty()) value += "(" + data.creativeId + ")";
    Engine::Preferences::SetString(std::string(AdsManager::lastActiveNetworkKey) + std::string(ToString(data.format)),
                                   value);
}

void CallEnabledAdsChanged(AdTypeFlags flags)
{
    Debug::Log(QelDebug::ADS, "Call Enabled Ads Changed to " + ToString(flags));
    if (auto* m = state->current.get()) {
        m->SetFormatEnabled(AdKind::Banner, HasAny(flags, AdTypeFlags::Small));
        m->SetFormatEnabled(AdKind::Interstitial, HasAny(flags, AdTypeFlags::Interstitial));
        m->SetFormatEnabled(AdKind::Rewarded, HasAny(flags, AdTypeFlags::Rewarded));
    }
    adsEnabledEvent.Invoke(AdsInterop::AllowAdditionalAd());
}

void CallMuteSoundsChanged(bool mute)
{
    Debug::Log(QelDebug::ADS, std::string("Call Mute Sounds Changed to ") + (mute ? "True" : "False"));
    if (auto* ads = Engine::Device::Ads()) ads->Settings().SetMutedAdSounds(mute);
}

std::shared_ptr<Engine::AdManager> Initialise(Engine::AdManagerBuilder& builder)
{
    try {
        return builder.Initialize();
    } catch (const Engine::AdsNotSupported& e) {
        Debug::Error(QelDebug::ADS, e.what());
    } catch (...) {
        CatchedException::LogCurrent("Initialization");
    }
    return nullptr;
}

// Both managers report to the same handlers. With interstitialOnly set, rewarded events from that
// manager are ignored; banner events are ignored in either case.
void FollowFullscreen(Engine::AdManager& manager, bool interstitialOnly)
{
    manager.failedToShow.Add(nullptr, [interstitialOnly](AdKind kind, const std::string& error) {
        OnMain([kind, error, interstitialOnly] {
            if (kind == AdKind::Interstitial)
                CallbackInterstitialFail(error);
            else if (kind == AdKind::Rewarded && !interstitialOnly)
                CallbackRewardFail(error);
        });
    });
    manager.closed.Add(nullptr, [interstitialOnly](AdKind kind) {
        OnMain([kind, interstitialOnly] {
            if (kind == AdKind::Interstitial)
                CallbackInterstitialClosed();
            else if (kind == AdKind::Rewarded && !interstitialOnly)
                CallbackRewardClosed();
        });
    });
}

void StartUp()
{
    StartupHooks::Done("AdsManager");
    auto* ads = Engine::Device::Ads();
    if (!ads) return;  // the desktop has no advert service
    Debug::SetEnabled(QelDebug::ADS, ads->Settings().DebugMode());
    if (Utility::EditorBridge::isEditor)
        AdsManager::CreateManager();
    else
        DelayedCallHandler::DelayedCallScaled(&AdsManager::CreateManager, AdsManager::createDelay, true);
}
ENGINE_STARTUP_HOOK(AfterSceneLoad, StartUp);

}  // namespace

SafeEvent<void(bool)>& AdsManager::OnAdsEnabled()
{
    return adsEnabledEvent;
}
SafeEvent<void()>& AdsManager::OnBannerShown()
{
    return bannerShownEvent;
}
SafeEvent<void()>& AdsManager::OnBannerHidden()
{
    return bannerHiddenEvent;
}
SafeEvent<void()>& AdsManager::OnInterstitialShown()
{
    return interstitialShowEvent;
}
SafeEvent<void()>& AdsManager::OnInterstitialClosed()
{
    return interstitialClosedEvent;
}
SafeEvent<void()>& AdsManager::OnRewardedShown()
{
    return rewardedShowEvent;
}
SafeEvent<void()>& AdsManager::OnRewardedComplete()
{
    return rewardedCompletedEvent;
}
SafeEvent<void()>& AdsManager::OnRewardedClosed()
{
    return rewardedClosedEvent;
}

void AdsManager::CreateManager()
{
    auto* ads = Engine::Device::Ads();
    if (!ads || state->current) return;
    State& s = *state;
    s.mainThread = std::this_thread::get_id();
    Engine::AdsSettings& settings = ads->Settings();
    if (QelSettings::Settings().interstitial_ad_startup_delay) settings.RestartInterstitialInterval();
    settings.SetAllowInterstitialWhenRewardedCostlier(true);

    auto builder = ads->DefaultPreset();
    // A size already in the state wins, then the preset's, then Banner. The builder itself gets
    // NotSet; the view is requested by size further down.
    if (s.bannerSize == BannerSize::NotSet) s.bannerSize = builder->PresetBannerSize();
    builder->SetPresetBannerSize(BannerSize::NotSet);
    if (s.bannerSize == BannerSize::NotSet) s.bannerSize = BannerSize::Banner;

    AdTypeFlags allowed = ToFlags(builder->DefaultAllowedFormats());
    // This can raise the enabled-types event, but the handler is not subscribed yet; the manager
    // gets its formats from the builder instead.
    AdTypeFlags enabled = AdsInterop::InitAndGetAd(allowed, AdTypeFlags::None);

    builder->WithFormats(ToFormats(enabled & allowed))
        .WithExtra("FB_dp", "LDU")
        .WithExtra("FB_track", settings.Consent() == Engine::ConsentStatus::Denied ? "0" : "1");
    s.current = Initialise(*builder);
    // Leaving before the subscriptions lets CreateManager be called again after a failed start
    // without adding the handlers twice.
    if (!s.current) return;

    AdsInterop::enabledAdsChange += &CallEnabledAdsChanged;
    AdsInterop::mutedSoundsChange += &CallMuteSoundsChanged;
    // A mute set before the manager existed must reach it too.
    settings.SetMutedAdSounds(AdsInterop::MuteSounds());

    s.bannerView = s.current->GetBannerView(s.bannerSize);
    if (s.bannerView) {
        s.bannerView->impression.Add(nullptr, [](const Engine::AdImpression& data) {
            OnMain([data] {
                Debug::Log(QelDebug::ADS, "Callback Banner Ad Shown");
                CallbackSaveImpression(data);
            });
        });
        s.bannerView->failed.Add(nullptr, [](const std::string& error) {
            OnMain([error] { Debug::Log(QelDebug::ADS, "Callback Banner Ad Failed to Show with error: " + error); });
        });
    }
    s.current->impression.Add(nullptr, [](const Engine::AdImpression& data) {
        if (data.format == AdKind::Banner) return;  // the banner view reports its own
        OnMain([data] { CallbackSaveImpression(data); });
    });
    s.current->rewardCompleted.Add(nullptr, [] { OnMain([] { CallbackRewardCompleted(); }); });
    FollowFullscreen(*s.current, false);

    if (settings.Audience() == Engine::AdAudience::Children)
        AdsInterop::SetChildrenAudience(true);
    else
        s.current->EnableReturnAds();

    if (auto* lifecycle = bannerLifecycle()) lifecycle->RestoreImpression();

    // The second manager needs interstitials enabled and a builder that counts at least two
    // managers. The builder is reused, so formats, index and extras are set again; if this start
    // fails, the main manager carries on alone.
    if (!HasAny(enabled, AdTypeFlags::Interstitial) || builder->ManagerCount() < 2) return;
    builder->WithFormats(Engine::FormatBit(AdKind::Interstitial)).WithManagerIndex(1).ClearExtras();
    s.promo = Initialise(*builder);
    if (s.promo) FollowFullscreen(*s.promo, true);
}

bool AdsManager::IsAdsEnabled(AdTypeFlags types)
{
    // All the given types must be on: asking for 6 (Interstitial and Rewarded) with 4 enabled
    // gives false, and None gives true.
    return HasAll(AdsInterop::EnabledAds(), types);
}

bool AdsManager::IsAdReady(AdKind type)
{
    // Switched-off rewarded adverts count as ready, even without a manager, because ShowInternal
    // grants such requests.
    if (type == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
    if (type == AdKind::Banner) return state->bannerView && state->bannerView->IsReady();
    return state->current && state->current->IsReady(type);
}

// Returns true when an advert was started, when the reward is granted without one, or when the
// advert on screen stands in for the request. False leaves the refusal to the caller. True does
// not promise a successful show, since a failure arrives through failedToShow.
bool AdsManager::ShowInternal(AdKind type, Engine::AdManager* manager)
{
    if (type != AdKind::Interstitial && type != AdKind::Rewarded) return false;
    const std::string name(ToString(type));
    if (AdsInterop::IsFullscreenAdVisible()) {
        Debug::Error(QelDebug::ADS, "Show " + name + " failed: Fullscreen Ad already visible");
        // A rewarded request cannot join an interstitial: its reward would never come.
        return !(type == AdKind::Rewarded && state->onScreen == AdKind::Interstitial);
    }
    // Checked before the manager, so a grant works without one. Completion is queued ahead of
    // closing, so the success callback is listed first.
    if (type == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
        NextFrameCall::Add(&GrantedRewardCompleted);
        NextFrameCall::Add(&GrantedRewardClosed);
        return true;
    }
    if (!manager) {
        Debug::Error(QelDebug::ADS, "Show " + name + " failed: Ads Manager bridge not created");
        return false;
    }
    if (manager->IsReady(type)) {
        // The flag must be up before Show: a failure reported inside that call lowers it, and
        // raising it afterwards would leave it up with nothing on screen.
        SetFullscreenVisible(true, type);
        (type == AdKind::Interstitial ? interstitialShowEvent : rewardedShowEvent).Invoke();
        Debug::Log(QelDebug::ADS, "Call Show " + name);
        manager->Show(type);
        return true;
    }
    Debug::Log(QelDebug::ADS, "Show " + name + " failed. Ad not ready.");
    return false;
}

void AdsManager::ShowInterstitial()
{
    if (!ShowInternal(AdKind::Interstitial, state->current.get())) NextFrameCall::Add(&RefusedInterstitialClosed);
}

void AdsManager::ShowRewardedAd(Action success, Action fail)
{
    TryShowRewardedVideoAd(std::move(success), std::move(fail), false, false);
}

bool AdsManager::TryShowRewardedVideoAd(Action successful, Action fail, bool, bool)
{
    // The advert on screen decides the path. A rewarded one takes the new callbacks along, an
    // interstitial makes ShowInternal refuse, and with none on screen the request is shown,
    // granted or refused.
    bool rewardedOnScreen = AdsInterop::IsFullscreenAdVisible() && state->onScreen != AdKind::Interstitial;
    if (rewardedOnScreen) {
        Debug::Warning(QelDebug::ADS, "Rewarded video ad already displayed, subscribed to current shown.");
        rewardedSuccessfulOnceEvent += std::move(successful);
        rewardedFailOnceEvent += std::move(fail);
        return true;
    }
    // The flag is tested here as in ShowInternal: with an interstitial up, a switched-off rewarded
    // request is refused, not granted, and must not enter the granted list.
    if (!AdsInterop::IsFullscreenAdVisible() && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
        grantedSuccess += std::move(successful);
        refusedFail += std::move(fail);
        return ShowInternal(AdKind::Rewarded, state->current.get());
    }
    // Listed before the show: the mediation may answer inside it.
    rewardedSuccessfulOnceEvent += successful;
    rewardedFailOnceEvent += fail;
    if (ShowInternal(AdKind::Rewarded, state->current.get())) return true;
    // Copies were added above so that the same callbacks can be taken out again; left in, they
    // would answer for a later rewarded advert.
    rewardedSuccessfulOnceEvent -= successful;
    rewardedFailOnceEvent -= fail;
    refusedFail += std::move(fail);
    NextFrameCall::Add(&RefusedReward);
    return false;
}

bool AdsManager::ShowRewardedVideoAd()
{
    bool shown = ShowInternal(AdKind::Rewarded, state->current.get());
    if (!shown) NextFrameCall::Add(&RefusedReward);
    return shown;
}

bool AdsManager::IsDisplayedRewardedVideo()
{
    // True for an interstitial as well, since only the shared flag is read.
    return AdsInterop::IsFullscreenAdVisible();
}

void AdsManager::ResetLastInterstitialTime()
{
    if (auto* ads = Engine::Device::Ads()) ads->Settings().RestartInterstitialInterval();
}

void AdsManager::ShowSmallBanner()
{
    if (auto* l = bannerLifecycle()) l->Show();
}
void AdsManager::HideSmallBanner()
{
    if (auto* l = bannerLifecycle()) l->Hide();
}
void AdsManager::SetBannerPosition(BannerPosition position)
{
    if (auto* l = bannerLifecycle()) l->SetPositionInternal(position);
}
void AdsManager::RefreshSmallBannerForCurrentScene()
{
    if (auto* l = bannerLifecycle()) l->RefreshForCurrentScene();
}
bool AdsManager::GetBannerVisible()
{
    auto* l = bannerLifecycle();
    return l && l->IsVisible();
}

BannerPosition AdsManager::GetAdPos()
{
    return state->bannerView ? state->bannerView->Position() : BannerPosition::BottomCenter;
}

Engine::Vec2 AdsManager::GetBannerSizeInPX()
{
    if (!state->current || !state->bannerView) return {0, 0};
    return state->bannerView->PixelRect().Size();
}

std::string AdsManager::GetInfoLastActiveAd(AdKind type)
{
    return Engine::Preferences::GetString(std::string(lastActiveNetworkKey) + std::string(ToString(type)), "");
}

// Makes the default lifecycle on first use. The mark is set before construction so that a nested
// call returns null and does not build a second one. The result is also null after
// SetLifecycle(nullptr), hence the checks in the callers.
BaseBannerLifecycle* AdsManager::bannerLifecycle()
{
    if (!state->lifecycleMade) {
        state->lifecycleMade = true;
        auto made = std::make_shared<SmallBannerAdLifecycle>(nullptr);
        state->lifecycle = made.get();
        Adopt(std::move(made));
    }
    return state->lifecycle;
}

BannerSize AdsManager::bannerSize()
{
    return state->bannerSize;
}
Engine::AdManager* AdsManager::current()
{
    return state->current.get();
}
Engine::AdManager* AdsManager::promo()
{
    return state->promo.get();
}
Engine::BannerView* AdsManager::bannerView()
{
    return state->bannerView.get();
}

void AdsManager::SetBannerActiveInternal(bool active)
{
    auto* view = state->bannerView.get();
    // Both events fire before the view changes. Asking for an active banner without a view counts
    // as hiding and raises the hidden event.
    if (active && view) {
        bannerShownEvent.Invoke();
        view->SetActive(true);
    } else {
        bannerHiddenEvent.Invoke();
        if (view) view->SetActive(false);
    }
}

void AdsManager::SetLifecycle(BaseBannerLifecycle* lifecycle)
{
    // Stores a bare pointer and takes no ownership: the object must outlive its use here, which
    // Adopt ensures by keeping a shared pointer in the run's state.
    state->lifecycleMade = true;
    state->lifecycle = lifecycle;
}

BaseBannerLifecycle* AdsManager::PeekLifecycle()
{
    return state->lifecycle;
}

void AdsManager::Adopt(std::shared_ptr<BaseBannerLifecycle> lifecycle)
{
    state->owned.push_back(std::move(lifecycle));
}

}  // namespace Qel::ADS::Core
