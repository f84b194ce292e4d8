/*
 * Gives drawn elements their common base: a guaranteed rectangle, a rectangular hit test and the
 * final colour.
 */
#include "Engine/Interface/Graphic.h"

#include "Engine/Interface/InterfaceSystem.h"
#include "Engine/Interface/RectTransform.h"

namespace Engine::UI {

void Graphic::Reflect(Schema<Graphic>& s)
{
    s.Field("color", &Self::color).Field("raycastTarget", &Self::raycastTarget);
}
ENGINE_REGISTER_COMPONENT(Graphic);

void Graphic::Awake()
{
    InterfaceSystem::Install();
    // Called for its effect: it adds the RectTransform if the object has none.
    rectTransform();
}

RectTransform& Graphic::rectTransform()
{
    auto* rt = gameObject().GetComponent<RectTransform>();
    return rt ? *rt : gameObject().AddComponent<RectTransform>();
}

bool Graphic::HitsAt(Vec2 canvasPoint)
{
    return rectTransform().Contains(canvasPoint);
}

Color Graphic::DrawColor(float alpha) const
{
    // Channels multiply: colour alpha 0.5, tint alpha 0.8 and group alpha 0.5 draw at 0.2.
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

}  // namespace Engine::UI
