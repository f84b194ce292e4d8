#pragma once
// The base of controls a child presses (button, toggle, slider, input field): whether it takes
// input now (its own flag and the canvas groups above), and the colour tint of its target
// graphic for the normal, highlighted, pressed and disabled states, faded in real time, or with
// sprite swap the picture of its target image for each state.

#include <memory>

#include "Engine/Core/Vector.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Sprite;
}

namespace Engine::UI {

class Graphic;

enum class Transition { None, ColorTint, SpriteSwap };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    ENGINE_COMPONENT(Selectable, Component)
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  // the graphic on the same object when not set
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
    // Sprite swap: what the target image shows in each state (its own sprite when unset).
    std::shared_ptr<Sprite> highlightedSprite, pressedSprite, disabledSprite;

    static void Reflect(Schema<Selectable>& s);

    // Whether presses count: active, enabled, interactable, and allowed by the canvas groups.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Color TargetTint() const;
    std::shared_ptr<Sprite> TargetSprite() const;
    void ApplySprite(const std::shared_ptr<Sprite>& sprite);

    bool pressed_ = false;
    bool hovered_ = false;
    Color from_{1, 1, 1, 1};
    Color to_{1, 1, 1, 1};
    float fade_ = 1;  // 0 to 1 through the current fade
};

}  // namespace Engine::UI
