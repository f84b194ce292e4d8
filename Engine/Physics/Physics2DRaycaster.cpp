#include "Engine/Physics/Physics2DRaycaster.h"

#include <algorithm>

#include "Engine/Graphics/Renderer2D.h"
#include "Engine/Graphics/SortingLayers.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"
#include "Engine/World/Screen.h"

namespace Engine {
namespace {
// Installed once by the graphics area for the whole process, so not reset with the run.
Physics2DRaycaster::SortKeyProvider& Provider()
{
    static Physics2DRaycaster::SortKeyProvider provider;
    return provider;
}

// The sorting of the first enabled renderer on the object, or else on the nearest object above.
std::pair<int, int> RendererSortKey(GameObject& object)
{
    for (GameObject* o = &object; o; o = o->Parent())
        for (auto* r : o->GetComponents<Renderer2D>())
            if (r->IsActiveAndEnabled()) return {SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder};
    return {0, 0};
}

}  // namespace

void Physics2DRaycaster::Reflect(Schema<Physics2DRaycaster>& s)
{
    s.Field("eventMask", &Self::eventMask);
}

void Physics2DRaycaster::SetSortKeyProvider(SortKeyProvider provider)
{
    Provider() = std::move(provider);
}

void Physics2DRaycaster::HitsAt(Vec2 world, int layerMask, std::vector<RaycastResult>& hits)
{
    std::size_t first = hits.size();
    for (Collider2D* c : Physics2D::OverlapPointAll(world, layerMask)) {
        GameObject& o = c->gameObject();
        RaycastResult r;
        r.object = &o;
        r.depth = o.Position().z;
        r.worldPosition = {world, r.depth};
        std::tie(r.sortingLayer, r.sortingOrder) = Provider() ? Provider()(o) : RendererSortKey(o);
        hits.push_back(r);
    }
    std::stable_sort(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end(), NearerHit);
}

void Physics2DRaycaster::Raycast(Vec2 screen, std::vector<RaycastResult>& hits)
{
    HitsAt(Screen::ScreenToWorld(screen), eventMask, hits);
}

}  // namespace Engine
