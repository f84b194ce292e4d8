#pragma once
// The listener list behind the framework's events. A listener that fails never breaks the caller
// or the listeners after it: its failure is logged with the prefix "SafeEvent" and it is dropped.
// Listeners are called in the order they were added; adding an equal listener again keeps one.
// The walk runs over the live list: a listener added during a raise is called in that raise
// unless the one that added it was the last. Listeners of destroyed objects are dropped unheard.
// An event empties when the run ends.
//
//     static inline SafeEvent<void(bool)> pauseChanged;
//     pauseChanged += {this, &Self::OnPause};
//     pauseChanged.Invoke(true);

#include <cstddef>
#include <list>
#include <vector>

#include "Engine/World/RunStatic.h"
#include "Framework/Debug/CatchedException.h"
#include "Framework/Events/Delegate.h"

namespace Qel {

template <class Signature>
class SafeEvent;

template <class... Args>
class SafeEvent<void(Args...)> {
public:
    using Listener = Delegate<void(Args...)>;

    SafeEvent() : reset_(Engine::RunStatics::Register([this] { Clear(); })) {}
    SafeEvent(Listener call) : SafeEvent() { *this += std::move(call); }
    ~SafeEvent() { Engine::RunStatics::Unregister(reset_); }
    SafeEvent(const SafeEvent&) = delete;
    SafeEvent& operator=(const SafeEvent&) = delete;

    // Appends `call` unless an equal listener is listed; a null call changes nothing.
    SafeEvent& operator+=(Listener call)
    {
        if (!call) return *this;
        for (auto& l : list_)
            if (l && l == call) return *this;
        list_.push_back(std::move(call));
        return *this;
    }
    // Removes the first listener equal to `call`, if any.
    SafeEvent& operator-=(const Listener& call)
    {
        for (auto it = list_.begin(); it != list_.end(); ++it) {
            if (*it && *it == call) {
                Drop(it);
                return *this;
            }
        }
        return *this;
    }
    template <class T>
    void Add(T* receiver, void (T::*method)(Args...))
    {
        *this += Listener(receiver, method);
    }
    template <class T>
    void Remove(T* receiver, void (T::*method)(Args...))
    {
        *this -= Listener(receiver, method);
    }

    explicit operator bool() const { return Count() > 0; }
    std::size_t Count() const
    {
        std::size_t n = 0;
        for (auto& l : list_)
            if (l && !l.Expired()) ++n;
        return n;
    }

    void Invoke(Args... args)
    {
        ++walking_;
        for (auto it = list_.begin(); it != list_.end();) {
            auto next = std::next(it);
            if (!*it || it->Expired()) {
                Drop(it);
            } else {
                // The listener may remove itself while it runs: call a copy.
                Listener call = *it;
                bool failed = false;
                try {
                    call(args...);
                } catch (...) {
                    CatchedException::LogCurrent("SafeEvent");
                    failed = true;
                }
                if (failed) Remove(call);
            }
            it = next;
        }
        if (--walking_ == 0) Sweep();
    }
    void operator()(Args... args) { Invoke(args...); }

    // Calls every listener once and leaves the event empty; listeners added during the calls stay
    // for the next time.
    void InvokeAndClear(Args... args)
    {
        if (list_.empty()) return;
        std::list<Listener> old;
        if (walking_ == 0) {
            old.swap(list_);
        } else {
            // A raise is walking the list's nodes: leave them in place, emptied.
            for (auto& l : list_)
                if (l) old.push_back(std::exchange(l, nullptr));
        }
        for (auto& call : old) {
            if (!call) continue;
            try {
                call(args...);
            } catch (...) {
                CatchedException::LogCurrent("SafeEvent");
            }
        }
    }

    void Clear()
    {
        if (walking_ > 0) {
            for (auto& l : list_) l = nullptr;
        } else {
            list_.clear();
        }
    }

    std::list<Listener> CopyToList() const
    {
        std::list<Listener> out;
        for (auto& l : list_)
            if (l) out.push_back(l);
        return out;
    }
    std::vector<Listener> GetInvocationList() const
    {
        std::vector<Listener> out;
        for (auto& l : list_)
            if (l) out.push_back(l);
        return out;
    }

private:
    using Iterator = typename std::list<Listener>::iterator;

    void Remove(const Listener& call) { *this -= call; }
    // While a raise walks the list, a removed entry is only emptied: the walk may hold the next
    // node. The outermost walk sweeps the empty entries when it ends.
    void Drop(Iterator it)
    {
        if (walking_ > 0)
            *it = nullptr;
        else
            list_.erase(it);
    }
    void Sweep()
    {
        list_.remove_if([](const Listener& l) { return !l || l.Expired(); });
    }

    std::list<Listener> list_;
    int walking_ = 0;
    int reset_ = 0;
};

}  // namespace Qel
