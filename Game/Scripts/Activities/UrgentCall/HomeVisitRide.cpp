/*
 * Plays the two cart rides of a home visit, the way back and the arrival. Each Start shows the
 * patient's figure, reads the path and only then calls Roll, which needs the points. The camera
 * moves alongside, and its end, not the cart's, calls Finish and so changes the scene. A missing
 * figure, street, cart or path is logged and the ride still goes on to the next scene.
 */
#include "Game/Scripts/Activities/UrgentCall/HomeVisitRide.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Template.h"
#include "Framework/Audio/AudioController.h"
#include "Game/Scripts/Activities/UrgentCall/UrgentCallBackController.h"
#include "Game/Scripts/Activities/UrgentCall/UrgentCallFinishController.h"
#include "Game/Scripts/CustomSettings/SceneLoader.h"
#include "Game/Scripts/Interface/CameraZoom.h"
#include "Game/Scripts/State/MainGameController.h"

namespace Game {

int HomeVisitRide::HomeIndex()
{
    auto* state = MainGameController::Instance();
    return state ? state->targetInHomeCharacterIndex : 0;
}

void HomeVisitRide::ShowCharacter()
{
    int home = HomeIndex();
    // Every other figure is switched off, so an index outside the list leaves none showing.
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (auto* figure = characters[i].Get()) figure->SetActive(static_cast<int>(i) == home);
    if (home < 0 || home >= static_cast<int>(characters.size()) || !characters[static_cast<std::size_t>(home)])
        Engine::Log::Error("{}: no figure for the patient at home {}", Describe(), home);
}

void HomeVisitRide::ReadPath()
{
    // Cleared first so that a second reading does not append the points again. Positions are
    // copied, so points that move later do not bend the path.
    path.clear();
    if (auto* points = pointsPath.Get())
        for (auto& child : points->Children()) path.push_back(child->Position());
}

void HomeVisitRide::Roll(float seconds, std::vector<Tilt> tilts)
{
    // The sound starts before the check, so it is heard even when there is no cart to roll.
    Qel::AudioController::PlaySound(rollSound, Qel::StreamGroup::FX, rollVolume, true);
    auto* cart = cartController.Get();
    if (!cart || path.empty()) {
        Engine::Log::Error("{}: no cart or no path to roll along", Describe());
        return;
    }
    // The waypoint callback runs later, when the cart may be gone, so it looks the cart up through
    // a Ref each time.
    Engine::Ref<Engine::GameObject> ref(cart);
    Engine::Tween::Path(*cart, path, seconds).SetLink(*cart).OnWaypoint([ref, tilts = std::move(tilts)](int point) {
        auto* o = ref.Get();
        if (!o) return;
        for (const auto& tilt : tilts)
            if (tilt.waypoint == point) Engine::Tween::Rotate(*o, tilt.euler, tilt.seconds).SetLink(*o);
    });
}

void HomeVisitRide::Finish(void (*next)())
{
    // The flag is set before next runs, so a second call cannot change the scene twice.
    if (done) return;
    done = true;
    next();
}

// The way back.

void UrgentCallBackController::Start()
{
    int home = HomeIndex();
    // The range is checked before the list is indexed, and an empty entry counts as no street.
    if (home >= 0 && home < static_cast<int>(plans.size()) && plans[static_cast<std::size_t>(home)]) {
        auto& plan = Engine::Instantiate(*plans[static_cast<std::size_t>(home)], nullptr);
        plan.SetPosition({0, 0, 0});
        plan.SetEulerAngles({0, 0, 0});
        plan.SetActive(true);
        targetPlan = Engine::Ref<Engine::GameObject>(&plan);
    } else {
        Engine::Log::Error("{}: no street for the patient at home {}", Describe(), home);
    }
    ShowCharacter();
    ReadPath();
    // Only the lean changes, y stays at 180: waypoint 0 brings z to -10, waypoint 1 to -12 and
    // waypoint 2 back to level, each within 0.2 s.
    Roll(rollSeconds, {{0, {0, 180, -10}, 0.2f}, {1, {0, 180, -12}, 0.2f}, {2, {0, 180, 0}, 0.2f}});
    auto* camera = Engine::Camera::Main();
    auto next = [] { SceneLoader::LeaveTo(Scenes::UrgentCallFinish); };
    // With no camera there is no tween to wait for, so the next scene follows at once.
    if (!camera) {
        Finish(next);
        return;
    }
    CameraZoom::To(*camera, cameraSize, cameraSeconds);
    // The callback uses this ride, so the tween is linked to the ride's object and not to the
    // camera's.
    Engine::Tween::MoveX(camera->gameObject(), cameraX, cameraSeconds).SetLink(gameObject()).OnComplete([this, next] {
        Finish(next);
    });
}

// The arrival.

void UrgentCallFinishController::Start()
{
    ShowCharacter();
    ReadPath();
    Roll(rollSeconds, {{1, {0, 180, 10}, 0.3f}, {2, {0, 180, 12}, 0.3f}, {3, {0, 180, 0}, 0.3f}});
    // It captures nothing, so it converts to the plain function pointer Finish takes. Home
    // patients are counted from 0 and shifted into the overall numbering: home 2 becomes
    // firstHomePatient + 2.
    auto next = [] {
        if (auto* state = MainGameController::Instance())
            state->targetCharacterIndex = state->targetInHomeCharacterIndex + firstHomePatient;
        else
            Engine::Log::Error("UrgentCallFinish: no game state to take the patient to the injections");
        SceneLoader::LeaveTo(Scenes::Ravavevovo);
    };
    auto* camera = Engine::Camera::Main();
    if (!camera) {
        Finish(next);
        return;
    }
    CameraZoom::To(*camera, cameraSize, cameraSeconds).OnComplete([this, next] { Finish(next); });
}

ENGINE_REGISTER_COMPONENT(HomeVisitRide);
ENGINE_REGISTER_COMPONENT(UrgentCallBackController);
ENGINE_REGISTER_COMPONENT(UrgentCallFinishController);

}  // namespace Game
