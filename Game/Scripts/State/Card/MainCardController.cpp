/*
 * Drives the medical card across scenes. Awake makes the first card the shared instance and
 * gathers its rows; later scene loads hide it, and Show scales it in or out. Reset starts a new
 * patient by asking MainGameController for the next examination list and lighting the matching
 * rows, after which SetMark checks them off one examination at a time. Taps in the card scene
 * arrive as events and change the print or border, while StampController handles the stamp slot
 * that ShowStamp reveals.
 */
#include "Game/Scripts/State/Card/MainCardController.h"

#include <algorithm>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/FieldCodec.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/State/Card/BorderButton.h"
#include "Game/Scripts/State/Card/Diagnostic.h"
#include "Game/Scripts/State/Card/PrintButton.h"
#include "Game/Scripts/State/Card/StampController.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

namespace {
Engine::RunStatic<Engine::Ref<MainCardController>> instance;

constexpr float showSeconds = 1;
constexpr float markSeconds = 1;
constexpr float stampSeconds = 0.5f;
constexpr float punchSeconds = 0.2f;
constexpr const char* showSound = "Throw";
constexpr const char* markSound = "vemm_vemm";
constexpr const char* stampSound = "stump";

void PlayFx(const char* name)
{
    Qel::AudioController::PlaySound(name, Qel::StreamGroup::FX, 1);
}
}  // namespace

MainCardController* MainCardController::Instance()
{
    return instance->Get();
}

void MainCardController::Reflect(Engine::Schema<MainCardController>& s)
{
    s.Field("print", &Self::print)
        .Field("border", &Self::border)
        .Field("startPrint", &Self::startPrint)
        .Field("stamp", &Self::stamp)
        .Field("stars", &Self::stars)
        .Field("defaultPos", &Self::defaultPos)
        .Method("Show", static_cast<void (Self::*)()>(&Self::Show))
        .Method("Reset", &Self::Reset);
}

void MainCardController::Awake()
{
    // A second card removes itself before it gathers rows or listens for scene loads, so one card
    // answers for the whole run.
    if (instance->Get() && instance->Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    *instance = this;
    Engine::SceneManager::DontDestroyOnLoad(gameObject().Root());
    // Gathered once: a row added to the tree later is not lit, checked or reset.
    for (auto* row : gameObject().GetComponentsInChildren<Diagnostic>(true)) rows_.emplace_back(row);
    Listen(Engine::SceneManager::sceneLoaded, &Self::OnSceneLoaded);
}

void MainCardController::OnEnable()
{
    // The events belong to the button classes, so the card needs no reference to the buttons of
    // whichever scene is loaded.
    ListenWhileEnabled(PrintButton::tapOn, &Self::SetPrint);
    ListenWhileEnabled(BorderButton::tapOn, &Self::SetBorder);
}

void MainCardController::OnDestroy()
{
    // A late copy destroyed in Awake also ends here; without the comparison it would clear the
    // reference to the card that stays.
    if (instance->Get() == this) *instance = nullptr;
}

void MainCardController::OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode)
{
    SetPosition(defaultPos);
    // Hidden without the toss sound: nothing moves on screen, and a whoosh at every scene start
    // would tell the child of a card they never saw.
    cardShown = false;
    // A tween still running from the previous scene would scale the card up again after it is set
    // to zero.
    showTween_.Kill();
    gameObject().SetLocalScale({0, 0, 0});
    if (Engine::SceneManager::BuildIndexOf(scene.Name()) == stampSceneBuildIndex && stamp)
        if (auto* slot = stamp->GetComponent<StampController>()) slot->SetRandStamp();
}

void MainCardController::Show()
{
    // Since cardShown flips at the start of the tween, a second call halfway through showing
    // already counts the card as shown and sends it back to 0.
    Show(!cardShown, showSeconds);
}

void MainCardController::Show(bool show, float seconds)
{
    PlayFx(showSound);
    cardShown = show;
    // A quick second toggle turns the card round instead of fighting the first.
    showTween_.Kill();
    showTween_ =
        Engine::Tween::Scale(gameObject(), show ? shownScale : 0.f, seconds).SetEase(Engine::Ease::InOutElastic);
}

void MainCardController::SetPosition(Engine::Vec3 position)
{
    gameObject().SetPosition(position);
}

