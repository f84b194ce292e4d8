#pragma once
// The cart's looks, wherever the cart is shown: it wears skin "Telega_" and the game state's cart
// number, and a tap on a skin button of the cart choice changes both, so the choice is kept for
// every later cart and saved with the game state.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

class TelegaController : public Engine::Component {
    ENGINE_COMPONENT(TelegaController, Engine::Component)
public:
    static constexpr const char* skinPrefix = "Telega_";

    static void Reflect(Engine::Schema<TelegaController>& s)
    {
        s.Method("SetSkin", &Self::SetSkin)
            .Method("ChangeSkin", &Self::ChangeSkin)
            .Method("PunchScale", &Self::PunchScale);
    }

    static std::string SkinName(int index) { return skinPrefix + std::to_string(index); }

    void SetSkin();
    void ChangeSkin(int index);
    void PunchScale();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override { SetSkin(); }

private:
    void Wear(int index);
    Engine::Ref<Engine::SkeletonAnimation> skeletonAnimator;
};

}  // namespace Game
