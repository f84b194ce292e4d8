/*
 * Acts out a mediation service without a network. The builder checks the start switches and makes
 * a manager, whose enabled full-screen formats go from loading to ready or failed, are used up by
 * a show and then load again. Load results, the impression of a shown card and its closing go
 * through the shared AnswerQueue with the behaviour set for the format, so listeners may run at
 * once, later or on another thread. Settings, the open card and the creative counter sit in one
 * State shared by the managers. No mutex is held while an event is raised.
 */
#include "Engine/Device/Ads/SimulatedAds.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Device/Ads/AdCardView.h"
#include "Engine/Device/Ads/AdManager.h"
#include "Engine/Device/Ads/AdManagerBuilder.h"
#include "Engine/Device/Ads/AdsSettings.h"
#include "Engine/Device/Ads/BannerView.h"
#include "Engine/Device/Ads/TestAdCard.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/World/Screen.h"
#include "Engine/World/Time.h"

namespace Engine {

// Both the settings object given to callers and the shared store of the managers and banners. The
// mutex guards intervalStart, creatives and lastExtras, which answers on another thread may touch.
struct SimulatedAds::State final : AdsSettings {
    SimulatedAds& owner;
    AnswerQueue& answers;
    mutable std::mutex mutex;

    bool debugMode = false;
    float interstitialInterval = 0;
    // Minus infinity makes the elapsed time infinite, so the first interstitial need not wait,
    // whatever the interval.
    float intervalStart = -std::numeric_limits<float>::infinity();
    bool mutedAdSounds = false;
    bool allowInterstitialWhenRewardedCostlier = false;
    AdAudience audience = AdAudience::Children;
    ConsentStatus consent = ConsentStatus::Undefined;
    BannerSize presetBannerSize = BannerSize::Banner;
    int managerCount = 1;
    int creatives = 0;
    std::vector<std::pair<std::string, std::string>> lastExtras;
    std::unique_ptr<TestAdCard> card;
    std::vector<std::weak_ptr<BannerView>> banners;

    State(SimulatedAds& o, AnswerQueue& a) : owner(o), answers(a) {}

    bool DebugMode() const override { return debugMode; }
    void SetDebugMode(bool on) override { debugMode = on; }
    float InterstitialInterval() const override { return interstitialInterval; }
    void SetInterstitialInterval(float seconds) override { interstitialInterval = std::max(0.f, seconds); }
    void RestartInterstitialInterval() override
    {
        std::lock_guard lock(mutex);
        intervalStart = Time::RealtimeSinceStartup();
    }
    float BannerRefreshInterval() const override { return 30; }
    void SetMutedAdSounds(bool muted) override { mutedAdSounds = muted; }
    void SetAllowInterstitialWhenRewardedCostlier(bool allow) override
    {
        allowInterstitialWhenRewardedCostlier = allow;
    }
    AdAudience Audience() const override { return audience; }
    ConsentStatus Consent() const override { return consent; }
    std::string Version() const override { return "simulated-1.0"; }
    void ValidateIntegration() override { Log::Info("Simulated adverts: integration complete, one test network"); }

    // With an interval of 30 and a restart at second 100, this turns true at second 130. An
    // interval of 0 is always passed.
    bool IntervalPassed() const
    {
        std::lock_guard lock(mutex);
        return Time::RealtimeSinceStartup() - intervalStart >= interstitialInterval;
    }
    // One counter serves all formats and managers, so creative ids never repeat within a service:
    // test-Interstitial-1 may be followed by test-Rewarded-2.
    AdImpression NextImpression(AdKind kind)
    {
        std::lock_guard lock(mutex);
        return {kind, networkName, fmt::format("test-{}-{}", ToString(kind), ++creatives)};
    }
};

namespace {

constexpr const char* noFill = "No fill (simulated)";

// Idle means not loaded yet or already used up by a show.
enum class Load { Idle, Loading, Ready, Failed };

// Must be owned by a shared_ptr before StartLoad runs, because shared_from_this throws otherwise.
// An unset size is treated as the standard banner.
class SimulatedBanner final : public BannerView, public std::enable_shared_from_this<SimulatedBanner> {
public:
    SimulatedBanner(SimulatedAds& ads, BannerSize size)
        : ads_(ads), size_(size == BannerSize::NotSet ? BannerSize::Banner : size)
    {
    }

