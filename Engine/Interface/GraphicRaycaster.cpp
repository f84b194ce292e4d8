/*
 * Walks the graphics of the canvas on its own object and appends a hit for each one that passes
 * the target, clip, group and shape tests; without a canvas it adds nothing.
 */
#include "Engine/Interface/GraphicRaycaster.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Graphic.h"
#include "Engine/Interface/InterfaceSystem.h"
#include "Engine/World/Screen.h"

namespace Engine::UI {

ENGINE_REGISTER_COMPONENT(GraphicRaycaster);

void GraphicRaycaster::Raycast(Vec2 screen, std::vector<RaycastResult>& hits)
{
    auto* canvas = gameObject().GetComponent<Canvas>();
    if (!canvas) return;
    Vec2 point = Canvas::ScreenToCanvas(screen);
    Vec2 world = Screen::ScreenToWorld(screen);
    int index = 0;
    InterfaceSystem::Walk(*canvas, [&](const InterfaceSystem::Visit& v) {
        // Counted before the tests, so the number follows the walk and not the hits. The third
        // graphic gets depth -3 and ranks nearer than the second at -2.
        ++index;
        Graphic& g = v.graphic;
        if (!g.raycastTarget) return;
        // The clip takes the screen point, while HitsAt below takes the y-up canvas point.
        if (v.clip && !v.clip->Contains(screen)) return;
        if (!CanvasGroup::BlocksRaycastsAt(g.gameObject())) return;
        if (!g.HitsAt(point)) return;
        RaycastResult hit;
        hit.object = Ref<GameObject>(&g.gameObject());
        hit.worldPosition = {world.x, world.y, 0};
        hit.sortingOrder = v.sortingOrder;
        hit.depth = -static_cast<float>(index);  // drawn later, nearer
        hit.isInterface = true;
        hits.push_back(hit);
    });
}

}  // namespace Engine::UI
