/*
 * Drives an advert manager against the simulated phone and checks what it reports, in which order
 * and from which thread. Build makes a manager, ManagerLog turns its events into lines of text,
 * and each test compares those lines after an action such as showing, tapping or closing a card.
 * The simulator's switches make starting, loading or showing fail or answer late, and must be set
 * before the step they are meant to affect. Loading may finish inside Build, before a log is
 * attached, so the first "loaded" line is often absent.
 */
#include <mutex>
#include <thread>

#include "DeviceFixture.h"
#include "Engine/Device/Ads/AdManager.h"
#include "Engine/Device/Ads/AdManagerBuilder.h"
#include "Engine/Device/Ads/AdsSettings.h"
#include "Engine/Device/Ads/BannerView.h"
#include "Engine/Device/Ads/SimulatedAds.h"
#include "Engine/Device/Ads/TestAdCard.h"

using namespace Engine;
using Lines = std::vector<std::string>;

namespace {
// Everything a manager says, in order, and whether any of it came from another thread.
struct ManagerLog {
    // Guards `lines` and `otherThread`, since events may arrive from a thread other than the
    // test's.
    std::mutex mutex;
    Lines lines;
    int otherThread = 0;
    // The thread that creates the log, which is the test's own, counts as home.
    std::thread::id home = std::this_thread::get_id();

    void Note(std::string line)
    {
        std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
        if (std::this_thread::get_id() != home) ++otherThread;
    }
    Lines Take()
    {
        std::lock_guard lock(mutex);
        // Hands over the lines and leaves an empty list, so each check sees just what happened
        // since the last one.
        return std::exchange(lines, {});
    }
    // The handlers keep this log's address, so it must stay where it is while the manager can
    // still raise events.
    void Follow(AdManager& m)
    {
        m.loaded.Add(nullptr, [this](AdKind k) { Note(fmt::format("loaded {}", ToString(k))); });
        m.failedToLoad.Add(nullptr, [this](AdKind k, const std::string& e) {
            Note(fmt::format("failedToLoad {}: {}", ToString(k), e));
        });
        m.impression.Add(nullptr, [this](const AdImpression& i) {
            Note(fmt::format("impression {} {} {}", ToString(i.format), i.network, i.creativeId));
        });
        m.failedToShow.Add(nullptr, [this](AdKind k, const std::string& e) {
            Note(fmt::format("failedToShow {}: {}", ToString(k), e));
        });
        m.clicked.Add(nullptr, [this](AdKind k) { Note(fmt::format("clicked {}", ToString(k))); });
        m.rewardCompleted.Add(nullptr, [this] { Note("rewardCompleted"); });
        m.closed.Add(nullptr, [this](AdKind k) { Note(fmt::format("closed {}", ToString(k))); });
    }
};

std::shared_ptr<AdManager> Build(AdFormats formats = FormatBit(AdKind::Interstitial) | FormatBit(AdKind::Rewarded))
{
    auto builder = Device::Ads()->DefaultPreset();
    // The extras are passed along to the simulator; the first test reads them back through
    // LastExtras in this order.
    builder->WithFormats(formats).WithExtra("FB_dp", "LDU").WithExtra("FB_track", "1");
    return builder->Initialize();
}

Vec2 CloseButtonCentre()
{
    // Computed for the current screen size in pixels, the same space Tap takes its point in.
    return TestAdCard::CloseButton(Screen::Width(), Screen::Height()).Center();
}
}  // namespace

TEST_F(DeviceTest, InterstitialShowsATestCardThatATapOnItsCloseButtonCloses)
{
    StartPhone();
    SimulatedAds& ads = Device::Phone()->Ads();
    auto manager = Build();
    ManagerLog log;
    log.Follow(*manager);
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial));
    EXPECT_EQ(ads.LastExtras(),
              (std::vector<std::pair<std::string, std::string>>{{"FB_dp", "LDU"}, {"FB_track", "1"}}));

    manager->Show(AdKind::Interstitial);
    TestAdCard* card = ads.ActiveCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Kind(), AdKind::Interstitial);
    EXPECT_NE(card->Label().find("Test advert"), std::string::npos);
    EXPECT_FALSE(manager->IsReady(AdKind::Interstitial));  // used up until it loads again
    EXPECT_EQ(log.Take(), Lines{"impression Interstitial AcornTestNetwork test-Interstitial-1"});

    // A tap away from the close button counts as a click and leaves the card up, as the tap that
    // follows shows.
    EXPECT_TRUE(card->Tap({640, 400}, Screen::Width(), Screen::Height()));  // the card's body
    EXPECT_EQ(log.Take(), Lines{"clicked Interstitial"});
    EXPECT_TRUE(card->Tap(CloseButtonCentre(), Screen::Width(), Screen::Height()));
    EXPECT_EQ(ads.ActiveCard(), nullptr);
    // Closing starts the next load, which the simulator answers at once, so the manager is ready
    // again without a frame passing.
    EXPECT_EQ(log.Take(), (Lines{"closed Interstitial", "loaded Interstitial"}));
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial));
}

