/*
 * Hooks the interface into the world's phases: layout runs late, then the render phase builds the
 * draw list and later hands it to the presenter. Both render steps share the list in the static
 * State, so the build has to come first. BuildDrawList goes through the canvases in draw order and
 * lets Walk descend each tree, passing alpha and clip down by value, so that a branch cannot
 * affect its siblings.
 */
#include "Engine/Interface/InterfaceSystem.h"

#include <algorithm>

#include "Engine/Graphics/GraphicsSystem.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Graphic.h"
#include "Engine/Interface/InterfaceDrawList.h"
#include "Engine/Interface/Mask.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/World.h"

namespace Engine::UI::InterfaceSystem {

namespace {
struct State {
    bool installed = false;
    InterfaceDrawList list;
    std::function<void(const InterfaceDrawList&)> presenter;
};
State& S()
{
    static State s;
    return s;
}

// No first rectangle means no limit, so `b` is returned whole. Spans 0 to 100 and 80 to 150 give
// 80 to 100; spans that do not meet get size 0 instead of a negative one.
std::optional<Rect> Intersect(std::optional<Rect> a, Rect b)
{
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlaps(Rect a, Rect b)
{
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

void WalkNode(GameObject& node, bool isRoot, float alpha, std::optional<Rect> clip, int order,
              const std::function<void(const Visit&)>& visit)
{
    // Returning here leaves out the nested canvas's whole subtree. The root is exempt, as it may
    // override sorting itself and would otherwise never be walked.
    if (!isRoot)
        if (auto* nested = node.GetComponent<Canvas>(); nested && nested->Enabled() && nested->overrideSorting) return;
    // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A group that ignores its parents
    // starts again from its own alpha.
    for (auto* group : node.GetComponents<CanvasGroup>())
        if (group->Enabled()) alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;

    // With several enabled masks on one object, the last one counts.
    Mask* mask = nullptr;
    for (auto* m : node.GetComponents<Mask>())
        if (m->Enabled()) mask = m;
    for (auto* graphic : node.GetComponents<Graphic>()) {
        if (!graphic->Enabled()) continue;
        // A graphic wholly outside the clip is not visited at all, unlike a mask's hidden graphic,
        // which is visited with `drawn` false.
        if (clip && !Overlaps(*clip, graphic->rectTransform().ScreenRect())) continue;
        bool drawn = !(mask && !mask->showMaskGraphic && dynamic_cast<RectMask2D*>(mask) == nullptr);
        visit(Visit{*graphic, alpha, clip, drawn, order});
    }
    // Narrowed after the object's own graphics were visited, so a mask clips its children but not
    // itself. Children come last and therefore draw over their parent.
    if (mask)
        if (auto* rt = node.GetComponent<RectTransform>()) clip = Intersect(clip, rt->ScreenRect());
    for (auto& child : node.Children())
        if (child->ActiveInHierarchy()) WalkNode(*child, false, alpha, clip, order, visit);
}
}  // namespace

// Between the world's pass and its overlay pass, so that overlay pictures show above canvases.
constexpr int drawOrder = 1000;
static_assert(Graphics::worldPassOrder < drawOrder && drawOrder < Graphics::overlayPassOrder);
constexpr int listOrder = Graphics::worldPassOrder - 1;

void Install()
{
    State& s = S();
    // A second call would add the three systems again, and layout and drawing would run twice a
    // frame.
    if (s.installed) return;
    s.installed = true;
    World::AddSystem(World::Phase::Late, "InterfaceLayout", LayoutAll, 1000);
    // The list is built before the world's pass and its textures marked as drawn in this frame, so
    // that the world's new pages, right after a scene change, do not drop the interface's pages
    // only for them to be read again a moment later. Drawing changes nothing the list reads.
    World::AddSystem(
        World::Phase::Render, "InterfaceList",
        [] {
            const InterfaceDrawList& list = BuildDrawList();
            std::vector<const Texture*> textures;
            textures.reserve(list.Items().size());
            for (const UiDrawItem& item : list.Items()) textures.push_back(item.texture);
            Texture::Reserve(textures);
        },
        listOrder);
    World::AddSystem(
        World::Phase::Render, "Interface",
        [] {
            // The presenter is looked up each frame, so it can be set or removed after Install.
            if (S().presenter) S().presenter(S().list);
        },
        drawOrder);
}

void LayoutAll()
{
    auto canvases = Canvas::Active();
    for (Canvas* c : canvases)
        if (c->IsRootCanvas()) c->UpdateLayout();
}

// Starts from alpha 1 and no clip: groups and masks on objects above the canvas are not read.
void Walk(Canvas& canvas, const std::function<void(const Visit&)>& visit)
{
    if (!canvas.IsActiveAndEnabled()) return;
    WalkNode(canvas.gameObject(), true, 1.f, std::nullopt, canvas.EffectiveSortingOrder(), visit);
}

// The returned list is the shared one, and the next call clears and refills it.
const InterfaceDrawList& BuildDrawList()
{
    InterfaceDrawList& list = S().list;
    list.Clear();
    for (Canvas* canvas : Canvas::DrawOrder()) {
        list.SetSortingOrder(canvas->EffectiveSortingOrder());
        Walk(*canvas, [&](const Visit& v) {
            if (!v.drawn) return;
            // Set for each graphic, including to none, so that the clip of the one before does not
            // carry over.
            list.SetClip(v.clip);
            v.graphic.Populate(list, v.alpha);
        });
    }
    return list;
}

void SetPresenter(std::function<void(const InterfaceDrawList&)> presenter)
{
    S().presenter = std::move(presenter);
}

}  // namespace Engine::UI::InterfaceSystem
