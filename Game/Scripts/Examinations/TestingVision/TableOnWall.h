#pragma once
// One of the three eye charts hanging on the wall: a touch on it tells the vision test which chart
// the child wants, by the chart's object name.

#include <string>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Gesture;
}

namespace Game {

class TableOnWall : public Engine::Component {
    ENGINE_COMPONENT(TableOnWall, Engine::Component)
public:
    static inline Engine::Event<const std::string&> tapOn;

    static void Reflect(Engine::Schema<TableOnWall>&) {}

protected:
    void OnEnable() override;

private:
    void OnTouchStart(const Engine::Gesture& gesture);
};

}  // namespace Game