void MainCardController::CheckOff(Diagnostic& row)
{
    // A row without a check mark gets no stars either, since they are placed at the mark.
    if (!row.checkmark) {
        Engine::Log::Error("{} has no check mark", row.gameObject().Path());
        return;
    }
    Engine::Tween::Scale(*row.checkmark, markScale, markSeconds).SetEase(Engine::Ease::InOutElastic);
    if (stars) {
        auto at = row.checkmark->Position();
        // The stars take the mark's x and y but a fixed z of -1, whatever the mark's own depth.
        stars->gameObject().SetPosition({at.x, at.y, -1});
        stars->Play();
    }
}

void MainCardController::SetMark(DiagnosticsTypes examination)
{
    // There is no early exit, so several rows of one type are all checked, with the sound once for
    // each; an examination without a row passes silently.
    for (auto& row : rows_) {
        if (!row || row->type != examination) continue;
        PlayFx(markSound);
        CheckOff(*row);
    }
}

void MainCardController::ShowStamp()
{
    PlayFx(stampSound);
    if (stamp) Engine::Tween::Scale(*stamp, 1.f, stampSeconds).SetEase(Engine::Ease::InOutElastic);
}

void MainCardController::Reset()
{
    // Marks are hidden by scale, not deactivated, because CheckOff brings them back by scaling
    // them up.
    for (auto& row : rows_)
        if (row && row->checkmark) row->checkmark->SetLocalScale({0, 0, 0});
    for (auto& r : print)
        if (r) r->sprite = startPrint;
    for (auto& r : border)
        if (r) r->sprite = nullptr;
    // Dimming comes first because ShowItems only lights rows; without it the previous patient's
    // rows would stay lit.
    HideAllItems();
    if (auto* state = MainGameController::Instance()) {
        // The list must move on before it is read. If list 1 was current, list 2 follows: weight,
        // height, vision, temperature and injection light up, while stethoscope and hearing stay
        // at half alpha.
        state->SetGameModel();
        ShowItems(state->GetGameModel());
    } else {
        Engine::Log::Error("{} is reset with no game state to take the next list from", gameObject().Path());
    }
    if (stamp) {
        stamp->SetLocalScale({0, 0, 0});
        // A landed stamp has switched the slot's collider off and left its own picture there, so
        // both are renewed for the next patient.
        if (auto* slot = stamp->GetComponent<StampController>()) {
            slot->ColliderEnable(true);
            slot->SetRandStamp();
        }
    }
}

void MainCardController::HideAllItems()
{
    for (auto& row : rows_)
        if (row) row->SetLit(false);
}

void MainCardController::ShowItems(std::span<const DiagnosticsTypes> currentModel)
{
    // Rows outside the list keep the alpha they had; an empty list changes nothing.
    for (auto& row : rows_)
        if (row && std::find(currentModel.begin(), currentModel.end(), row->type) != currentModel.end())
            row->SetLit(true);
}

void MainCardController::ShowItems()
{
    for (auto& row : rows_)
        if (row) row->SetLit(true);
}

void MainCardController::SetMarkForUrgentCallPers()
{
    ShowItems();
    // Played once for the whole card, where SetMark would play it for each row.
    PlayFx(markSound);
    for (auto& row : rows_)
        if (row) CheckOff(*row);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it listens to an event that passes a copy
void MainCardController::SetPrint(std::shared_ptr<Engine::Sprite> picture)
{
    PunchScale();
    for (auto& r : print)
        if (r) r->sprite = picture;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it listens to an event that passes a copy
void MainCardController::SetBorder(std::shared_ptr<Engine::Sprite> picture)
{
    PunchScale();
    for (auto& r : border)
        if (r) r->sprite = picture;
}

void MainCardController::PunchScale()
{
    // An interrupted punch would leave the card at an in-between size, so running tweens go first
    // and the scale is set back to 0.9 before the new punch. This also ends a Show still in
    // progress and puts the card at full shown size at once.
    Engine::Tweens::Kill(gameObject());
    gameObject().SetLocalScale({shownScale, shownScale, 1});
    Engine::Tween::PunchScale(gameObject(), {0.01f, 0.01f, 1}, punchSeconds, 1, 0).SetEase(Engine::Ease::Linear);
}

ENGINE_REGISTER_COMPONENT(MainCardController);

}  // namespace Game
