#pragma once
// The dialog's panel: its dimmed background fades in, it joins the ordered views at `order` (shown
// at full size, hidden at size 0) and it speaks the dialog's line while enabled.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Framework/UI/IOrderedView.h"

namespace Engine::UI {
class Image;
}

namespace Qel::RateMePlugin {

class PanelScript : public Engine::Component, public IOrderedView {
    ENGINE_COMPONENT(PanelScript, Engine::Component)
public:
    static constexpr float target_alpha = 100.f / 255.f;
    static constexpr float fadeSeconds = 1;

    int order = 0;

    static void Reflect(Engine::Schema<PanelScript>& s) { s.Field("order", &Self::order); }

    void OnVisibilityChanged(bool visible) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAlpha(float alpha);
    Engine::Ref<Engine::UI::Image> background;
};

}  // namespace Qel::RateMePlugin
