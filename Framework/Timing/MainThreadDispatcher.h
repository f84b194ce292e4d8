#pragma once
// A main-thread dispatcher for code written against one: Enqueue is NextFrameCall::Add.

#include "Framework/Timing/NextFrameCall.h"

namespace Qel {

class MainThreadDispatcher {
public:
    static void Enqueue(Action action) { NextFrameCall::Add(std::move(action)); }
};

}  // namespace Qel
