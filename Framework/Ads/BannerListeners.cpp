/*
 * Keeps scene components in step with the banner. BannerListener subscribes to the advert
 * service's events while it is enabled, and on each of them reads the banner's state afresh and
 * hands size and anchor to the virtual BannerUpdated. BannerPannelCollider overrides that hook to
 * turn pixels into a world-space box, using the collider and camera its Awake looked up.
 */
#include "Engine/Device/Ads/AdTypes.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "Framework/Ads/AdsManager.h"
#include "Framework/Ads/BannerListener.h"
#include "Framework/Ads/BannerPannelCollider.h"
#include "Framework/UI/GetScreen.h"

namespace Qel::ADS::Core {

Engine::Vec2 BannerListener::AnchorOf(Engine::BannerPosition position)
{
    using P = Engine::BannerPosition;
    switch (position) {
    case P::TopCenter: return {0.5f, 1};
    case P::TopLeft: return {0, 1};
    case P::TopRight: return {1, 1};
    case P::BottomCenter: return {0.5f, 0};
    case P::BottomLeft: return {0, 0};
    case P::BottomRight: return {1, 0};
    default: return {0, 0};
    }
}

void BannerListener::BannerUpdated(Engine::Vec2, Engine::Vec2) {}

void BannerListener::OnEnable()
{
    // The events report changes only, so a banner already on screen has to be read here once.
    UpdateBannerPanel();
    AdsManager::OnBannerHidden() += {this, &Self::UpdateBannerPanel};
    AdsManager::OnBannerShown() += {this, &Self::UpdateBannerPanel};
    AdsManager::OnAdsEnabled() += {this, &Self::AdsEnabled};
}

void BannerListener::OnDisable()
{
    AdsManager::OnBannerHidden() -= {this, &Self::UpdateBannerPanel};
    AdsManager::OnBannerShown() -= {this, &Self::UpdateBannerPanel};
    AdsManager::OnAdsEnabled() -= {this, &Self::AdsEnabled};
}

void BannerListener::AdsEnabled(bool)
{
    UpdateBannerPanel();
}

void BannerListener::UpdateBannerPanel()
{
    if (AdsManager::GetBannerVisible())
        BannerUpdated(AdsManager::GetBannerSizeInPX(), AnchorOf(AdsManager::GetAdPos()));
    else
        BannerUpdated({0, 0}, {0.5f, 0});
}

ENGINE_REGISTER_COMPONENT(BannerListener);

void BannerPannelCollider::Awake()
{
    if (auto* box = GetComponent<Engine::BoxCollider2D>()) collider2d = Engine::Ref<Engine::BoxCollider2D>(*box);
    if (auto* camera = GetScreen::FindCamera()) mainCamera = Engine::Ref<Engine::Camera>(*camera);
}

void BannerPannelCollider::BannerUpdated(Engine::Vec2 sz, Engine::Vec2 anchor)
{
    if (!collider2d) return;
    Engine::Vec2 size{0, 0}, position{0, 0};
    // With no camera both stay zero and the box collapses at the world origin.
    if (auto* camera = mainCamera.Get()) {
        // Screen points here count from the bottom left; the camera's from the top left.
        auto height = float(Engine::Screen::Height());
        auto world = [&](Engine::Vec2 p) { return camera->ScreenToWorld({p.x, height - p.y}); };
        // Subtracting two converted points cancels the camera's position and leaves the banner's
        // extent in world units.
        size = world(sz) - world({0, 0});
        position = world({anchor.x * float(Engine::Screen::Width()), anchor.y * height});
    }
    float w = size.x, h = size.y;
    // A banner of 6 by 1 units with margin 0.2 gives a box of 6.2 by 1.2.
    collider2d->size = {w + h * margin, h + h * margin};
    // The factor is 1, 0 or -1 and pushes the box from the anchor into the screen: at the top left
    // (0, 1) the offset is (w / 2, -h / 2).
    collider2d->offset = {(1 - 2 * anchor.x) * w / 2, (1 - 2 * anchor.y) * h / 2};
    gameObject().SetPosition({position.x, position.y, 0});
}

ENGINE_REGISTER_COMPONENT(BannerPannelCollider);

}  // namespace Qel::ADS::Core
