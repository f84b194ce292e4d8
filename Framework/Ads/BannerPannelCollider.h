#pragma once
// Lays a 2D box collider over the banner, so that a touch on the banner never reaches the game
// objects beneath it. The box grows from the banner's anchor into the screen and is a little
// larger than the banner: margin is a share of the banner's height added on both axes. A
// hidden banner shrinks the box to nothing.

#include "Engine/World/Ref.h"
#include "Framework/Ads/BannerListener.h"

namespace Engine {
class BoxCollider2D;
class Camera;
}  // namespace Engine

namespace Qel::ADS::Core {

class BannerPannelCollider : public BannerListener {
    ENGINE_COMPONENT(BannerPannelCollider, BannerListener)
public:
    float margin = 0.2f;
    Engine::Ref<Engine::BoxCollider2D> collider2d;
    Engine::Ref<Engine::Camera> mainCamera;

    static void Reflect(Engine::Schema<BannerPannelCollider>& s) { s.Field("margin", &Self::margin); }

protected:
    void Awake() override;
    void BannerUpdated(Engine::Vec2 sz, Engine::Vec2 anchor) override;
};

}  // namespace Qel::ADS::Core
