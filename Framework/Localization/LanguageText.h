#pragma once
// The older form of a localized label: keyed by a fixed alias whose name is the key, so a missing
// key shows "####".

#include <array>
#include <cstdint>

#include "Engine/World/Component.h"
#include "Framework/Startup/Language.h"
#include "Framework/Utils/EnumNames.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Qel::Localization {

class LanguageText : public Engine::Component {
    ENGINE_COMPONENT(LanguageText, Engine::Component)
public:
    enum class AliasNames : std::int32_t { play_btn = 0 };

    AliasNames alias = AliasNames::play_btn;

    static void Reflect(Engine::Schema<LanguageText>& s);
    void Refresh(Languages::Language anyLang);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Qel::Localization

template <>
struct Qel::EnumMembers<Qel::Localization::LanguageText::AliasNames> {
    static constexpr std::array<EnumMember<Qel::Localization::LanguageText::AliasNames>, 1> list{
        {{"play_btn", Qel::Localization::LanguageText::AliasNames::play_btn}}};
};
