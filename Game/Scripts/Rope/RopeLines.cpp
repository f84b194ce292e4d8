/*
 * Feeds the positions of scene objects into line renderers, so that a chain of points is drawn as
 * one line. One component refills its line from the point list every frame. The other gathers its
 * nodes on waking, lays the line out again when the node list changes, and between those times
 * only moves the existing points and eases the color. Both skip the drawing when the renderer is
 * gone.
 */
#include <algorithm>

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/World/Time.h"
#include "Game/Scripts/Rope/TubeRopeLine.h"

namespace Game {

void TubeRopeLine::Awake()
{
    lineRenderer = GetComponent<Engine::LineRenderer>();
}

void TubeRopeLine::SetEnableDisable(bool enabled)
{
    isEnabled = enabled;
    if (!enabled)
        if (auto* line = lineRenderer.Get()) line->positions.clear();
}

void TubeRopeLine::Update()
{
    if (!isEnabled) return;
    if (isAutoGetChildren) {
        // Assigning instead of appending keeps the list from growing every frame; it also
        // overwrites whatever list_Points held before.
        list_Points = list_ManualEndPoints;
        for (auto& child : gameObject().Children()) list_Points.emplace_back(child.get());
        list_Points.insert(list_Points.end(), list_ManualStartPoints.begin(), list_ManualStartPoints.end());
    }
    auto* line = lineRenderer.Get();
    if (!line) return;
    line->positions.clear();
    for (auto& point : list_Points)
        if (auto* p = point.Get()) line->positions.push_back(p->Position());
}

void Rope2dLine::Awake()
{
    curLineRenderer = GetComponent<Engine::LineRenderer>();
    if (!curLineRenderer) curLineRenderer = gameObject().AddComponent<Engine::LineRenderer>();
    // Segments at any depth, in hierarchy order.
    std::vector<Engine::Ref<Engine::GameObject>> nodes;
    // The lambda receives itself as an argument because it cannot call itself by name. An inactive
    // child is skipped with everything below it, while an active one that is no segment is still
    // searched.
    auto visit = [&](auto& self, Engine::GameObject& object) -> void {
        for (auto& child : object.Children()) {
            if (!child->ActiveInHierarchy()) continue;
            if (child->Name().find("Segment") != std::string::npos) nodes.emplace_back(child.get());
            self(self, *child);
        }
    };
    visit(visit, gameObject());
    list_nodes = std::move(nodes);
    Redraw();
    // The default comes from the component's own field, not from the renderer, and
    // SetDefaultLineOrder goes back to it after any other order change.
    _defaultOrderInLayer = oderInLayer;
    curLineRenderer->sortingOrder = oderInLayer;
}

void Rope2dLine::AddNode(Engine::GameObject& node)
{
    list_nodes.emplace_back(&node);
    Redraw();
}

void Rope2dLine::SetManualNodes(const std::vector<Engine::Ref<Engine::GameObject>>& nodes)
{
    list_nodes.clear();
    for (auto& n : nodes) list_nodes.push_back(n);
    Redraw();
}

void Rope2dLine::Redraw()
{
    auto* line = curLineRenderer.Get();
    if (!line) return;
    line->positions.clear();
    for (auto& n : list_nodes)
        if (auto* node = n.Get()) line->positions.push_back(node->Position());
}

void Rope2dLine::Update()
{
    auto* line = curLineRenderer.Get();
    if (!line) return;
    // Redraw leaves out nodes that are gone, so the two lists can differ in length; the smaller
    // size keeps the index inside both.
    std::size_t count = std::min(line->positions.size(), list_nodes.size());
    for (std::size_t i = 0; i < count; ++i)
        if (auto* node = list_nodes[i].Get()) line->positions[i] = node->Position();
    // At 0.02 s a frame k is 0.04, so 4% of the remaining difference is covered. The clamp makes a
    // frame of half a second or longer land on the target instead of passing it.
    float k = std::clamp(2 * Engine::Time::DeltaTime(), 0.f, 1.f);
    auto c = line->color;
    c = {c.r + (_targetColor.r - c.r) * k, c.g + (_targetColor.g - c.g) * k, c.b + (_targetColor.b - c.b) * k,
         c.a + (_targetColor.a - c.a) * k};
    c.a += (_targetColorA - c.a) * k;
    line->color = c;
}

void Rope2dLine::SetNewLineOrder(int order)
{
    if (auto* line = curLineRenderer.Get()) line->sortingOrder = order;
}

void Rope2dLine::SetAddLineOrder(int order)
{
    // Calls add up: two calls with 5 raise the order by 10.
    if (auto* line = curLineRenderer.Get()) line->sortingOrder += order;
}

void Rope2dLine::SetDefaultLineOrder()
{
    if (auto* line = curLineRenderer.Get()) line->sortingOrder = _defaultOrderInLayer;
}

ENGINE_REGISTER_COMPONENT(TubeRopeLine);
ENGINE_REGISTER_COMPONENT(Rope2dLine);

}  // namespace Game
