/*
 * Decides when the banner shows and passes the outcome to the advert service. Scene rules and
 * overrides meet in RestoreImpression, which either hides the banner or places it and asks for it
 * to be shown. Showing is indirect: ShowInternal enters the lifecycle among the ordered views, and
 * OnVisibilityChanged then switches the native banner; hiding switches it off directly. A fade
 * drops the overrides and holds changes back until the screen is visible again, when the rules are
 * applied to the scene then active.
 */
#include "Framework/Ads/BaseBannerLifecycle.h"

#include <typeinfo>

#include "Engine/Device/Ads/AdsService.h"
#include "Engine/Device/Ads/BannerView.h"
#include "Engine/Device/Device.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Debug/CatchedException.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/UI/OrderedViewsManager.h"
#include "Framework/UI/ServiceFade.h"
#include "Framework/Utils/EditorBridge.h"

namespace Qel::ADS::Core {

using Debug = Utility::QelDebugExtensions;

// prev leaves the fade's receivers before this one joins, since Equals treats two lifecycles of
// one class as the same listener. Without a prev the flags keep their defaults and SetLifecycle is
// not called here.
BaseBannerLifecycle::BaseBannerLifecycle(BaseBannerLifecycle* prev)
{
    if (prev) {
        ServiceFade::RemoveReceiver(prev);
        visibleNow = prev->visibleNow;
        shouldVisible = prev->shouldVisible;
        visibleByAPI = prev->visibleByAPI;
        positionByAPI = prev->positionByAPI;
        // The old one stays registered with the ordered views under its own name; this one
        // stands in its place.
        if (OrderedViewsManager::IsRegistered(prev)) {
            OrderedViewsManager::RemoveView(prev);
            // In a base constructor the virtual call runs this class's own GetVisibleOrder, so the
            // order is INT32_MIN here whatever a derived class returns.
            if (shouldVisible) OrderedViewsManager::AddView(this, GetVisibleOrder());
        }
        AdsManager::SetLifecycle(this);
    }
    ServiceFade::AddReceiver(this);
}

SmallBannerAdLifecycle::SmallBannerAdLifecycle() : BaseBannerLifecycle(AdsManager::bannerLifecycle()) {}

BaseBannerLifecycle::~BaseBannerLifecycle()
{
    if (ServiceFade::HasReceiver(this)) ServiceFade::RemoveReceiver(this);
    OrderedViewsManager::RemoveView(this);
    // A lifecycle that has been replaced must not clear its successor. PeekLifecycle is asked
    // because it does not make a default one in the middle of a destruction.
    if (AdsManager::PeekLifecycle() == this) AdsManager::SetLifecycle(nullptr);
}

bool BaseBannerLifecycle::Equals(const IFadeCallbackReceiver& other) const
{
    return typeid(other) == typeid(*this);
}

bool BaseBannerLifecycle::IsVisibleOnScene(const std::string&)
{
    return true;
}

BannerPosition BaseBannerLifecycle::GetPositionOnScene(const std::string&)
{
    return BannerPosition::BottomCenter;
}

// An override wins over the scene: 1 shows the banner even in InitScene, 2 hides it everywhere.
// With 0, InitScene is refused before IsVisibleOnScene is asked, so a derived rule cannot allow
// it.
bool BaseBannerLifecycle::IsVisible(const std::string& onScene)
{
    if (visibleByAPI == 1) return true;
    if (visibleByAPI == 0 && onScene != "InitScene" && IsVisibleOnScene(onScene)) return true;
    if (visibleByAPI != 0)
        Debug::Log(QelDebug::ADS, "Banner not visible: lifecycle is overridden until end of scene.");
    else
        Debug::Log(QelDebug::ADS, "Banner not visible: Scene " + onScene + " in lifecycle black list");
    return false;
}

BannerPosition BaseBannerLifecycle::GetPosition(const std::string& onScene)
{
    if (positionByAPI != BannerPosition::Undefined) return positionByAPI;
    if (!onScene.empty()) return GetPositionOnScene(onScene);
    return AdsManager::GetAdPos();
}

void BaseBannerLifecycle::RestoreImpression()
{
    if (screenIsFaded) return;
    const std::string scene = Engine::SceneManager::GetActiveScene().Name();
    if (!IsVisible(scene)) {
        HideInternal();
        return;
    }
    BannerPosition position = GetPosition(scene);
    Debug::Log(QelDebug::ADS, "Banner can be visible with position " + std::string(ToString(position)));
    // Placed before it is shown, so that the banner does not appear at its former position and
    // then jump.
    SetPositionNative(position);
    ShowInternal();
}

void BaseBannerLifecycle::SetPositionNative(BannerPosition position)
{
    if (auto* view = AdsManager::bannerView()) view->SetPosition(position);
    // Derived classes can override OnPositionChanged; an exception from it is logged, and the
    // ShowInternal that follows in RestoreImpression still runs.
    try {
        OnPositionChanged(position);
    } catch (...) {
        CatchedException::LogCurrent("On position changed");
    }
}

void BaseBannerLifecycle::ShowInternal()
{
    // Set before AddView, because OnVisibilityChanged ignores calls while this is false. It stays
    // true when showing is refused, but the view is then not added until ShowInternal runs again.
    shouldVisible = true;
    if (IsAllowedToShow()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal()
{
    // With both flags cleared, a callback during RemoveView is ignored, so the native banner is
    // switched off by the direct call below.
    visibleNow = false;
    shouldVisible = false;
    OrderedViewsManager::RemoveView(this);
    AdsManager::SetBannerActiveInternal(false);
}

bool BaseBannerLifecycle::IsAllowedToShow()
{
    BaseBannerLifecycle* current = AdsManager::bannerLifecycle();
    if (!current) {
        Debug::Warning(QelDebug::ADS, "Banner not visible: Banner Lifecycle not found");
        return false;
    }
    if (current != this) return false;
    if (!Utility::EditorBridge::isEditor && !Engine::Device::IsMobile()) {
        Debug::Log(QelDebug::ADS, "Banner not visible: current runtime platform not supported!");
        return false;
    }
    if (!AdsManager::bannerView()) {
        Debug::Log(QelDebug::ADS, "Banner not visible: the mediation's banner view is not created yet");
        return false;
    }
    auto* ads = Engine::Device::Ads();
    if (ads && ads->SceneHasBannerComponent()) {
        Debug::Log(QelDebug::ADS, "Banner not visible: the mediation's own banner component is in the scene");
        return false;
    }
    if (!AdsManager::IsAdsEnabled(AdTypeFlags::Small)) {
        Debug::Log(QelDebug::ADS, "Banner not visible: the mediation manager is disabled");
        return false;
    }
    return true;
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible)
{
    if (!shouldVisible || visible == visibleNow) return;
    if (!AdsManager::bannerView()) {
        Debug::Warning(QelDebug::ADS, "Banner requested to show while the mediation's banner view is not created yet");
        // visibleNow keeps its value, so the same request is not taken for a duplicate next time.
        return;
    }
    visibleNow = visible;
    Debug::Log(QelDebug::ADS,
               visible ? "Banner requested to show" : "Banner not visible: found view with higher order");
    AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::Show()
{
    visibleByAPI = 1;
    Debug::Log(QelDebug::ADS, "Force show banner until end of scene");
    // During a fade only the override is recorded, and OnScreenBecameFullyVisible applies it. One
    // set before the fade is gone by then.
    if (!screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide()
{
    visibleByAPI = 2;
    Debug::Log(QelDebug::ADS, "Force hide banner until end of scene");
    if (!screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(BannerPosition position)
{
    positionByAPI = position;
    Debug::Log(QelDebug::ADS,
               "Force change banner position to " + std::string(ToString(position)) + " until end of scene");
    if (!screenIsFaded) SetPositionNative(position);
}

void BaseBannerLifecycle::RefreshForCurrentScene()
{
    visibleByAPI = 0;
    positionByAPI = BannerPosition::Undefined;
    RestoreImpression();
}

void BaseBannerLifecycle::OnScreenBeganToGetDark()
{
    visibleByAPI = 0;
    positionByAPI = BannerPosition::Undefined;
    screenIsFaded = true;
    BannerPosition p = GetPositionOnScreenFade();
    if (p == BannerPosition::Undefined) {
        Debug::Log(QelDebug::ADS, "Banner Hidden on screen began to get dark");
        HideInternal();
    } else if (IsAllowedToShow()) {
        if (auto* view = AdsManager::bannerView()) view->SetPosition(p);
        AdsManager::SetBannerActiveInternal(true);
    }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible()
{
    // Cleared first, since RestoreImpression returns at once while it is set.
    screenIsFaded = false;
    RestoreImpression();
}

}  // namespace Qel::ADS::Core
