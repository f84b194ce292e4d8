#pragma once
// A stamp in the injections scene's stamp panel. A tap sends its picture to the card; the button
// whose picture the card's slot wants says so, for the hint.

#include <memory>

#include "Game/Scripts/Injection/AButtonInjectionController.h"

namespace Engine::UI {
class Image;
}

namespace Game {

class Stamps : public AButtonInjectionController {
    ENGINE_COMPONENT(Stamps, AButtonInjectionController)
public:
    static inline Engine::Event<Engine::GameObject*> stampSet;

    Engine::Ref<Engine::GameObject> stamp;
    Engine::Ref<Engine::UI::Image> stampImage;

    static void Reflect(Engine::Schema<Stamps>& s);

    // The slot takes a stamp whose picture's name begins with the wanted one's.
    static bool Matches(const Engine::Sprite* offered, const Engine::Sprite* wanted);
    std::shared_ptr<Engine::Sprite> Picture() const;
    void OnStampSet(std::shared_ptr<Engine::Sprite> wanted);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnTapAction() override;
};

}  // namespace Game
