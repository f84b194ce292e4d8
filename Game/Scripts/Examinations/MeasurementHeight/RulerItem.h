#pragma once
// One look of the wall ruler in the side panel: a button whose first child shows the look. A tap
// tells the scene which item it was, until the scene has taken the choice.

#include <memory>

#include "Engine/World/Component.h"
#include "Engine/World/Event.h"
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

class RulerItem : public Engine::Component {
    ENGINE_COMPONENT(RulerItem, Engine::Component)
public:
    static inline Engine::Event<Engine::GameObject*> tapOn;

    int indexRuler = 0;
    bool CanTap = true;
    // The full-size ruler the wall takes; the button shows a small likeness of it. Without one
    // the wall takes the button's own picture.
    std::shared_ptr<Engine::Sprite> rulerSprite;

    static void Reflect(Engine::Schema<RulerItem>& s)
    {
        s.Field("indexRuler", &Self::indexRuler)
            .Field("rulerSprite", &Self::rulerSprite)
            .Method("OnTapAction", &Self::OnTapAction);
    }

    void OnTapAction();
    // What the wall ruler shows when this look is chosen.
    std::shared_ptr<Engine::Sprite> GetSprite() const;
    int GetIndex() const { return indexRuler; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Button> button;
};

}  // namespace Game
