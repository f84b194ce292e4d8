#pragma once
// The tweens as a whole: killing every tween of an object, pausing and resuming all of them (the
// application pause does this), and the world system that advances them once a frame, in
// creation order, by scaled or real time. All tweens end without callbacks when the run ends.

#include <cstddef>
#include <vector>

#include "Engine/Animation/Tween.h"

namespace Engine {

class Object;

namespace Tweens {

// Kills the tweens whose target or link is `target`; returns how many.
int Kill(const Object& target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object& target);

// Pauses every playing tween; returns how many it paused.
int PauseAll();
// Plays every paused tween; returns how many.
int PlayAll();
std::vector<Tween> PausedTweens();
std::vector<Tween> PlayingTweens();
std::size_t ActiveCount();

// Room made ahead, so that the first tweens of a scene allocate nothing.
void SetCapacity(int tweens, int sequences);

// Advances every tween by this frame's time. The world calls it in its update phase; it is
// installed with the first tween.
void Update();

}  // namespace Tweens
}  // namespace Engine
