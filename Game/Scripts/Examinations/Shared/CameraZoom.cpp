/*
 * Glides the main camera and a separate interface camera to the same position and orthographic
 * size over the same time, handing back only the main camera's move.
 */
#include "Game/Scripts/Examinations/Shared/CameraZoom.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Ref.h"

namespace Game {

Engine::Tween CameraZoom::Move(Engine::Camera* interfaceCamera, Engine::Vec3 position, float size, float seconds)
{
    Engine::Tween mainMove;
    auto* main = Engine::Camera::Main();
    // When both are one camera the second entry becomes null, so it isn't tweened twice.
    for (auto* camera : {main, interfaceCamera == main ? nullptr : interfaceCamera}) {
        if (!camera) continue;
        auto& object = camera->gameObject();
        // The tween outlives this call, so it holds a Ref and checks it at each step in case the
        // camera has gone.
        Engine::Ref<Engine::Camera> cam(camera);
        Engine::Tween::To([cam] { return cam ? cam->orthographicSize : 0.f; },
                          [cam](float value) {
                              if (auto* c = cam.Get()) c->orthographicSize = value;
                          },
                          size, seconds)
            .SetLink(object);
        auto move = Engine::Tween::Move(object, position, seconds);
        if (camera == main) mainMove = move;
    }
    return mainMove;
}

}  // namespace Game
