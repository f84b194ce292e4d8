/*
 * Keeps one Box2D world in step with the game objects and turns its contacts into handler calls.
 * Enabling a collider or rigidbody sets up its body and fixtures at once, while hinge joints wait
 * for the next full Sync. A fixed step in Simulate runs a full Sync, BeforeStep, the Box2D step,
 * AfterStep and CollectAndDeliver in that order: objects place their bodies, bodies write back to
 * objects, and handlers run last. The shared State holds the world, the bodies and the pairs found
 * touching. Handlers may change all of these, so event delivery looks pairs up again and copies
 * them.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Collision2D.h"
#include "Engine/Physics/FixtureBuilder.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Physics2DRaycaster.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Guard.h"
#include "Engine/World/Screen.h"
#include "Engine/World/Time.h"
#include "Engine/World/World.h"

namespace Engine::detail {

// A Box2D body and the colliders on it: a rigidbody's, or the own body of an object whose
// colliders have no rigidbody.
struct PhysicsBody {
    Ref<GameObject> object;
    Rigidbody2D* rigidbody = nullptr;
    b2Body* body = nullptr;
    std::vector<Collider2D*> colliders;
    // The object's transform version that the body last matched. FollowObject compares against it,
    // and AfterStep refreshes it so that the engine's own writes do not count as moves by hand.
    std::uint64_t syncedVersion = 0;
    bool moved = false;   // by hand, since it was made
    bool driven = false;  // simulated as a weightless dynamic body held in place by the engine
    // Set for kinematic rigidbodies: even when driven, they travel with their own velocity instead
    // of being put back after the step.
    bool keepsVelocity = false;
    // The mass last given to the body. Setting it to -1 makes SyncBody apply the mass again.
    float builtMass = -1;
    // Saved before a step.
    b2Vec2 heldPosition;
    float heldAngle = 0;
    b2Vec2 heldVelocity;
    float heldSpin = 0;
    // Tells AfterStep to bring back heldVelocity and heldSpin, because the velocity during the
    // step was borrowed or may have been changed by contacts.
    bool restoreVelocity = false;
};

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Bounds the catching up after a slow frame, so that slow steps cannot ask for ever more steps.
constexpr int MaxStepsPerFrame = 5;

// Instance ids of two colliders, the lower one in a, so that a pair has one key whichever way
// round Box2D reports it. The default ordering serves both the maps and the sorting of events.
struct PairKey {
    std::uint64_t a = 0, b = 0;
    auto operator<=>(const PairKey&) const = default;
};

struct Pair {
    Ref<Collider2D> a, b;
    bool trigger = false;
    std::vector<ContactPoint2D> points;  // normals from a towards b
    Vec2 velocityA, velocityB;           // before the step that made the contact
    // Whether each side has heard the enter: only a side that heard it hears the exit.
    bool announcedA = false, announcedB = false;
};

// The order of the values matters: PhaseName uses them as column indexes, and CollectAndDeliver
// sorts larger values first.
enum class Phase { Enter, Stay, Exit };

struct Event {
    PairKey key;
    Phase phase;
};

struct State {
    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    // Each body by its rigidbody, or by its object when it has none.
    std::unordered_map<const void*, PhysicsBody*> index;
    std::vector<Collider2D*> colliders;
    std::vector<Rigidbody2D*> rigidbodies;
    std::vector<HingeJoint2D*> hinges;
    std::map<PairKey, Pair> pairs;
    std::set<std::uint64_t> grace;  // colliders rebuilt since the last step
    // Frame time not yet spent on fixed steps.
    float accumulator = 0;
    Vec2 gravity{0, -9.81f};
    bool installed = false;
};

// Built on first use, so components may reach it whatever the order in which static objects are
// initialised.
State& S()
{
    static State state;
    return state;
}

b2Vec2 B(Vec2 v)
{
    return {v.x, v.y};
}
Vec2 V(b2Vec2 v)
{
    return {v.x, v.y};
}

void Install()
{
    State& s = S();
    if (s.installed) return;
    // The shutdown hook leaves this flag set, so a world made later does not register the system,
    // the hook and the picker again.
    s.installed = true;
    // After the event system, so that what a drag moved this frame meets its triggers this frame.
    World::AddSystem(
        World::Phase::Early, "Physics2D", [] { PhysicsAccess::Simulate(); }, 10);
    World::AddShutdownHook([] {
        State& st = S();
        st.pairs.clear();
        st.grace.clear();
        st.bodies.clear();
        st.index.clear();
        st.colliders.clear();
        st.rigidbodies.clear();
        st.hinges.clear();
        st.ground = nullptr;
        st.world.reset();
        st.accumulator = 0;
        st.gravity = {0, -9.81f};
    });
    // Lets gestures find world objects: the screen point is turned into a world point and the
    // first raycast hit on any layer wins, or null when nothing is there.
    Gestures::SetWorldPicker([](Vec2 screen) -> GameObject* {
        std::vector<RaycastResult> hits;
        Physics2DRaycaster::HitsAt(Screen::ScreenToWorld(screen), Physics2D::AllLayers, hits);
        return hits.empty() ? nullptr : hits.front().object.Get();
    });
}

b2World& TheWorld()
{
    State& s = S();
    Install();
    if (!s.world) {
        // Gravity may have been set before there was a world, so it is taken from the state here.
        s.world = std::make_unique<b2World>(B(s.gravity));
        b2BodyDef def;
        // A default body definition is static and sits at the origin. Hinges without a usable
        // connected body are fastened to this body.
        s.ground = s.world->CreateBody(&def);
    }
    return *s.world;
}

// Rotation and position of the body as a matrix, without scale. At 90 degrees the cosine is 0 and
// the sine 1, which gives 0, 1, -1, 0, so the x axis maps to (0, 1).
Affine FrameOf(const b2Body& body)
{
    const b2Transform& xf = body.GetTransform();
    return {xf.q.c, xf.q.s, -xf.q.s, xf.q.c, xf.p.x, xf.p.y, 0};
}

// Compares with a tolerance, because the frame of a collider relative to a moving body is worked
// out afresh and picks up rounding noise. An exact test would rebuild fixtures that have not
// really changed.
bool Near(const Affine& x, const Affine& y)
{
    constexpr float e = 1e-5f;
    return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e &&
           std::fabs(x.d - y.d) < e && std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

void DestroyFixtures(Collider2D& c, std::vector<b2Fixture*>& fixtures, PhysicsBody* pb)
{
    // Without a body there is nothing to destroy in Box2D, which frees fixtures together with
    // their body; then just the list is emptied.
    if (pb && pb->body)
        for (b2Fixture* f : fixtures) pb->body->DestroyFixture(f);
    fixtures.clear();
    // Makes CollectAndDeliver keep the collider's pairs for one more step, instead of reporting an
    // exit and then a fresh enter.
    S().grace.insert(c.InstanceId());
}

}  // namespace

// Must run before the body is destroyed: Box2D destroys the joints of a body along with it, which
// would leave joint_ pointing at freed memory. A hinge that is still enabled can get a new joint
// in SyncHinge, since joint_ is null again.
void PhysicsAccess::DestroyJointsOf(b2Body* body)
{
    for (HingeJoint2D* h : S().hinges)
        if (h->joint_ && (h->joint_->GetBodyA() == body || h->joint_->GetBodyB() == body)) {
            S().world->DestroyJoint(h->joint_);
            h->joint_ = nullptr;
        }
}

namespace {

// Box2D frees the fixtures with the body, but the colliders' own fixture lists are not touched
// here. Callers therefore detach the colliders first or pass a body that has none.
void DestroyBody(PhysicsBody& pb)
{
    if (!pb.body) return;
    for (Collider2D* c : pb.colliders) S().grace.insert(c->InstanceId());
    S().world->DestroyBody(pb.body);
    pb.body = nullptr;
}

// Null when the rigidbody has no entry in the index, which is the case before Enable and after
// Disable.
PhysicsBody* BodyOf(const Rigidbody2D& rb)
{
    auto it = S().index.find(&rb);
    return it == S().index.end() ? nullptr : it->second;
}

// Finds or makes the body for an object whose collider has no active rigidbody above it. It starts
// out static, and SyncBody picks the real type later from the triggers on it and from whether it
// was moved.
PhysicsBody& ImplicitBodyOf(GameObject& object)
{
    State& s = S();
    if (auto it = s.index.find(&object); it != s.index.end()) return *it->second;
    auto pb = std::make_unique<PhysicsBody>();
    pb->object = &object;
    const Affine& m = object.WorldMatrix();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {m.tx, m.ty};
    def.angle = m.RotationDegrees() * Mathf::Deg2Rad;
    def.fixedRotation = true;
    // The record lives on the heap, so this address stays valid when the owning pointer moves into
    // the vector. VelocityBefore reads it back.
    def.userData.pointer = reinterpret_cast<uintptr_t>(pb.get());
    pb->body = TheWorld().CreateBody(&def);
    // Counts the starting pose as already matched; otherwise FollowObject would mark a new body as
    // moved and it would turn kinematic.
    pb->syncedVersion = object.TransformVersion();
    s.index[&object] = pb.get();
    s.bodies.push_back(std::move(pb));
    return *s.bodies.back();
}

// Puts the body where its object stands, when the object was moved since the body last was.
void FollowObject(PhysicsBody& pb)
{
    GameObject* o = pb.object.Get();
    if (!o || !pb.body) return;
    std::uint64_t version = o->TransformVersion();
    if (version == pb.syncedVersion) return;
    const Affine& m = o->WorldMatrix();
    pb.body->SetTransform({m.tx, m.ty}, m.RotationDegrees() * Mathf::Deg2Rad);
    // Setting a transform does not wake a body in Box2D, and contacts between sleeping bodies are
    // not updated.
    pb.body->SetAwake(true);
    pb.syncedVersion = version;
    // Never cleared again for this body, so one without a rigidbody stays kinematic after its
    // first move, unless a trigger makes it dynamic.
    pb.moved = true;
}

// The nearest active rigidbody wins, starting at the collider's own object. A disabled one is
// passed over and the search goes on upwards.
Rigidbody2D* OwnerRigidbody(const Collider2D& c)
{
    for (GameObject* o = &c.gameObject(); o; o = o->Parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->IsActiveAndEnabled()) return rb;
    return nullptr;
}

const char* PhaseName(bool trigger, Phase phase)
{
    static const char* names[2][3] = {{"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"},
                                      {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"}};
    return names[trigger ? 1 : 0][static_cast<int>(phase)];
}

// Calls the handlers of one object. Components are walked by index: handlers may add components,
// and removed ones stay in place until the end of the frame.
void DeliverTo(GameObject& object, Collider2D& other, const Ref<Collider2D>& otherRef, bool trigger, Phase phase,
               Collision2D& collision)
{
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may add components to the object
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* comp = object.Components()[i].get();
        // Checked before every component, because a handler called earlier in this loop may have
        // destroyed the other collider, which is passed on by reference.
        if (!otherRef) return;
        if (!comp->Alive() || !comp->IsActiveAndEnabled()) continue;
        try {
            if (trigger) {
                auto* h = dynamic_cast<ITriggerHandler2D*>(comp);
                if (!h) continue;
                if (phase == Phase::Enter) h->OnTriggerEnter2D(other);
                if (phase == Phase::Stay) h->OnTriggerStay2D(other);
                if (phase == Phase::Exit) h->OnTriggerExit2D(other);
            } else {
                auto* h = dynamic_cast<ICollisionHandler2D*>(comp);
                if (!h) continue;
                if (phase == Phase::Enter) h->OnCollisionEnter2D(collision);
                if (phase == Phase::Stay) h->OnCollisionStay2D(collision);
                if (phase == Phase::Exit) h->OnCollisionExit2D(collision);
            }
        } catch (...) {
            // Caught for each component, so that one failing handler does not keep the rest from
            // hearing the event.
            LogCurrentException(comp->Describe() + " " + PhaseName(trigger, phase));
        }
    }
}

// Tells one side of a pair about the other, first on the collider's own object and then on its
// rigidbody's object if that is a different one. For triggers the collision stays empty, as their
// handlers receive the other collider alone.
void DeliverOne(Collider2D& self, Collider2D& other, const Pair& pair, bool selfIsA, Phase phase)
{
    Collision2D collision;
    if (!pair.trigger) {
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.AttachedRigidbody();
        collision.gameObject = &other.gameObject();
        // The other side's velocity minus this side's. With A at rest and B falling at (0, -5), A
        // is told (0, -5) and B is told (0, 5).
        collision.relativeVelocity = selfIsA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
        for (ContactPoint2D p : pair.points) {
            // Stored normals run from a to b. Flipping them for a means that either side gets
            // normals pointing from the other collider towards itself.
            if (selfIsA) p.normal = -p.normal;
            collision.contacts.push_back(p);
        }
    }
    Ref<Collider2D> otherRef(&other);
    Ref<GameObject> bodyObject;
    // Looked up before the first delivery and held by reference, since a handler may detach the
    // collider or destroy the rigidbody's object.
    if (Rigidbody2D* rb = self.AttachedRigidbody(); rb && &rb->gameObject() != &self.gameObject())
        bodyObject = &rb->gameObject();
    DeliverTo(self.gameObject(), other, otherRef, pair.trigger, phase, collision);
    if (GameObject* o = bodyObject.Get()) DeliverTo(*o, other, otherRef, pair.trigger, phase, collision);
}

}  // namespace

// --- Colliders ------------------------------------------------------------------------------

void PhysicsAccess::Enable(Collider2D& c)
{
    TheWorld();
    State& s = S();
    s.colliders.push_back(&c);
    // Attach at once, so that queries made in the same frame see it.
    SyncCollider(c, true);
    // Set after the sync, because a full sync clears it. The next sync, even a quick one, then
    // looks at the shapes again and picks up fields that were set right after enabling.
    c.fresh_ = true;
}

void PhysicsAccess::Detach(Collider2D& c)
{
    PhysicsBody* pb = c.body_;
    DestroyFixtures(c, c.fixtures_, pb);
    // With no recorded shapes and no fixtures, the next SyncCollider cannot take its shortcut and
    // builds the fixtures anew.
    c.built_.clear();
    c.body_ = nullptr;
    if (pb) std::erase(pb->colliders, &c);
}

void PhysicsAccess::Disable(Collider2D& c)
{
    State& s = S();
    std::erase(s.colliders, &c);
    Detach(c);
    // Detach has just added the id. It is dropped again because the pairs are ended right here, so
    // there is nothing to hold over to the next step.
    s.grace.erase(c.InstanceId());
    // Who still touches it hears that it left.
    std::vector<Pair> left;
    for (auto it = s.pairs.begin(); it != s.pairs.end();) {
        if (it->second.a.Get() == &c || it->second.b.Get() == &c) {
            left.push_back(it->second);
            it = s.pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (Pair& p : left) {
        bool selfIsA = p.a.Get() == &c;
        Collider2D* other = selfIsA ? p.b.Get() : p.a.Get();
        // Told only if it heard the enter and is still enabled. The collider being disabled is not
        // told itself.
        if (!other || !other->IsActiveAndEnabled() || !(selfIsA ? p.announcedB : p.announcedA)) continue;
        DeliverOne(*other, c, p, !selfIsA, Phase::Exit);
    }
}

// Makes sure the collider is on the right body with up-to-date fixtures. An unmoved collider
// leaves early in a quick sync unless it is fresh; otherwise shapes and settings are compared with
// what was last built, and fixtures are replaced only when something differs.
void PhysicsAccess::SyncCollider(Collider2D& c, bool full)
{
    std::uint64_t version = c.gameObject().TransformVersion();
    // Re-parenting changes the transform too, so an unmoved collider keeps its body.
    bool moved = !c.body_ || version != c.builtVersion_;
    if (!moved && !full && !c.fresh_) return;
    if (full) c.fresh_ = false;
    PhysicsBody* target = c.body_;
    if (moved) {
        if (Rigidbody2D* rb = OwnerRigidbody(c)) {
            target = BodyOf(*rb);
            // The rigidbody is enabled but not in the index, so there is no body to attach to and
            // the collider is left as it is.
            if (!target) return;
        } else {
            target = &ImplicitBodyOf(c.gameObject());
        }
        if (c.body_ != target) {
            Detach(c);
            c.body_ = target;
            target->colliders.push_back(&c);
        }
        // The body must stand where its object does before the relative frame is taken, or the
        // offset would include the distance the body still has to travel.
        FollowObject(*target);
    }
    if (!target->body) return;
    // Pose of the collider as seen from the body. With an unrotated body at (5, 0) and a plain
    // collider object at (7, 1), the offset is (2, 1). The body frame has no scale, so the
    // object's scale stays in this matrix.
    Affine relative = moved ? FrameOf(*target->body).Inverse() * c.gameObject().WorldMatrix() : c.builtFor_;
    std::vector<ColliderShape> shapes;
    c.GetShapes(shapes);
    c.builtVersion_ = version;
    // Colliders on a moving body get here in each full sync with the same relative frame. Keeping
    // their fixtures keeps their contacts too and lets a resting body sleep.
    if (!c.fixtures_.empty() || !c.built_.empty()) {
        if (shapes == c.built_ && Near(relative, c.builtFor_) && c.builtTrigger_ == c.isTrigger &&
            c.builtFriction_ == c.friction && c.builtBounciness_ == c.bounciness)
            return;
    }
    DestroyFixtures(c, c.fixtures_, target);
    BuildFixtures(*target->body, c, relative, shapes, c.fixtures_);
    c.built_ = std::move(shapes);
    c.builtFor_ = relative;
    c.builtTrigger_ = c.isTrigger;
    c.builtFriction_ = c.friction;
    c.builtBounciness_ = c.bounciness;
    // Box2D works the mass out from the fixtures when they change, so the rigidbody's own mass has
    // to be applied again.
    target->builtMass = -1;
    target->body->SetAwake(true);
}

// --- Hinge joints --------------------------------------------------------------------------

void PhysicsAccess::Enable(HingeJoint2D& joint)
{
    TheWorld();
    // The joint itself is made by SyncHinge in the next full sync, once the colliders and bodies
    // have been brought up to date.
    S().hinges.push_back(&joint);
}

void PhysicsAccess::Disable(HingeJoint2D& joint)
{
    std::erase(S().hinges, &joint);
    // When the world is gone its joints went with it, so the pointer is just forgotten.
    if (joint.joint_ && S().world) S().world->DestroyJoint(joint.joint_);
    joint.joint_ = nullptr;
}

// --- Rigidbodies ----------------------------------------------------------------------------

void PhysicsAccess::Enable(Rigidbody2D& rb)
{
    State& s = S();
    TheWorld();
    s.rigidbodies.push_back(&rb);
    auto pb = std::make_unique<PhysicsBody>();
    pb->object = &rb.gameObject();
    pb->rigidbody = &rb;
    const Affine& m = rb.gameObject().WorldMatrix();
    b2BodyDef def;
    // A starting value; SyncBody sets the type that bodyType and the triggers call for before the
    // first step.
    def.type = b2_dynamicBody;
    def.position = {m.tx, m.ty};
    def.angle = m.RotationDegrees() * Mathf::Deg2Rad;
    // Velocity set while there was no body, or saved by the last Disable, carries over into the
    // new one.
    def.linearVelocity = B(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * Mathf::Deg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(pb.get());
    pb->body = s.world->CreateBody(&def);
    pb->syncedVersion = rb.gameObject().TransformVersion();
    rb.body_ = pb->body;
    s.index[&rb] = pb.get();
    s.bodies.push_back(std::move(pb));
    // Colliders below that had bodies of their own (or a rigidbody further up) move over.
    for (Collider2D* c : std::vector<Collider2D*>(s.colliders))
        if (c->gameObject().IsChildOf(rb.gameObject()) || &c->gameObject() == &rb.gameObject()) SyncCollider(*c, true);
}

void PhysicsAccess::Disable(Rigidbody2D& rb)
{
    State& s = S();
    std::erase(s.rigidbodies, &rb);
    PhysicsBody* pb = BodyOf(rb);
    if (!pb) return;
    if (pb->body) {
        // Saved before the body goes, so that the getters keep answering and a later Enable can
        // resume the motion.
        rb.velocity_ = V(pb->body->GetLinearVelocity());
        rb.angularVelocity_ = pb->body->GetAngularVelocity() * Mathf::Rad2Deg;
    }
    // Walks a copy, because Detach removes the collider from this very list.
    for (Collider2D* c : std::vector<Collider2D*>(pb->colliders)) Detach(*c);
    DestroyJointsOf(pb->body);
    DestroyBody(*pb);
    rb.body_ = nullptr;
    // The index entry goes before the record is freed, and before the colliders look for a new
    // body, so that none can find the old one.
    s.index.erase(&rb);
    std::erase_if(s.bodies, [pb](auto& b) { return b.get() == pb; });
    // Its colliders find their new body now, so that queries see them at once.
    for (Collider2D* c : std::vector<Collider2D*>(s.colliders))
        if (!c->body_) SyncCollider(*c, true);
}

void PhysicsAccess::SetGravity(Vec2 gravity)
{
    // Stored as well as passed on, so that a value set before the world exists is used when it is
    // made.
    S().gravity = gravity;
    if (S().world) S().world->SetGravity(B(gravity));
}

b2World* PhysicsAccess::World()
{
    return S().world.get();
}

Rigidbody2D* PhysicsAccess::AttachedRigidbody(const Collider2D& c)
{
    return c.body_ ? c.body_->rigidbody : nullptr;
}

const std::vector<b2Fixture*>& PhysicsAccess::Fixtures(const Collider2D& c)
{
    return c.fixtures_;
}

Collider2D* PhysicsAccess::FromFixture(const b2Fixture* f)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps its user data as an integer
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// --- Keeping bodies where their objects are -------------------------------------------------

void PhysicsAccess::SyncBody(PhysicsBody& pb)
{
    GameObject* o = pb.object.Get();
    if (!o || !pb.body) return;
    b2Body& body = *pb.body;
    bool anyTrigger = std::any_of(pb.colliders.begin(), pb.colliders.end(), [](Collider2D* c) { return c->isTrigger; });
    // Comes before the choice of type, which depends on whether the object has been moved.
    FollowObject(pb);
    Rigidbody2D* rb = pb.rigidbody;
    b2BodyType type = b2_staticBody;
    pb.driven = false;
    pb.keepsVelocity = false;
    if (rb) {
        switch (rb->bodyType) {
        case RigidbodyType2D::Dynamic: type = b2_dynamicBody; break;
        case RigidbodyType2D::Kinematic:
            type = anyTrigger ? b2_dynamicBody : b2_kinematicBody;
            pb.driven = anyTrigger;
            pb.keepsVelocity = true;
            break;
        case RigidbodyType2D::Static:
            type = anyTrigger ? b2_dynamicBody : b2_staticBody;
            pb.driven = anyTrigger;
            break;
        }
    } else {
        // An untouched wall is static, a wall moved by hand is kinematic, and either becomes a
        // driven dynamic body once it carries a trigger.
        type = anyTrigger ? b2_dynamicBody : pb.moved ? b2_kinematicBody : b2_staticBody;
        pb.driven = anyTrigger;
    }
    if (body.GetType() != type) {
        body.SetType(type);
        // Box2D drops a body's contacts when its type changes, so its colliders get the grace of
        // one step to touch again.
        for (Collider2D* c : pb.colliders) S().grace.insert(c->InstanceId());
        pb.builtMass = -1;
    }
    body.SetGravityScale(pb.driven ? 0.f : rb ? rb->gravityScale : 1.f);
    body.SetFixedRotation(pb.driven || !rb || rb->freezeRotation);
    // Box2D does not update contacts between bodies that are both asleep, so a driven body stays
    // awake to go on noticing what it meets.
    body.SetSleepingAllowed(!pb.driven);
    if (rb) {
        body.SetLinearDamping(rb->linearDrag);
        body.SetAngularDamping(rb->angularDrag);
        if (body.IsEnabled() != rb->simulated) body.SetEnabled(rb->simulated);
    }
    // Replaces the mass that follows from the fixtures with the wanted one and scales the inertia
    // by the same factor. If the fixtures give mass 4 and inertia 2 and the wanted mass is 10, the
    // factor is 2.5 and the inertia becomes 5. Where the fixtures give no inertia, a tenth of the
    // mass stands in, here 1.
    if (type == b2_dynamicBody && pb.builtMass != (rb ? rb->mass : 1.f)) {
        float mass = rb ? std::max(rb->mass, 1e-4f) : 1.f;
        body.ResetMassData();
        b2MassData md;
        body.GetMassData(&md);
        float factor = md.mass > 0 ? mass / md.mass : 1.f;
        md.I = md.I > 0 ? md.I * factor : mass * 0.1f;
        md.mass = mass;
        body.SetMassData(&md);
        pb.builtMass = mass;
    }
}

// Creates, replaces or removes the Box2D joint to suit the current bodies, then copies over the
// limits and motor settings, which can change on a living joint.
void PhysicsAccess::SyncHinge(HingeJoint2D& h)
{
    State& s = S();
    auto* own = h.gameObject().GetComponent<Rigidbody2D>();
    b2Body* bodyB = own && own->IsActiveAndEnabled() ? own->body_ : nullptr;
    Rigidbody2D* other = h.connectedBody.Get();
    b2Body* bodyA = other && other->IsActiveAndEnabled() && other->body_ ? other->body_ : s.ground;
    // Box2D fixes the two bodies and the collide flag when a joint is created, so a change in one
    // of them needs a new joint.
    if (h.joint_ && (h.builtBodyA_ != bodyA || h.builtBodyB_ != bodyB || h.builtCollide_ != h.enableCollision)) {
        s.world->DestroyJoint(h.joint_);
        h.joint_ = nullptr;
    }
    // A hinge needs a body of its own and a different one to turn against. A joint left from
    // before has already been destroyed above.
    if (!bodyB || bodyA == bodyB) return;
    if (!h.joint_) {
        Vec2 worldAnchor = h.gameObject().TransformPoint({h.anchor, 0}).xy();
        Vec2 worldConnected = worldAnchor;
        if (h.autoConfigureConnectedAnchor)
            h.connectedAnchor = other ? other->gameObject().InverseTransformPoint({worldAnchor, 0}).xy() : worldAnchor;
        else
            worldConnected =
                other ? other->gameObject().TransformPoint({h.connectedAnchor, 0}).xy() : h.connectedAnchor;
        b2RevoluteJointDef def;
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        def.localAnchorA = bodyA->GetLocalPoint(B(worldConnected));
        def.localAnchorB = bodyB->GetLocalPoint(B(worldAnchor));
        // The angle between the bodies at this moment becomes the joint's zero. If B is 45 degrees
        // ahead of A now, limits of -30 and 30 let it swing between 15 and 75 degrees ahead.
        def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
        def.collideConnected = h.enableCollision;
        h.joint_ = s.world->CreateJoint(&def);
        h.builtBodyA_ = bodyA;
        h.builtBodyB_ = bodyB;
        h.builtCollide_ = h.enableCollision;
        bodyB->SetAwake(true);
    }
    auto* joint = static_cast<b2RevoluteJoint*>(h.joint_);
    joint->EnableLimit(h.useLimits);
    // Box2D requires the lower limit not to exceed the upper one, so swapped fields are put in
    // order: 30 and -10 become -10 and 30.
    float lower = std::min(h.lowerAngle, h.upperAngle) * Mathf::Deg2Rad;
    float upper = std::max(h.lowerAngle, h.upperAngle) * Mathf::Deg2Rad;
    if (joint->GetLowerLimit() != lower || joint->GetUpperLimit() != upper) joint->SetLimits(lower, upper);
    joint->EnableMotor(h.useMotor);
    joint->SetMotorSpeed(h.motorSpeed * Mathf::Deg2Rad);
    joint->SetMaxMotorTorque(h.maxMotorTorque);
}

void PhysicsAccess::Sync(bool full)
{
    State& s = S();
    if (!s.world) return;
    for (Collider2D* c : std::vector<Collider2D*>(s.colliders)) SyncCollider(*c, full);
    if (!full) {
        for (auto& pb : s.bodies) FollowObject(*pb);
        return;
    }
    // Follows the colliders, because the body type depends on their triggers and the mass on their
    // fixtures.
    for (auto& pb : s.bodies) SyncBody(*pb);
    // Bodies of their own that lost their last collider go.
    std::erase_if(s.bodies, [&s](std::unique_ptr<PhysicsBody>& b) {
        if (b->rigidbody || !b->colliders.empty()) return false;
        // Searched by value, since the object whose address is the key may already be gone.
        for (auto it = s.index.begin(); it != s.index.end(); ++it)
            if (it->second == b.get()) {
                s.index.erase(it);
                break;
            }
        DestroyBody(*b);
        return true;
    });
    // Comes last, as joints need the final set of bodies.
    for (HingeJoint2D* h : s.hinges) SyncHinge(*h);
}

// --- Stepping -------------------------------------------------------------------------------

void PhysicsAccess::BeforeStep(PhysicsBody& pb, float dt)
{
    b2Body& body = *pb.body;
    pb.heldPosition = body.GetPosition();
    pb.heldAngle = body.GetAngle();
    pb.heldVelocity = body.GetLinearVelocity();
    pb.heldSpin = body.GetAngularVelocity();
    // Contacts may push a driven body about during the step, so its velocity is always put back.
    pb.restoreVelocity = pb.driven;
    Rigidbody2D* rb = pb.rigidbody;
    if (!rb) return;
    if (rb->hasMove_) {
        // Going from x = 2 to x = 3 with a dt of 0.02 takes a velocity of 50. The request is used
        // up here, and AfterStep brings the former velocity back.
        body.SetLinearVelocity(B((rb->move_ - V(body.GetPosition())) / dt));
        pb.restoreVelocity = true;
        rb->hasMove_ = false;
    }
    if (rb->hasTurn_) {
        body.SetAngularVelocity((rb->turn_ * Mathf::Deg2Rad - body.GetAngle()) / dt);
        pb.restoreVelocity = true;
        rb->hasTurn_ = false;
    }
    if (pb.restoreVelocity) body.SetAwake(true);
}

// Undoes what the step should not keep and writes the resulting pose to the object. Bodies without
// a rigidbody never move their object.
void PhysicsAccess::AfterStep(PhysicsBody& pb)
{
    b2Body& body = *pb.body;
    GameObject* o = pb.object.Get();
    if (!o) return;
    Rigidbody2D* rb = pb.rigidbody;
    if (pb.driven && !pb.keepsVelocity) {
        // Held where its object stands: whatever touched it does not move it.
        body.SetTransform(pb.heldPosition, pb.heldAngle);
        body.SetLinearVelocity({0, 0});
        body.SetAngularVelocity(0);
        return;
    }
    if (pb.restoreVelocity) {
        body.SetLinearVelocity(pb.heldVelocity);
        body.SetAngularVelocity(pb.heldSpin);
    }
    if (!rb || body.GetType() == b2_staticBody || !body.IsAwake()) return;
    b2Vec2 p = body.GetPosition();
    Vec3 position = o->Position();
    // Written only on a real change, so that a resting object does not get a new transform
    // version, which would make its colliders look moved. Box2D knows no z, so the object keeps
    // its own.
    if (p.x != pb.heldPosition.x || p.y != pb.heldPosition.y) o->SetPosition({p.x, p.y, position.z});
    float turned = body.GetAngle() - pb.heldAngle;
    if (std::fabs(turned) > 1e-7f) {
        Vec3 e = o->LocalEulerAngles();
        bool mirrored = o->WorldMatrix().Mirrored();
        // Adds the turn to the local angle, which leaves x, y and the parent's rotation alone.
        // Mirroring reverses the sense of rotation: a turn of 0.1 radians adds about 5.73 degrees
        // normally and subtracts them when mirrored.
        o->SetLocalEulerAngles({e.x, e.y, e.z + (mirrored ? -turned : turned) * Mathf::Rad2Deg});
    }
    // Without this, FollowObject would take the engine's own write for a move by hand.
    pb.syncedVersion = o->TransformVersion();
}

namespace {

// The solver has already changed the velocities when contacts are read, so the value saved by
// BeforeStep is used. A body without a record gives its current velocity.
Vec2 VelocityBefore(b2Fixture* f)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps its user data as an integer
    auto* pb = reinterpret_cast<PhysicsBody*>(f->GetBody()->GetUserData().pointer);
    return pb ? V(pb->heldVelocity) : V(f->GetBody()->GetLinearVelocity());
}

// Compares the pairs touching now with those of the last step to find enters, stays and exits,
// installs the new list and then calls the handlers.
void CollectAndDeliver()
{
    State& s = S();
    std::map<PairKey, Pair> now;
    for (b2Contact* contact = s.world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider2D* a = PhysicsAccess::FromFixture(contact->GetFixtureA());
        Collider2D* b = PhysicsAccess::FromFixture(contact->GetFixtureB());
        if (!a || !b || a == b) continue;
        bool swap = b->InstanceId() < a->InstanceId();
        if (swap) std::swap(a, b);
        // Colliders made of several fixtures can have several contacts. They all land in this one
        // entry, so each side hears one event per step with the points gathered.
        Pair& p = now[{a->InstanceId(), b->InstanceId()}];
        p.a = a;
        p.b = b;
        p.trigger = p.trigger || contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        if (!p.trigger) {
            // The swap exchanged a and b but not the contact's fixtures, so these are picked
            // crosswise to match.
            p.velocityA = VelocityBefore(swap ? contact->GetFixtureB() : contact->GetFixtureA());
            p.velocityB = VelocityBefore(swap ? contact->GetFixtureA() : contact->GetFixtureB());
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            // The world manifold has room for more points than are in use; just the first
            // pointCount are valid.
            for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
                p.points.push_back({V(wm.points[i]), swap ? -V(wm.normal) : V(wm.normal)});
        }
    }
    std::vector<Event> events;
    events.reserve(now.size());
    for (auto& [key, pair] : now) {
        auto old = s.pairs.find(key);
        if (old != s.pairs.end()) {
            // What each side has heard carries over to the new entry, or a pair that stays would
            // later miss its exit.
            pair.announcedA = old->second.announcedA;
            pair.announcedB = old->second.announcedB;
        }
        events.push_back({key, old != s.pairs.end() ? Phase::Stay : Phase::Enter});
    }
    std::map<PairKey, Pair> left;
    for (auto& [key, pair] : s.pairs) {
        if (now.count(key)) continue;
        // A collider whose fixtures were just made again may not touch until the next step.
        if (s.grace.count(key.a) || s.grace.count(key.b)) {
            // Carried over without an event: neither side hears a stay or an exit. The grace ends
            // below, so a pair still apart after the next step does exit then.
            now[key] = pair;
            continue;
        }
        left[key] = pair;
        events.push_back({key, Phase::Exit});
    }
    s.grace.clear();
    // Installed before any handler runs, so that a handler that disables a collider works on the
    // current list.
    s.pairs = std::move(now);
    // Exits first, then stays, then enters; each by pair.
    std::sort(events.begin(), events.end(),
              [](const Event& x, const Event& y) { return x.phase != y.phase ? x.phase > y.phase : x.key < y.key; });
    for (const Event& e : events) {
        for (bool sideA : {true, false}) {
            // An earlier handler may have switched either side off, or parted them; the pair is
            // read again for each side, as handlers change the list.
            const Pair* live = nullptr;
            if (e.phase == Phase::Exit) {
                // Pairs that ended are no longer in the shared list, so they are read from this
                // local one.
                live = &left[e.key];
            } else {
                auto it = s.pairs.find(e.key);
                if (it == s.pairs.end()) break;
                live = &it->second;
            }
            Collider2D* self = (sideA ? live->a : live->b).Get();
            Collider2D* other = (sideA ? live->b : live->a).Get();
            if (!self || !other) break;
            if (e.phase == Phase::Enter) {
                // Marked before the call, so that if the handler disables the other collider, this
                // side still hears the exit.
                Pair& entered = s.pairs[e.key];
                (sideA ? entered.announcedA : entered.announcedB) = true;
            } else if (!(sideA ? live->announcedA : live->announcedB)) {
                continue;
            }
            // The handler may erase the entry from the list while DeliverOne is still reading it.
            Pair copy = *live;
            DeliverOne(*self, *other, copy, sideA, e.phase);
        }
    }
}

}  // namespace

// Spends frame time in fixed steps. A frame worth 2.5 steps runs two and leaves half a step for
// the next one.
void PhysicsAccess::Simulate()
{
    State& s = S();
    if (!s.world) return;
    s.accumulator += Time::DeltaTime();
    int steps = 0;
    constexpr float dt = Physics2D::FixedTimeStep;
    // The small allowance keeps rounding in the sum from putting off a step that is due.
    while (s.accumulator >= dt - 1e-6f && steps < MaxStepsPerFrame) {
        s.accumulator -= dt;
        ++steps;
        // Repeated for every step, because the handlers of the step before may have moved, enabled
        // or changed things.
        Sync(true);
        for (auto& pb : s.bodies)
            if (pb->body) BeforeStep(*pb, dt);
        s.world->Step(dt, VelocityIterations, PositionIterations);
        for (auto& pb : s.bodies)
            if (pb->body) AfterStep(*pb);
        // Runs after the poses are written back, so handlers see objects where this step put them.
        CollectAndDeliver();
    }
    // At the limit the remaining time is dropped, so the game slows down instead of carrying a
    // growing debt into later frames.
    if (steps == MaxStepsPerFrame) s.accumulator = 0;
}

}  // namespace Engine::detail
