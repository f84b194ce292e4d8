#pragma once
// The base of everything that lives in a scene: game objects and their components. An object
// carries a shared anchor that weak references read, so that a reference to a destroyed object
// reads as empty instead of dangling. Memory itself is freed only between frames.

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Object;

namespace detail {
struct Anchor {
    Object* object = nullptr;
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool Alive() const { return anchor_->alive; }
    std::uint64_t InstanceId() const { return id_; }
    const std::shared_ptr<detail::Anchor>& Anchor() const { return anchor_; }

    // The name a log line uses for this object: "Panel/Button (Button)".
    virtual std::string Describe() const { return name_; }

protected:
    void MarkDead() { anchor_->alive = false; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
    std::string name_;
    std::uint64_t id_;
};

// Destroys a game object (with its children and components) or a single component: it is
// disabled and told at once, references to it read empty from then on, and its memory goes at
// the end of the frame. With a delay, this happens after that many seconds of scaled time.
void Destroy(Object* object, float delay = 0);
inline void Destroy(Object& object, float delay = 0)
{
    Destroy(&object, delay);
}

}  // namespace Engine
