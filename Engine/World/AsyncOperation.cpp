/*
 * Ends an operation once; callbacks and awaiting routines both depend on done_.
 */
#include "Engine/World/AsyncOperation.h"

#include "Engine/World/Guard.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback)
{
    if (!callback) return;
    if (done_)
        Guarded("AsyncOperation", [&] { callback(*this); });
    else
        completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete(bool failed)
{
    if (done_) return;
    failed_ = failed;
    progress_ = 1;
    done_ = true;
    // done_ is already set and the list moved out, so a callback that registers another gets it
    // run at once and the loop's list never grows.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& c : callbacks) Guarded("AsyncOperation", [&] { c(*this); });
}

void AsyncOperation::await_suspend(detail::RoutineCoroutine h) const
{
    const bool* done = &done_;
    // The operation is kept alive by whoever awaits it (it holds the shared pointer).
    h.promise().SetPredicate(new std::function<bool()>([done] { return *done; }));
}

}  // namespace Engine
