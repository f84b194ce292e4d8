/*
 * Keeps text labels in step with the loaded language. Both components subscribe to the manager's
 * event while enabled and look their text up again on each call; one uses a free key with a
 * fallback text, the other the name of an enum member.
 */
#include "Framework/Localization/LanguageText.h"

#include "Engine/Interface/Text.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"
#include "Framework/Localization/LanguageTextKey.h"
#include "Framework/Localization/LocalizationManager.h"

namespace Qel::Localization {

void LanguageTextKey::Reflect(Engine::Schema<LanguageTextKey>& s)
{
    s.Field("text_key", &Self::text_key).Field("defaultValue", &Self::defaultValue);
}

void LanguageTextKey::Refresh(Languages::Language)
{
    auto* label = GetComponent<Engine::UI::Text>();
    if (!label) return;
    // Taken before the label is overwritten; read later, it would be a translation from an earlier
    // language.
    if (defaultValue.empty()) defaultValue = label->text;
    label->text = LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageTextKey::OnEnable()
{
    LocalizationManager::OnLanguageLoaded() += {this, &Self::Refresh};
    // Catches up with a language loaded while the label was disabled.
    Refresh(LocalizationManager::GetLanguage());
}

void LanguageTextKey::OnDisable()
{
    LocalizationManager::OnLanguageLoaded() -= {this, &Self::Refresh};
}

void LanguageText::Reflect(Engine::Schema<LanguageText>& s)
{
    s.Field("alias", &Self::alias);
}

void LanguageText::Refresh(Languages::Language)
{
    // The member name is the key, so renaming play_btn in the enum's name list changes which text
    // is looked up.
    if (auto* label = GetComponent<Engine::UI::Text>()) label->text = LocalizationManager::GetString(EnumName(alias));
}

void LanguageText::OnEnable()
{
    LocalizationManager::OnLanguageLoaded() += {this, &Self::Refresh};
    Refresh(LocalizationManager::GetLanguage());
}

void LanguageText::OnDisable()
{
    LocalizationManager::OnLanguageLoaded() -= {this, &Self::Refresh};
}

ENGINE_REGISTER_COMPONENT(LanguageTextKey);
ENGINE_REGISTER_COMPONENT(LanguageText);

}  // namespace Qel::Localization