TEST_F(DeviceTest, RewardedAdvertRewardsOnCloseUnlessToldOtherwise)
{
    StartPhone();
    SimulatedAds& ads = Device::Phone()->Ads();
    auto manager = Build(FormatBit(AdKind::Rewarded));
    ManagerLog log;
    log.Follow(*manager);
    EXPECT_FALSE(manager->IsReady(AdKind::Interstitial));  // not among its formats

    manager->Show(AdKind::Rewarded);
    ads.ActiveCard()->Close();
    // The reward is reported before the close, so a game can rely on it when the closed event
    // arrives.
    EXPECT_EQ(log.Take(), (Lines{"impression Rewarded AcornTestNetwork test-Rewarded-1", "rewardCompleted",
                                 "closed Rewarded", "loaded Rewarded"}));

    ads.rewardOnClose = false;
    manager->Show(AdKind::Rewarded);
    ads.ActiveCard()->Close();
    // The number at the end of the creative's name rises with each advert shown, which tells the
    // second from the first.
    EXPECT_EQ(log.Take(),
              (Lines{"impression Rewarded AcornTestNetwork test-Rewarded-2", "closed Rewarded", "loaded Rewarded"}));
}

TEST_F(DeviceTest, AdvertsFailToStartToLoadOrToShowWhenTold)
{
    StartPhone();
    SimulatedAds& ads = Device::Phone()->Ads();
    ads.initNotSupported = true;
    // An unsupported device has its own exception type, so callers can tell it from a start that
    // merely failed.
    EXPECT_THROW(Build(), AdsNotSupported);
    ads.initNotSupported = false;
    ads.initFails = true;
    EXPECT_THROW(Build(), std::runtime_error);
    ads.initFails = false;
    // The simulator takes manager index 0, as the other builds here use, but not 1.
    EXPECT_THROW(Device::Ads()->DefaultPreset()->WithManagerIndex(1).Initialize(), std::out_of_range);

    ads.Behaviour(AdKind::Interstitial).load.fail = true;
    ads.Behaviour(AdKind::Rewarded).show.fail = true;
    // Built with no formats, so nothing loads until the log is attached. Enabling a format then
    // starts its load, and the results can be seen.
    auto manager = Build(0);
    ManagerLog log;
    log.Follow(*manager);
    manager->SetFormatEnabled(AdKind::Interstitial, true);
    manager->SetFormatEnabled(AdKind::Rewarded, true);
    EXPECT_FALSE(manager->IsReady(AdKind::Interstitial));
    EXPECT_TRUE(manager->IsReady(AdKind::Rewarded));
    EXPECT_EQ(log.Take(), (Lines{"failedToLoad Interstitial: No fill (simulated)", "loaded Rewarded"}));

    manager->Show(AdKind::Interstitial);
    // A failed show still uses up the loaded advert and starts another load, hence the "loaded"
    // line. The interstitial was never ready, so its refusal starts none.
    manager->Show(AdKind::Rewarded);
    EXPECT_EQ(ads.ActiveCard(), nullptr);
    EXPECT_EQ(log.Take(), (Lines{"failedToShow Interstitial: Not ready",
                                 "failedToShow Rewarded: Simulated show failure", "loaded Rewarded"}));
}

