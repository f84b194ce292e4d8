#pragma once
// The progress of a scene load or unload. A load reports 0.9 for at least a frame before the new
// objects exist and then waits while activation is not allowed; routines can await it.

#include <functional>
#include <memory>

#include "Engine/World/Routine.h"

namespace Engine {

class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Runs once when the operation is done (at once when it is done already).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    bool await_ready() const noexcept { return done_; }
    void await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}

private:
    friend class SceneManager;
    void Complete(bool failed);

    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace Engine
