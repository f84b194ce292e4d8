#pragma once
// Sets its camera's orthographic size once, by the screen's aspect class, so that a scene laid
// out for one shape of screen still frames its subject on the others. A size of 0 or less keeps
// the size the scene gave the camera.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Camera;
}

namespace Game {

class CameraAspectResizer : public Engine::Component {
    ENGINE_COMPONENT(CameraAspectResizer, Engine::Component)
public:
    static void Reflect(Engine::Schema<CameraAspectResizer>& s)
    {
        s.Field("_for_21x9", &Self::_for_21x9)
            .Field("_for_16x9", &Self::_for_16x9)
            .Field("_for_4x3", &Self::_for_4x3)
            .Method("Resize", &Self::Resize);
    }

    void Resize();

    float _for_21x9 = 0;  // aspect above 2.3
    float _for_16x9 = 0;  // above 1.7 up to 2.3
    float _for_4x3 = 0;   // above 1.3 up to 1.7

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Camera> _camera;
    float _defaultCameraSize = 0;
};

}  // namespace Game
