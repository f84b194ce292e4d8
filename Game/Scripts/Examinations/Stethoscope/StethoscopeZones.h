#pragma once
// The listening spots of the stethoscope scene, which are also what each remedy cures.

namespace Game {

enum class StethoscopeZones { HEART = 0, LUNGS = 1, STOMACH = 2, HEEL = 3 };

}  // namespace Game
