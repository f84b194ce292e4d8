#pragma once
// The dialog's text, from the text table (or the dialog's own table of lines) when enabled.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Qel::RateMePlugin {

class TextScript : public Engine::Component {
    ENGINE_COMPONENT(TextScript, Engine::Component)
public:
    std::string localizationKey = "qel_rateme_dialogue";

    static void Reflect(Engine::Schema<TextScript>& s) { s.Field("localizationKey", &Self::localizationKey); }

protected:
    void OnEnable() override;
};

}  // namespace Qel::RateMePlugin
