#pragma once
// The button that shows the current language: its flag on the button's image and, when given, a
// caption such as "Language: English". With a single offered language the whole setting hides.
// It can also build the list of language toggles from a template.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Framework/Startup/Language.h"

namespace Engine {
template <class T>
class Schema;
class GameObject;
struct Sprite;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Qel::Localization {

class LangButton : public Engine::Component {
    ENGINE_COMPONENT(LangButton, Engine::Component)
public:
    // Each flag's name is a language's member name, in any letter case.
    std::vector<std::shared_ptr<Engine::Sprite>> lang_array;
    Engine::Ref<Engine::GameObject> parentSettings;
    // Where SpawnToggles builds one copy of toggleTemplate per flag.
    Engine::Ref<Engine::GameObject> toggles_parrent;
    Engine::Ref<Engine::GameObject> toggleTemplate;
    Engine::Ref<Engine::UI::Text> language_text;

    static void Reflect(Engine::Schema<LangButton>& s);

    void SetSprite(Languages::Language lang);
    // Null, with an error, when no flag has that language.
    std::shared_ptr<Engine::Sprite> GetLangSprite(Languages::Language lang) const;
    static std::string GetLangText(Languages::Language lang);
    Engine::UI::Image* GetButtonImage() const;
    // Rebuilds the language list under toggles_parrent: the old children go, and each flagged
    // language gets a copy of the template showing its flag, in the order of the flags.
    void SpawnToggles();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildIcons();

    std::map<Languages::Language, std::size_t> langIcons;
    Engine::Ref<Engine::UI::Image> img;
};

}  // namespace Qel::Localization
