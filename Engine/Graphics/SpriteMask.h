#pragma once
// A shape, the alpha of its sprite, inside which masked sprite renderers show (or outside which,
// as each renderer asks). Without a custom range it affects every masked renderer; with one,
// those sorted after the back layer and order and up to the front ones.

#include <memory>

#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/Sprite.h"

namespace Engine {

class SpriteMask : public Renderer2D {
    ENGINE_COMPONENT(SpriteMask, Renderer2D)
public:
    std::shared_ptr<Sprite> sprite;
    bool isCustomRangeActive = false;
    std::string frontSortingLayerName = "Default", backSortingLayerName = "Default";
    int frontSortingOrder = 0, backSortingOrder = 0;

    static void Reflect(Schema<SpriteMask>& s);
    void Collect(DrawList& list) const override;
};

}  // namespace Engine
