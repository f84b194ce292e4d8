#pragma once
// An orthographic camera on its object: what it sees is drawn each frame. The main camera is
// the first enabled one; it also maps screen points to the world for input.

#include <vector>

#include "Engine/Graphics/CameraView.h"
#include "Engine/World/Component.h"

namespace Engine {

template <class T>
class Schema;

class Camera : public Component {
    ENGINE_COMPONENT(Camera, Component)
public:
    float orthographicSize = 5.4f;
    Color backgroundColor{0.5f, 0.5f, 0.5f, 1};

    static void Reflect(Schema<Camera>& s);
    static Camera* Main();
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& Enabled();

    // What the camera sees on a screen of the current size.
    CameraView View() const;
    Vec2 WorldToScreen(Vec2 world) const { return View().WorldToScreen(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().ScreenToWorld(screen); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
