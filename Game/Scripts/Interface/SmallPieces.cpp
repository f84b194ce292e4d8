/*
 * Implements independent scene components: an alternating idle routine, a position clamp, a click
 * sound, two picture choosers and a progress bar, plus the parser for a language and picture pair.
 * The parser produces the kind of record that LanguageTextSetter searches when it is enabled. The
 * components share no state with one another, and a missing skeleton, image or effect object makes
 * the step that needs it do nothing.
 */
#include "Game/Scripts/Interface/SmallPieces.h"

#include <algorithm>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Interface/Image.h"
#include "Framework/Audio/AudioControllerBase.h"
#include "Framework/Audio/AudioHandler.h"
#include "Framework/Audio/Vibration.h"
#include "Framework/Languages/Languages.h"

namespace Game {

void WendleController::Awake()
{
    skeleton = GetComponent<Engine::SkeletonAnimation>();
}

void WendleController::OnEnable()
{
    idle = StartRoutine(RandAnimations());
}

void WendleController::OnDisable()
{
    StopRoutine(idle);
}

Engine::Routine WendleController::RandAnimations()
{
    static constexpr const char* Names[] = {"writes_idle_2", "writes_idle"};
    // 1 - i flips between 0 and 1, so the names alternate without end; OnDisable ends the loop by
    // stopping the routine.
    for (int i = 0;; i = 1 - i) {
        auto* figure = skeleton.Get();
        if (!figure) co_return;
        figure->SetAnimation(0, Names[i], false);
        // A figure without the motion would spin this loop every frame; a frame is the least wait.
        float seconds = std::max(figure->Duration(Names[i]), 1.f / 60);
        co_await Engine::Seconds(seconds);
    }
}

void BucketMovement::LateUpdate()
{
    auto& object = gameObject();
    auto p = object.Position();
    // An x of 9.3 becomes 8 and -12 becomes -8; the position is written only when the clamp
    // changed it.
    float x = std::clamp(p.x, -Limit, Limit);
    if (x != p.x) object.SetPosition({x, p.y, p.z});
}

void GameButtonClickSound::Play()
{
    Qel::Audio::AudioControllerBase::Play({"btn_kwopa"}).IgnorePause(true).Start();
    Qel::Vibration::Vibrate(20);
}

void ChangeLogoLang::OnEnable()
{
    SwitchInscription(Languages::GetLanguageName());
}

void ChangeLogoLang::SwitchInscription(const std::string& language)
{
    // The index is tested against the list, so with a single picture any language but Russian
    // leaves the image as it is.
    std::size_t index = language == "Russian" ? 0 : 1;
    if (auto* image = imgLogo.Get(); image && index < logo.size()) image->sprite = logo[index];
    Engine::Log::Info("Lang = {}", language);
}

void LanguageTextSetter::OnEnable()
{
    SetLanguage();
}

void LanguageTextSetter::SetLanguage()
{
    auto* image = _languageImage.Get();
    if (!image) return;
    auto current = Languages::GetLanguage();
    // Without a match the image keeps its present sprite.
    for (const auto& record : _languagesTextData)
        if (record.language == current) image->sprite = record.sprite;
}

void ProgressPanel::Start()
{
    started = true;
    // A fill set before Start reached only the image, so the effect is placed from the image's own
    // value now, or at the start position without an image.
    PlaceEffect(_progressImage ? _progressImage->fillAmount : 0);
}

void ProgressPanel::SetFillAmount(float fillAmount)
{
    if (auto* image = _progressImage.Get()) image->fillAmount = fillAmount;
    if (started) PlaceEffect(fillAmount);
}

void ProgressPanel::PlaceEffect(float share)
{
    auto* effect = _effectTransform.Get();
    auto* from = _startEffectPosition.Get();
    auto* to = _targetEffectPosition.Get();
    if (!effect || !from || !to) return;
    // The effect travels along x only, linearly, so the fill share is its place on the way.
    auto start = from->Position();
    // The image gets the raw amount, but the effect stays on its path: with x running from -200 to
    // 300, a share of 0.4 gives 0 and 1.4 gives 300.
    float t = std::clamp(share, 0.f, 1.f);
    effect->SetPosition({start.x + (to->Position().x - start.x) * t, start.y, start.z});
}

void ChangeLogoLang::Reflect(Engine::Schema<ChangeLogoLang>& s)
{
    s.Field("imgLogo", &Self::imgLogo).Field("logo", &Self::logo);
}

void LanguageTextSetter::Reflect(Engine::Schema<LanguageTextSetter>& s)
{
    s.Field("_languagesTextData", &Self::_languagesTextData).Field("_languageImage", &Self::_languageImage);
}

void ProgressPanel::Reflect(Engine::Schema<ProgressPanel>& s)
{
    s.Field("_progressImage", &Self::_progressImage)
        .Field("_effectTransform", &Self::_effectTransform)
        .Field("_startEffectPosition", &Self::_startEffectPosition)
        .Field("_targetEffectPosition", &Self::_targetEffectPosition);
}

ENGINE_REGISTER_COMPONENT(WendleController);
ENGINE_REGISTER_COMPONENT(BucketMovement);
ENGINE_REGISTER_COMPONENT(Book);
ENGINE_REGISTER_COMPONENT(GameButtonClickSound);
ENGINE_REGISTER_COMPONENT(ChangeLogoLang);
ENGINE_REGISTER_COMPONENT(LanguageTextSetter);
ENGINE_REGISTER_COMPONENT(ProgressPanel);

}  // namespace Game

namespace Engine {

void FieldCodec<Game::LanguageTextData>::Parse(std::string_view t, Game::LanguageTextData& out, LoadContext& ctx)
{
    auto blank = t.find(' ');
    auto language = Qel::EnumFromName<Languages::Language>(t.substr(0, blank), true);
    // Without a blank, substr above took the whole text; it is rejected here because blank + 1
    // below would wrap to 0. On an error out stays untouched.
    if (blank == std::string_view::npos || !language) {
        ctx.Error(R"(a picture by language is written "Language picture", not ")" + std::string(t) + "\"");
        return;
    }
    out.language = *language;
    // Only the first blank splits, so "English Art/Logo/logo_en" gives English and
    // "Art/Logo/logo_en", and later blanks stay in the picture's part.
    FieldCodec<std::shared_ptr<Sprite>>::Parse(t.substr(blank + 1), out.sprite, ctx);
}

}  // namespace Engine
