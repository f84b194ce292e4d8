#pragma once
// A template: a tree of objects kept in a file (`Templates/<name>.xml`) and copied into scenes
// as often as needed. Loaded as a resource; Instantiate makes a live copy.

#include <memory>
#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/World/GameObject.h"

namespace Engine {

class GameObject;
namespace detail {
struct Document;
}

class Template {
public:
    explicit Template(std::shared_ptr<const detail::Document> document);
    const std::string& Name() const { return name_; }
    const detail::Document& Document() const { return *document_; }

private:
    std::shared_ptr<const detail::Document> document_;
    std::string name_;
};

// A live copy of a template, or of an object with its subtree, under `parent` (a root of the
// active scene when null). Its components come to life once the whole copy exists.
GameObject& Instantiate(const Template& source, GameObject* parent = nullptr);
GameObject& Instantiate(const Template& source, Vec3 position, GameObject* parent = nullptr);
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

// The same component on a copy of its object.
template <class T>
T& Instantiate(const T& component,
               GameObject* parent = nullptr) requires(!std::is_same_v<T, GameObject> && !std::is_same_v<T, Template>)
{
    GameObject& copy = Instantiate(component.gameObject(), parent);
    return *copy.template GetComponent<T>();
}

}  // namespace Engine
