/*
 * Keeps a line renderer's points on a list of nodes. Awake gathers the nodes from the hierarchy,
 * while AddNode and SetManualNodes change the list later; each of these rebuilds the points
 * through Redraw, and Update then only refreshes their positions and eases the colour. Cutting the
 * rope splits the list between this component and a newly created one and releases the hinge at
 * the cut.
 */
#include "Game/Scripts/Rope/Rope2dLine.h"

#include <algorithm>

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Time.h"
#include "Game/Scripts/Rope/HookFollow.h"

namespace Game {

void Rope2dLine::Reflect(Engine::Schema<Rope2dLine>& s)
{
    s.Field("list_nodes", &Self::list_nodes)
        .Field("oderInLayer", &Self::oderInLayer)
        .Field("isIncludeTopHook", &Self::isIncludeTopHook)
        .Field("_targetColor", &Self::_targetColor)
        .Field("_targetColorA", &Self::_targetColorA)
        .Method("SetNewLineOrder", &Self::SetNewLineOrder)
        .Method("SetAddLineOrder", &Self::SetAddLineOrder)
        .Method("SetDefaultLineOrder", &Self::SetDefaultLineOrder)
        .Method("LerpColor", &Self::LerpColor)
        .Method("LerpColor_A", &Self::LerpColor_A)
        .Method("SetBreakRope", &Self::SetBreakRopeBound);
}

void Rope2dLine::Awake()
{
    curLineRenderer = GetComponent<Engine::LineRenderer>();
    if (!curLineRenderer) curLineRenderer = gameObject().AddComponent<Engine::LineRenderer>();
    std::vector<Engine::Ref<Engine::GameObject>> nodes;
    // Segments at any depth, in hierarchy order; the first segment hangs from nothing. While the
    // rope comes to life its children are not yet marked active in the hierarchy, so each one's
    // own switch decides.
    auto visit = [&](auto& self, Engine::GameObject& object) -> void {
        for (auto& child : object.Children()) {
            // Skipping a switched-off child skips everything below it as well.
            if (!child->ActiveSelf()) continue;
            const auto& name = child->Name();
            if (name.find("Segment") != std::string::npos) {
                nodes.emplace_back(child.get());
                // The closing bracket is part of the match, so "Segment_(0)" is left out but
                // "Segment_(10)" is not.
                if (isIncludeTopHook && name.find("Segment_(0)") == std::string::npos) AddHookTargets(*child, nodes);
            }
            self(self, *child);
        }
    };
    visit(visit, gameObject());
    // Whatever list the scene supplied is replaced by the segments found here.
    list_nodes = std::move(nodes);
    Redraw();
    _defaultOrderInLayer = oderInLayer;
    curLineRenderer->sortingOrder = oderInLayer;
}

void Rope2dLine::AddHookTargets(Engine::GameObject& node, std::vector<Engine::Ref<Engine::GameObject>>& out)
{
    // The way to a target is hinge, connected body, the HookFollow on that body, then its target.
    // A hinge whose chain breaks at any link adds nothing.
    for (auto* hinge : node.GetComponentsInChildren<Engine::HingeJoint2D>(true)) {
        auto* body = hinge->connectedBody.Get();
        auto* follower = body ? body->gameObject().GetComponent<HookFollow>() : nullptr;
        if (auto* target = follower ? follower->target.Get() : nullptr) out.emplace_back(target);
    }
}

void Rope2dLine::AddNode(Engine::GameObject& node)
{
    list_nodes.emplace_back(&node);
    Redraw();
}

void Rope2dLine::SetManualNodes(const std::vector<Engine::Ref<Engine::GameObject>>& nodes)
{
    list_nodes = nodes;
    if (isIncludeTopHook && !nodes.empty())
        if (auto* last = nodes.back().Get()) AddHookTargets(*last, list_nodes);
    Redraw();
}

Rope2dLine* Rope2dLine::SetBreakRope()
{
    // With 7 nodes the middle is index 3: 0 to 2 stay here and 4 to 6 go to the new rope. With 6
    // it is 3 again, leaving three nodes and two. A single node leaves both sides empty.
    std::size_t middle = list_nodes.size() / 2;
    auto& object = Engine::GameObject::Create(SplitName, gameObject().Parent());
    // The renderer is added ahead of the rope component, whose Awake looks for one and would
    // otherwise add its own.
    auto& line = object.AddComponent<Engine::LineRenderer>();
    if (auto* mine = curLineRenderer.Get()) {
        line.width = mine->width;
        line.color = mine->color;
        line.useWorldSpace = mine->useWorldSpace;
        line.sortingLayerName = mine->sortingLayerName;
        line.sortingOrder = mine->sortingOrder;
    }
    auto& other = object.AddComponent<Rope2dLine>();
    other._targetColor = _targetColor;
    other._targetColorA = _targetColorA;
    other.oderInLayer = other._defaultOrderInLayer = line.sortingOrder;

    // Both halves are copied out before SetManualNodes overwrites list_nodes, from which they are
    // read.
    std::vector<Engine::Ref<Engine::GameObject>> before, after;
    for (std::size_t i = 0; i < list_nodes.size(); ++i) {
        if (i < middle) before.push_back(list_nodes[i]);
        if (i > middle) after.push_back(list_nodes[i]);
    }
    if (middle < list_nodes.size())
        if (auto* cut = list_nodes[middle].Get())
            if (auto* hinge = cut->GetComponent<Engine::HingeJoint2D>()) {
                // Without this the line would look cut while physics still held the halves
                // together. The hinge lets go of its body first, so the release does not hang on
                // when the component is actually removed.
                hinge->SetConnectedBody(nullptr);
                Engine::Destroy(*hinge);
            }
    SetManualNodes(before);
    // The new rope's isIncludeTopHook keeps its default of false, so it is drawn through exactly
    // these nodes; this rope may gain hook targets after its last one.
    other.SetManualNodes(after);
    return &other;
}

void Rope2dLine::Redraw()
{
    auto* line = curLineRenderer.Get();
    if (!line) return;
    line->positions.clear();
    // Nodes that no longer exist get no point, so the line can have fewer points than the list has
    // nodes.
    for (auto& n : list_nodes)
        if (auto* node = n.Get()) line->positions.push_back(node->Position());
}

void Rope2dLine::Update()
{
    auto* line = curLineRenderer.Get();
    if (!line) return;
    // The list is public and can change without a Redraw, so the shorter of the two lengths bounds
    // the loop.
    std::size_t count = std::min(line->positions.size(), list_nodes.size());
    for (std::size_t i = 0; i < count; ++i)
        if (auto* node = list_nodes[i].Get()) line->positions[i] = node->Position();
    // A frame of 0.02 s covers 0.04 of the remaining difference, so the fade slows as it nears its
    // target.
    float k = std::clamp(2 * Engine::Time::DeltaTime(), 0.f, 1.f);
    auto c = line->color;
    c = {c.r + (_targetColor.r - c.r) * k, c.g + (_targetColor.g - c.g) * k, c.b + (_targetColor.b - c.b) * k,
         c.a + (_targetColor.a - c.a) * k};
    // Alpha is pulled twice a frame, first toward _targetColor.a and then toward _targetColorA,
    // and settles between them when they differ. From 1, with targets 0 and 1 and k at 0.04, it
    // goes to 0.96 and then to 0.9616.
    c.a += (_targetColorA - c.a) * k;
    line->color = c;
}

void Rope2dLine::SetNewLineOrder(int order)
{
    if (auto* line = curLineRenderer.Get()) line->sortingOrder = order;
}

void Rope2dLine::SetAddLineOrder(int order)
{
    // This adds to the current order, so calls accumulate: from 5, adding 2 twice gives 9, until
    // SetDefaultLineOrder restores the remembered order.
    if (auto* line = curLineRenderer.Get()) line->sortingOrder += order;
}

void Rope2dLine::SetDefaultLineOrder()
{
    if (auto* line = curLineRenderer.Get()) line->sortingOrder = _defaultOrderInLayer;
}

ENGINE_REGISTER_COMPONENT(Rope2dLine);

}  // namespace Game
