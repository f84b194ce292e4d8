#pragma once
// The base of all behaviour on a game object. The world calls the steps below in a fixed order:
// Awake when the component first comes to life on an active object, OnEnable each time it
// becomes active and enabled, Start once before its first Update, Update and LateUpdate every
// frame while active and enabled, OnDisable when it stops being so, OnDestroy at the end.
// Each step runs inside a guard: a failure is logged with the object's name and the frame goes on.
//
// Declare a component with ENGINE_COMPONENT(Type, Base) inside the class, and register it once
// in its .cpp with ENGINE_REGISTER_COMPONENT(Type); a static `Reflect(Engine::Schema<Type>&)`
// names the fields and operations that scene files may set and bind.

#include <functional>
#include <vector>

#include "Engine/World/Event.h"
#include "Engine/World/Object.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"

namespace Engine {

class GameObject;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    virtual const char* TypeName() const { return "Component"; }
    std::string Describe() const override;

    template <class T>
    T* GetComponent() const;

    // Routines owned by this component: they end when its object is deactivated or it goes.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle) { Routines::Stop(handle); }
    void StopAllRoutines() { Routines::StopOwnedBy(this); }

    // Listens to `event` from now until this component is disabled (call it from OnEnable).
    template <class T, class... Args>
    void ListenWhileEnabled(Event<Args...>& event, void (T::*method)(Args...))
    {
        T* self = static_cast<T*>(this);
        event.Add(self, method);
        whileEnabled_.push_back([&event, self, method] { event.Remove(self, method); });
    }
    template <class F, class... Args>
    void ListenWhileEnabled(Event<Args...>& event, F&& function)
    {
        auto connection = std::make_shared<Connection>(event.Add(this, std::forward<F>(function)));
        whileEnabled_.push_back([connection] { connection->Disconnect(); });
    }
    // Listens until this component is destroyed.
    template <class T, class... Args>
    void Listen(Event<Args...>& event, void (T::*method)(Args...))
    {
        event.Add(static_cast<T*>(this), method);
    }
    template <class F, class... Args>
    void Listen(Event<Args...>& event, F&& function)
    {
        event.Add(this, std::forward<F>(function));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions take the component off the update lists, so that only those that need a
    // step each frame cost one; an override must not call them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend struct WorldAccess;
    friend void Destroy(Object*, float);

    void Activate();    // the object became active in the hierarchy
    void Deactivate();  // it stopped being so
    void Enter();       // OnEnable and what goes with it
    void Leave();       // OnDisable and what goes with it
    void Kill();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // between Enter and Leave
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    std::size_t updateSlot_ = static_cast<std::size_t>(-1);
    std::size_t lateSlot_ = static_cast<std::size_t>(-1);
    std::vector<std::function<void()>> whileEnabled_;
};

}  // namespace Engine

// GameObject completes this header (and defines GetComponent); it includes this one first.
#include "Engine/World/GameObject.h"

#define ENGINE_COMPONENT(Type, BaseType)          \
public:                                           \
    using Self = Type;                            \
    using Base = BaseType;                        \
    static constexpr const char* StaticTypeName() \
    {                                             \
        return #Type;                             \
    }                                             \
    const char* TypeName() const override         \
    {                                             \
        return #Type;                             \
    }                                             \
                                                  \
private:
