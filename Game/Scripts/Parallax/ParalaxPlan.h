#pragma once
// A plan whose tile spacing is measured from its first tile's picture and whose tiles each get a
// picture drawn at random from its list, at the start and whenever one is recycled, never the same
// as the tile's left neighbour when there is a choice.

#include <cstddef>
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
    void OnBackChange() override;
    virtual void GetBackShift();

    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> BacksSR;

private:
    void DressTile(std::size_t index, const Engine::SpriteRenderer* left);
};

}  // namespace Game