    // The answer holds only a weak pointer, so a pending load does not keep the banner alive and
    // does nothing once it is gone. The fail flag is copied now; changing the behaviour later does
    // not alter a load already begun.
    void StartLoad()
    {
        auto behaviour = ads_.Behaviour(AdKind::Banner).load;
        std::weak_ptr<SimulatedBanner> weak = shared_from_this();
        ads_.Internal().answers.Answer(behaviour, [weak, fail = behaviour.fail] {
            auto self = weak.lock();
            if (!self) return;
            {
                // The lock ends before the events below, because a listener may call IsReady,
                // which takes this same non-recursive mutex and would deadlock.
                std::lock_guard lock(self->mutex_);
                self->state_ = fail ? Load::Failed : Load::Ready;
            }
            if (fail) {
                self->failed.Raise(noFill);
            } else {
                self->loaded.Raise();
                // A banner switched on before it loaded gets its impression here; one switched on
                // afterwards gets it from SetActive.
                if (self->IsActive()) self->impression.Raise(self->ads_.Internal().NextImpression(AdKind::Banner));
            }
        });
    }

    bool IsReady() const override
    {
        std::lock_guard lock(mutex_);
        return state_ == Load::Ready;
    }
    BannerPosition Position() const override { return position_; }
    void SetPosition(BannerPosition position) override { position_ = position; }
    Rect PixelRect() const override
    {
        if (!IsReady()) return {};
        auto w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        // Sizes are in points for a screen 360 high, and are never scaled below one pixel per
        // point. On a 1280 by 720 screen the density is 2, so a 320 by 50 banner takes 640 by 100
        // pixels; at BottomCenter its corner is at x 320, y 620.
        float density = std::max(1.f, h / 360);
        Vec2 size = SizeInPoints() * density;
        if (size.x <= 0) size.x = w;  // full-width sizes
        size.x = std::min(size.x, w);
        // The arithmetic below relies on the enumerators' numbers: each group of three is a row,
        // ordered centre, left, right. MiddleLeft is 7, which gives row 1 and, with remainder 1,
        // column 0. Undefined would fall outside the nine places, so it is replaced first.
        int p = static_cast<int>(position_ == BannerPosition::Undefined ? BannerPosition::BottomCenter : position_);
        int row = p <= 2 ? 0 : p <= 5 ? 2 : 1;  // top, middle, bottom
        int column = p % 3 == 0 ? 1 : p % 3 == 1 ? 0 : 2;
        float x = column == 0 ? 0 : column == 1 ? (w - size.x) / 2 : w - size.x;
        float y = row == 0 ? 0 : row == 1 ? (h - size.y) / 2 : h - size.y;
        return {x, y, size.x, size.y};
    }
    void SetActive(bool on) override
    {
        bool wasActive = active_;
        active_ = on;
        // Only a change from off to on counts, so switching on a banner that is already on raises
        // no second impression.
        if (on && !wasActive && IsReady()) impression.Raise(ads_.Internal().NextImpression(AdKind::Banner));
    }
    bool IsActive() const override { return active_; }
    BannerSize Size() const { return size_; }

private:
    Vec2 SizeInPoints() const
    {
        switch (size_) {
        case BannerSize::Leaderboard: return {728, 90};
        case BannerSize::MediumRectangle: return {300, 250};
        case BannerSize::ThinBanner: return {320, 32};
        case BannerSize::AdaptiveBanner:
        case BannerSize::SmartBanner:
        case BannerSize::AdaptiveFullWidth: return {0, 50};
        default: return {320, 50};
        }
    }

