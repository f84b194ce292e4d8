#pragma once
// An ingredient in a tea panel: its picture and which wanted tea it matches.

#include <memory>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Sprite;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Game {

class TeaItemUIController : public Engine::Component {
    ENGINE_COMPONENT(TeaItemUIController, Engine::Component)
public:
    Engine::Ref<Engine::UI::Image> image;
    int index = 0;

    static void Reflect(Engine::Schema<TeaItemUIController>& s);

    std::shared_ptr<Engine::Sprite> ImageSprite() const;
    int Index() const { return index; }
};

}  // namespace Game
