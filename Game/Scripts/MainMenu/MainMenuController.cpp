/*
 * Drives the menu from one coroutine and one event subscription. Start launches Run, which stops
 * leftover audio, re-measures the panels, sets the logo and then plays the two timelines in turn.
 * The language event is heard only between OnEnable and OnDisable. Both paths end in
 * SwitchInscription, which turns a language name into a position through LogoIndex and swaps the
 * sprite.
 */
#include "Game/Scripts/MainMenu/MainMenuController.h"

#include <array>

#include "Engine/Animation/PlayableDirector.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"
#include "Framework/Audio/AudioControllerBase.h"
#include "Framework/Localization/Languages.h"
#include "Framework/Utils/EnumNames.h"
#include "Game/Scripts/Interface/PanelsShowController.h"

namespace Game {

namespace {

// The order of the logo list in the scene.
constexpr std::array<std::string_view, 10> logoLanguages{"Russian", "English", "Arabic",  "German", "Portuguese",
                                                         "Polish",  "Spanish", "Italian", "French", "Chinese"};

}  // namespace

void MainMenuController::Reflect(Engine::Schema<MainMenuController>& s)
{
    s.Field("startTimeLine", &Self::startTimeLine)
        .Field("finishTimeline", &Self::finishTimeline)
        .Field("imgLogo", &Self::imgLogo)
        .Field("logo", &Self::logo);
}

std::optional<int> MainMenuController::LogoIndex(std::string_view lang)
{
    // The match is exact and case-sensitive: "German" gives 3, "german" gives none. The result
    // indexes the scene's logo list directly, so reordering the table means reordering that list
    // too.
    for (std::size_t i = 0; i < logoLanguages.size(); ++i)
        if (logoLanguages[i] == lang) return static_cast<int>(i);
    return std::nullopt;
}

void MainMenuController::SwitchInscription(std::string_view lang)
{
    auto index = LogoIndex(lang);
    if (!index || !imgLogo) return;
    // The scene's list may be shorter than the table or have an empty slot. With four logos
    // "Polish" (5) is logged and the old picture stays, while a language outside the table has
    // already returned without a log entry.
    if (static_cast<std::size_t>(*index) >= logo.size() || !logo[*index]) {
        Engine::Log::Error("{}: no logo for {}", gameObject().Path(), lang);
        return;
    }
    imgLogo->sprite = logo[*index];
}

void MainMenuController::OnEnable()
{
    Languages::OnLangChange() += {this, &Self::OnLangChange};
}

void MainMenuController::OnDisable()
{
    Languages::OnLangChange() -= {this, &Self::OnLangChange};
}

void MainMenuController::OnLangChange(Languages::Language lang)
{
    SwitchInscription(Qel::EnumName(lang));
}

void MainMenuController::Start()
{
    StartRoutine(Run());
}

Engine::Routine MainMenuController::Run()
{
    // Music included: coming back from a game scene, its tune must not play over the menu's.
    Qel::Audio::AudioControllerBase::Release(false);
    // The window may have changed shape since the panels last measured it.
    PanelsShowController::Initialize();
    SwitchInscription(Languages::GetLanguageName());
    if (startTimeLine) {
        startTimeLine->Play();
        // The wait lasts the timeline's full duration, so the finishing one starts after it.
        // Without a start timeline it begins at once.
        auto wait = Engine::Seconds(startTimeLine->Duration());
        co_await wait;
    }
    if (finishTimeline) finishTimeline->Play();
}

ENGINE_REGISTER_COMPONENT(MainMenuController);

}  // namespace Game
