#pragma once
// The home of the framework's run-time services: one object, "ServiceContainer", that survives
// every scene change, and under it "ServiceCanvas", the overlay on which service interface pieces
// (the fade, the warning panel, the toast) are drawn above every scene canvas. Both are made on
// first use, and made again if something has destroyed them.

#include <string_view>

namespace Engine {
class GameObject;
class Object;
class Template;
}  // namespace Engine

namespace Qel {

class ServiceContainer {
public:
    static constexpr const char* objectName = "ServiceContainer";
    static constexpr const char* canvasName = "ServiceCanvas";
    // Above every scene canvas.
    static constexpr int canvasSortingOrder = 32766;

    static Engine::GameObject& ServiceObject();
    static Engine::GameObject& Canvas();
    static bool IsServiceObject(const Engine::Object* object);

    template <class T>
    static T& AddComponent();
    template <class T>
    static T& AddComponentUI();

    // A copy of the template as a child of the service object, keeping its local placement.
    static Engine::GameObject& Instantiate(const Engine::Template& source);
    // A copy under the canvas; `first` puts it first among the canvas's children, below the others.
    static Engine::GameObject& InstantiateUI(const Engine::Template& source, bool first = false);
};

}  // namespace Qel

#include "Engine/World/GameObject.h"

template <class T>
T& Qel::ServiceContainer::AddComponent()
{
    return ServiceObject().AddComponent<T>();
}

template <class T>
T& Qel::ServiceContainer::AddComponentUI()
{
    return Canvas().AddComponent<T>();
}
