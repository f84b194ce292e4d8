#pragma once
// The idle hints of the exercise scenes, asked of the scene's hint host at the finger's full size:
// a tap on a spot, or a drag round the points of a path.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Ref.h"

namespace Engine {
class GameObject;
}

namespace Game {

class ExerciseHints {
public:
    static constexpr float scale = 1;

    static void Tap(const Engine::Ref<Engine::GameObject>& spot);
    static void DragPath(const std::vector<Engine::Vec3>& path);
    // The world positions of the path's points, read once at the start.
    static std::vector<Engine::Vec3> Positions(const std::vector<Engine::Ref<Engine::GameObject>>& points);
};

}  // namespace Game
