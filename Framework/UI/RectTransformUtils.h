#pragma once
// Small operations on interface rectangles: centring a pivot without moving the element, and the
// per-axis product of 2D vectors (sizes and scales multiplied together).

#include <initializer_list>

#include "Engine/Core/Vector.h"

namespace Engine::UI {
class RectTransform;
}

namespace Qel {

class RectTransformUtils {
public:
    // The pivot goes to (0.5, 0.5); the anchored position makes up for it, scaled as the element is.
    static void CenterPivot(Engine::UI::RectTransform& rect);
    // (1, 1) times every item, axis by axis; (1, 1) for none.
    static Engine::Vec2 MultiplyV2(std::initializer_list<Engine::Vec2> items);
};

}  // namespace Qel
