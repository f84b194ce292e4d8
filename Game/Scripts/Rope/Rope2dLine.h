#pragma once
// A rope drawn through its segment objects (those whose names contain "Segment"), optionally also
// through the targets that its segments hang from, whose colour fades toward a target, whose
// drawing order scenes can raise and restore, and which can be cut in two in the middle.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

class Rope2dLine : public Engine::Component {
    ENGINE_COMPONENT(Rope2dLine, Engine::Component)
public:
    static void Reflect(Engine::Schema<Rope2dLine>& s);

    static constexpr const char* SplitName = "NewRope";

    // Appends the node and redraws the line through all nodes where they stand now.
    void AddNode(Engine::GameObject& node);
    // The line through exactly these nodes, and with the top hook also through the targets that
    // the last of them hangs from.
    void SetManualNodes(const std::vector<Engine::Ref<Engine::GameObject>>& nodes);
    // Cuts at the middle node, which then belongs to neither side: this rope keeps the nodes
    // before it, a new "NewRope" beside it gets those after it. Returns the new rope.
    Rope2dLine* SetBreakRope();
    void SetBreakRopeBound() { SetBreakRope(); }
    void SetNewLineOrder(int order);
    void SetAddLineOrder(int order);
    void SetDefaultLineOrder();
    void LerpColor(Engine::Color color) { _targetColor = color; }
    void LerpColor_A(float alpha) { _targetColorA = alpha; }
    Engine::LineRenderer* Line() const { return curLineRenderer.Get(); }

    std::vector<Engine::Ref<Engine::GameObject>> list_nodes;
    int oderInLayer = 0;
    bool isIncludeTopHook = false;
    Engine::Color _targetColor{0, 0, 0, 0};
    float _targetColorA = 1;

protected:
    void Awake() override;
    void Update() override;

private:
    // The targets of the followers that hinges below `node` hang from, in hierarchy order.
    static void AddHookTargets(Engine::GameObject& node, std::vector<Engine::Ref<Engine::GameObject>>& out);
    void Redraw();

    Engine::Ref<Engine::LineRenderer> curLineRenderer;
    int _defaultOrderInLayer = 0;
};

}  // namespace Game
