#include "Player.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Game/Scripts/Interface/PulseComponents.h"
#include "Touch.h"

namespace Playtest {
namespace {
// A child's rhythm: five taps a second, each held a tenth of a second.
constexpr float tapHold = 0.1f, tapGap = 0.1f;
// A drag rests on its start and end so that the game sees a press and a drop.
constexpr float dragRest = 0.2f, dragSeconds = 1.f, dragStep = 1.f / 30.f;
// One turn of circling in half a second, one move a frame at 60 frames a second.
constexpr int circleMoves = 30;
constexpr float circleRadius = 0.06f;  // of the screen's height
constexpr float rubWidth = 0.05f;      // of the screen's width
// The game's hint host waits five seconds; only after longer without a hint does the player look.
constexpr float lookAfter = 6.f, lookEvery = 2.f;
// A finger may show a moment before its target can be touched.
constexpr float nothingGrace = 1.5f;

Engine::Vec2 ToScreen(Engine::Vec3 world)
{
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return {0.5f, 0.5f};
    Engine::Vec2 px = camera->WorldToScreen({world.x, world.y});
    return {px.x / static_cast<float>(Engine::Screen::Width()), px.y / static_cast<float>(Engine::Screen::Height())};
}

// Where a child sees the object: an interface element by its rectangle, anything else by its place.
Engine::Vec2 ScreenPointOf(const Engine::GameObject& o)
{
    if (auto* rect = o.GetComponent<Engine::UI::RectTransform>()) return ToScreen(rect->CameraPosition());
    return ToScreen(o.Position());
}

bool Inside(Engine::Vec2 at)
{
    return at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

// What a touch at this point would reach, or null.
Engine::GameObject* Under(Engine::Vec2 at)
{
    if (!Inside(at)) return nullptr;
    auto hit = Engine::EventSystem::RaycastNearest(
        {at.x * static_cast<float>(Engine::Screen::Width()), at.y * static_cast<float>(Engine::Screen::Height())});
    return hit.object.Get();
}

bool Reaches(Engine::Vec2 at, const Engine::GameObject& target)
{
    auto* hit = Under(at);
    return hit && (hit == &target || hit->IsChildOf(target));
}

void ForEachObject(const std::function<bool(Engine::GameObject&)>& visit)
{
    std::function<bool(Engine::GameObject&)> walk = [&](Engine::GameObject& o) {
        if (!o.ActiveInHierarchy()) return false;
        if (visit(o)) return true;
        for (auto& child : o.Children())
            if (walk(*child)) return true;
        return false;
    };
    for (auto* root : Engine::SceneManager::GetActiveScene().RootObjects())
        if (walk(*root)) return;
}

template <class T>
bool Runs(const Engine::GameObject& o)
{
    auto* c = o.GetComponent<T>();
    return c && c->Enabled();
}

// What a child would tap without a hint: a done button, else something that pulses or glows.
Engine::GameObject* LookedAt()
{
    Engine::GameObject* found = nullptr;
    auto first = [&](auto&& wanted) {
        ForEachObject([&](Engine::GameObject& o) {
            Engine::GameObject* target = wanted(o);
            if (target && Reaches(ScreenPointOf(*target), *target)) found = target;
            return found != nullptr;
        });
        return found;
    };
    auto done = [](Engine::GameObject& o) { return Runs<Game::ButtonDoneController>(o) ? &o : nullptr; };
    auto pulses = [](Engine::GameObject& o) -> Engine::GameObject* {
        if (Runs<Game::ButtonPulsation>(o) || Runs<Game::PlayButton>(o)) return &o;
        if (Runs<Game::ScaleAnimation>(o)) return o.GetComponent<Game::ScaleAnimation>()->_any.Get();
        return nullptr;
    };
    // The round buttons' ring, lit round a button that wants a touch.
    auto glows = [](Engine::GameObject& o) -> Engine::GameObject* {
        auto* glow = o.Find("Glow");
        return glow && glow->ActiveInHierarchy() && o.GetComponent<Engine::UI::Button>() ? &o : nullptr;
    };
    if (first(done) || first(pulses) || first(glows)) return found;
    return nullptr;
}

Engine::GameObject* FindByName(const std::string& name)
{
    Engine::GameObject* found = nullptr;
    ForEachObject([&](Engine::GameObject& o) {
        if (o.Name() == name) found = &o;
        return found != nullptr;
    });
    return found;
}
}  // namespace

bool Player::Advance(float dt)
{
    if (!failure_.empty()) return false;
    sinceProgress_ += dt;
    std::string scene = Engine::SceneManager::GetActiveScene().Name();
    if (scene != scene_) EnterScene(scene);
    if (sinceProgress_ > patience_) {
        failure_ = fmt::format("stuck in scene \"{}\": nothing new happened for {:.0f} s", scene_, patience_);
        return false;
    }
    if (Play(dt)) return true;
    if (Qel::SceneLoaderBase::IsLoadingLevel()) {
        Touch::Up();
        return true;
    }

    std::string choice = route_.Choice(scene_);
    if (!choiceMade_ && !choice.empty()) {
        // The child's own choice comes before whatever the hint shows.
        Touch::Up();
        if (auto* target = FindByName(choice); target && Reaches(ScreenPointOf(*target), *target)) {
            PlanTap(ScreenPointOf(*target));
            choiceMade_ = true;
        }
        return true;
    }

    if (auto hint = ReadHint()) {
        hintless_ = 0;
        if (!lastHint_ || !lastHint_->SameAs(*hint)) Progress();
        lastHint_ = hint;
        Engine::Vec2 start = ToScreen(hint->points.front());
        if (!Under(start)) {
            pointsAtNothing_ += dt;
            if (pointsAtNothing_ > nothingGrace) {
                failure_ = fmt::format(
                    "in scene \"{}\" the hint ({}, on screen at {:.2f} {:.2f}) points at nothing "
                    "a child could touch",
                    scene_, hint->Describe(), start.x, start.y);
                return false;
            }
            return true;
        }
        pointsAtNothing_ = 0;
        Follow(*hint);
        return true;
    }

    // The finger went away after the child did what it showed: that is progress.
    if (lastHint_) {
        Progress();
        lastHint_.reset();
    }
    pointsAtNothing_ = 0;
    Touch::Up();
    hintless_ += dt;
    sinceLook_ += dt;
    if (hintless_ >= lookAfter && sinceLook_ >= lookEvery) {
        sinceLook_ = 0;
        LookAtScene();
    }
    return true;
}

void Player::EnterScene(const std::string& scene)
{
    scene_ = scene;
    plan_.clear();
    Touch::Up();
    choiceMade_ = false;
    hintless_ = sinceLook_ = pointsAtNothing_ = 0;
    lastHint_.reset();
    Progress();
}

void Player::Follow(const Hint& hint)
{
    using G = Hint::Gesture;
    Engine::Vec2 at = ToScreen(hint.points.front());
    float aspect = static_cast<float>(Engine::Screen::Height()) / static_cast<float>(Engine::Screen::Width());
    switch (hint.gesture) {
    case G::Tap: PlanTap(at); break;
    case G::Hold:
        // Held as long as the finger stays; lifted only when it goes.
        if (!Touch::IsDown()) plan_.push_back({Step::Kind::Down, at, 0});
        plan_.push_back({Step::Kind::Rest, at, 0.5f});
        break;
    case G::Drag: {
        Touch::Up();
        plan_.push_back({Step::Kind::Down, at, 0});
        plan_.push_back({Step::Kind::Rest, at, dragRest});
        std::vector<Engine::Vec2> way;
        for (auto& p : hint.points) way.push_back(ToScreen(p));
        int moves = static_cast<int>(dragSeconds / dragStep);
        for (int i = 1; i <= moves; ++i) {
            float along = static_cast<float>(i) / static_cast<float>(moves) * static_cast<float>(way.size() - 1);
            auto segment = std::min(static_cast<std::size_t>(along), way.size() - 2);
            float f = along - static_cast<float>(segment);
            Engine::Vec2 p{way[segment].x + (way[segment + 1].x - way[segment].x) * f,
                           way[segment].y + (way[segment + 1].y - way[segment].y) * f};
            plan_.push_back({Step::Kind::Move, p, dragStep});
        }
        plan_.push_back({Step::Kind::Rest, way.back(), dragRest});
        plan_.push_back({Step::Kind::Up, way.back(), 0});
        plan_.push_back({Step::Kind::Rest, way.back(), dragRest});
        break;
    }
    case G::Circle: {
        // One more turn without lifting, as long as the finger circles.
        float r = circleRadius;
        if (!Touch::IsDown()) plan_.push_back({Step::Kind::Down, {at.x + r * aspect, at.y}, 0});
        for (int i = 1; i <= circleMoves; ++i) {
            float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / circleMoves * (hint.clockwise ? 1 : -1);
            plan_.push_back({Step::Kind::Move, {at.x + r * aspect * std::cos(a), at.y + r * std::sin(a)}, 1.f / 60});
        }
        break;
    }
    case G::Rub:
        if (!Touch::IsDown()) plan_.push_back({Step::Kind::Down, at, 0});
        for (int i = 0; i < 4; ++i)
            plan_.push_back({Step::Kind::Move, {at.x + (i % 2 ? -rubWidth : rubWidth), at.y}, 0.2f});
        break;
    }
}

bool Player::LookAtScene()
{
    Engine::GameObject* target = LookedAt();
    if (!target) return false;
    PlanTap(ScreenPointOf(*target));
    return true;
}

void Player::PlanTap(Engine::Vec2 at)
{
    if (Touch::IsDown()) plan_.push_back({Step::Kind::Up, at, 0});
    plan_.push_back({Step::Kind::Down, at, 0});
    plan_.push_back({Step::Kind::Up, at, tapHold});
    plan_.push_back({Step::Kind::Rest, at, tapGap});
}

// Plays the plan's steps that are due; true while a plan is still running.
bool Player::Play(float dt)
{
    if (plan_.empty()) return false;
    stepClock_ += dt;
    // One touch a frame at most, so that the game sees every press and release.
    while (!plan_.empty() && stepClock_ + 1e-5f >= plan_.front().after) {
        Step s = plan_.front();
        plan_.pop_front();
        stepClock_ -= s.after;
        switch (s.kind) {
        case Step::Kind::Down: Touch::Down(s.at.x, s.at.y); break;
        case Step::Kind::Move: Touch::MoveTo(s.at.x, s.at.y); break;
        case Step::Kind::Up: Touch::Up(); break;
        case Step::Kind::Rest: break;
        }
        if (s.kind != Step::Kind::Rest) break;
    }
    if (plan_.empty()) stepClock_ = 0;
    return !plan_.empty();
}

}  // namespace Playtest
