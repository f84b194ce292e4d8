#pragma once
// Something that can say what lies under a screen point: each interface canvas, and the 2D
// physics world as the main camera sees it. The event system asks every registered raycaster and
// takes the nearest hit: interface before world, then higher sorting layer and order, then depth.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Input/PointerEvents.h"

namespace Engine {

class Raycaster {
public:
    Raycaster();
    virtual ~Raycaster();
    Raycaster(const Raycaster&) = delete;
    Raycaster& operator=(const Raycaster&) = delete;
    // Appends every hit at `screen` (pixels, origin top left).
    virtual void Raycast(Vec2 screen, std::vector<RaycastResult>& hits) = 0;
    // False while the raycaster's object is inactive.
    virtual bool IsActive() const { return true; }

    static const std::vector<Raycaster*>& All();
};

// Orders hits nearest first.
bool NearerHit(const RaycastResult& a, const RaycastResult& b);

}  // namespace Engine
