#pragma once
// The frame loop of the world. One Step advances the clocks, runs pending scene loads, starts,
// updates, routines and late updates, then (when asked to draw) the drawing systems, then the
// end-of-frame routines, and frees what was destroyed. Engine areas hook their own work into the
// phases as systems: input and physics early, tweens and skeletons with the updates, drawing last.

#include <functional>
#include <string>
#include <utility>

namespace Engine::World {

enum class Phase { Early, Update, Late, Render, EndOfFrame };

// Lower order runs first within a phase. Returns a token for RemoveSystem.
int AddSystem(Phase phase, std::string name, std::function<void()> run, int order = 0);
void RemoveSystem(int token);

void Step(float realSeconds, bool draw = true);

// How many components take an update and a late update each frame.
std::pair<std::size_t, std::size_t> UpdateListSizes();

// Ends the run: every scene and persistent object is destroyed, routines stop, class-wide events
// and run statics reset and the clocks go back to zero; systems stay installed.
void Shutdown();

// Called when a run ends, after the objects are gone (areas reset their own state here).
int AddShutdownHook(std::function<void()> hook);

}  // namespace Engine::World
