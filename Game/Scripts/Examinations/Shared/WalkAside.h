#pragma once
// A helper who steps out of a close-up's way and back: the figure turns the way it goes, walks
// there at an even pace and, arrived, faces left again and stands idle. The stethoscope's nurse and
// the vision test's doctor walk so.

#include "Engine/Animation/Tween.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Game {

struct WalkAside {
    static constexpr float speed = 3;

    static Engine::Tween To(Engine::SkeletonAnimation& figure, float x);
};

}  // namespace Game
