#pragma once
// The kettle on the table: tapped when the tea is in the pot, it boils (the first time with a
// shake and steam), flies over the teapot, tips and pours, and goes back to its place.

#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Game/Scripts/Activities/TeaTime/ObjectInteraction.h"

namespace Engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace Engine

namespace Game {

class Kettle : public ObjectInteraction {
    ENGINE_COMPONENT(Kettle, ObjectInteraction)
public:
    static inline Engine::Event<> startWater;
    static inline Engine::Event<> finishWater;

    static constexpr float boilSeconds = 3;
    static constexpr float steamSeconds = 3;
    static constexpr float flySeconds = 1;
    static constexpr float tipSeconds = 2;
    static constexpr float pourSeconds = 2.5f;
    static constexpr float backSeconds = 1;
    static constexpr float pourAngle = -86;

    Engine::Ref<Engine::SkeletonAnimation> _kettle;
    Engine::Ref<Engine::ParticleSystem> _smoke;
    Engine::Ref<Engine::ParticleSystem> _water;
    // Where the kettle pours from, over the teapot.
    Engine::Ref<Engine::GameObject> _finishTransform;

    static void Reflect(Engine::Schema<Kettle>& s);

    bool CanBoil() const { return canBoil; }
    void SetCanBoil(bool value) { canBoil = value; }
    void OnPress() override;

protected:
    void Start() override;

private:
    Engine::Routine Boil();

    Engine::Vec3 defPos;
    Engine::Vec3 defRot;
    bool isStarted = false;
    bool canBoil = false;
};

}  // namespace Game
