/*
 * Checks how the set of enabled advert kinds is cut down, saved and announced, and how visibility,
 * mute and extra adverts respond to calls. AdsInterop and the preferences are reached through
 * static calls, so each step in a case builds on the state left by the step before it. A case
 * calls Listen at the point from which announcements should count.
 */
#include <gtest/gtest.h>

#include "Engine/Device/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Tests/Framework/FrameworkFixture.h"

using namespace Qel::ADS;
using Qel::ADS::Core::AdsInterop;

namespace {

constexpr AdTypeFlags threeKinds = AdTypeFlags::Small | AdTypeFlags::Interstitial | AdTypeFlags::Rewarded;

class AdsInteropTest : public FrameworkTest {
protected:
    void Listen()
    {
        AdsInterop::enabledAdsChange += [this](AdTypeFlags f) { changes.push_back(f); };
    }
    std::vector<AdTypeFlags> changes;
};

TEST_F(AdsInteropTest, AFreshInstallNarrowsEverythingToWhatTheServiceSupportsAndSavesIt)
{
    EXPECT_EQ(AdsInterop::EnabledAds(), AdTypeFlags::Everything);
    Listen();
    // The call answers Everything while the set in force becomes threeKinds, so its result is not
    // the narrowed set.
    EXPECT_EQ(AdsInterop::InitAndGetAd(threeKinds, AdTypeFlags::None), AdTypeFlags::Everything);
    EXPECT_EQ(AdsInterop::EnabledAds(), threeKinds);
    EXPECT_EQ(Engine::Preferences::GetInt(AdsInterop::enabledAdTypesInPrefs), 7);
    EXPECT_EQ(changes, std::vector<AdTypeFlags>{threeKinds});
}

TEST_F(AdsInteropTest, ASavedZeroKeepsOnlyTheMinimumWithoutSavingOrAnnouncing)
{
    // A stored 0 means no kinds at all, unlike a missing key, which reads as Everything.
    Engine::Preferences::SetInt(AdsInterop::enabledAdTypesInPrefs, 0);
    EXPECT_EQ(AdsInterop::EnabledAds(), AdTypeFlags::None);
    Listen();
    AdsInterop::InitAndGetAd(threeKinds, AdTypeFlags::Small | AdTypeFlags::AppOpen);
    EXPECT_EQ(AdsInterop::EnabledAds(), AdTypeFlags::Small);
    EXPECT_TRUE(changes.empty());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Engine::Preferences::GetInt(AdsInterop::enabledAdTypesInPrefs, -1), 0);
}

TEST_F(AdsInteropTest, EnabledKindsKeepTheMinimumAndOnlySupportedOnes)
{
    AdsInterop::InitAndGetAd(threeKinds, AdTypeFlags::Small);
    Listen();
    // AppOpen is not supported and Small is the minimum, so Small alone remains in force.
    AdsInterop::SetEnabledAds(AdTypeFlags::AppOpen);
    EXPECT_EQ(AdsInterop::EnabledAds(), AdTypeFlags::Small);
    EXPECT_EQ(Engine::Preferences::GetInt(AdsInterop::enabledAdTypesInPrefs, -1), 0);  // only the minimum
    AdsInterop::SetEnabledAds(AdTypeFlags::Small);
    EXPECT_EQ(changes.size(), 1u);  // the same set again changes nothing
}

TEST_F(AdsInteropTest, VisibilityIsAnnouncedOnEveryWriteMuteOnlyOnAChange)
{
    int visibility = 0, mute = 0;
    AdsInterop::fullscreenAdVisibilityChanged += [&visibility](bool) { ++visibility; };
    AdsInterop::mutedSoundsChange += [&mute](bool) { ++mute; };
    AdsInterop::SetFullscreenAdVisible(false);
    AdsInterop::SetFullscreenAdVisible(false);
    AdsInterop::SetMuteSounds(false);
    AdsInterop::SetMuteSounds(false);
    // false was already in force, so this is the one write that counts as a change.
    AdsInterop::SetMuteSounds(true);
    EXPECT_EQ(visibility, 2);
    EXPECT_EQ(mute, 1);
}

TEST_F(AdsInteropTest, AdditionalAdvertsNeedMoreThanTheMinimumAndAPhone)
{
    std::string error;
    ASSERT_TRUE(Engine::Device::Init("phone", error)) << error;
    AdsInterop::InitAndGetAd(threeKinds, AdTypeFlags::Small);
    EXPECT_TRUE(AdsInterop::AllowAdditionalAd());
    AdsInterop::SetEnabledAds(AdTypeFlags::None);
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
    // Everything is enabled again before the shutdown, so the last refusal comes from the missing
    // phone and not from the set.
    AdsInterop::SetEnabledAds(AdTypeFlags::Everything);
    Engine::Device::Shutdown();
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
}

}  // namespace
