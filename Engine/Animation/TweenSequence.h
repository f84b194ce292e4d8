#pragma once
// A tween made of tweens, callbacks and pauses laid out on one time line: Append puts the next
// after everything so far, Join runs it with the last one added, Insert at a given time. The
// tweens put into a sequence belong to it and are driven only by it. A sequence has a linear
// ease unless set otherwise, and loops, pauses and completes like any tween.

#include <functional>

#include "Engine/Animation/Tween.h"

namespace Engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence Append(Tween tween) const;
    Sequence Join(Tween tween) const;
    Sequence Insert(float at, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> call) const;
    Sequence InsertCallback(float at, std::function<void()> call) const;

private:
    using Tween::Tween;
};

}  // namespace Engine
