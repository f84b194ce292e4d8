#pragma once
// A callable with an identity: a free function, a method on a receiver, or a lambda. Two
// delegates are equal when they call the same function on the same receiver; lambdas with
// captures are equal only to their own copies. A delegate whose receiver (or owner) is a scene
// object does nothing once that object is destroyed, so that a queued call, a timed call or an
// event listener never reaches into a dead object.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/World/Object.h"

namespace Qel {

namespace detail {
std::uint64_t NextDelegateId();
}

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
public:
    using FunctionPointer = void (*)(Args...);

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    Delegate(FunctionPointer function)
    {
        if (!function) return;
        thunk_ = &CallFunction;
        std::memcpy(bytes_.data(), &function, sizeof function);
    }
    template <class T>
    Delegate(T* receiver, void (T::*method)(Args...))
    {
        static_assert(sizeof method <= sizeof(bytes_), "unexpected method pointer size");
        if (!receiver || !method) return;
        thunk_ = &CallMethod<T>;
        receiver_ = receiver;
        std::memcpy(bytes_.data(), &method, sizeof method);
        if constexpr (std::is_base_of_v<Engine::Object, T>)
            anchor_ = static_cast<const Engine::Object*>(receiver)->Anchor();
    }
    // A lambda or other function object. One without captures counts as the plain function it is.
    // The constraint keeps Delegate itself away from this overload, so copies and moves still
    // take the copy and move constructors.
    // NOLINTBEGIN(bugprone-forwarding-reference-overload)
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<void, F&, Args...>) Delegate(F&& function)
    {
        if constexpr (std::is_convertible_v<F, FunctionPointer>) {
            *this = Delegate(static_cast<FunctionPointer>(function));
        } else {
            lambda_ = std::forward<F>(function);
            unique_ = detail::NextDelegateId();
        }
    }
    // NOLINTEND(bugprone-forwarding-reference-overload)
    // A function object that lives only as long as `owner`.
    template <class F>
    Delegate(const Engine::Object* owner, F&& function) : Delegate(std::forward<F>(function))
    {
        BindTo(owner);
    }

    // Ties the delegate to the life of `owner` as well, unless it is tied to something already.
    Delegate& BindTo(const Engine::Object* owner)
    {
        if (owner && !anchor_) anchor_ = owner->Anchor();
        return *this;
    }

    explicit operator bool() const { return thunk_ || lambda_; }
    // True when the receiver or owner it belongs to is gone: calling it does nothing.
    bool Expired() const { return anchor_ && !anchor_->alive; }

    void operator()(Args... args) const
    {
        if (Expired()) return;
        if (thunk_)
            thunk_(receiver_, bytes_.data(), args...);
        else if (lambda_)
            lambda_(args...);
    }

    bool operator==(const Delegate& o) const
    {
        return thunk_ == o.thunk_ && receiver_ == o.receiver_ && bytes_ == o.bytes_ && unique_ == o.unique_ &&
               static_cast<bool>(lambda_) == static_cast<bool>(o.lambda_);
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    using Thunk = void (*)(void*, const unsigned char*, Args...);

    static void CallFunction(void*, const unsigned char* bytes, Args... args)
    {
        FunctionPointer f;
        std::memcpy(&f, bytes, sizeof f);
        f(args...);
    }
    template <class T>
    static void CallMethod(void* receiver, const unsigned char* bytes, Args... args)
    {
        void (T::*method)(Args...);
        std::memcpy(&method, bytes, sizeof method);
        (static_cast<T*>(receiver)->*method)(args...);
    }

    Thunk thunk_ = nullptr;
    void* receiver_ = nullptr;
    std::array<unsigned char, 16> bytes_{};
    std::uint64_t unique_ = 0;
    std::function<void(Args...)> lambda_;
    std::shared_ptr<Engine::detail::Anchor> anchor_;
};

// What the timing services run: a call with no arguments.
using Action = Delegate<void()>;

}  // namespace Qel
