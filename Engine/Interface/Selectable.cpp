/*
 * Turns pointer events and the interactable state into the look of the target graphic. The pointer
 * handlers only set pressed_ and hovered_; Update compares the wanted look with the current one
 * and applies the tint or sprite. A subclass that overrides OnEnable, OnDisable or a pointer
 * handler has to call the version here as well, or the flags and the look fall out of step.
 */
#include "Engine/Interface/Selectable.h"

#include <algorithm>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Graphic.h"
#include "Engine/Interface/Image.h"
#include "Engine/World/Time.h"

namespace Engine::UI {

void Selectable::Reflect(Schema<Selectable>& s)
{
    RegisterEnum<Transition>(
        {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"SpriteSwap", Transition::SpriteSwap}});
    s.Field("interactable", &Self::interactable)
        .Field("transition", &Self::transition)
        .Field("targetGraphic", &Self::targetGraphic)
        .Field("normalColor", &Self::normalColor)
        .Field("highlightedColor", &Self::highlightedColor)
        .Field("pressedColor", &Self::pressedColor)
        .Field("disabledColor", &Self::disabledColor)
        .Field("fadeDuration", &Self::fadeDuration)
        .Field("highlightedSprite", &Self::highlightedSprite)
        .Field("pressedSprite", &Self::pressedSprite)
        .Field("disabledSprite", &Self::disabledSprite);
}
ENGINE_REGISTER_COMPONENT(Selectable);

void Selectable::Awake()
{
    if (!targetGraphic)
        if (auto* g = gameObject().GetComponent<Graphic>()) targetGraphic = Ref<Graphic>(g);
}

bool Selectable::IsInteractable() const
{
    return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

// The first match wins: a control both pressed and hovered shows pressedColor, and one that takes
// no input shows disabledColor whatever its flags say.
Color Selectable::TargetTint() const
{
    if (!IsInteractable()) return disabledColor;
    if (pressed_) return pressedColor;
    if (hovered_) return highlightedColor;
    return normalColor;
}

std::shared_ptr<Sprite> Selectable::TargetSprite() const
{
    if (!IsInteractable()) return disabledSprite;
    if (pressed_) return pressedSprite;
    if (hovered_) return highlightedSprite;
    // Null clears the override, which gives the image its own sprite back.
    return nullptr;
}

void Selectable::ApplySprite(const std::shared_ptr<Sprite>& sprite)
{
    if (auto* image = dynamic_cast<Image*>(targetGraphic.Get())) image->overrideSprite = sprite;
}

void Selectable::OnEnable()
{
    if (transition == Transition::SpriteSwap) ApplySprite(TargetSprite());
    fade_ = 1;
    to_ = TargetTint();
    if (transition == Transition::ColorTint)
        if (auto* g = targetGraphic.Get()) g->tint = to_;
}

void Selectable::OnDisable()
{
    // Cleared so that a control disabled in the middle of a press does not come back looking
    // pressed.
    pressed_ = hovered_ = false;
    if (transition == Transition::SpriteSwap) ApplySprite(nullptr);
    if (transition == Transition::ColorTint)
        if (auto* g = targetGraphic.Get()) g->tint = Color::White();
}

void Selectable::Update()
{
    if (transition == Transition::SpriteSwap) ApplySprite(TargetSprite());
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color want = TargetTint();
    if (!(want == to_)) {
        // Starting from the tint now shown keeps a change in mid-fade from jumping. With
        // fadeDuration 0.1 and frames of 0.025 s, a fade from 1 to 0.78 shows 0.945 on its first
        // frame. A zero duration sets fade_ to 1, which skips the division below.
        from_ = g->tint;
        to_ = want;
        fade_ = fadeDuration > 0 ? 0.f : 1.f;
    }
    if (fade_ < 1) fade_ = std::min(1.f, fade_ + Time::UnscaledDeltaTime() / fadeDuration);
    g->tint = Color::Lerp(from_, to_, fade_);
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&)
{
    pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    // Recorded even while the control takes no input, so the highlight is right once it does
    // again.
    hovered_ = true;
}

void Selectable::OnPointerExit(PointerEventData&)
{
    hovered_ = false;
}

}  // namespace Engine::UI
