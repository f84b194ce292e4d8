#include "Game/Scripts/Interface/CameraAspectResizer.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"

namespace Game {

void CameraAspectResizer::Start()
{
    _camera = GetComponent<Engine::Camera>();
    if (!_camera) {
        Engine::Log::Error("[ERROR] CameraAspectResizer need Camera component !");
        return;
    }
    _defaultCameraSize = _camera->orthographicSize;
    _restingSize = _defaultCameraSize;
    Resize();
}

void CameraAspectResizer::Update()
{
    // Before the late updates, so that a finger built again for the new shape sees the new view.
    auto* camera = _camera.Get();
    if (!camera || camera->View().Aspect() == _aspect) return;
    // A camera zoomed away by its scene stays there; the scene's way back takes the new size.
    bool resting = camera->orthographicSize == _restingSize;
    float zoomed = camera->orthographicSize;
    Resize();
    if (!resting) camera->orthographicSize = zoomed;
}

void CameraAspectResizer::Resize()
{
    auto* camera = _camera.Get();
    if (!camera) return;
    float aspect = camera->View().Aspect();
    _aspect = aspect;
    float size;
    if (aspect > 2.3f) {
        Engine::Log::Info("[x] Camera aspect ratio: [21x9]");
        size = _for_21x9;
    } else if (aspect > 1.7f) {
        Engine::Log::Info("[x] Camera aspect ratio: [16x9]");
        size = _for_16x9;
    } else if (aspect > 1.3f) {
        Engine::Log::Info("[x] Camera aspect ratio: [4x3]");
        size = _for_4x3;
    } else {
        return;
    }
    _restingSize = size > 0 ? size : _defaultCameraSize;
    camera->orthographicSize = _restingSize;
}

ENGINE_REGISTER_COMPONENT(CameraAspectResizer);

}  // namespace Game
