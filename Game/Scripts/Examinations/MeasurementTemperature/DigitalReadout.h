#pragma once
// The digits of a thermometer's little screen, drawn with the thermometer so that they turn and
// move with it: each place is a sprite renderer, and a text of digits and a point is laid into
// the places from the right.

#include <memory>
#include <string>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Game {

class DigitalReadout : public Engine::Component {
    ENGINE_COMPONENT(DigitalReadout, Engine::Component)
public:
    // The pictures of 0 to 9, then the point.
    std::vector<std::shared_ptr<Engine::Sprite>> glyphs;
    // The places, left to right.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> places;

    static void Reflect(Engine::Schema<DigitalReadout>& s);

    void SetText(const std::string& value);
    const std::string& Text() const { return text; }

private:
    std::string text;
};

}  // namespace Game
