#pragma once
// The operations of the injections scene, in the order they are played; every instrument and
// tool button of that scene belongs to one.

#include <cstdint>

namespace Game {

enum class InjectionOperationType : std::int32_t {
    STERILIZATION = 0,
    INJECTION = 1,
    PLASTER = 2,
    STICKER = 3,
    STAMP = 4,
};

}  // namespace Game
