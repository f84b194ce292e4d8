/*
 * Follows advert requests from the call to their answer, using the simulated phone. A request that
 * is refused, or whose format is switched off, is answered on the next frame, while one that
 * reaches the advert is answered when its card closes or its showing fails. The tests therefore
 * check counters both before and after Frames, and the extra frames catch an answer given twice.
 * The later tests cover what the build takes from the settings, when start-up triggers it, and
 * what remains when no manager can be built.
 */
#include "Engine/Device/Ads/AdsSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/World/Startup.h"
#include "Tests/Framework/Ads/AdsFixture.h"

using Ads::AdsInterop;
using Ads::AdsManager;
using Engine::AdKind;
using Engine::LogLevel;
using Qel::ADS::AdTypeFlags;

TEST_F(AdsTest, BeforeTheBuildRefusedRequestsAnswerOnceOnTheNextFrame)
{
    StartPhone();
    CountEvents();
    AdsManager::ShowInterstitial();
    AdsManager::ShowRewardedAd(Success(), Fail());
    EXPECT_TRUE(Logged(LogLevel::Error, "Show Interstitial failed: Ads Manager bridge not created"));
    EXPECT_EQ(interstitialClosed + fail, 0);  // not inside the call

    Frames(1);
    EXPECT_EQ(interstitialClosed, 1);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(success, 0);
    // A refused rewarded request raises the closed event as well as calling Fail, so listeners
    // waiting for the close are released.
    EXPECT_EQ(rewardedClosed, 1);
    Frames(3);
    // One of each, 1 + 1 + 1 = 3: three more frames bring no second answer.
    EXPECT_EQ(interstitialClosed + fail + rewardedClosed, 3);
    EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial));
    // With no manager to ask, the position falls back to bottom centre and the size to zero.
    EXPECT_EQ(AdsManager::GetAdPos(), Engine::BannerPosition::BottomCenter);
    EXPECT_EQ(AdsManager::GetBannerSizeInPX(), (Engine::Vec2{0, 0}));
}

TEST_F(AdsTest, RewardedAdvertEndsInExactlyOneOfSuccessOrFailure)
{
    auto& ads = Built();
    CountEvents();

    AdsManager::ShowRewardedAd(Success(), Fail());
    EXPECT_TRUE(AdsManager::IsDisplayedRewardedVideo());
    // A second request while it shows joins it rather than starting another.
    int joined = 0;
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd([&] { ++joined; }, Fail()));
    // The manager has nothing ready while its advert is showing, so the second request was
    // accepted by joining and not because another advert was available.
    EXPECT_EQ(ads.Managers()[0]->IsReady(AdKind::Rewarded), false);
    CloseCard();  // watched to the end: the reward comes before the close
    EXPECT_EQ(success, 1);
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(fail, 0);
    EXPECT_EQ(rewardedComplete, 1);
    EXPECT_EQ(rewardedClosed, 1);
    EXPECT_FALSE(AdsManager::IsDisplayedRewardedVideo());

    // Stays false for the rest of the test, so no later close gives a reward.
    ads.rewardOnClose = false;  // closed early
    AdsManager::ShowRewardedAd(Success(), Fail());
    CloseCard();
    // Leaves room for a late second answer; the counts below must still show a single failure.
    Frames(2);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(rewardedClosed, 2);

    ads.Behaviour(AdKind::Rewarded).show.fail = true;  // the mediation fails after the gate said yes
    AdsManager::ShowRewardedAd(Success(), Fail());
    // No frame has passed: a failure to show is answered inside the call, unlike a refusal.
    EXPECT_EQ(fail, 2);
    EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
    EXPECT_TRUE(Logged(LogLevel::Warning, "Rewarded Ad Failed to Show: "));
}

TEST_F(AdsTest, RewardedFormatSwitchedOffCountsAsWatchedOnTheNextFrame)
{
    Built();
    CountEvents();
    AdsInterop::SetEnabledAds(AdTypeFlags::Small | AdTypeFlags::Interstitial);
    // Reads as ready though the format is off, because a request would still end in success.
    EXPECT_TRUE(AdsManager::IsAdReady(AdKind::Rewarded));
    EXPECT_FALSE(Engine::Device::Phone()->Ads().Managers()[0]->IsFormatEnabled(AdKind::Rewarded));

    std::vector<std::string> order;
    // A listener of its own, since the counters cannot tell which of the two calls came first.
    AdsManager::OnRewardedClosed() += [&] { order.emplace_back("closed"); };
    AdsManager::ShowRewardedAd([&] { order.emplace_back("success"); }, Fail());
    EXPECT_TRUE(order.empty());
    // The reward is granted without any advert coming on screen.
    EXPECT_EQ(Engine::Device::Phone()->Ads().ActiveCard(), nullptr);
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"success", "closed"}));
    EXPECT_EQ(fail, 0);
}

TEST_F(AdsTest, InterstitialClosingAndFailingClearTheFlagAtTheirOwnMoment)
{
    auto& ads = Built();
    CountEvents();
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Interstitial), "");

    AdsManager::ShowInterstitial();
    EXPECT_TRUE(AdsInterop::IsFullscreenAdVisible());
    CloseCard();
    EXPECT_EQ(interstitialClosed, 1);
    EXPECT_TRUE(flagAtInterstitialClose);  // listeners of a normal close still see it set
    EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
    // Searching back from position 0 can match only at the start, so this checks the prefix and
    // leaves the rest of the text open.
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Interstitial).rfind("AcornTestNetwork(test-Interstitial-", 0),
              0u);

    ads.Behaviour(AdKind::Interstitial).show.fail = true;
    AdsManager::ShowInterstitial();
    // Counted before any frame runs: the failed show raises the closed event inside the call.
    EXPECT_EQ(interstitialClosed, 2);
    EXPECT_FALSE(flagAtInterstitialClose);  // a failure clears it first
    Frames(2);
    EXPECT_EQ(interstitialClosed, 2);
}

