#pragma once
// What a component implements to hear when a trigger collider of its object (or of its
// rigidbody's colliders) starts, goes on and stops overlapping another collider. Called after the
// physics step, so a handler may disable, destroy and re-parent anything.

namespace Engine {

class Collider2D;

struct ITriggerHandler2D {
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
};

}  // namespace Engine
