/*
 * Shows the current language as a flag and caption, and builds a list of toggles that switch it.
 * LangButton maps each language to the index of its flag in Awake, then redraws through SetSprite
 * whenever the manager's loaded event fires. SpawnToggles uses the same map to make one template
 * copy per flagged language and gives each copy's LangToggle its language. A toggle turned on
 * calls Languages::SetLanguage; it does not touch the button, which hears of the change through
 * the event.
 */
#include "Framework/Localization/LangButton.h"

#include <algorithm>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/Text.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/Interface/ToggleGroup.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"
#include "Engine/World/Template.h"
#include "Framework/Debug/QelDebugExtensions.h"
#include "Framework/Localization/LangToggle.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Startup/QelSettings.h"
#include "Framework/Utils/Utils.h"

namespace Qel::Localization {

using Languages::Language;

void LangButton::Reflect(Engine::Schema<LangButton>& s)
{
    // langIcons and img are not listed; Awake fills them from lang_array and the object's own
    // Image.
    s.Field("lang_array", &Self::lang_array)
        .Field("parentSettings", &Self::parentSettings)
        .Field("toggles_parrent", &Self::toggles_parrent)
        .Field("toggleTemplate", &Self::toggleTemplate)
        .Field("language_text", &Self::language_text)
        .Method("SpawnToggles", &Self::SpawnToggles);
}

void LangButton::Awake()
{
    // An empty list hides the setting too.
    if (QelSettings::Settings().available_languages.size() <= 1 && parentSettings) parentSettings->SetActive(false);
    if (auto* image = GetComponent<Engine::UI::Image>()) img = Engine::Ref<Engine::UI::Image>(*image);
    BuildIcons();
}

void LangButton::BuildIcons()
{
    langIcons.clear();
    // With the flags {English, null, Russian} the map holds English at 0 and Russian at 2. When
    // two flags name one language, the later one wins. The indices point into lang_array, so a
    // change to that array needs another BuildIcons.
    for (std::size_t i = 0; i < lang_array.size(); ++i) {
        if (!lang_array[i]) continue;
        auto lang = Utils::ToEnum<Language>(lang_array[i]->name, Language::None);
        if (lang == Language::None)
            Utility::QelDebugExtensions::Error(QelDebug::Localization,
                                               "Icon Key should be language name, but is: " + lang_array[i]->name);
        else
            langIcons[lang] = i;
    }
}

void LangButton::OnEnable()
{
    // Changes made while the button was disabled were not heard, so the current language is drawn
    // at once after subscribing.
    LocalizationManager::OnLanguageLoaded() += {this, &Self::SetSprite};
    SetSprite(LocalizationManager::GetLanguage());
}

void LangButton::OnDisable()
{
    // Must name the same object and method that OnEnable added.
    LocalizationManager::OnLanguageLoaded() -= {this, &Self::SetSprite};
}

void LangButton::SetSprite(Language lang)
{
    // Without a flag for the language the old picture stays, while the caption below still
    // changes.
    if (auto sprite = GetLangSprite(lang); sprite && img) img->sprite = sprite;
    if (language_text) language_text->text = GetLangText(lang);
}

std::shared_ptr<Engine::Sprite> LangButton::GetLangSprite(Language lang) const
{
    // find rather than [], which would add a missing language with index 0 and so show the first
    // flag.
    auto it = langIcons.find(lang);
    if (it != langIcons.end()) return lang_array[it->second];
    Utility::QelDebugExtensions::Error(QelDebug::Localization,
                                       "Language icon not found for name: " + std::string(EnumName(lang)));
    return nullptr;
}

Engine::UI::Image* LangButton::GetButtonImage() const
{
    return img.Get();
}

void LangButton::SpawnToggles()
{
    if (!toggles_parrent || !toggleTemplate) return;
    // Covers a call that comes before Awake has built the map.
    if (langIcons.empty()) BuildIcons();
    auto& parent = *toggles_parrent;
    // Counting down keeps the indices still to be visited valid even if Destroy takes the child
    // out at once.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) {
        auto& child = parent.Child(i);
        // The template may be kept under the list itself; it is the pattern, not a toggle.
        if (&child != toggleTemplate.Get()) Engine::Destroy(child);
    }
    auto* group = parent.GetComponent<Engine::UI::ToggleGroup>();

