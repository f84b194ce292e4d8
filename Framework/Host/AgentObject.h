#pragma once
// The base of every singleton service component, an "agent": the one live instance is kept per
// type and made on first use, as a plain component on the service object or as a copy of a
// resources template. A second instance removes itself (the component, not its object); when the
// agent is destroyed the next use makes a fresh one.
//
//     class KeyListener : public Qel::AgentObject<KeyListener> {
//         ENGINE_COMPONENT(KeyListener, Qel::AgentObject<KeyListener>)
//     protected:
//         void AgentAwake() override;   // only the instance that became the agent gets here
//     };

#include <string_view>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Resources.h"
#include "Engine/World/Template.h"
#include "Framework/Host/ServiceContainer.h"
#include "Framework/Utils/TypeName.h"

namespace Qel {

namespace detail {
void WarnMissingAgentTemplate(const std::string& typeName, std::string_view path);
// Destroys anything but the service object itself, which lives for the run.
void DestroyUnlessServiceObject(Engine::Object* object, float delay);
}  // namespace detail

template <class T>
class AgentObject : public Engine::Component {
public:
    static T* Instance() { return agent_.Get(); }

    static void CheckAgent()
    {
        if (!agent_) ServiceContainer::AddComponent<T>();
    }
    // Makes the agent from the template at `templatePath` when there is none; false, after a
    // warning, when the template is missing.
    static bool CheckAgent(std::string_view templatePath) { return Check(templatePath, false, false); }
    static bool CheckUIAgent(std::string_view templatePath, bool first = false)
    {
        return Check(templatePath, true, first);
    }

    static void Destroy(Engine::Object* object, float delay = 0) { detail::DestroyUnlessServiceObject(object, delay); }
    static void Destroy(Engine::Object& object, float delay = 0) { Destroy(&object, delay); }

protected:
    virtual void AgentAwake() {}
    virtual void AgentDestroy() {}

    void Awake() final
    {
        T* self = static_cast<T*>(this);
        if (agent_ && agent_.Get() != self) {
            Engine::Destroy(this);
            return;
        }
        agent_ = Engine::Ref<T>(self);
        AgentAwake();
    }
    void OnDestroy() final
    {
        if (agent_.Get() != static_cast<T*>(this)) return;
        agent_.Reset();
        AgentDestroy();
    }

private:
    static bool Check(std::string_view path, bool ui, bool first)
    {
        if (agent_) return true;
        auto source = Engine::Resources::TryLoad<Engine::Template>(path);
        if (!source) {
            detail::WarnMissingAgentTemplate(Utility::FullTypeName<T>(), path);
            return false;
        }
        if (ui)
            ServiceContainer::InstantiateUI(*source, first);
        else
            ServiceContainer::Instantiate(*source);
        return true;
    }

    static inline Engine::Ref<T> agent_;
};

}  // namespace Qel
