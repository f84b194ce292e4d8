// The simulated phone's adverts as the interface shows them: a card over every canvas whose
// buttons close it or click it, and banners as bars where their rectangles say.

#include "DeviceFixture.h"
#include "Engine/Device/Ads/AdCardView.h"
#include "Engine/Device/Ads/AdManager.h"
#include "Engine/Device/Ads/AdManagerBuilder.h"
#include "Engine/Device/Ads/BannerView.h"
#include "Engine/Device/Ads/SimulatedAds.h"
#include "Engine/Device/Ads/TestAdCard.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/InterfaceDrawList.h"
#include "Engine/Interface/InterfaceSystem.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"

using namespace Engine;

namespace {
std::shared_ptr<AdManager> Build()
{
    auto builder = Device::Ads()->DefaultPreset();
    builder->WithFormats(allAdFormats);
    return builder->Initialize();
}

UI::RectTransform& Part(const char* path)
{
    GameObject* canvas = AdCardView::Canvas();
    EXPECT_NE(canvas, nullptr);
    GameObject* part = canvas->Find(path);
    EXPECT_NE(part, nullptr) << path;
    return *part->GetComponent<UI::RectTransform>();
}
}  // namespace

TEST_F(DeviceTest, AdvertCardCoversEverythingAndItsButtonsCloseOrClickIt)
{
    StartPhone();
    auto manager = Build();
    int clicks = 0, closes = 0;
    manager->clicked.Add(nullptr, [&](AdKind) { ++clicks; });
    manager->closed.Add(nullptr, [&](AdKind) { ++closes; });
    // A game canvas at the services' order must stay beneath the card.
    auto& game = GameObject::Create("Services");
    game.AddComponent<UI::Canvas>().sortingOrder = 32766;

    manager->Show(AdKind::Interstitial);
    Frames(1);
    ASSERT_NE(AdCardView::Canvas(), nullptr);
    EXPECT_EQ(UI::Canvas::DrawOrder().back()->gameObject().Name(), "Test Advert Canvas");
    auto* label = Part("Card/Label").gameObject().GetComponent<UI::Text>();
    EXPECT_NE(label->text.find("Test advert"), std::string::npos);

    // The close button stands on the card's own close rectangle, at least 80 units a side, at
    // every shape of screen.
    for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        Screen::SetSize(w, h);
        Frames(1);
        Rect drawn = Part("Card/Close").ScreenRect();
        Rect wanted = TestAdCard::CloseButton(w, h);
        EXPECT_NEAR(drawn.x, wanted.x, 0.5f) << w;
        EXPECT_NEAR(drawn.y, wanted.y, 0.5f) << w;
        EXPECT_NEAR(drawn.width, wanted.width, 0.5f) << w;
        EXPECT_GE(Part("Card/Close").Size().x, 80.f) << w;
    }

    // The card's list is drawn last, at its order.
    const auto& list = UI::InterfaceSystem::BuildDrawList();
    ASSERT_FALSE(list.Items().empty());
    EXPECT_EQ(list.Items().back().sortingOrder, AdCardView::sortingOrder);

    Part("Card").gameObject().GetComponent<UI::Button>()->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(closes, 0);
    Part("Card/Close").gameObject().GetComponent<UI::Button>()->Press();
    EXPECT_EQ(closes, 1);
    Frames(2);
    EXPECT_EQ(AdCardView::Canvas(), nullptr);
}

TEST_F(DeviceTest, ShownBannerIsABarAtItsRectangle)
{
    StartPhone();
    auto manager = Build();
    auto banner = manager->GetBannerView(BannerSize::Banner);
    Frames(1);
    EXPECT_EQ(AdCardView::Canvas(), nullptr);  // loaded but not switched on
    banner->SetActive(true);
    banner->SetPosition(BannerPosition::TopRight);
    Frames(1);
    Rect bar = Part("Banner").ScreenRect();
    Rect wanted = banner->PixelRect();
    EXPECT_NEAR(bar.x, wanted.x, 0.5f);
    EXPECT_NEAR(bar.y, wanted.y, 0.5f);
    EXPECT_NEAR(bar.width, wanted.width, 0.5f);
    EXPECT_NEAR(bar.height, wanted.height, 0.5f);
    banner->SetActive(false);
    Frames(2);
    EXPECT_EQ(AdCardView::Canvas(), nullptr);
}
