#pragma once
// Sets its camera's orthographic size by the screen's aspect class, so that a scene laid out for
// one shape of screen still frames its subject on the others; when the window changes its shape
// mid-scene, the camera takes the new class's size. A size of 0 or less keeps the size the scene
// gave the camera. A script that zooms the camera away goes back to RestingSize().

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
    // The size the camera rests at on the present shape of screen.
    float RestingSize() const { return _restingSize; }

    float _for_21x9 = 0;  // aspect above 2.3
    float _for_16x9 = 0;  // above 1.7 up to 2.3
    float _for_4x3 = 0;   // above 1.3 up to 1.7

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Camera> _camera;
    float _defaultCameraSize = 0;
    float _restingSize = 0;
    float _aspect = 0;  // of the screen the resting size was chosen for
};

}  // namespace Game
