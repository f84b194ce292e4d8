#pragma once
// State that belongs to one run of the application. Class-wide events and script statics are
// reset when the run ends, so that two runs in one process start alike.

#include <functional>
#include <utility>

namespace Engine {

namespace RunStatics {
// Registers a reset to be run by ResetAll; returns a token for Unregister.
int Register(std::function<void()> reset);
void Unregister(int token);
// Called when a run ends (and by tests between cases).
void ResetAll();
}  // namespace RunStatics

// A static value that returns to its initial value when the run ends.
template <class T>
class RunStatic {
public:
    template <class... A>
    explicit RunStatic(A&&... initial)
        : initial_(std::forward<A>(initial)...),
          value_(initial_),
          token_(RunStatics::Register([this] { value_ = initial_; }))
    {
    }
    ~RunStatic() { RunStatics::Unregister(token_); }
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    RunStatic& operator=(T value)
    {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }

private:
    T initial_;
    T value_;
    int token_;
};

}  // namespace Engine
