#pragma once
// The pieces of equipment on the exercise map, each with its exercise scene.

#include <cstdint>
#include <optional>

#include "Game/Scripts/CustomSettings/Scenes.h"

namespace Game {

enum class FitnnessEquipmentTypes : std::int32_t { CROSSBAR = 0, ROAD = 1, BYKE = 2, RINGS = 3, BALL = 4, ROPE = 5 };

// The exercise scene of a piece of equipment; none for a value outside the list.
inline std::optional<Scenes> ExerciseScene(FitnnessEquipmentTypes type)
{
    switch (type) {
    case FitnnessEquipmentTypes::CROSSBAR: return Scenes::HollinExerciseCrossbar;
    case FitnnessEquipmentTypes::ROAD: return Scenes::HollinExerciseRunningTrack;
    case FitnnessEquipmentTypes::BYKE: return Scenes::HollinExerciseByke;
    case FitnnessEquipmentTypes::RINGS: return Scenes::HollinExerciseHoop;
    case FitnnessEquipmentTypes::BALL: return Scenes::HollinExerciseJumpBall;
    case FitnnessEquipmentTypes::ROPE: return Scenes::HollinExerciseJumpRope;
    }
    return std::nullopt;
}

}  // namespace Game
