/*
 * Keeps one list of enabled cameras, which cameras join and leave as they are switched on and off;
 * its front is the main camera. View copies the object's position and the current screen size into
 * a CameraView that does the maths.
 */
#include "Engine/Graphics/Camera.h"

#include <algorithm>
#include <vector>

#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"
#include "Engine/World/Screen.h"

namespace Engine {

namespace {
std::vector<Camera*>& Cameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::Reflect(Schema<Camera>& s)
{
    s.Field("orthographicSize", &Self::orthographicSize).Field("backgroundColor", &Self::backgroundColor);
}

Camera* Camera::Main()
{
    return Cameras().empty() ? nullptr : Cameras().front();
}

const std::vector<Camera*>& Camera::Enabled()
{
    return Cameras();
}

CameraView Camera::View() const
{
    CameraView view;
    view.position = gameObject().Position().xy();
    view.orthographicSize = orthographicSize;
    view.screenWidth = Screen::Width();
    view.screenHeight = Screen::Height();
    view.background = backgroundColor;
    return view;
}

void Camera::OnEnable()
{
    Cameras().push_back(this);
    // The mapping asks for Main on each call, so it follows the current main camera and needs no
    // undoing in OnDisable; with none, points pass through unchanged.
    Screen::SetCameraMapping([](Vec2 screen) { return Main() ? Main()->ScreenToWorld(screen) : screen; },
                             [](Vec2 world) { return Main() ? Main()->WorldToScreen(world) : world; });
}

void Camera::OnDisable()
{
    std::erase(Cameras(), this);
}

ENGINE_REGISTER_COMPONENT(Camera);

}  // namespace Engine
