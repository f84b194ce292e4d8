/*
 * Hands the mask's sprite and placement to the draw list, with the span of sorting keys it affects
 * when a custom range is on.
 */
#include "Engine/Graphics/SpriteMask.h"

#include <limits>

#include "Engine/Graphics/SortingLayers.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"

namespace Engine {

void SpriteMask::Reflect(Schema<SpriteMask>& s)
{
    s.Field("sprite", &Self::sprite)
        .Field("isCustomRangeActive", &Self::isCustomRangeActive)
        .Field("frontSortingLayerName", &Self::frontSortingLayerName)
        .Field("frontSortingOrder", &Self::frontSortingOrder)
        .Field("backSortingLayerName", &Self::backSortingLayerName)
        .Field("backSortingOrder", &Self::backSortingOrder);
}

void SpriteMask::Collect(DrawList& list) const
{
    // A mask without a sprite adds nothing, so it has no effect on the renderers it would cover.
    if (!sprite) return;
    MaskRange range;
    if (isCustomRangeActive) {
        // Depth does not narrow the range: any depth at the front order is inside it.
        constexpr float far = std::numeric_limits<float>::max();
        // The names become indices at each collection; an unknown one counts as layer 0, the one
        // furthest back.
        range = {true,
                 {SortingLayers::IndexOf(backSortingLayerName), backSortingOrder, -far},
                 {SortingLayers::IndexOf(frontSortingLayerName), frontSortingOrder, -far}};
    }
    list.AddMask(*sprite, gameObject().WorldMatrix(), range);
}

ENGINE_REGISTER_COMPONENT(SpriteMask);

}  // namespace Engine
