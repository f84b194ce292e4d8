/*
 * Tests place objects, advance time in fixed steps and compare the log. ContactLog writes one line
 * per callback in the order they arrive, into the log that WorldTest shares among all objects, so
 * a test can check the order across objects as well.
 */
#pragma once
// A clean world with helpers to make colliders and bodies, and a component that writes the
// trigger and collision callbacks of its object into the test's log.

#include <string>

#include "../World/WorldFixture.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collision2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/TriggerHandler2D.h"
#include "Engine/World/GameObject.h"

class PhysicsTest : public WorldTest {
protected:
    // The box is centred on its object: with the default size, one at {3, 0} covers x from 2.5 to
    // 3.5. Depth starts at 0.
    static Engine::GameObject& Box(const char* name, Engine::Vec2 at, Engine::Vec2 size = {1, 1}, bool trigger = false)
    {
        auto& o = Engine::GameObject::Create(name);
        o.SetPosition({at, 0});
        auto& box = o.AddComponent<Engine::BoxCollider2D>();
        box.size = size;
        box.isTrigger = trigger;
        return o;
    }
    // Whole physics steps (the fixed step is 0.02 s).
    static void Steps(int n) { Frames(n, Engine::Physics2D::FixedTimeStep); }
};

class ContactLog : public Engine::Component, public Engine::ITriggerHandler2D, public Engine::ICollisionHandler2D {
    ENGINE_COMPONENT(ContactLog, Engine::Component)
public:
    // Off by default, since stays come on every step and would swamp the enters and exits.
    bool logStays = false;
    void OnTriggerEnter2D(Engine::Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Engine::Collider2D& other) override
    {
        if (logStays) Note("TriggerStay", other);
    }
    void OnTriggerExit2D(Engine::Collider2D& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(Engine::Collision2D& c) override
    {
        // Copied so that a test can look at the contact after the step is over.
        last = c;
        Note("CollisionEnter", *c.collider);
    }
    void OnCollisionExit2D(Engine::Collision2D& c) override { Note("CollisionExit", *c.collider); }
    Engine::Collision2D last;

private:
    void Note(const char* what, Engine::Collider2D& other)
    {
        // Gives lines such as "Item:TriggerEnter:Patient", with the object that heard the callback
        // first.
        WorldTest::log.push_back(gameObject().Name() + ":" + what + ":" + other.gameObject().Name());
    }
};
