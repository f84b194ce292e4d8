#pragma once
// A look of the plaster or of the sticker in its panel. The first tap on any look of a panel locks
// the whole panel, so a quick second tap cannot pick again and skip the next operation; the picked
// look shrinks away and is handed to the scene.

#include <memory>

#include "Game/Scripts/Injection/AButtonInjectionController.h"

namespace Engine::UI {
class Image;
}

namespace Game {

class Plasters : public AButtonInjectionController {
    ENGINE_COMPONENT(Plasters, AButtonInjectionController)
public:
    static constexpr float shrinkSeconds = 0.5f;

    Engine::Ref<Engine::GameObject> plaster;
    Engine::Ref<Engine::UI::Image> plasterImage;

    static void Reflect(Engine::Schema<Plasters>& s);

protected:
    void Awake() override;
    void OnTapAction() override;
};

}  // namespace Game
