#pragma once
// A scene component that learns the banner's size in pixels and its anchor on the screen (x and
// y from 0 at the left and bottom to 1) whenever the banner is shown or hidden, and once when it
// is enabled. A hidden banner reports size (0, 0) at anchor (0.5, 0). Derive and override
// BannerUpdated.

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine {
enum class BannerPosition;
}

namespace Qel::ADS::Core {

class BannerListener : public Engine::Component {
    ENGINE_COMPONENT(BannerListener, Engine::Component)
public:
    static void Reflect(Engine::Schema<BannerListener>&) {}

    // The screen anchor of a banner position; (0, 0) for the middle and anything unknown.
    static Engine::Vec2 AnchorOf(Engine::BannerPosition position);

protected:
    virtual void BannerUpdated(Engine::Vec2 sz, Engine::Vec2 anchor);
    void OnEnable() override;
    void OnDisable() override;
    void UpdateBannerPanel();

private:
    void AdsEnabled(bool);
};

}  // namespace Qel::ADS::Core
