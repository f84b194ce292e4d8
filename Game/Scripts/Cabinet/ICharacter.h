#pragma once
// What every patient figure tells: which patient it stands for. The figures of the urgent-call
// patients answer 4 plus their home index. A figure's component implements it beside Component.

namespace Game {

class ICharacter {
public:
    virtual ~ICharacter() = default;
    virtual int GetIndex() const = 0;
};

}  // namespace Game
