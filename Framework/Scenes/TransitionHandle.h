#pragma once
// What a switch request returns: the transition it started or joined, or nothing when it was
// refused. Fluent settings through an empty handle go to an inert transition and change nothing,
// so `SwitchToScene("None")->FadeInDuration(0)` is harmless.

#include <memory>

namespace Qel {

class TransitionHandler;

class TransitionHandle {
public:
    TransitionHandle() = default;
    TransitionHandle(std::shared_ptr<TransitionHandler> handler) : handler_(std::move(handler)) {}

    explicit operator bool() const { return static_cast<bool>(handler_); }
    TransitionHandler* operator->() const;
    TransitionHandler& operator*() const { return *operator->(); }
    TransitionHandler* get() const { return handler_.get(); }
    const std::shared_ptr<TransitionHandler>& shared() const { return handler_; }
    bool operator==(const TransitionHandle& o) const { return handler_ == o.handler_; }

private:
    std::shared_ptr<TransitionHandler> handler_;
};

}  // namespace Qel
