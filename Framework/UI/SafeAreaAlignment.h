#pragma once
// Puts its object at an edge, a corner or the centre of the screen's safe area (or of the whole
// camera view), with an offset in world units: a button that must stay clear of a phone's notch.
// It aligns once, when made or when it starts.
//
//     <SafeAreaAlignment hAlign="right" vAlign="top" xOffset="-0.8" yOffset="-0.8"/>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Camera;
}

namespace Qel {

class SafeAreaAlignment : public Engine::Component {
    ENGINE_COMPONENT(SafeAreaAlignment, Engine::Component)
public:
    enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3 };
    enum class hAlignment { none = 0, left = 1, center = 2, right = 3 };

    bool applyOnCreate = true;
    bool relativeSafeArea = true;
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0;
    float yOffset = 0;

    static void Reflect(Engine::Schema<SafeAreaAlignment>& s);

    void SetAlignment();
    // Without a camera the point stays where it is.
    static Engine::Vec3 CalculatePosition(Engine::Vec3 point, const Engine::Camera* camera, hAlignment h, vAlignment v,
                                          float xOffset, float yOffset, bool relativeSafeArea);
    // The point's distance from the chosen edge or centre of the camera's view on each axis.
    static Engine::Vec2 CalculateOffsetForPosition(Engine::Vec3 point, const Engine::Camera* camera, hAlignment h,
                                                   vAlignment v);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Qel
