#pragma once
// A class-wide event: a list of listeners, each a function and the object it belongs to. Two
// listeners are equal when function and object are, so adding twice keeps one. Listeners may add
// or remove listeners and raise events while the event is being raised; a listener added during a
// raise hears the next one. A listener whose object is destroyed is dropped. A listener that
// throws is logged, and the others still run. Events are cleared when the run ends.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "Engine/World/Guard.h"
#include "Engine/World/Object.h"

namespace Engine {

namespace detail {
class EventBase {
public:
    EventBase();
    virtual ~EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    virtual void Clear() = 0;
};

// Identifies a listener for equality: the receiver and the bytes of its function.
struct ListenerKey {
    const void* receiver = nullptr;
    std::type_index type = typeid(void);
    std::array<unsigned char, 16> function{};
    std::uint64_t unique = 0;  // set for lambdas, which are never equal to each other
    bool operator==(const ListenerKey&) const = default;
};

template <class F>
ListenerKey MakeKey(const void* receiver, F function)
{
    static_assert(sizeof(F) <= 16, "unexpected member function pointer size");
    ListenerKey key;
    key.receiver = receiver;
    key.type = typeid(F);
    std::memcpy(key.function.data(), &function, sizeof(F));
    return key;
}

std::uint64_t NextListenerId();
}  // namespace detail

// Removes a lambda listener when asked or when it goes out of scope... only when kept; a
// discarded Connection leaves the listener in place until its owner dies.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> remove) : remove_(std::move(remove)) {}
    void Disconnect()
    {
        if (remove_) std::exchange(remove_, nullptr)();
    }

private:
    std::function<void()> remove_;
};

template <class... Args>
class Event final : public detail::EventBase {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;

    template <class T>
    void Add(T* receiver, void (T::*method)(Args...))
    {
        AddListener(detail::MakeKey(receiver, method), OwnerAnchor(receiver),
                    [receiver, method](Args... a) { (receiver->*method)(a...); });
    }
    template <class T>
    void Remove(T* receiver, void (T::*method)(Args...))
    {
        RemoveKey(detail::MakeKey(receiver, method));
    }
    void Add(void (*function)(Args...)) { AddListener(detail::MakeKey(nullptr, function), nullptr, function); }
    void Remove(void (*function)(Args...)) { RemoveKey(detail::MakeKey(nullptr, function)); }

    // A lambda listener that lives as long as `owner` (or for the run when owner is null).
    Connection Add(const Object* owner, Function function)
    {
        detail::ListenerKey key;
        key.unique = detail::NextListenerId();
        AddListener(key, owner ? owner->Anchor() : nullptr, std::move(function));
        return Connection([this, key] { RemoveKey(key); });
    }

    void Raise(Args... args)
    {
        if (listeners_.empty()) return;
        // A snapshot, so that listeners may change the list; removed ones are skipped.
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l->removed) continue;
            if (l->hasOwner && !(l->owner && l->owner->alive)) {
                RemoveKey(l->key);
                continue;
            }
            Guarded("Event", [&] { l->function(args...); });
        }
    }
    void operator()(Args... args) { Raise(args...); }

    void Clear() override
    {
        for (auto& l : listeners_) l->removed = true;
        listeners_.clear();
    }
    std::size_t Count() const
    {
        std::size_t n = 0;
        for (auto& l : listeners_)
            if (!l->hasOwner || (l->owner && l->owner->alive)) ++n;
        return n;
    }
    template <class T>
    bool Contains(T* receiver, void (T::*method)(Args...)) const
    {
        auto key = detail::MakeKey(receiver, method);
        for (auto& l : listeners_)
            if (l->key == key) return true;
        return false;
    }

private:
    struct Listener {
        detail::ListenerKey key;
        std::shared_ptr<detail::Anchor> owner;
        bool hasOwner = false;
        bool removed = false;
        Function function;
    };

    template <class T>
    static std::shared_ptr<detail::Anchor> OwnerAnchor(T* receiver)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return receiver ? static_cast<const Object*>(receiver)->Anchor() : nullptr;
        else
            return nullptr;
    }

    void AddListener(const detail::ListenerKey& key, const std::shared_ptr<detail::Anchor>& owner, Function function)
    {
        for (auto& l : listeners_)
            if (l->key == key) return;
        auto l = std::make_shared<Listener>();
        l->key = key;
        l->hasOwner = owner != nullptr;
        l->owner = owner;
        l->function = std::move(function);
        listeners_.push_back(std::move(l));
    }
    void RemoveKey(const detail::ListenerKey& key)
    {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if ((*it)->key == key) {
                (*it)->removed = true;
                listeners_.erase(it);
                return;
            }
        }
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace Engine