    // The flags' order, not the languages' numbers, gives the list its order.
    std::vector<std::pair<std::size_t, Language>> order;
    order.reserve(langIcons.size());
    for (auto& [lang, index] : langIcons) order.emplace_back(index, lang);
    // Pairs compare by index first, and no two indices are equal. Flags ordered Russian, English
    // give the list Russian, English, whichever has the lower number.
    std::sort(order.begin(), order.end());
    for (auto& [index, lang] : order) {
        auto& copy = Engine::Instantiate(*toggleTemplate, &parent);
        copy.SetName(std::string(EnumName(lang)));
        copy.SetLocalScale({1, 1, 1});
        // The template may be kept inactive, so each copy is switched on explicitly.
        copy.SetActive(true);
        auto* toggle = copy.GetComponent<Engine::UI::Toggle>();
        if (!toggle) continue;
        Engine::UI::Graphic* target =
            toggle->targetGraphic ? toggle->targetGraphic.Get() : copy.GetComponent<Engine::UI::Graphic>();
        // The cast gives null for a graphic that is not an Image; the copy then keeps the
        // template's look.
        if (auto* flag = dynamic_cast<Engine::UI::Image*>(target)) flag->sprite = GetLangSprite(lang);
        // LangToggle::Start reads lang to hide itself or show the current language, so it has to
        // be set before Start runs.
        if (auto* langToggle = copy.GetComponent<LangToggle>()) langToggle->lang = lang;
        // Without a ToggleGroup on the parent, the copies are not tied together here.
        if (group) toggle->SetGroup(group);
    }
}

std::string LangButton::GetLangText(Language lang)
{
    switch (lang) {
    case Language::Belarusian: return "Мова: Беларуская";
    case Language::Catalan: return "Idioma: català";
    case Language::Chinese: return "语言中文";
    case Language::Czech: return "Jazyk: čeština";
    case Language::Danish: return "Sprog: dansk";
    case Language::Dutch: return "Taal: Nederlands";
    case Language::Finnish: return "Suomalainen";
    case Language::French: return "Langue: Française";
    case Language::German: return "Sprache: Deutsche";
    case Language::Greek: return "ελληνική γλώσσα";
    case Language::Indonesian: return "Bahasa: Indonesia";
    case Language::Italian: return "lingua italiana";
    case Language::Japanese: return "日本語";
    case Language::Korean: return "언어 한국어";
    case Language::Norwegian: return "Norsk språk";
    case Language::Polish: return "Język: Polski";
    case Language::Portuguese: return "Idioma: Portugues";
    case Language::Romanian: return "limba română";
    case Language::Russian: return "Язык: Русский";
    case Language::Spanish: return "Lengua: Española";
    case Language::Turkish: return "Dil Türkçe";
    case Language::Ukrainian: return "Мова: Українська";
    case Language::Vietnamese: return "Tiếng việt";
    case Language::Hindi: return "भाषा हिंदी";
    // English has no case of its own and comes out as "Language: English". A value without a
    // member name leaves nothing after the colon.
    default: return "Language: " + std::string(EnumName(lang));
    }
}

void LangToggle::Reflect(Engine::Schema<LangToggle>& s)
{
    s.Field("lang", &Self::lang);
}

void LangToggle::Start()
{
    if (!Languages::IsAvailable(lang)) {
        gameObject().SetActive(false);
        // Leaves before the listener is added, so a toggle for a language not offered cannot
        // switch to it.
        return;
    }
    auto* toggle = GetComponent<Engine::UI::Toggle>();
    if (!toggle) return;
    // Set before listening, so that showing the current language does not switch to it again.
    if (lang == Languages::GetLanguage()) toggle->SetIsOnWithoutNotify(true);
    // The listener holds a Ref and tests it, because the toggle's event may fire after this
    // component is gone.
    toggle->onValueChanged.AddListener([self = Engine::Ref<LangToggle>(*this)](bool on) {
        if (self) self->OnValueChanged(on);
    });
}

void LangToggle::OnValueChanged(bool enabled)
{
    // Moving from one toggle to another turns the old one off as well; only the one turned on
    // acts.
    if (enabled) Languages::SetLanguage(lang);
}

ENGINE_REGISTER_COMPONENT(LangButton);
ENGINE_REGISTER_COMPONENT(LangToggle);

}  // namespace Qel::Localization
