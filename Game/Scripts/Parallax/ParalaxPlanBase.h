#pragma once
// One plan of the scrolling scenery: a row of tiles under one group that moves left at its own
// speed factor, the leftmost tile jumping behind the last once it is past the screen's left edge.
// The base kind keeps a fixed tile spacing set in the scene.

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Game {

class ParalaxPlanBase : public Engine::Component {
    ENGINE_COMPONENT(ParalaxPlanBase, Engine::Component)
public:
    static void Reflect(Engine::Schema<ParalaxPlanBase>& s)
    {
        s.Field("secondPlanParalax", &Self::secondPlanParalax)
            .Field("y_max_shift", &Self::y_max_shift)
            .Field("Overlap", &Self::Overlap)
            .Field("OffsetX", &Self::OffsetX)
            .Field("BackShift", &Self::BackShift)
            .Field("Offset", &Self::Offset)
            .Field("BackgroundGroup", &Self::BackgroundGroup)
            .Field("BacksT", &Self::BacksT);
    }

    void Init(Engine::Vec2 camPos, float screenHalfWidth);
    void MoveBackground(Engine::Vec2 shift, Engine::Vec2 camPos, float maxParalax);
    // Recycles at most one tile.
    void RepositionBackground(float camX);

    virtual void ExtraInit() {}
    virtual void ExtraElementInit(int) {}
    virtual void ExtraProcess(Engine::Vec2) {}
    virtual void OnBackChange() {}
    virtual void Release() {}

    float secondPlanParalax = 2;
    float y_max_shift = 0;
    float Overlap = -0.1f;
    float OffsetX = 0.5f;
    float BackShift = 0;
    int ActiveBackground = 0;
    float LeftBound = 0;
    float ScreenHalfWidth = 0;
    Engine::Vec2 Offset;
    Engine::Ref<Engine::GameObject> BackgroundGroup;
    std::vector<Engine::Ref<Engine::GameObject>> BacksT;
};

// The house run's plans: the base kind under its own name.
class ParalaxPlanHouse : public ParalaxPlanBase {
    ENGINE_COMPONENT(ParalaxPlanHouse, ParalaxPlanBase)
public:
    static void Reflect(Engine::Schema<ParalaxPlanHouse>&) {}
};

}  // namespace Game
