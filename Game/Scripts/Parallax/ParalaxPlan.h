#pragma once
// A plan whose tile spacing is measured from its first tile's picture and whose recycled tiles
// each get a picture drawn at random from its list.

#include <memory>
#include <vector>

#include "Game/Scripts/Parallax/ParalaxPlanBase.h"

namespace Engine {
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Game {

class ParalaxPlan : public ParalaxPlanBase {
    ENGINE_COMPONENT(ParalaxPlan, ParalaxPlanBase)
public:
    static void Reflect(Engine::Schema<ParalaxPlan>& s);

    void ExtraInit() override;
    void ExtraElementInit(int i) override;
    void ExtraProcess(Engine::Vec2 camPos) override;
    void OnBackChange() override;
    virtual void GetBackShift();
    void SpriteChange(float camPos);

    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> BacksSR;
    int ActiveSprite = 0;
    float backChangeInteval = 30;
};

}  // namespace Game
