#pragma once
// Places its object at an edge or the centre of the main camera's view, on either axis, with an
// offset: in world units, or for the centre-relative mode as a share of the view's half size, so
// that an object keeps its place on any screen shape. It aligns when created (or when it starts).

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Camera;
}

namespace Qel {

class Alignment : public Engine::Component {
    ENGINE_COMPONENT(Alignment, Engine::Component)
public:
    enum class hAlignment { none = 0, left = 1, center = 2, right = 3, centerRelative = 4 };
    enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3, centerRelative = 4 };

    static void Reflect(Engine::Schema<Alignment>& s);

    bool applyOnCreate = true;
    // Both axes centre-relative, whatever the modes say.
    bool relative = false;
    hAlignment hAlign = hAlignment::none;
    vAlignment vAlign = vAlignment::none;
    float xOffset = 0;
    float yOffset = 0;

    void SetAlignment();
    // Takes the offsets that keep the object where it stands, centre-relative on both axes.
    void GetRelativePosition();

    // Without a camera the position comes back unchanged; z is always kept.
    static Engine::Vec3 CalculatePosition(Engine::Vec3 current, const Engine::Camera* camera, hAlignment horizontal,
                                          vAlignment vertical, float xOffset, float yOffset);
    // The inverse: the offsets that put an object at `position`; 0 for a view of no size.
    static Engine::Vec2 CalculateOffsetForPosition(Engine::Vec3 position, const Engine::Camera* camera,
                                                   hAlignment horizontal, vAlignment vertical);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Qel
