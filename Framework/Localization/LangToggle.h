#pragma once
// One toggle of the language list: it hides itself when the project does not offer its language,
// starts on for the current language, and switches to its language when turned on.

#include "Engine/World/Component.h"
#include "Framework/Startup/Language.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Qel::Localization {

class LangToggle : public Engine::Component {
    ENGINE_COMPONENT(LangToggle, Engine::Component)
public:
    Languages::Language lang = Languages::Language::None;

    static void Reflect(Engine::Schema<LangToggle>& s);
    void OnValueChanged(bool enabled);

protected:
    void Start() override;
};

}  // namespace Qel::Localization
