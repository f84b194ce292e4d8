/*
 * Keeps the visit's state in one object across scenes and rotates through the fixed examination
 * lists. SetGameModel advances the rotation and points at the chosen list, which GetGameModel and
 * HasExamination then read; the two index steps move the rotation alone.
 */
#include "Game/Scripts/State/MainGameController.h"

#include <algorithm>

#include "Engine/World/Ref.h"
#include "Engine/World/RunStatic.h"
#include "Engine/World/SceneManager.h"
#include "Game/Scripts/Interface/PanelsShowController.h"

namespace Game {

namespace {
Engine::RunStatic<Engine::Ref<MainGameController>> instance;
}

MainGameController* MainGameController::Instance()
{
    return instance->Get();
}

void MainGameController::Awake()
{
    if (instance->Get() && instance->Get() != this) {
        // At once, so that nothing else on the late copy's object wakes or runs.
        Engine::Destroy(gameObject());
        return;
    }
    *instance = this;
    isFirstStart = true;
    Engine::SceneManager::DontDestroyOnLoad(gameObject().Root());
}

void MainGameController::Start()
{
    PanelsShowController::Initialize();
}

void MainGameController::OnDestroy()
{
    if (instance->Get() == this) *instance = nullptr;
}

void MainGameController::SetGameModel()
{
    // The increment leaves the index between 1 and 4, so subtracting 1 gives a valid slot: 0
    // becomes 1 and picks slot 0, 4 wraps to 1 and picks slot 0 again.
    IncrementIndexVariants();
    currentDiagnosticsTypesVariants = &variants_[static_cast<std::size_t>(indexVariant_ - 1)];
}

void MainGameController::DecrementIndexVariants()
{
    // With list 2 chosen the index drops to 1, so the next SetGameModel returns to 2 and the same
    // list.
    indexVariant_ = std::max(0, indexVariant_ - 1);
}

void MainGameController::IncrementIndexVariants()
{
    ++indexVariant_;
    if (indexVariant_ > variantCount) indexVariant_ = 1;
}

std::span<const DiagnosticsTypes> MainGameController::GetGameModel() const
{
    if (!currentDiagnosticsTypesVariants) return {};
    return *currentDiagnosticsTypesVariants;
}

bool MainGameController::HasExamination(DiagnosticsTypes examination) const
{
    auto list = GetGameModel();
    return std::find(list.begin(), list.end(), examination) != list.end();
}

const MainGameController::ExaminationList& MainGameController::Variant(int number) const
{
    // A number outside 1 to 4 throws std::out_of_range; 0 turns into -1, which the cast makes a
    // huge index.
    return variants_.at(static_cast<std::size_t>(number - 1));
}

ENGINE_REGISTER_COMPONENT(MainGameController);

}  // namespace Game
