/*
 * Tweens a camera's size, and pairs that with a move for one or two cameras over the same time, so
 * the end of the returned move also marks the end of the zoom.
 */
#include "Game/Scripts/Interface/CameraZoom.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Ref.h"

namespace Game {

Engine::Tween CameraZoom::To(Engine::Camera& camera, float size, float seconds)
{
    // Should the camera be gone, the getter gives 0 and the setter does nothing.
    Engine::Ref<Engine::Camera> ref(&camera);
    return Engine::Tween::To([ref] { return ref ? ref->orthographicSize : 0.f; },
                             [ref](float v) {
                                 if (auto* c = ref.Get()) c->orthographicSize = v;
                             },
                             size, seconds)
        .SetLink(camera.gameObject());
}

Engine::Tween CameraZoom::Move(Engine::Camera* interfaceCamera, Engine::Vec3 position, float size, float seconds)
{
    Engine::Tween mainMove;
    auto* main = Engine::Camera::Main();
    // The second entry is null when both are one camera, which would otherwise get two sets of
    // tweens.
    for (auto* camera : {main, interfaceCamera == main ? nullptr : interfaceCamera}) {
        if (!camera) continue;
        To(*camera, size, seconds);
        auto move = Engine::Tween::Move(camera->gameObject(), position, seconds);
        if (camera == main) mainMove = move;
    }
    return mainMove;
}

}  // namespace Game