    SimulatedAds& ads_;
    BannerSize size_;
    BannerPosition position_ = BannerPosition::BottomCenter;
    bool active_ = false;
    mutable std::mutex mutex_;
    Load state_ = Load::Idle;
};

class SimulatedAdManager final : public AdManager, public std::enable_shared_from_this<SimulatedAdManager> {
public:
    explicit SimulatedAdManager(SimulatedAds& ads) : ads_(ads) {}

    // An interstitial also has to wait out the interval. That check takes the State's mutex while
    // this manager's is held, so code holding the State's mutex must not take a manager's.
    bool IsReady(AdKind kind) const override
    {
        if (kind == AdKind::Banner) return banner_ && banner_->IsReady();
        std::lock_guard lock(mutex_);
        const auto& f = formats_[Index(kind)];
        if (!f.enabled || f.state != Load::Ready) return false;
        return kind != AdKind::Interstitial || ads_.Internal().IntervalPassed();
    }

    // Uses up the loaded advert, then either reports the simulated failure or opens a card.
    // Banners are ignored here, as they are shown through their view.
    void Show(AdKind kind) override
    {
        if (kind == AdKind::Banner) return;
        auto& state = ads_.Internal();
        if (!IsReady(kind)) {
            failedToShow.Raise(kind, "Not ready");
            return;
        }
        {
            std::lock_guard lock(mutex_);
            // Done before anything is shown, so a second Show fails as not ready until a new load
            // has finished.
            formats_[Index(kind)].state = Load::Idle;  // the advert is used up
        }
        auto behaviour = ads_.Behaviour(kind).show;
        std::weak_ptr<SimulatedAdManager> weak = shared_from_this();
        if (behaviour.fail) {
            state.answers.Answer(behaviour, [weak, kind] {
                if (auto self = weak.lock()) self->failedToShow.Raise(kind, "Simulated show failure");
            });
            // No card will close on this path, so the replacement is loaded here; after a
            // successful show OnCardClosed does it.
            StartLoad(kind);
            return;
        }
        AdImpression shown = state.NextImpression(kind);
        Log::Info("Simulated adverts: showing the test card for {} ({})", ToString(kind), shown.creativeId);
        // The card belongs to the State, not to this manager, so its callbacks hold weak pointers.
        // It opens at once; only the impression waits for the queue.
        state.card = std::make_unique<TestAdCard>(
            kind, shown.creativeId,
            [weak, kind] {
                if (auto self = weak.lock()) self->OnCardClosed(kind);
            },
            [weak, kind] {
                if (auto self = weak.lock()) self->clicked.Raise(kind);
            });
        state.answers.Answer(behaviour, [weak, shown] {
            if (auto self = weak.lock()) self->impression.Raise(shown);
        });
    }

    void SetFormatEnabled(AdKind kind, bool enabled) override
    {
        if (kind == AdKind::Banner) {
            bannerEnabled_ = enabled;
            if (!enabled && banner_) banner_->SetActive(false);
            return;
        }
        bool load;
        {
            std::lock_guard lock(mutex_);
            auto& f = formats_[Index(kind)];
            // A format that is loading or ready keeps that state when disabled, so enabling it
            // again starts no second load. A failed one is tried again.
            load = enabled && !f.enabled && f.state != Load::Ready && f.state != Load::Loading;
            f.enabled = enabled;
        }
        // Called after the lock has ended, since StartLoad takes the same mutex.
        if (load) StartLoad(kind);
    }
    bool IsFormatEnabled(AdKind kind) const override
    {
        if (kind == AdKind::Banner) return bannerEnabled_;
        std::lock_guard lock(mutex_);
        return formats_[Index(kind)].enabled;
    }

