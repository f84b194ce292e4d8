#pragma once
// The basket of the collecting game: pressed, it follows the finger, easing after it, inside the
// rectangle of two corner points; let go, it stays where it is. Until the first press the finger
// shows the child how to move it.

#include <optional>
#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Camera;
}

namespace Game {

class Basket : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
    ENGINE_COMPONENT(Basket, Engine::Component)
public:
    static constexpr float hintScale = 1;

    Engine::Ref<Engine::GameObject> bottomLeftPoint;
    Engine::Ref<Engine::GameObject> topRightPoint;
    float easing = 10;
    // Where the first hint drags the basket to; none, no hint.
    Engine::Ref<Engine::GameObject> hintEnd;
    // Said with the first hint.
    std::string hintLine;

    static void Reflect(Engine::Schema<Basket>& s);

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    bool IsFollowing() const { return pos.has_value(); }
    // The point kept inside the corners' rectangle, at the basket's own depth.
    Engine::Vec3 Clamp(Engine::Vec2 point) const;

protected:
    void Start() override;
    void Update() override;

private:
    std::optional<Engine::Vec3> PointerTarget() const;

    Engine::Ref<Engine::Camera> camera;
    std::optional<Engine::Vec3> pos;
    bool pressedOnce = false;
};

}  // namespace Game
