#pragma once
// Moments worth recording for whoever watches a run (the playtest's trace, a test): a skeleton
// animation started, a hint appeared, the screen finished fading in. Areas and the framework
// report them here; nothing happens when nobody listens.

#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/World/Event.h"

namespace Engine::Probe {

// A figure started an animation: the object's path and the animation's name.
inline Event<const std::string&, const std::string&> animationStarted;
// The hint finger appeared, pointing at this world position.
inline Event<Vec3> hintShown;
// A scene transition finished fading in.
inline Event<const std::string&> fadedIn;

}  // namespace Engine::Probe
