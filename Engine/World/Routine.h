#pragma once
// Routines: C++20 coroutines that the world advances once per frame. A routine's first step runs
// at once when it is started, and so does the first step of a routine it awaits. A routine waits
// with `co_await Seconds(1)`, `RealSeconds`, `NextFrame()`, `EndOfFrame()`, `Until(...)`, another
// routine or a running routine's handle. A failure inside a routine is logged and ends it; an
// awaited routine's failure passes to the routine that awaits it.
//
// Write routines as member functions or free functions, not as lambdas with captures: the
// coroutine outlives the lambda object. With g++ 12, name an awaitable whose arguments are not
// trivially destructible before awaiting it (`auto step = Walk(name); co_await step;`).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class Object;
class Routine;

namespace detail {
enum class WaitKind { None, NextFrame, EndOfFrame, ScaledUntil, RealUntil, Predicate };

struct RoutineState {
    bool finished = false;
    bool stopRequested = false;
};

struct RoutinePromise {
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::int64_t frame = 0;
    std::function<bool()>* predicate = nullptr;  // owned; see Until
    std::coroutine_handle<RoutinePromise> child;
    std::coroutine_handle<RoutinePromise> parent;
    std::exception_ptr exception;

    ~RoutinePromise() { delete predicate; }
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
    void SetPredicate(std::function<bool()>* p)
    {
        delete predicate;
        predicate = p;
        wait = WaitKind::Predicate;
    }
};

using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;
void ClearWait(RoutinePromise& p);
}  // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(detail::RoutineCoroutine h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o) {
            Release();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Release(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    detail::RoutineCoroutine Take() { return std::exchange(handle_, {}); }

    // Awaiting a routine from inside another: its first step runs now.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(detail::RoutineCoroutine parent);
    void await_resume();

private:
    // Idempotent, so that a compiler that runs a temporary's destructor twice does no harm.
    void Release()
    {
        if (auto h = std::exchange(handle_, {})) h.destroy();
    }
    detail::RoutineCoroutine handle_;
};

inline Routine detail::RoutinePromise::get_return_object()
{
    return Routine(RoutineCoroutine::from_promise(*this));
}

// What Start returns: lets the starter stop the routine or wait for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->finished; }
    void Stop();
    explicit operator bool() const { return static_cast<bool>(state_); }
    bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<detail::RoutineState> state_;
};

// Waits that many seconds of scaled game time (at least one frame).
class Seconds {
public:
    explicit Seconds(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

// Waits that many seconds of real time, which runs on at time scale 0.
class RealSeconds {
public:
    explicit RealSeconds(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}
};

// Resumes after this frame's updates and drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}
};

// Waits until the condition holds; it is tested once per frame. The condition must capture only
// trivially destructible values (pointers, references, numbers), which keeps it safe with g++ 12.
class Until {
public:
    template <class F>
    requires std::is_trivially_destructible_v<F> && std::is_invocable_r_v<bool, F&>
    explicit Until(F condition) : condition_(new std::function<bool()>(condition)) {}
    bool await_ready() const;
    void await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}

private:
    mutable std::function<bool()>* condition_;
};

// Waits while the condition holds.
class While {
public:
    template <class F>
    requires std::is_trivially_destructible_v<F> && std::is_invocable_r_v<bool, F&>
    explicit While(F condition) : until_([condition]() mutable { return !condition(); }) {}
    bool await_ready() const { return until_.await_ready(); }
    void await_suspend(detail::RoutineCoroutine h) const { until_.await_suspend(h); }
    void await_resume() const noexcept {}

private:
    Until until_;
};

namespace Routines {
// Starts a routine. With an owner, it ends when the owner is destroyed (a component's routines
// also end when its object is deactivated); without one it lives for the run.
RoutineHandle Start(Routine routine, const Object* owner = nullptr);
void Stop(const RoutineHandle& handle);
void StopOwnedBy(const Object* owner);
void StopAll();
std::size_t RunningCount();
// Called by the world: the update pass and the end-of-frame pass.
void Tick();
void TickEndOfFrame();
}  // namespace Routines

}  // namespace Engine
