#pragma once
// What an element asks of the layout group that places it: its minimum and preferred sizes, how
// much of the spare room it takes (flexible), or to be left out altogether. A negative value
// means "not set": the group then uses what the element's own content says.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {

class RectTransform;

class LayoutElement final : public Component {
    ENGINE_COMPONENT(LayoutElement, Component)
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    static void Reflect(Schema<LayoutElement>& s);
};

// The sizes an element asks for along one axis (0 horizontal, 1 vertical), from its layout
// element, its own layout group, its text or its picture.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};
LayoutSizes SizesOf(RectTransform& element, int axis);
// Whether a layout group places this child.
bool TakesPartInLayout(RectTransform& element);

}  // namespace Engine::UI
