#pragma once
// Clips everything below an element to its rectangle, on screen and for the pointer: what lies
// outside is neither drawn nor hit. Mask keeps the element's own graphic (hidden when
// showMaskGraphic is off); RectMask2D needs no graphic. Both clip to the rectangle's bounds on
// screen, which the renderer applies as a clip rectangle.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {

class Mask : public Component {
    ENGINE_COMPONENT(Mask, Component)
public:
    bool showMaskGraphic = true;
    static void Reflect(Schema<Mask>& s) { s.Field("showMaskGraphic", &Self::showMaskGraphic); }
};

class RectMask2D final : public Mask {
    ENGINE_COMPONENT(RectMask2D, Mask)
};

}  // namespace Engine::UI
