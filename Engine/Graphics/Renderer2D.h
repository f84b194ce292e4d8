#pragma once
// The base of every component that draws into the world (sprites, masks, lines, text): while
// enabled on an active object it is on the drawing list, and each drawn frame it adds itself to
// the camera's draw list. The sorting layer is named; its index is looked up when drawn.

#include <string>
#include <vector>

#include "Engine/Graphics/DrawList.h"
#include "Engine/World/Component.h"

namespace Engine {

template <class T>
class Schema;

class Renderer2D : public Component {
    ENGINE_COMPONENT(Renderer2D, Component)
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    static void Reflect(Schema<Renderer2D>& s);
    // Adds this component's drawing to the list, in world units.
    virtual void Collect(DrawList& list) const = 0;
    SortKey Key() const;

    // Everything enabled, in the order it was enabled.
    static const std::vector<Renderer2D*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
