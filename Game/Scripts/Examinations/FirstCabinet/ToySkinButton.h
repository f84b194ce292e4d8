#pragma once
// The shared shape of the first cabinet's skin buttons: each finds the interface button on its
// own object and answers its click with its own announcement of a look for the toy in play.

#include <memory>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Sprite;
namespace UI {
class Button;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Game {

class ToySkinButton : public Engine::Component {
    ENGINE_COMPONENT(ToySkinButton, Engine::Component)
public:
    Engine::Ref<Engine::UI::Button> button;

    static void Reflect(Engine::Schema<ToySkinButton>& s);

    // The click's answer; also what a scene binding may call.
    virtual void OnTap() = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The picture of an image field, or null.
    static std::shared_ptr<Engine::Sprite> PictureOf(const Engine::Ref<Engine::UI::Image>& image);
};

}  // namespace Game
