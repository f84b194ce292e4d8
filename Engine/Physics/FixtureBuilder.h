#pragma once
// Turns a collider's outline into Box2D fixtures on a body, internal to the physics area: the
// outline is carried into the body's frame by `toBody` (which holds the object's scale and
// mirroring), convex outlines of up to eight corners become one polygon, others are cut into
// triangles, and circles take the larger of the two scales.

#include <vector>

#include "Engine/Physics/ColliderShape.h"
#include "Engine/World/Affine.h"

class b2Body;
class b2Fixture;

namespace Engine {
class Collider2D;
}

namespace Engine::detail {

void BuildFixtures(b2Body& body, Collider2D& collider, const Affine& toBody, const std::vector<ColliderShape>& shapes,
                   std::vector<b2Fixture*>& out);

}  // namespace Engine::detail
