#pragma once
// The banner's policy: whether the banner shows in a scene and where, hidden while the screen
// fades between scenes, overridable by game code until the end of the scene, and below every
// other overlay view. There is one current lifecycle, held by the advert service; making another
// takes over the current one's state and replaces it. A game installs its rules by deriving
// from SmallBannerAdLifecycle:
//
//     class SmallBannerLifecycle : public SmallBannerAdLifecycle {
//         bool IsVisibleOnScene(const std::string& scene) override { return scene != "Collecting"; }
//     };
//     BaseBannerLifecycle::Install<SmallBannerLifecycle>();

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "Framework/Ads/AdsManager.h"
#include "Framework/UI/IFadeCallbackReceiver.h"
#include "Framework/UI/IOrderedView.h"

namespace Qel::ADS::Core {

class BaseBannerLifecycle : public IFadeCallbackReceiver, public IOrderedView {
public:
    ~BaseBannerLifecycle() override;
    BaseBannerLifecycle(const BaseBannerLifecycle&) = delete;
    BaseBannerLifecycle& operator=(const BaseBannerLifecycle&) = delete;

    // Makes a lifecycle that takes over from the current one; the advert service keeps it.
    template <class T, class... A>
    static T& Install(A&&... args)
    {
        auto made = std::make_shared<T>(std::forward<A>(args)...);
        T& ref = *made;
        AdsManager::Adopt(std::move(made));
        return ref;
    }

    // Two lifecycles of the same class are one fade listener.
    bool Equals(const IFadeCallbackReceiver& other) const override;
    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override;
    void OnVisibilityChanged(bool visible) override;

    virtual bool IsVisibleOnScene(const std::string& scene_name);
    // The lowest order: every other ordered view ranks above the banner.
    virtual std::int32_t GetVisibleOrder() { return INT32_MIN; }
    virtual BannerPosition GetPositionOnScene(const std::string& scene_name);
    // Undefined: the banner hides during fades.
    virtual BannerPosition GetPositionOnScreenFade() { return BannerPosition::Undefined; }
    virtual void OnPositionChanged(BannerPosition) {}

    // Applies the policy to the active scene.
    void RestoreImpression();
    // Drops the overrides and applies the policy again.
    void RefreshForCurrentScene();
    // Overrides until the end of the scene.
    void Show();
    void Hide();
    void SetPositionInternal(BannerPosition position);

    bool IsVisible() const { return visibleNow; }
    bool IsVisible(const std::string& onScene);
    BannerPosition GetPosition(const std::string& onScene);

    std::uint8_t visibleByAPI = 0;  // 0 none, 1 forced visible, 2 forced hidden
    BannerPosition positionByAPI = BannerPosition::Undefined;
    bool visibleNow = false;
    bool shouldVisible = false;
    bool screenIsFaded = false;

protected:
    explicit BaseBannerLifecycle(BaseBannerLifecycle* prev);

private:
    void SetPositionNative(BannerPosition position);
    void ShowInternal();
    void HideInternal();
    bool IsAllowedToShow();
};

// The framework's default: the banner at the bottom centre in every scene but the first.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
public:
    // Takes over from the advert service's current lifecycle.
    SmallBannerAdLifecycle();
    explicit SmallBannerAdLifecycle(BaseBannerLifecycle* prev) : BaseBannerLifecycle(prev) {}
};

}  // namespace Qel::ADS::Core
