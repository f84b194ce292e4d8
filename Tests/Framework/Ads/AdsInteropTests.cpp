/*
 * Checks how the enabled advert types are derived from three inputs: the types the game supports,
 * the minimum it insists on, and the number saved in preferences. InitAndGetAd supplies the first
 * two, and later SetEnabledAds calls are masked against them. The tests also pin down which
 * setters raise their event on each call and which only on a change.
 */
#include "Engine/Storage/Preferences.h"
#include "Tests/Framework/Ads/AdsFixture.h"

using Ads::AdsInterop;
using Qel::ADS::AdTypeFlags;

namespace {
constexpr AdTypeFlags three = AdTypeFlags::Small | AdTypeFlags::Interstitial | AdTypeFlags::Rewarded;
}

TEST_F(AdsTest, FreshInstallNarrowsToTheSupportedTypesAndSavesThem)
{
    int changes = 0;
    AdsInterop::OnEnabledAdsChanged() += [&](AdTypeFlags) { ++changes; };
    EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Everything);
    AdsInterop::InitAndGetAd(three, AdTypeFlags::None);
    EXPECT_EQ(AdsInterop::enabledAds(), three);
    EXPECT_EQ(Engine::Preferences::GetInt(AdsInterop::enabledAdTypesInPrefs), 7);
    EXPECT_EQ(changes, 1);
}

TEST_F(AdsTest, SavedZeroStartsWithTheMinimumAndRaisesNothing)
{
    // A stored 0 is not the same as no entry: a missing one reads as Everything.
    Engine::Preferences::SetInt(AdsInterop::enabledAdTypesInPrefs, 0);
    int changes = 0;
    AdsInterop::OnEnabledAdsChanged() += [&](AdTypeFlags) { ++changes; };
    EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::None);
    // AppOpen is dropped from the minimum because it is not among the supported three.
    EXPECT_EQ(AdsInterop::InitAndGetAd(three, AdTypeFlags::Small | AdTypeFlags::AppOpen), AdTypeFlags::Small);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());  // only the minimum
}

TEST_F(AdsTest, EnabledSetIsMaskedAndFlagsRaiseAsTheirRulesSay)
{
    StartPhone();
    AdsInterop::InitAndGetAd(three, AdTypeFlags::Small);
    std::vector<AdTypeFlags> changes;
    AdsInterop::OnEnabledAdsChanged() += [&](AdTypeFlags f) { changes.push_back(f); };
    AdsInterop::SetEnabledAds(AdTypeFlags::Rewarded | AdTypeFlags::AppOpen);
    // AppOpen is cut as unsupported, and Small is added back as the minimum.
    EXPECT_EQ(AdsInterop::enabledAds(), AdTypeFlags::Small | AdTypeFlags::Rewarded);
    EXPECT_TRUE(AdsInterop::AllowAdditionalAd());
    AdsInterop::SetEnabledAds(AdTypeFlags::Rewarded);  // the same after masking
    EXPECT_EQ(changes.size(), 1u);
    AdsInterop::SetEnabledAds(AdTypeFlags::None);
    // The default of -1 tells a stored 0 from a missing entry. The minimum, Small, is not written
    // into the saved number.
    EXPECT_EQ(Engine::Preferences::GetInt(AdsInterop::enabledAdTypesInPrefs, -1), 0);

    int visibility = 0, mutes = 0;
    AdsInterop::OnFullscreenAdVisibilityChanged() += [&](bool) { ++visibility; };
    AdsInterop::OnMuteSoundsChanged() += [&](bool) { ++mutes; };
    AdsInterop::SetFullscreenAdVisible(false);
    AdsInterop::SetFullscreenAdVisible(false);
    AdsInterop::SetMuteSounds(false);
    AdsInterop::SetMuteSounds(false);
    // Visibility is raised on each call, even with an equal value; mute stays silent because it
    // was already false.
    EXPECT_EQ(visibility, 2);
    EXPECT_EQ(mutes, 0);
}
