#pragma once
// How a path would turn what moves along it. The engine's paths move the finger without turning
// it, so the drags only keep the mode they were given.

namespace Qel {

enum class PathMode { Ignore = 0, Full3D = 1, TopDown2D = 2, Sidescroller2D = 3 };

}  // namespace Qel
