#pragma once
// Puts the text of a key, in the current language, into the text label it sits on, and follows
// every language change while enabled. A missing key keeps the label's authored text.

#include <string>

#include "Engine/World/Component.h"
#include "Framework/Startup/Language.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Qel::Localization {

class LanguageTextKey : public Engine::Component {
    ENGINE_COMPONENT(LanguageTextKey, Engine::Component)
public:
    std::string text_key;
    // When empty, taken from the label at the first refresh and kept.
    std::string defaultValue;

    static void Reflect(Engine::Schema<LanguageTextKey>& s);
    void Refresh(Languages::Language anyLang);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Qel::Localization
