#include "Engine/Device/Ads/BannerView.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Ads/BaseBannerLifecycle.h"
#include "Framework/Ads/InterstitialAdsBaseOffer.h"
#include "Framework/UI/IOrderedView.h"
#include "Framework/UI/OrderedViewsManager.h"
#include "Framework/UI/ServiceFade.h"
#include "Tests/Framework/Ads/AdsFixture.h"

using Ads::AdsManager;
using Engine::BannerPosition;
using Qel::OfferReply;

namespace {
class GameOffer final : public Ads::InterstitialAdsBaseOffer {
public:
    const std::set<std::string>* ScenesList() override { return &excluded; }
    void OnShow(const std::string&) override { ++shown; }
    std::set<std::string> excluded{"MainMenu"};
    int shown = 0;
};

class GameBanner final : public Ads::SmallBannerAdLifecycle {
public:
    bool IsVisibleOnScene(const std::string& scene) override { return scene != "Collecting"; }
    BannerPosition GetPositionOnScene(const std::string& scene) override
    {
        return scene == "MainMenu" ? BannerPosition::BottomLeft : BannerPosition::BottomCenter;
    }
};

struct Dialog final : Qel::IOrderedView {
    void OnVisibilityChanged(bool v) override { visible = v; }
    bool visible = false;
};

// Fades of no duration raise the fade's two moments at once.
void Darken()
{
    Qel::ServiceFade::FadeScreen(1.f, 0.f, nullptr);
}
void Clear()
{
    Qel::ServiceFade::FadeScreen(0.f, 0.f, nullptr);
}

void Enter(const std::string& scene)
{
    Darken();
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene(scene));
    Clear();
}
}  // namespace

TEST_F(AdsTest, InterstitialOfferShowsOnlyWhereAllowedAndJoinsAnAdvertOnScreen)
{
    GameOffer offer;
    StartPhone();
    EXPECT_FALSE(offer.CanBeShown("Ravavevovo", "MainMenu"));  // no manager yet
    EXPECT_EQ(offer.TryShow("Ravavevovo", "MainMenu"), OfferReply::Skipped);
    AdsManager::CreateManager();
    EXPECT_FALSE(offer.CanBeShown("InitScene", "MainMenu"));
    EXPECT_FALSE(offer.CanBeShown("MainMenu", "Ravavevovo"));
    EXPECT_TRUE(offer.CanBeShown("Ravavevovo", "MainMenu"));
    EXPECT_EQ(offer.priority(), -300);
    EXPECT_TRUE(offer.type());

    EXPECT_EQ(offer.TryShow("Ravavevovo", "MainMenu"), OfferReply::ShowWithAds);
    EXPECT_EQ(offer.shown, 1);
    auto* card = Engine::Device::Phone()->Ads().ActiveCard();
    ASSERT_NE(card, nullptr);
    // Asked again while it shows: the gate joins it and no second advert starts.
    EXPECT_EQ(offer.TryShow("Ravavevovo", "MainMenu"), OfferReply::ShowWithAds);
    EXPECT_EQ(Engine::Device::Phone()->Ads().ActiveCard(), card);
    card->Close();
    EXPECT_FALSE(Ads::AdsInterop::IsFullscreenAdVisible());
}

TEST_F(AdsTest, BannerFollowsTheSceneThePolicyAndTheOverrides)
{
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("InitScene"));
    StartPhone();
    auto& banner = Ads::BaseBannerLifecycle::Install<GameBanner>();
    EXPECT_EQ(AdsManager::bannerLifecycle(), &banner);
    AdsManager::CreateManager();
    auto* view = AdsManager::bannerView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsActive());  // never in the start-up scene

    Enter("MainMenu");
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(view->Position(), BannerPosition::BottomLeft);
    EXPECT_TRUE(AdsManager::GetBannerVisible());
    EXPECT_GT(AdsManager::GetBannerSizeInPX().x, 0);

    Enter("Collecting");
    EXPECT_FALSE(view->IsActive());
    AdsManager::ShowSmallBanner();  // forced: at the view's current position
    EXPECT_TRUE(view->IsActive());
    Enter("Collecting");  // the next scene change returns to the policy
    EXPECT_FALSE(view->IsActive());

    // Hidden during a fade: the override holds past the fade's end.
    Enter("Ravavevovo");
    Darken();
    EXPECT_FALSE(view->IsActive());
    AdsManager::HideSmallBanner();
    Clear();
    EXPECT_FALSE(view->IsActive());
    AdsManager::RefreshSmallBannerForCurrentScene();
    EXPECT_TRUE(view->IsActive());

    // A dialog above and a full-screen advert both keep it off; it comes back by itself.
    Dialog dialog;
    Qel::OrderedViewsManager::AddView(&dialog, 10);
    EXPECT_TRUE(dialog.visible);
    EXPECT_FALSE(view->IsActive());
    Qel::OrderedViewsManager::RemoveView(&dialog);
    EXPECT_TRUE(view->IsActive());
    AdsManager::ShowInterstitial();
    EXPECT_FALSE(view->IsActive());
    CloseCard();
    EXPECT_TRUE(view->IsActive());

    // A second lifecycle of the same class replaces the first, which no longer hears the fade.
    auto& second = Ads::BaseBannerLifecycle::Install<GameBanner>();
    EXPECT_EQ(AdsManager::bannerLifecycle(), &second);
    EXPECT_TRUE(second.IsVisible());
    EXPECT_TRUE(Qel::ServiceFade::HasReceiver(&second));
    EXPECT_FALSE(Qel::ServiceFade::HasReceiver(&banner));
    Enter("Collecting");
    EXPECT_FALSE(view->IsActive());
    Enter("MainMenu");
    EXPECT_TRUE(view->IsActive());
}

TEST_F(AdsTest, BannerNeverShowsOnTheDesktop)
{
    std::string error;
    ASSERT_TRUE(Engine::Device::Init("desktop", error));
    AdsManager::ShowSmallBanner();
    EXPECT_FALSE(AdsManager::GetBannerVisible());
    EXPECT_TRUE(Logged(Engine::LogLevel::Info, "Banner not visible"));
}
