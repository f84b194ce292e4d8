/*
 * Ties each obstacle kind's number to its name through two enums and the EnumMembers tables that
 * list them. The house spawner draws a number, casts it to the enum and looks up the name to find
 * the pool, so numbers, names and pools must be changed together.
 */
#pragma once
// The kinds of obstacle the two cart runs throw at the cart. A member's name is the name of the
// pool its copies come from, so a scene's pool set-up lists one template per member.

#include <array>
#include <cstdint>

#include "Framework/Utils/EnumNames.h"

namespace Game {

// The numbers run from 0 to 10 without a gap, because the spawner draws from 0 up to the count of
// pools. With only 9 pools set up, kinds 9 and 10 would never be drawn.
enum class RunnerHouseObstacles : std::int32_t {
    ObstacleBexo = 0,
    ObstacleHollin = 1,
    ObstacleUlmish = 2,
    ObstacleTarvo = 3,
    ObstacleMabble = 4,
    ObstacleTable = 5,
    ObstacleVedro = 6,
    ObstacleHalat = 7,
    ObstacleBox = 8,
    ObstacleSushilka = 9,
    ObstacleBucket = 10,
};

// Numbered from 0 to 9 without a gap, like the house kinds.
enum class UrgentCallObstacles : std::int32_t {
    ObstaclePostman = 0,
    ObstacleRedPasserby = 1,
    ObstacleGreenPasserby = 2,
    ObstacleVioletPasserby = 3,
    ObstacleStones = 4,
    ObstacleKust = 5,
    ObstacleHills = 6,
    ObstaclePuddle1 = 7,
    ObstaclePuddle2 = 8,
    ObstaclePuddle3 = 9,
};

}  // namespace Game

template <>
struct Qel::EnumMembers<Game::RunnerHouseObstacles> {
    using E = Game::RunnerHouseObstacles;
    // A new kind needs an entry here and a larger size: too many entries don't compile, but too
    // few leave blank ones at the end.
    static constexpr std::array<EnumMember<E>, 11> list{{
        {"ObstacleBexo", E::ObstacleBexo},
        {"ObstacleHollin", E::ObstacleHollin},
        {"ObstacleUlmish", E::ObstacleUlmish},
        {"ObstacleTarvo", E::ObstacleTarvo},
        {"ObstacleMabble", E::ObstacleMabble},
        {"ObstacleTable", E::ObstacleTable},
        {"ObstacleVedro", E::ObstacleVedro},
        {"ObstacleHalat", E::ObstacleHalat},
        {"ObstacleBox", E::ObstacleBox},
        {"ObstacleSushilka", E::ObstacleSushilka},
        {"ObstacleBucket", E::ObstacleBucket},
    }};
};

template <>
struct Qel::EnumMembers<Game::UrgentCallObstacles> {
    using E = Game::UrgentCallObstacles;
    // The size must match the ten members above, by the same rule as in the house table.
    static constexpr std::array<EnumMember<E>, 10> list{{
        {"ObstaclePostman", E::ObstaclePostman},
        {"ObstacleRedPasserby", E::ObstacleRedPasserby},
        {"ObstacleGreenPasserby", E::ObstacleGreenPasserby},
        {"ObstacleVioletPasserby", E::ObstacleVioletPasserby},
        {"ObstacleStones", E::ObstacleStones},
        {"ObstacleKust", E::ObstacleKust},
        {"ObstacleHills", E::ObstacleHills},
        {"ObstaclePuddle1", E::ObstaclePuddle1},
        {"ObstaclePuddle2", E::ObstaclePuddle2},
        {"ObstaclePuddle3", E::ObstaclePuddle3},
    }};
};
