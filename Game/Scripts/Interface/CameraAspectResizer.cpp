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
    Resize();
}

void CameraAspectResizer::Resize()
{
    auto* camera = _camera.Get();
    if (!camera) return;
    float aspect = camera->View().Aspect();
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
    camera->orthographicSize = size > 0 ? size : _defaultCameraSize;
}

ENGINE_REGISTER_COMPONENT(CameraAspectResizer);

}  // namespace Game
