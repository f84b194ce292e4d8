#pragma once
// The win panel's entrance: the panel grows in, and a halo behind it keeps swelling and fading.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class Image;
}

namespace Game {

class WinPanelAnimation : public Engine::Component {
    ENGINE_COMPONENT(WinPanelAnimation, Engine::Component)
public:
    Engine::Ref<Engine::GameObject> mainPanel;
    float mainPanelScaleTime = 0.2f;
    Engine::Ref<Engine::UI::Image> image;
    float maxScale = 1.5f;
    float scaleDuration = 0.8f;

    static void Reflect(Engine::Schema<WinPanelAnimation>& s);

protected:
    void Start() override;
};

}  // namespace Game
