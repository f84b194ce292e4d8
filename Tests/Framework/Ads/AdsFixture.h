/*
 * Lets a test decide when the phone starts and when its managers are built, because SetUp prepares
 * only the screen and the debug lines. A test calls StartPhone or Built, then CountEvents if it
 * needs the totals, makes requests, and ends the advert on screen with CloseCard. The counters
 * belong to the fixture object and are raised by callbacks that capture it.
 */
#pragma once
// A simulated phone for the advert service, the service's lines switched on, and counters of
// its events.

#include "Engine/Device/Ads/AdManager.h"
#include "Engine/Device/Ads/SimulatedAds.h"
#include "Engine/Device/Ads/TestAdCard.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/DeviceSettings.h"
#include "Engine/Device/Phone/SimulatedPhone.h"
#include "Engine/World/Screen.h"
#include "Framework/Ads/AdsManager.h"
#include "Framework/AdsCore/AdsInterop.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Tests/Framework/FrameworkFixture.h"

namespace Ads = Qel::ADS::Core;

class AdsTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        Engine::Screen::SetSize(1280, 720);
        Qel::Utility::QelDebugExtensions::SetEnabled(Qel::QelDebug::ADS, true);
    }
    Engine::SimulatedAds& StartPhone(Engine::DeviceSettings settings = {})
    {
        // Fills in only a missing audience, so a test that asks for "Children" keeps it.
        if (settings.adsAudience.empty()) settings.adsAudience = "Mixed";
        std::string error;
        // An ASSERT cannot be used here, as it needs a function that returns void.
        EXPECT_TRUE(Engine::Device::Init("phone", settings, error)) << error;
        return Engine::Device::Phone()->Ads();
    }
    // The phone with its managers built.
    Engine::SimulatedAds& Built(Engine::DeviceSettings settings = {})
    {
        auto& ads = StartPhone(std::move(settings));
        Ads::AdsManager::CreateManager();
        return ads;
    }
    void CountEvents()
    {
        Ads::AdsManager::OnInterstitialClosed() += [this] {
            ++interstitialClosed;
            // Read inside the handler, since the flag may have changed by the time the request or
            // the close returns.
            flagAtInterstitialClose = Ads::AdsInterop::IsFullscreenAdVisible();
        };
        Ads::AdsManager::OnRewardedClosed() += [this] { ++rewardedClosed; };
        Ads::AdsManager::OnRewardedComplete() += [this] { ++rewardedComplete; };
    }
    static void CloseCard()
    {
        auto* card = Engine::Device::Phone()->Ads().ActiveCard();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(card, nullptr);
        card->Close();
    }

    int interstitialClosed = 0, rewardedClosed = 0, rewardedComplete = 0;
    bool flagAtInterstitialClose = false;
    int success = 0, fail = 0;
    Qel::Action Success()
    {
        return [this] { ++success; };
    }
    Qel::Action Fail()
    {
        return [this] { ++fail; };
    }
};
