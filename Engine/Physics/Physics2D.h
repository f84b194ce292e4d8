#pragma once
// Questions to the 2D physics world, and its settings. Queries see every enabled collider,
// triggers too, where it stands now (objects moved since the last step are taken into account).
// A layer mask has bit n set for objects of layer n.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Ref.h"

namespace Engine {

class Collider2D;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

namespace Physics2D {

inline constexpr int AllLayers = -1;
inline constexpr float FixedTimeStep = 0.02f;

// Colliders under the point, nearest the eye (smallest z) first.
Collider2D* OverlapPoint(Vec2 point, int layerMask = AllLayers);
std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = AllLayers);
Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = AllLayers);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = AllLayers);
// The first collider along the ray; one that holds the origin is hit at distance 0.
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e4f, int layerMask = AllLayers);
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = 1e4f, int layerMask = AllLayers);

Vec2 Gravity();
void SetGravity(Vec2 gravity);

// Brings every body to where its object stands now; queries and steps do it themselves.
void SyncTransforms();
// Runs the fixed steps due for this frame's time; the world calls it early in every frame.
void Simulate();

}  // namespace Physics2D
}  // namespace Engine
