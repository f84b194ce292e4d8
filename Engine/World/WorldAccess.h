#pragma once
// Internal bookkeeping shared by the world's own files: who needs updating and starting, and what
// waits to be freed. Not for scripts.

#include <memory>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"

namespace Engine {

struct WorldAccess {
    static void Enlist(Component& c);
    static void Discharge(Component& c);
    static void Bury(std::unique_ptr<Object> object);
    static void BuryComponentOf(GameObject& owner);
    static void BuryScene(std::unique_ptr<Scene> scene);
    static void Compact(std::vector<Component*>& list, std::size_t& dead, bool late);
    static void RunStarts();
    static void RunUpdates(bool late);
    static void FreeDestroyed();
    static void ScheduleDestroy(Object& object, float delay);
    static void RunDelayedDestroys();
    static void ClearAll();
    // Building trees that come to life only when complete (the scene loader, copies).
    static std::unique_ptr<GameObject> NewObject(std::string name);
    static GameObject& AddChildInactive(GameObject& parent, std::unique_ptr<GameObject> child);
    static GameObject& AddRootInactive(Scene& scene, std::unique_ptr<GameObject> root);
    static Component& AddComponentInactive(GameObject& object, std::unique_ptr<Component> component);
    static void SetActiveSelfInactive(GameObject& object, bool active) { object.activeSelf_ = active; }
    static void SetEnabledInactive(Component& component, bool enabled) { component.enabled_ = enabled; }
    static void ActivateTree(GameObject& object);
    static void CallAwake(Component& c) { c.Awake(); }
    static void CallOnDestroy(Component& c) { c.OnDestroy(); }
};

}  // namespace Engine
