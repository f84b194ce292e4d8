#pragma once
// The medical card that travels with the patient through a visit: one row per examination, lit
// when the examination is in the patient's list, a check mark with a burst of stars when one is
// done, the print and border the child picks in the card scene, and the stamp at the end. One card
// lives for the whole run; it is hidden at every scene load and each examination brings it in and
// out around its check mark.
//
//     MainCardController::Instance()->Show();
//     co_await Seconds(1);
//     MainCardController::Instance()->SetMark(DiagnosticsTypes::HEIGHT);

#include <memory>
#include <span>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"
#include "Game/Scripts/State/DiagnosticsTypes.h"

namespace Engine {
class ParticleSystem;
class Scene;
class SpriteRenderer;
struct Sprite;
enum class LoadSceneMode;
}  // namespace Engine

namespace Game {

class Diagnostic;

class MainCardController : public Engine::Component {
    ENGINE_COMPONENT(MainCardController, Engine::Component)
public:
    static constexpr float shownScale = 0.9f;
    static constexpr float markScale = 1.5f;
    // The scene of this build position re-rolls the wanted stamp when it loads: the injections.
    static constexpr int stampSceneBuildIndex = 6;

    // Null before the first card has come to life.
    static MainCardController* Instance();

    // Every renderer that shows the chosen print, and the chosen border.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> print;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> border;
    // The print of a new patient.
    std::shared_ptr<Engine::Sprite> startPrint;
    // The stamp slot, with its StampController.
    Engine::Ref<Engine::GameObject> stamp;
    Engine::Ref<Engine::ParticleSystem> stars;
    // Where the card is put at every scene load.
    Engine::Vec3 defaultPos;
    bool cardShown = false;

    static void Reflect(Engine::Schema<MainCardController>& s);

    // Toggles the card in or out.
    void Show();
    void Show(bool show, float seconds);
    void SetPosition(Engine::Vec3 position);
    // Checks off every row of the examination.
    void SetMark(DiagnosticsTypes examination);
    void ShowStamp();
    // Ready for the next patient: no marks, the first print, no border, no stamp, the next list lit.
    void Reset();
    void HideAllItems();
    void ShowItems(std::span<const DiagnosticsTypes> currentModel);
    void ShowItems();
    // The urgent-call patient has no visit: every row is lit and checked at once.
    void SetMarkForUrgentCallPers();
    void SetPrint(std::shared_ptr<Engine::Sprite> picture);
    void SetBorder(std::shared_ptr<Engine::Sprite> picture);
    void PunchScale();

    // The rows, in the order of the card's tree.
    const std::vector<Engine::Ref<Diagnostic>>& Rows() const { return rows_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
    void CheckOff(Diagnostic& row);

    std::vector<Engine::Ref<Diagnostic>> rows_;
    Engine::Tween showTween_;
};

}  // namespace Game