TEST_F(DeviceTest, AdvertsAnswerLateOrFromAnotherThread)
{
    StartPhone();
    SimulatedAds& ads = Device::Phone()->Ads();
    ads.Behaviour(AdKind::Interstitial).load = {.timing = AnswerTiming::Late, .delaySeconds = 1};
    ads.Behaviour(AdKind::Interstitial).show = {.timing = AnswerTiming::OtherThread};
    auto manager = Build(FormatBit(AdKind::Interstitial));
    ManagerLog log;
    log.Follow(*manager);
    // Half a second is short of the one-second delay; the 40 frames that follow make 70 in all and
    // pass it.
    Frames(30);
    EXPECT_FALSE(manager->IsReady(AdKind::Interstitial));
    Frames(40);
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial));
    EXPECT_EQ(log.Take(), Lines{"loaded Interstitial"});
    // A late answer still arrives on the test's own thread; lateness and thread are separate
    // settings.
    EXPECT_EQ(log.otherThread, 0);

    manager->Show(AdKind::Interstitial);
    ASSERT_NE(ads.ActiveCard(), nullptr);  // the card is on screen at once; its events come from elsewhere
    ads.ActiveCard()->Close();
    // Waits for the answers under way on other threads. Without it the log could be read before
    // both events were noted.
    Device::Phone()->Answers().Finish();
    EXPECT_EQ(log.Take(),
              (Lines{"impression Interstitial AcornTestNetwork test-Interstitial-1", "closed Interstitial"}));
    // The impression and the closing both came from another thread. The next load still has its
    // one-second delay, so no "loaded" line has arrived.
    EXPECT_EQ(log.otherThread, 2);
}

TEST_F(DeviceTest, InterstitialWaitsForItsInterval)
{
    DeviceSettings settings;
    settings.adsInterstitialInterval = 2;
    StartPhone(settings);
    AdsSettings& global = Device::Ads()->Settings();
    EXPECT_EQ(global.Audience(), AdAudience::Children);
    EXPECT_FLOAT_EQ(global.InterstitialInterval(), 2);
    auto manager = Build();
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial));  // no interval has started yet
    global.RestartInterstitialInterval();
    // The advert is still loaded, but readiness also takes the interval into account. Rewarded
    // adverts are not held back by it.
    EXPECT_FALSE(manager->IsReady(AdKind::Interstitial));
    EXPECT_TRUE(manager->IsReady(AdKind::Rewarded));
    // Two seconds are 120 frames; ten more put the end safely past.
    Frames(130);
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial));
    // An interval of zero holds nothing back, even just after a restart.
    global.SetInterstitialInterval(0);
    global.RestartInterstitialInterval();
    EXPECT_TRUE(manager->IsReady(AdKind::Interstitial));
}

TEST_F(DeviceTest, BannerLoadsShowsAndStandsAtItsEdge)
{
    StartPhone();
    auto manager = Build(allAdFormats);
    auto banner = manager->GetBannerView(BannerSize::Banner);
    EXPECT_EQ(manager->GetBannerView(BannerSize::Banner), banner);  // one banner per manager
    Lines heard;
    banner->impression.Add(nullptr, [&](const AdImpression& i) { heard.push_back(i.creativeId); });
    // A banner is loaded before it is switched on, and the impression is counted at the switch,
    // not at the load.
    EXPECT_TRUE(banner->IsReady());
    EXPECT_TRUE(manager->IsReady(AdKind::Banner));
    banner->SetActive(true);
    banner->SetActive(true);  // already on: no second impression
    EXPECT_EQ(heard, Lines{"test-Banner-1"});

    // 720 pixels high: two pixels a point, so a 320 x 50 banner is 640 x 100.
    EXPECT_EQ(banner->Position(), BannerPosition::BottomCenter);
    // On a screen 1280 wide, x is (1280 - 640) / 2 = 320 and y is 720 - 100 = 620, measured from
    // the top.
    EXPECT_EQ(banner->PixelRect(), (Rect{320, 620, 640, 100}));
    banner->SetPosition(BannerPosition::TopRight);
    // Right edge: x is 1280 - 640 = 640. The middle row below has y at (720 - 100) / 2 = 310.
    EXPECT_EQ(banner->PixelRect(), (Rect{640, 0, 640, 100}));
    banner->SetPosition(BannerPosition::MiddleLeft);
    EXPECT_EQ(banner->PixelRect(), (Rect{0, 310, 640, 100}));

    // Set before the second manager is built, so its banner fails while the first one is left as
    // it was.
    Device::Phone()->Ads().Behaviour(AdKind::Banner).load.fail = true;
    auto second = Build(allAdFormats);
    Lines failures;
    auto failing = second->GetBannerView(BannerSize::Leaderboard);
    EXPECT_FALSE(failing->IsReady());
    // A banner that did not load takes up no space, so its rectangle is empty whatever size was
    // asked for.
    EXPECT_EQ(failing->PixelRect(), Rect{});
}
