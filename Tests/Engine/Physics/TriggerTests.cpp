#include "Engine/Physics/HingeJoint2D.h"
#include "PhysicsFixture.h"

using namespace Engine;

TEST_F(PhysicsTest, TriggersFireOnBothSidesForObjectsMovedByHand)
{
    auto& item = Box("Item", {-5, 0}, {1, 1}, true);
    item.AddComponent<ContactLog>();
    auto& patient = Box("Patient", {0, 0});  // neither has a rigidbody
    patient.AddComponent<ContactLog>();
    Steps(2);
    EXPECT_TRUE(log.empty());
    item.SetPosition({0.2f, 0, 0});
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Item:TriggerEnter:Patient", "Patient:TriggerEnter:Item"}));
    log.clear();
    Steps(3);
    EXPECT_TRUE(log.empty());  // no second enter while they stay together
    item.SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Item:TriggerExit:Patient", "Patient:TriggerExit:Item"}));
}

TEST_F(PhysicsTest, TriggersFireForAMovingKinematicBodyAgainstAStaticTrigger)
{
    // Box2D alone never lets these two meet.
    auto& wall = Box("Wall", {0, 0}, {1, 1}, true);
    wall.AddComponent<ContactLog>();
    auto& cart = Box("Cart", {-3, 0});
    cart.AddComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    cart.GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    Steps(40);
    EXPECT_EQ(log, (std::vector<std::string>{"Wall:TriggerEnter:Cart", "Wall:TriggerExit:Cart"}));
    EXPECT_GT(cart.Position().x, 2.f);  // the body moved its object
}

TEST_F(PhysicsTest, SwitchingAColliderOnWhileOverlappingFiresEnter)
{
    auto& slot = Box("Slot", {0, 0}, {1, 1}, true);
    slot.AddComponent<ContactLog>();
    auto* collider = slot.GetComponent<BoxCollider2D>();
    collider->SetEnabled(false);
    Box("Stamp", {0.3f, 0});
    Steps(2);
    EXPECT_TRUE(log.empty());
    collider->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Slot:TriggerEnter:Stamp"}));
    log.clear();
    collider->SetEnabled(false);  // the other side hears that it left; the switched-off side does not
    EXPECT_TRUE(log.empty());
    Steps(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, StaysAreReportedEveryStep)
{
    auto& zone = Box("Zone", {0, 0}, {2, 2}, true);
    zone.AddComponent<ContactLog>().logStays = true;
    Box("Cart", {0, 0});
    Steps(3);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Zone:TriggerEnter:Cart", "Zone:TriggerStay:Cart", "Zone:TriggerStay:Cart"}));
}

TEST_F(PhysicsTest, CollidersFollowScale)
{
    auto& o = Box("Grown", {0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}), nullptr);
    o.SetLocalScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}), o.GetComponent<BoxCollider2D>());
    // And the parent's scale, and triggers met only through it.
    auto& parent = GameObject::Create("Parent");
    auto& child = Box("Child", {5, 0}, {1, 1}, true);
    child.SetParent(&parent);
    child.AddComponent<ContactLog>();
    Box("Far", {6.2f, 0});
    Steps(1);
    EXPECT_TRUE(log.empty());
    parent.SetLocalScale({3, 3, 1});  // the child now stands at x 15, 3 wide
    child.SetPosition({6, 0, 0});
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Child:TriggerEnter:Far"}));
}

// Takes the other collider's object as its child and switches itself off on contact.
class Grabber : public Component, public ITriggerHandler2D {
    ENGINE_COMPONENT(Grabber, Component)
public:
    void OnTriggerEnter2D(Collider2D& other) override
    {
        other.gameObject().SetParent(&gameObject());
        other.gameObject().SetLocalPosition({0, 0, 0});
        gameObject().GetComponent<Collider2D>()->SetEnabled(false);
        WorldTest::log.push_back("grabbed " + other.gameObject().Name());
    }
};

TEST_F(PhysicsTest, HandlersMayReparentAndDisableDuringACallback)
{
    auto& hand = Box("Hand", {0, 0}, {1, 1}, true);
    hand.AddComponent<Grabber>();
    auto& a = Box("A", {3, 0});
    a.AddComponent<ContactLog>();
    auto& b = Box("B", {-3, 0});
    b.AddComponent<ContactLog>();
    Steps(1);
    a.SetPosition({0.2f, 0, 0});
    b.SetPosition({-0.2f, 0, 0});
    Steps(1);
    // The hand hears A first, grabs it and switches off before A or B heard of the touch: so
    // neither hears an enter nor an exit.
    EXPECT_EQ(log, (std::vector<std::string>{"grabbed A"}));
    EXPECT_EQ(a.Parent(), &hand);
    log.clear();
    Steps(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, DestroyingAnObjectInACallbackIsSafe)
{
    auto& zone = Box("Zone", {0, 0}, {1, 1}, true);
    auto& thing = Box("Thing", {3, 0});
    thing.AddComponent<ContactLog>();
    Ref<GameObject> ref(&thing);
    struct Eater : Component, ITriggerHandler2D {
        void OnTriggerEnter2D(Collider2D& other) override { Destroy(other.gameObject()); }
    };
    zone.AddComponent<Eater>();
    thing.SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(problems.empty());
}

TEST_F(PhysicsTest, DynamicBodiesFallWriteBackAndCollide)
{
    auto& ground = GameObject::Create("Ground");
    ground.SetPosition({0, -2, 0});
    ground.AddComponent<BoxCollider2D>().size = {20, 1};
    auto& ball = GameObject::Create("Ball");
    ball.AddComponent<CircleCollider2D>().radius = 0.5f;
    auto& rb = ball.AddComponent<Rigidbody2D>();
    auto& watcher = ball.AddComponent<ContactLog>();
    Steps(100);
    EXPECT_NEAR(ball.Position().y, -1.f, 0.05f);  // resting on the ground's top at -1.5
    EXPECT_EQ(log, (std::vector<std::string>{"Ball:CollisionEnter:Ground"}));
    EXPECT_EQ(watcher.last.otherCollider.Get(), ball.GetComponent<CircleCollider2D>());
    EXPECT_EQ(watcher.last.gameObject.Get(), &ground);
    ASSERT_FALSE(watcher.last.contacts.empty());
    EXPECT_NEAR(watcher.last.contacts[0].normal.y, 1.f, 0.01f);  // from the ground towards the ball
    EXPECT_GT(watcher.last.relativeVelocity.y, 1.f);             // the ground came up at the falling ball
    EXPECT_EQ(ball.GetComponent<CircleCollider2D>()->AttachedRigidbody(), &rb);
}

TEST_F(PhysicsTest, ARigidbodysObjectHearsTheContactsOfItsChildColliders)
{
    auto& cart = GameObject::Create("Cart");
    cart.SetPosition({-3, 0, 0});
    cart.AddComponent<Rigidbody2D>().gravityScale = 0;
    cart.AddComponent<ContactLog>();
    auto& bumper = Box("Bumper", {-2.5f, 0}, {1, 1}, true);
    bumper.SetParent(&cart);
    bumper.AddComponent<ContactLog>();
    Box("Puddle", {0, 0});
    cart.GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
    Steps(10);
    EXPECT_EQ(log, (std::vector<std::string>{"Bumper:TriggerEnter:Puddle", "Cart:TriggerEnter:Puddle"}));
    EXPECT_GT(bumper.Position().x, -0.5f);  // the child went along with its body
}
