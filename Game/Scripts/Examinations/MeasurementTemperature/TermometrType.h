#pragma once
// The three kinds of thermometer of the temperature scene.

#include <cstdint>

namespace Game {

enum class TermometrType : std::int32_t {
    SIMPLE = 0,   // a glass one whose column grows
    ELECTRO = 1,  // a digital one that counts up
    LISER = 2,    // an infrared one that shows the value at once
};

}  // namespace Game
