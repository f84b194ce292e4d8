/*
 * Recentres a pivot by turning its change into a shift of the anchored position, using the
 * per-axis product.
 */
#include "Framework/UI/RectTransformUtils.h"

#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"

namespace Qel {

void RectTransformUtils::CenterPivot(Engine::UI::RectTransform& rect)
{
    Engine::Vec3 scale = rect.gameObject().LocalScale();
    // A pivot of (0, 0), a size of 100 by 40 and a scale of 2 give a shift of (100, 40). It needs
    // the old pivot, so the pivot is overwritten last.
    Engine::Vec2 shift = MultiplyV2({{0.5f - rect.pivot.x, 0.5f - rect.pivot.y}, rect.sizeDelta, scale.xy()});
    rect.anchoredPosition = {rect.anchoredPosition.x + shift.x, rect.anchoredPosition.y + shift.y};
    rect.pivot = {0.5f, 0.5f};
}

Engine::Vec2 RectTransformUtils::MultiplyV2(std::initializer_list<Engine::Vec2> items)
{
    Engine::Vec2 product{1, 1};
    for (auto item : items) product = {product.x * item.x, product.y * item.y};
    return product;
}

}  // namespace Qel
