#include "Framework/Host/ServiceContainer.h"

#include "Engine/World/Ref.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Template.h"

namespace Qel {
namespace {
Engine::RunStatic<Engine::Ref<Engine::GameObject>> container;
Engine::RunStatic<Engine::Ref<Engine::GameObject>> canvas;
}  // namespace

Engine::GameObject& ServiceContainer::ServiceObject()
{
    if (!*container) {
        auto& object = Engine::GameObject::Create(objectName);
        Engine::SceneManager::DontDestroyOnLoad(object);
        container = Engine::Ref<Engine::GameObject>(object);
    }
    return **container;
}

Engine::GameObject& ServiceContainer::Canvas()
{
    if (!*canvas) {
        // The overlay canvas, its scaler and hit tester join this object when the interface area
        // provides them; until then the service pieces are plain children of it.
        auto& object = Engine::GameObject::Create(canvasName, &ServiceObject());
        canvas = Engine::Ref<Engine::GameObject>(object);
    }
    return **canvas;
}

bool ServiceContainer::IsServiceObject(const Engine::Object* object)
{
    return object && *container && container->Get() == object;
}

Engine::GameObject& ServiceContainer::Instantiate(const Engine::Template& source)
{
    return Engine::Instantiate(source, &ServiceObject());
}

Engine::GameObject& ServiceContainer::InstantiateUI(const Engine::Template& source, bool first)
{
    auto& copy = Engine::Instantiate(source, &Canvas());
    if (first) copy.SetAsFirstSibling();
    return copy;
}

}  // namespace Qel
