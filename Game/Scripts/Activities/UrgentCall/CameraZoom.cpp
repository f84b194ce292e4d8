/*
 * Builds a tween that drives a camera's orthographic size to the given value. Getter and setter go
 * through a Ref, so a camera that has gone reads as 0 and is not written to.
 */
#include "Game/Scripts/Activities/UrgentCall/CameraZoom.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/World/GameObject.h"

namespace Game {

Engine::Tween CameraZoom::To(Engine::Camera& camera, float size, float seconds)
{
    Engine::Ref<Engine::Camera> ref(&camera);
    return Engine::Tween::To([ref] { return ref ? ref->orthographicSize : 0.f; },
                             [ref](float v) {
                                 if (auto* c = ref.Get()) c->orthographicSize = v;
                             },
                             size, seconds)
        .SetLink(camera.gameObject());
}

}  // namespace Game
