#pragma once
// The figures that a colour plate can hide, and what a plate's figure is: its kind and the voice
// line that asks the child to find it. Written in scene files as `itemData="TRIANGLE 6wj-124"`.

#include <string>

#include "Engine/World/FieldCodec.h"

namespace Game {

enum class DaltonismElementsTypes {
    TRIANGLE = 0,
    CIRCLE = 1,
    SQUARE = 2,
    FOUR = 3,
    ONE = 4,
    TWO = 5,
    THREE = 6,
    NINE = 7,
    FIVE = 8,
};

struct DaltonismItem {
    DaltonismElementsTypes type = DaltonismElementsTypes::TRIANGLE;
    std::string audio;
};

}  // namespace Game

template <>
struct Engine::FieldCodec<Game::DaltonismItem> {
    static void Parse(std::string_view text, Game::DaltonismItem& out, LoadContext& ctx);
    static void Copy(Game::DaltonismItem& to, const Game::DaltonismItem& from, const CloneMap&) { to = from; }
};
