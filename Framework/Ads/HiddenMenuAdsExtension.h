#pragma once
// The adverts page of the developer menu: a line of advert information, a "Debug Ads" switch, and
// a block of test controls (show an interstitial or a rewarded advert, switch and move the
// banner, each format's state and last network, the debuggers and the integration check). While
// the page is open the interstitial interval is 0; closing the menu restores it and, a second
// later, gives the banner back to the scene's own rule.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Device/Ads/AdTypes.h"
#include "Engine/World/Event.h"
#include "Framework/Events/Delegate.h"
#include "Framework/UI/CanvasConstructor.h"

namespace Engine::UI {
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Qel::ADS {

class HiddenMenuAdsExtension {
public:
    static constexpr float rowHeight = 75;
    static constexpr float lineHeight = 32;
    // The share of the screen kept free for the banner.
    static constexpr float bannerShare = 0.17f;

    // One format's status texts.
    struct AdFormat {
        Engine::AdKind type = Engine::AdKind::Banner;
        bool completeCalled = false;
        Engine::UI::Text* adStatus = nullptr;
        Engine::UI::Text* adReadyInfo = nullptr;
        Engine::UI::InputField* lastAdNetwork = nullptr;

        void Shown();
        void Closed();
        void SetLastNetwork(const std::string& text);
    };

    static void AddAdsInfo(std::string& text);
    static void AddDebugModeToggle(Engine::UI::RectTransform& row);
    static float OnCreateMenu(Engine::UI::RectTransform& content, float height);
    static void OnClosedMenu();
    // The page of the open menu; null when none is open.
    static HiddenMenuAdsExtension* Instance();

    const AdFormat& Format(Engine::AdKind kind) const { return adFormats[static_cast<std::size_t>(kind)]; }
    // Bottom: the menu's view spans 0.17 to 1 of the screen; top: 0 to 0.83.
    void ApplyBannerSide(bool bottom);
    void MoveBanner(int column);
    void SetBannerDown(bool down);

private:
    float Build(Engine::UI::RectTransform& content, float height);
    float CreateFormatScope(Engine::AdKind type, Engine::UI::RectTransform& content, float height);
    void Subscribe();
    void Close();

    Engine::UI::RectTransform* contentRect = nullptr;
    Engine::UI::Toggle* bannerDownToggle = nullptr;
    std::array<AdFormat, 3> adFormats{};
    float interstiitalInterval = 0;
    std::vector<Engine::Connection> connections;
    std::vector<std::function<void()>> unsubscribe;
    Delegate<void()> interstitialClosedOnce;
};

}  // namespace Qel::ADS
