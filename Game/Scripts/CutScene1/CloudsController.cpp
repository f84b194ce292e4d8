/*
 * Plays three hiding scenes as a chain of routines: HidePirra awaits HideFennow, which awaits
 * HideTarvo, so starting the first plays them all, in about 12.6 s. In each, a cloud pops up, a
 * figure runs to its hiding point and then takes up a hiding pose. The references must all be set
 * before the chain starts.
 */
#include "Game/Scripts/CutScene1/CloudsController.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/Tween.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Schema.h"

namespace Game {

namespace {

constexpr float cloudPopScale = 1.02f;
constexpr float cloudPopSeconds = 0.8f;
constexpr float runSeconds = 1.5f;
constexpr float hiddenScale = 0.7f;

}  // namespace

void CloudsController::Reflect(Engine::Schema<CloudsController>& s)
{
    s.Field("_cloudPirra", &Self::_cloudPirra)
        .Field("_cloudFennow", &Self::_cloudFennow)
        .Field("_cloudTarvo", &Self::_cloudTarvo)
        .Field("_bed", &Self::_bed)
        .Field("_shtora", &Self::_shtora)
        .Field("_pirra", &Self::_pirra)
        .Field("_fennow", &Self::_fennow)
        .Field("_tarvo", &Self::_tarvo)
        .Field("_pirraHidePoint", &Self::_pirraHidePoint)
        .Field("_fennowHidePoint", &Self::_fennowHidePoint)
        .Field("_tarvoHidePoint", &Self::_tarvoHidePoint);
}

void CloudsController::PopCloud(Engine::GameObject& cloud)
{
    cloud.SetActive(true);
    Engine::Tween::Scale(cloud, cloudPopScale, cloudPopSeconds);
}

void CloudsController::RunTo(Engine::SkeletonAnimation& figure, const Engine::GameObject& point, const char* animation)
{
    figure.SetAnimation(0, animation, true);
    // Moves along x alone, so the figure keeps its own height whatever the point's.
    Engine::Tween::MoveX(figure.gameObject(), point.Position().x, runSeconds).SetEase(Engine::Ease::Linear);
}

Engine::Routine CloudsController::HidePirra()
{
    PopCloud(*_cloudPirra);
    RunTo(*_pirra, *_pirraHidePoint, "walk_fear_flipe");
    co_await Engine::Seconds(runSeconds);
    _pirra->gameObject().SetLocalScale({hiddenScale, hiddenScale, 1});
    _pirra->SetAnimation(0, "bookcase", true);
    co_await Engine::Seconds(2.5f);
    auto next = HideFennow();
    co_await next;
}

Engine::Routine CloudsController::HideFennow()
{
    PopCloud(*_cloudFennow);
    // The previous cloud goes as the new one starts to grow.
    _cloudPirra->SetActive(false);
    RunTo(*_fennow, *_fennowHidePoint, "run_2");
    co_await Engine::Seconds(runSeconds);
    _fennow->SetAnimation(0, "Curtain", true);
    co_await Engine::Seconds(0.1f);
    // Removed 0.1 s after the pose begins, so the figure's animation is already running when this
    // object disappears.
    _shtora->SetActive(false);
    co_await Engine::Seconds(2.5f);
    auto next = HideTarvo();
    co_await next;
}

Engine::Routine CloudsController::HideTarvo()
{
    PopCloud(*_cloudTarvo);
    _cloudFennow->SetActive(false);
    RunTo(*_tarvo, *_tarvoHidePoint, "run_2");
    co_await Engine::Seconds(runSeconds);
    auto scale = _tarvo->gameObject().LocalScale();
    // The negative x both shrinks the figure and mirrors it; y and z keep their values.
    _tarvo->gameObject().SetLocalScale({-hiddenScale, scale.y, scale.z});
    _tarvo->SetAnimation(0, "hiding_in_bed", true);
    // Gives the new pose one frame to take effect before the bed object is hidden.
    co_await Engine::NextFrame();
    _bed->SetActive(false);
    co_await Engine::Seconds(3);
    _cloudTarvo->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(CloudsController);

}  // namespace Game
