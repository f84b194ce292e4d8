/*
 * Makes the service object and its canvas on demand and hands out the same ones until they are
 * destroyed. Everything else here goes through those two accessors, so a copy always has a living
 * parent, and the canvas, being a child of the service object, survives scene changes with it.
 */
#include "Framework/Host/ServiceContainer.h"

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasScaler.h"
#include "Engine/Interface/GraphicRaycaster.h"
#include "Engine/Interface/RectTransform.h"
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
    // The reference tests false once its object is destroyed, so the next call builds a new one.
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
        // Asking for the parent through ServiceObject() creates that first if needed. Destroying
        // the service object takes the canvas with it, and both are then made again.
        auto& object = Engine::GameObject::Create(canvasName, &ServiceObject());
        object.AddComponent<Engine::UI::RectTransform>();
        auto& overlay = object.AddComponent<Engine::UI::Canvas>();
        overlay.renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
        overlay.sortingOrder = canvasSortingOrder;
        object.AddComponent<Engine::UI::GraphicRaycaster>();
        auto& scaler = object.AddComponent<Engine::UI::CanvasScaler>();
        scaler.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
        scaler.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
        canvas = Engine::Ref<Engine::GameObject>(object);
    }
    return **canvas;
}

bool ServiceContainer::IsServiceObject(const Engine::Object* object)
{
    // Looks at the stored reference instead of calling ServiceObject(), so that asking never
    // creates one; null gives false.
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
