#include "Game/Scripts/Interface/MultipleKeyLocalizedText.h"

#include "Engine/Interface/Text.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/LocalizationText.h"

namespace Game::UI {

void MultipleKeyLocalizedText::Reflect(Engine::Schema<MultipleKeyLocalizedText>& s)
{
    s.Field("text", &Self::text).Field("keys", &Self::keys).Method("Refresh", &Self::Refresh);
}

void MultipleKeyLocalizedText::Awake()
{
    if (!text) text = GetComponent<Engine::UI::Text>();
}

std::string MultipleKeyLocalizedText::GetLocalizedText() const
{
    std::string joined;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) joined += ' ';
        // A key without a text is an empty piece: the table's "####" marker is not for children.
        if (const auto* table = Qel::LocalizationManager::Text()) {
            if (const std::string* piece = table->Find(keys[i])) joined += *piece;
        } else {
            joined += Qel::LocalizationManager::GetString(keys[i], "");  // says it is too early
        }
    }
    return joined;
}

void MultipleKeyLocalizedText::Refresh()
{
    if (auto* t = text.Get()) t->text = GetLocalizedText();
}

ENGINE_REGISTER_COMPONENT(MultipleKeyLocalizedText);

}  // namespace Game::UI
