/*
 * Moves the rope start to its target and builds a chain of hinged nodes from it toward the hook.
 * Start makes this object the first link and can lay the whole chain at once; Update moves the
 * start, then either lays a node or closes the chain. lastNode ties the steps together, since
 * CreateNode measures from it, pins it to the new node and then moves it on.
 */
#include "Game/Scripts/Rope/RopeScript.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Template.h"
#include "Game/Scripts/Rope/ThrowHook.h"

namespace Game {

namespace {

Engine::Vec3 Flat(Engine::Vec3 v)
{
    return {v.x, v.y, 0};
}

// Left squared to be compared with ArrivedSqr, which stands for a distance of 0.00001.
float SqrLength(Engine::Vec3 v)
{
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

// The hinge of `node` takes hold of `body`; a node without one cannot hold the rope.
void Pin(Engine::GameObject& node, Engine::Rigidbody2D* body)
{
    if (auto* hinge = node.GetComponent<Engine::HingeJoint2D>())
        hinge->SetConnectedBody(body);
    else
        Engine::Log::Error("{}: a rope node needs a hinge joint", node.Path());
}

}  // namespace

void RopeScript::Reflect(Engine::Schema<RopeScript>& s)
{
    s.Field("setImmediate", &Self::setImmediate)
        .Field("destiny", &Self::destiny)
        .Field("speed", &Self::speed)
        .Field("distance", &Self::distance)
        .Field("nodeTemplate", &Self::nodeTemplate)
        .Field("throwHook", &Self::throwHook)
        .Method("CreateNode", &Self::CreateNode);
}

Engine::GameObject* RopeScript::Hook() const
{
    auto* hook = throwHook.Get();
    return hook ? &hook->gameObject() : nullptr;
}

void RopeScript::Start()
{
    body = GetComponent<Engine::Rigidbody2D>();
    // The rope grows from its start: the first node hangs from here.
    lastNode = &gameObject();
    if (!setImmediate) return;
    // Already standing on the target, the rope counts as arrived in its next Update, which pins
    // the last node to the hook.
    gameObject().SetPosition({destiny.x, destiny.y, 0});
    auto* hook = Hook();
    if (!hook || distance <= 0) return;
    Engine::Vec3 far = Flat(hook->Position()) - Engine::Vec3{destiny.x, destiny.y, 0};
    // Rounded down: 7 units at a distance of 2 give 3 nodes, at 2, 4 and 6 units from the start.
    int count = static_cast<int>(std::floor(far.Length() / distance));
    for (int i = 0; i < count; ++i) CreateNode();
}

void RopeScript::Update()
{
    auto& self = gameObject();
    Engine::Vec3 here = Flat(self.Position());
    Engine::Vec3 goal{destiny.x, destiny.y, 0};
    Engine::Vec3 way = goal - here;
    float length = way.Length();
    // A way no longer than one step ends exactly on the goal, which the tiny arrival threshold
    // relies on. This branch also takes a length of zero, so the division never sees it.
    self.SetPosition(length <= std::max(speed, 0.f) ? goal : here + way * (speed / length));

    auto* hook = Hook();
    if (!hook) return;
    // Tested after the move, so the frame that reaches the goal pins the hook and lays no node.
    // Without a hook, done stays false and the pinning waits.
    if (SqrLength(Flat(self.Position()) - goal) >= ArrivedSqr) {
        auto* last = lastNode.Get();
        if (last && (Flat(hook->Position()) - Flat(last->Position())).Length() > distance) CreateNode();
    } else if (!done) {
        done = true;
        if (auto* last = lastNode.Get()) Pin(*last, hook->GetComponent<Engine::Rigidbody2D>());
    }
}

void RopeScript::CreateNode()
{
    auto* last = lastNode.Get();
    auto* hook = Hook();
    auto* source = nodeTemplate.Get();
    if (!last || !hook || !source) {
        Engine::Log::Error("{}: a rope node needs its template, its hook and the node before it", gameObject().Path());
        return;
    }
    Engine::Vec3 from = Flat(last->Position());
    Engine::Vec3 way = Flat(hook->Position()) - from;
    // A last node that is practically on the hook gives no usable direction; the new node is then
    // put in the same place.
    Engine::Vec3 d = way.Length() < 0.00001f ? Engine::Vec3{} : way.Normalized();
    auto& node = Engine::Instantiate(*source, &gameObject());
    node.SetPosition(from + d * distance);
    node.SetEulerAngles({});
    node.SetActive(true);
    // Must come before lastNode moves on, while `last` is still the previous node.
    Pin(*last, node.GetComponent<Engine::Rigidbody2D>());
    lastNode = &node;
    // Raised last, so listeners find the node placed, pinned and already set as lastNode.
    OnNodeCreated.Raise(this, &node);
}

ENGINE_REGISTER_COMPONENT(RopeScript);

}  // namespace Game
