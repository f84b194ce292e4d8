#pragma once
// A node of a scene: a name, a tag, a place in the tree, a transform and its components.
// Transforms are 2D with depth: rotations about x and y flatten onto the plane, so a turn of 180
// degrees about y mirrors and combines with a turn about z. Angles read as 0 to 360.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Affine.h"
#include "Engine/World/Component.h"
#include "Engine/World/Object.h"

namespace Engine {

class Component;
class Scene;

class GameObject final : public Object {
public:
    // Creates an active object in the active scene (or under `parent`).
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    // The tree.
    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& Child(std::size_t index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    // A descendant by a path of names joined by '/', or null.
    GameObject* Find(std::string_view path) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;
    GameObject& Root();
    Scene* GetScene() const;
    std::string Path() const;

    // Activity.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Transform, local.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    // Transform, world.
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    Vec3 LossyScale() const;
    const Affine& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Bumped whenever this object's world transform may have changed.
    std::uint64_t TransformVersion() const;

    // Components.
    template <class T, class... A>
    T& AddComponent(A&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const
    {
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Takes a component made elsewhere (by the scene loader, say) and brings it to life.
    Component& Attach(std::unique_ptr<Component> component);

    // Search of the loaded scenes.
    static GameObject* FindByName(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    std::string Describe() const override { return Path(); }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend void Destroy(Object*, float);
    friend struct WorldAccess;

    explicit GameObject(std::string name);

    template <class T>
    static T* Cast(Component* c)
    {
        if (!c || !c->Alive()) return nullptr;
        if constexpr (std::is_final_v<T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = Cast<T>(c.get())) out.push_back(t);
        for (auto& child : children_) child->template CollectInChildren<T>(out, includeInactive);
    }

    void UpdateActivity(bool parentActive);
    void MarkTransformDirty();
    void DestroyTree();
    std::unique_ptr<GameObject> DetachFromParent();

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    mutable Affine world_;
    mutable bool worldDirty_ = true;
    mutable std::uint64_t version_ = 1;
};

template <class T>
T* Component::GetComponent() const
{
    return owner_->GetComponent<T>();
}

}  // namespace Engine
