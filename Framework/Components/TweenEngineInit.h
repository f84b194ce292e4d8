#pragma once
// The start-up glue of the tweens: after the first scene has loaded, each class sets the tweens
// up and makes them follow the game's pause. The framework's class resumes only the tweens its
// pause stopped; the game module's resumes every tween that was paused when the pause came.

#include <vector>

#include "Engine/Animation/Tween.h"

namespace Qel {
namespace Initialize {

class TweenEngineInit {
public:
    static void InitDefault();
    static void OnPause(bool paused);
    static const std::vector<Engine::Tween>& PausedTweens();
};

}  // namespace Initialize

class TweenEngineInit {
public:
    static constexpr int tweenCapacity = 200;
    static constexpr int sequenceCapacity = 10;
    static void InitDefault();
    static void OnPause(bool paused);
    static const std::vector<Engine::Tween>& PausedTweens();
};

}  // namespace Qel
