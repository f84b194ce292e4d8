#pragma once
// The collecting game's clock: after a short wait the progress bar fills over the level's length;
// near the end no new items come, and at the end the basket stops and the game moves on, letting
// the first cabinet pass.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/CustomSettings/Scenes.h"

namespace Engine::UI {
class Image;
}

namespace Game {

class Basket;
class CollectingSpawner;

class LevelEndChecker : public Engine::Component {
    ENGINE_COMPONENT(LevelEndChecker, Engine::Component)
public:
    // The share of the level after which nothing new falls.
    static constexpr float spawnShare = 0.85f;

    Scenes scene = Scenes::None;
    float initialDelay = 1;
    float levelDuration = 30;
    Engine::Ref<CollectingSpawner> spawner;
    Engine::Ref<Basket> basket;
    Engine::Ref<Engine::UI::Image> progress;
    Engine::Ref<Engine::GameObject> winPanel;
    Engine::Ref<Engine::GameObject> counter;

    static void Reflect(Engine::Schema<LevelEndChecker>& s);

    float LevelDuration() const { return levelDuration; }
    bool Ended() const { return ended; }

protected:
    void Start() override;

private:
    Engine::Routine Run();

    bool ended = false;
};

}  // namespace Game
