#pragma once
// Small scene behaviours: idle motion, a clamp, click feedback, a progress bar and pictures by
// language. Each acts on its own engine steps or through operations bound in the scenes.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Vector.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/World/Component.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Routine.h"
#include "Engine/World/Schema.h"
#include "Framework/Startup/Language.h"

namespace Engine {
class SkeletonAnimation;
struct Sprite;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Game {

// The writing figure's idle: "writes_idle_2" and "writes_idle" in turn, each once, for as long
// as it is switched on; switched on again, it starts over with "writes_idle_2".
class WendleController : public Engine::Component {
    ENGINE_COMPONENT(WendleController, Engine::Component)
public:
    static void Reflect(Engine::Schema<WendleController>&) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine RandAnimations();
    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    Engine::RoutineHandle idle;
};

// Keeps the bucket inside the play area, after all of the frame's moves.
class BucketMovement : public Engine::Component {
    ENGINE_COMPONENT(BucketMovement, Engine::Component)
public:
    static void Reflect(Engine::Schema<BucketMovement>&) {}
    static constexpr float Limit = 8;

protected:
    void LateUpdate() override;
};

// A marker for the collecting game's books.
class Book : public Engine::Component {
    ENGINE_COMPONENT(Book, Engine::Component)
public:
    static void Reflect(Engine::Schema<Book>&) {}
};

// The game's button click: a sound heard even while paused, and a short buzz.
class GameButtonClickSound : public Engine::Component, public Engine::IPointerClickHandler {
    ENGINE_COMPONENT(GameButtonClickSound, Engine::Component)
public:
    static void Reflect(Engine::Schema<GameButtonClickSound>&) {}
    static void Play();
    void OnPointerClick(Engine::PointerEventData&) override { Play(); }
};

// The menu logo in the player's language: the first picture for Russian, the second otherwise.
class ChangeLogoLang : public Engine::Component {
    ENGINE_COMPONENT(ChangeLogoLang, Engine::Component)
public:
    static void Reflect(Engine::Schema<ChangeLogoLang>& s);
    void SwitchInscription(const std::string& language);

    Engine::Ref<Engine::UI::Image> imgLogo;
    std::vector<std::shared_ptr<Engine::Sprite>> logo;

protected:
    void OnEnable() override;
};

// A language and the picture shown in it; written "English Art/Logo/logo_en" in a scene.
struct LanguageTextData {
    Languages::Language language = Languages::Language::None;
    std::shared_ptr<Engine::Sprite> sprite;
};

// A picture chosen by the current language; the last matching record wins.
class LanguageTextSetter : public Engine::Component {
    ENGINE_COMPONENT(LanguageTextSetter, Engine::Component)
public:
    static void Reflect(Engine::Schema<LanguageTextSetter>& s);
    void SetLanguage();

    std::vector<LanguageTextData> _languagesTextData;
    Engine::Ref<Engine::UI::Image> _languageImage;

protected:
    void OnEnable() override;
};

// A filled bar with an effect that travels along it to where the fill ends.
class ProgressPanel : public Engine::Component {
    ENGINE_COMPONENT(ProgressPanel, Engine::Component)
public:
    static void Reflect(Engine::Schema<ProgressPanel>& s);
    void SetFillAmount(float fillAmount);

    Engine::Ref<Engine::UI::Image> _progressImage;
    Engine::Ref<Engine::GameObject> _effectTransform;
    Engine::Ref<Engine::GameObject> _startEffectPosition;
    Engine::Ref<Engine::GameObject> _targetEffectPosition;

protected:
    void Start() override;

private:
    void PlaceEffect(float share);
    bool started = false;
};

}  // namespace Game

namespace Engine {

template <>
struct FieldCodec<Game::LanguageTextData> {
    static void Parse(std::string_view t, Game::LanguageTextData& out, LoadContext& ctx);
    static void Copy(Game::LanguageTextData& to, const Game::LanguageTextData& from, const CloneMap&) { to = from; }
};

}  // namespace Engine
