#pragma once
// A text made of several localized pieces, joined with single blanks in the order of its keys;
// a key without a text gives an empty piece. It is filled each time the object is enabled.

#include <string>
#include <vector>

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine::UI {
class Text;
}

namespace Game::UI {

class MultipleKeyLocalizedText : public Engine::Component {
    ENGINE_COMPONENT(MultipleKeyLocalizedText, Engine::Component)
public:
    static void Reflect(Engine::Schema<MultipleKeyLocalizedText>& s);

    void Refresh();
    std::string GetLocalizedText() const;

    Engine::Ref<Engine::UI::Text> text;
    std::vector<std::string> keys;

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
};

}  // namespace Game::UI