    std::shared_ptr<BannerView> GetBannerView(BannerSize size) override
    {
        if (!banner_) {
            banner_ = std::make_shared<SimulatedBanner>(ads_, size);
            // The service's list keeps weak pointers, so it does not extend a banner's life beyond
            // its manager and other holders.
            ads_.Internal().banners.push_back(banner_);
            banner_->StartLoad();
        }
        return banner_;
    }
    void EnableReturnAds() override { returnAds_ = true; }
    bool OpenDebugger() override
    {
        Log::Info("Simulated adverts: the debugger has nothing to show");
        return true;
    }

private:
    struct Format {
        bool enabled = false;
        Load state = Load::Idle;
    };
    static std::size_t Index(AdKind kind) { return static_cast<std::size_t>(kind); }

    // A format disabled during its load still ends as ready or failed; IsReady hides it until it
    // is enabled again.
    void StartLoad(AdKind kind)
    {
        {
            std::lock_guard lock(mutex_);
            auto& f = formats_[Index(kind)];
            if (!f.enabled) return;
            f.state = Load::Loading;
        }
        auto behaviour = ads_.Behaviour(kind).load;
        std::weak_ptr<SimulatedAdManager> weak = shared_from_this();
        ads_.Internal().answers.Answer(behaviour, [weak, kind, fail = behaviour.fail] {
            auto self = weak.lock();
            if (!self) return;
            {
                std::lock_guard lock(self->mutex_);
                self->formats_[Index(kind)].state = fail ? Load::Failed : Load::Ready;
            }
            if (fail)
                self->failedToLoad.Raise(kind, noFill);
            else
                self->loaded.Raise(kind);
        });
    }

    // Runs inside the card's Close. The interval restarts here, so it counts from the closing and
    // not from the showing.
    void OnCardClosed(AdKind kind)
    {
        auto& state = ads_.Internal();
        if (kind == AdKind::Interstitial) state.RestartInterstitialInterval();
        bool reward = kind == AdKind::Rewarded && ads_.rewardOnClose;
        std::weak_ptr<SimulatedAdManager> weak = shared_from_this();
        // Both events travel as one list, reward first, to keep the order that AdManager promises
        // to listeners.
        std::vector<std::function<void()>> steps;
        if (reward)
            steps.emplace_back([weak] {
                if (auto self = weak.lock()) self->rewardCompleted.Raise();
            });
        steps.emplace_back([weak, kind] {
            if (auto self = weak.lock()) self->closed.Raise(kind);
        });
        state.answers.Answer(ads_.Behaviour(kind).show, std::move(steps));
        StartLoad(kind);
    }

    SimulatedAds& ads_;
    mutable std::mutex mutex_;
    std::array<Format, 3> formats_;
    std::shared_ptr<SimulatedBanner> banner_;
    bool bannerEnabled_ = false;
    bool returnAds_ = false;
};

}  // namespace

// Formats, extras and index belong to this builder, while the preset's banner size is written to
// the State and so is seen by later builders too.
class SimulatedAdBuilder final : public AdManagerBuilder {
public:
    explicit SimulatedAdBuilder(SimulatedAds& ads) : ads_(ads) {}

