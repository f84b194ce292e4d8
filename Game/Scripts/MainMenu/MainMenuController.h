#pragma once
// The main menu's scene component: it silences what the last scene left playing, shows the logo
// in the current language and keeps it in step with language changes, and plays the opening
// timeline and then the one that keeps the menu alive.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Framework/Startup/Language.h"

namespace Engine {
template <class T>
class Schema;
class PlayableDirector;
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Game {

class MainMenuController : public Engine::Component {
    ENGINE_COMPONENT(MainMenuController, Engine::Component)
public:
    Engine::Ref<Engine::PlayableDirector> startTimeLine;
    Engine::Ref<Engine::PlayableDirector> finishTimeline;
    Engine::Ref<Engine::SpriteRenderer> imgLogo;
    // One logo a language, in the order of LogoIndex.
    std::vector<std::shared_ptr<Engine::Sprite>> logo;

    static void Reflect(Engine::Schema<MainMenuController>& s);

    // The logo's place in `logo` for a language's member name; none for a language without one.
    static std::optional<int> LogoIndex(std::string_view lang);
    // Shows the logo of that language; a language without a logo leaves the picture as it is.
    void SwitchInscription(std::string_view lang);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Routine Run();
    void OnLangChange(Languages::Language lang);
};

}  // namespace Game
