#pragma once
// The shared shape of the card scene's picture buttons (a border, a print): a tap on the interface
// button beside it announces its picture through the class-wide tapOn of the concrete class.

#include <memory>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
struct Sprite;
namespace UI {
class Button;
}
}  // namespace Engine

namespace Game {

template <class Derived>
class CardPictureButton : public Engine::Component {
public:
    static inline Engine::Event<std::shared_ptr<Engine::Sprite>> tapOn;

    std::shared_ptr<Engine::Sprite> sprite;

    static void Reflect(Engine::Schema<Derived>& s)
    {
        std::shared_ptr<Engine::Sprite> Derived::*picture = &CardPictureButton::sprite;
        void (Derived::*tap)() = &CardPictureButton::OnTap;
        s.Field("sprite", picture).Method("OnTap", tap);
    }

    void OnTap() { tapOn.Raise(sprite); }

protected:
    // Takes the interface button on the same object.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Button> button_;
};

}  // namespace Game