TEST_F(AdsTest, RefusedRequestsNeverEndTheAdvertOnScreen)
{
    auto& ads = Built();
    CountEvents();

    // A rewarded request during an interstitial fails on the next frame; the interstitial stays.
    AdsManager::ShowInterstitial();
    EXPECT_FALSE(AdsManager::TryShowRewardedVideoAd(Success(), Fail()));
    Frames(1);
    EXPECT_EQ(fail, 1);
    EXPECT_TRUE(AdsInterop::IsFullscreenAdVisible());
    ASSERT_NE(ads.ActiveCard(), nullptr);
    CloseCard();
    // Still only the refusal's failure; closing the interstitial adds nothing to the rewarded
    // callbacks.
    EXPECT_EQ(success + fail, 1);

    // An interstitial refused now answers next frame, after a rewarded advert has come on screen:
    // the answer closes nothing of the rewarded one.
    ads.Behaviour(AdKind::Interstitial).load.fail = true;
    // Along with the failing load, the restarted and lengthened interval sets up the refusal of
    // the next interstitial.
    ads.Settings().RestartInterstitialInterval();
    ads.Settings().SetInterstitialInterval(1000);
    AdsManager::ShowInterstitial();
    // Must come before Frames, so that the rewarded advert is already showing when the refusal's
    // answer falls due.
    AdsManager::ShowRewardedAd(Success(), Fail());
    Frames(1);
    // One from the card closed earlier and one from the refusal.
    EXPECT_EQ(interstitialClosed, 2);
    // A real interstitial close clears this flag; the refusal's close event must leave it to the
    // rewarded advert.
    EXPECT_TRUE(AdsInterop::IsFullscreenAdVisible());
    CloseCard();
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 1);
}

TEST_F(AdsTest, BuildFollowsAudienceConsentMuteAndFailures)
{
    {
        Engine::DeviceSettings settings;
        settings.adsAudience = "Children";
        settings.adsConsent = "Denied";
        auto& ads = StartPhone(settings);
        // No manager is there to hear the change, so the build itself has to pick up the value.
        AdsInterop::SetMuteSounds(true);  // before the manager exists
        AdsManager::CreateManager();
        EXPECT_TRUE(AdsInterop::IsChildrenAudience());
        EXPECT_TRUE(ads.MutedAdSounds());
        EXPECT_EQ(ads.LastExtras(),
                  (std::vector<std::pair<std::string, std::string>>{{"FB_dp", "LDU"}, {"FB_track", "0"}}));
        EXPECT_EQ(AdsManager::bannerSize(), Engine::BannerSize::Banner);
        AdsInterop::SetMuteSounds(false);
        EXPECT_FALSE(ads.MutedAdSounds());
        EXPECT_TRUE(Logged(LogLevel::Info, "Call Mute Sounds Changed to False"));
        EXPECT_EQ(AdsManager::promo(), nullptr);  // one manager in the preset
    }
    // Each scenario starts its own phone, so the world is shut down in between.
    Engine::World::Shutdown();
    {
        Engine::DeviceSettings settings;
        settings.adsManagerCount = 2;
        auto& ads = StartPhone(settings);
        AdsManager::CreateManager();
        EXPECT_FALSE(AdsInterop::IsChildrenAudience());
        ASSERT_NE(AdsManager::promo(), nullptr);
        EXPECT_TRUE(ads.LastExtras().empty());  // the second manager has its extras cleared
    }
    Engine::World::Shutdown();
    // Both ways of failing must leave neither a manager nor a banner view behind.
    for (bool notSupported : {true, false}) {
        auto& ads = StartPhone();
        (notSupported ? ads.initNotSupported : ads.initFails) = true;
        AdsManager::CreateManager();
        EXPECT_EQ(AdsManager::current(), nullptr);
        EXPECT_EQ(AdsManager::bannerView(), nullptr);
        Engine::World::Shutdown();
    }
    // Looked for once after both rounds, so it does not tell which of them logged it.
    EXPECT_TRUE(Logged(LogLevel::Exception, "Initialization"));
}

TEST_F(AdsTest, StartUpBuildsTheManagersFiveGameSecondsAfterTheFirstScene)
{
    StartPhone();
    Engine::Startup::Run(Engine::Startup::When::AfterSceneLoad);
    // At 60 frames a second this is 4 seconds, short of the five; the next 120 frames bring it to
    // 6, past them.
    Frames(60 * 4);
    EXPECT_EQ(AdsManager::current(), nullptr);
    Frames(60 * 2);
    EXPECT_NE(AdsManager::current(), nullptr);
    EXPECT_EQ(AdsInterop::EnabledAds(), AdTypeFlags::Small | AdTypeFlags::Interstitial | AdTypeFlags::Rewarded);
}

TEST_F(AdsTest, DesktopHasNoAdvertsAndRefusesQuietly)
{
    std::string error;
    ASSERT_TRUE(Engine::Device::Init("desktop", error));
    AdsManager::CreateManager();
    EXPECT_EQ(AdsManager::current(), nullptr);
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
    CountEvents();
    AdsManager::ShowInterstitial();
    Frames(1);
    // The closed event comes even where adverts do not exist, so code that continues on it is not
    // left waiting.
    EXPECT_EQ(interstitialClosed, 1);
}
