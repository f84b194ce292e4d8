/*
 * Holds the parts of the agent base that don't depend on the agent's type, so the template needn't
 * include the log.
 */
#include "Framework/Host/AgentObject.h"

#include "Engine/Core/Log.h"

namespace Qel::detail {

void WarnMissingAgentTemplate(const std::string& typeName, std::string_view path)
{
    Engine::Log::Warning("{}: template not found at path {}", typeName, path);
}

void DestroyUnlessServiceObject(Engine::Object* object, float delay)
{
    if (ServiceContainer::IsServiceObject(object)) {
        Engine::Log::Error("It is impossible to destroy a service container!");
        return;
    }
    // Null isn't the service object, so it gets this far and is ignored.
    if (object) Engine::Destroy(object, delay);
}

}  // namespace Qel::detail
