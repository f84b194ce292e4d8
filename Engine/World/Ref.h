#pragma once
// A weak reference to a scene object or component. It reads as empty once its target is
// destroyed; using an empty one throws DeadReference, which the engine's guards log before
// carrying on. Scripts keep these instead of raw pointers.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "Engine/World/Object.h"

namespace Engine {

class DeadReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowDeadReference(const char* typeName);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target)
    {
        if (target) anchor_ = target->Anchor();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : anchor_(other.anchor_), target_(other.target_)
    {
    }

    explicit operator bool() const { return anchor_ && anchor_->alive; }
    bool IsEmpty() const { return !static_cast<bool>(*this); }
    // The target, or null when it is gone.
    T* Get() const { return *this ? target_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    template <class U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset()
    {
        anchor_.reset();
        target_ = nullptr;
    }

    // Two references are equal when they name the same target; two empty ones are equal.
    template <class U>
    bool operator==(const Ref<U>& o) const
    {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(o.Get());
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    template <class U>
    friend class Ref;

    T& Checked() const
    {
        if (!*this) ThrowDeadReference(typeid(T).name());
        return *target_;
    }

    std::shared_ptr<detail::Anchor> anchor_;
    T* target_ = nullptr;
};

}  // namespace Engine
