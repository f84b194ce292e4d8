#pragma once
// A switch of the menu that turns the music, or the effects and voices together, on and off for
// good: the mute is saved with the preferences, and the switch's icon shows the state.

#include <memory>

#include "Engine/World/Ref.h"
#include "Framework/Controls/ToggleButton.h"

namespace Engine {
struct Sprite;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Game {

class MenuSoundSwitch : public Qel::ToggleButton {
    ENGINE_COMPONENT(MenuSoundSwitch, Qel::ToggleButton)
public:
    // True: the music; false: the effects and the voices.
    bool music = false;
    Engine::Ref<Engine::UI::Image> icon;
    std::shared_ptr<Engine::Sprite> iconOn;
    std::shared_ptr<Engine::Sprite> iconOff;

    static void Reflect(Engine::Schema<MenuSoundSwitch>& s);

    // Whether what this switch governs is heard now.
    bool IsHeard() const;

protected:
    void Start() override;
    void OnValueChanged(bool value) override;

private:
    void ShowIcon(bool on);
};

}  // namespace Game
