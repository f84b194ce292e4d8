/*
 * Keeps the enabled renderers in one shared list and builds the key each is sorted by.
 */
#include "Engine/Graphics/Renderer2D.h"

#include <algorithm>

#include "Engine/Graphics/SortingLayers.h"
#include "Engine/World/Schema.h"

namespace Engine {

namespace {
std::vector<Renderer2D*>& List()
{
    static std::vector<Renderer2D*> list;
    return list;
}
}  // namespace

void Renderer2D::Reflect(Schema<Renderer2D>& s)
{
    s.Field("sortingLayerName", &Self::sortingLayerName).Field("sortingOrder", &Self::sortingOrder);
}

SortKey Renderer2D::Key() const
{
    // The layer name is looked up at each call, so a new layer list counts from the next key on.
    return {SortingLayers::IndexOf(sortingLayerName), sortingOrder, gameObject().WorldMatrix().tz};
}

const std::vector<Renderer2D*>& Renderer2D::All()
{
    return List();
}

void Renderer2D::OnEnable()
{
    List().push_back(this);
}

void Renderer2D::OnDisable()
{
    // Removes by value and keeps the order of the rest.
    std::erase(List(), this);
}

ENGINE_REGISTER_COMPONENT(Renderer2D);

}  // namespace Engine