    AdFormats DefaultAllowedFormats() const override { return allAdFormats; }
    int ManagerCount() const override { return ads_.Internal().managerCount; }
    BannerSize PresetBannerSize() const override { return ads_.Internal().presetBannerSize; }
    void SetPresetBannerSize(BannerSize size) override { ads_.Internal().presetBannerSize = size; }
    AdManagerBuilder& WithFormats(AdFormats formats) override
    {
        formats_ = formats;
        return *this;
    }
    AdManagerBuilder& WithExtra(const std::string& key, const std::string& value) override
    {
        extras_.emplace_back(key, value);
        return *this;
    }
    AdManagerBuilder& ClearExtras() override
    {
        extras_.clear();
        return *this;
    }
    AdManagerBuilder& WithManagerIndex(int index) override
    {
        index_ = index;
        return *this;
    }
    std::shared_ptr<AdManager> Initialize() override
    {
        if (ads_.initNotSupported) throw AdsNotSupported("adverts are not supported on this simulated phone");
        if (ads_.initFails) throw std::runtime_error("the simulated advert service failed to start");
        // With a manager count of 1, only index 0 passes. The checks come before any change, so a
        // failed start leaves the last extras and the manager list as they were.
        if (index_ < 0 || index_ >= ManagerCount())
            throw std::out_of_range(fmt::format("the preset has no manager {}", index_));
        {
            std::lock_guard lock(ads_.Internal().mutex);
            ads_.Internal().lastExtras = extras_;
        }
        auto manager = std::make_shared<SimulatedAdManager>(ads_);
        ads_.managers_.push_back(manager);
        // Needs the manager to be in its shared_ptr already, because enabling a full-screen format
        // starts its load. For banners it only sets a flag; loading waits for GetBannerView. A
        // mask of 6 enables interstitial and rewarded.
        for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
            if (formats_ & FormatBit(kind)) manager->SetFormatEnabled(kind, true);
        return manager;
    }

private:
    SimulatedAds& ads_;
    AdFormats formats_ = allAdFormats;
    std::vector<std::pair<std::string, std::string>> extras_;
    int index_ = 0;
};

namespace {
// Matching is exact, including case: "children" logs a warning and gives the fallback. Empty text
// gives the fallback silently.
template <class E>
E Parse(const std::string& text, E fallback, std::initializer_list<E> members)
{
    for (E m : members)
        if (ToString(m) == text) return m;
    if (!text.empty()) Log::Warning("Device settings: unknown value \"{}\", using {}", text, ToString(fallback));
    return fallback;
}
}  // namespace

SimulatedAds::SimulatedAds(const DeviceSettings& settings, AnswerQueue& answers)
    : state_(std::make_unique<State>(*this, answers))
{
    AdCardView::Install();
    state_->audience = Parse(settings.adsAudience, AdAudience::Children,
                             {AdAudience::Mixed, AdAudience::Children, AdAudience::NotChildren});
    state_->consent = Parse(settings.adsConsent, ConsentStatus::Undefined,
                            {ConsentStatus::Undefined, ConsentStatus::Accepted, ConsentStatus::Denied});
    // At least one manager keeps the builder's default index 0 valid.
    state_->managerCount = std::max(1, settings.adsManagerCount);
    state_->interstitialInterval = std::max(0.f, settings.adsInterstitialInterval);
}

// Defined here because the header only declares State, and unique_ptr needs the complete type to
// destroy it.
SimulatedAds::~SimulatedAds() = default;

AdsSettings& SimulatedAds::Settings()
{
    return *state_;
}

std::unique_ptr<AdManagerBuilder> SimulatedAds::DefaultPreset()
{
    return std::make_unique<SimulatedAdBuilder>(*this);
}

// Returns owning pointers, so the banners stay alive while the caller uses the list.
std::vector<std::shared_ptr<BannerView>> SimulatedAds::ShownBanners() const
{
    std::vector<std::shared_ptr<BannerView>> out;
    for (auto& weak : state_->banners)
        if (auto banner = weak.lock(); banner && banner->IsActive() && banner->IsReady()) out.push_back(banner);
    return out;
}

// A closed card stays stored until the next show replaces it, so its open flag decides, not the
// pointer.
TestAdCard* SimulatedAds::ActiveCard()
{
    return state_->card && state_->card->IsOpen() ? state_->card.get() : nullptr;
}

std::vector<std::pair<std::string, std::string>> SimulatedAds::LastExtras() const
{
    std::lock_guard lock(state_->mutex);
    return state_->lastExtras;
}

bool SimulatedAds::MutedAdSounds() const
{
    return state_->mutedAdSounds;
}

}  // namespace Engine
