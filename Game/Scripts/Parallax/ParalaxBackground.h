#pragma once
// The scrolling scenery of the cart runs: the camera stays still and the plans move left, each
// at its speed factor times the scroll distance, their tiles recycled from the left edge to the
// right end of their row, so that an endless strip passes by. Go starts it, Stop holds it.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class Camera;
}

namespace Game {

class ParalaxPlanBase;

class ParalaxBackground : public Engine::Component {
    ENGINE_COMPONENT(ParalaxBackground, Engine::Component)
public:
    // Half the screen's width is taken for a view of this height, whatever the camera's size.
    static constexpr float ViewHeight = 12.9f;

    static void Reflect(Engine::Schema<ParalaxBackground>& s)
    {
        s.Field("Paralaxers", &Self::Paralaxers).Field("goBack", &Self::goBack).Field("Movespeed", &Self::Movespeed);
    }

    static ParalaxBackground* Instance();

    void Go(float speed);
    void Stop() { canMoove = false; }
    void SetSpeed(float speed) { Movespeed = speed; }
    float GetSpeed() const { return Movespeed; }
    void ResetPlans();
    void MovePlans();
    void Release();
    bool Moving() const { return canMoove; }

    std::vector<Engine::Ref<ParalaxPlanBase>> Paralaxers;
    bool goBack = false;
    float Movespeed = 0;
    float CamPos = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Vec2 CameraPosition() const;

    Engine::Ref<Engine::Camera> Cam;
    Engine::Vec2 Shift;
    float LastCamPos = 0;
    bool canMoove = false;
};

// Holds a list of plans for the scene's set-up; nothing reads it while the game runs.
class ParalaxGroup : public Engine::Component {
    ENGINE_COMPONENT(ParalaxGroup, Engine::Component)
public:
    static void Reflect(Engine::Schema<ParalaxGroup>& s) { s.Field("Paralaxers", &Self::Paralaxers); }
    std::vector<Engine::Ref<ParalaxPlanBase>> Paralaxers;
};

}  // namespace Game
