#include "Player.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>

#include "Engine/Interface/Image.h"
#include "Engine/Interface/Slider.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Framework/Scenes/SceneLoaderBase.h"
#include "Sight.h"
#include "Touch.h"

namespace Playtest {
namespace {
// A child's rhythm: five taps a second, each held a tenth of a second.
constexpr float tapHold = 0.1f, tapGap = 0.1f;
// A drag rests on its start and end so that the game sees a press and a drop.
constexpr float dragRest = 0.2f, dragSeconds = 1.f, dragStep = 1.f / 30.f;
// A hand circles at one to two turns a second, one move a frame at 60 frames a second, and no two
// turns alike: a little wider here and narrower there, quicker on one side than the other.
constexpr float turnSecondsMin = 0.55f, turnSecondsMax = 0.95f;
constexpr float wobbleMax = 0.12f, paceWobbleMax = 0.35f;
constexpr float circleRadius = 0.06f;  // of the screen's height
constexpr float rubWidth = 0.05f;      // of the screen's width
// The game's hint host waits five seconds; only after longer without a hint does the player look.
constexpr float lookAfter = 6.f, lookEvery = 2.f;
// The gesture goes on while an indicator has moved within this time.
constexpr float keepUpSeconds = 1.5f;
// A finger may show a moment before its target can be touched.
constexpr float nothingGrace = 1.5f;
// A slip lands about a button's breadth beside the finger, of the screen's height.
constexpr float missBeside = 0.15f;

// The point a share `f` of the way along a path of at least two points, by equal shares per leg.
Engine::Vec2 Along(const std::vector<Engine::Vec2>& way, float f)
{
    float along = f * static_cast<float>(way.size() - 1);
    auto leg = std::min(static_cast<std::size_t>(along), way.size() - 2);
    float t = along - static_cast<float>(leg);
    return {way[leg].x + (way[leg + 1].x - way[leg].x) * t, way[leg].y + (way[leg + 1].y - way[leg].y) * t};
}

// A path that ends where it began, within a finger's width.
bool Closed(const std::vector<Engine::Vec2>& way)
{
    return way.size() > 2 && std::hypot(way.front().x - way.back().x, way.front().y - way.back().y) < 0.03f;
}

// One turn as a hand draws it round `centre`, starting and ending where `along(0)` is: `along`
// gives the ideal path, a share of a turn on. The turn's wobble is zero at its ends, so turns join.
std::vector<Engine::Vec2> HandTurn(const std::function<Engine::Vec2(float)>& along, Engine::Vec2 centre,
                                   std::mt19937& hand)
{
    std::uniform_real_distribution<float> share(0, 1);
    auto pick = [&](float lo, float hi) { return lo + (hi - lo) * share(hand); };
    float seconds = pick(turnSecondsMin, turnSecondsMax);
    int moves = static_cast<int>(std::lround(seconds * 60));
    float wide = pick(-wobbleMax, wobbleMax), oval = pick(-wobbleMax, wobbleMax);
    float pace = pick(0, paceWobbleMax), paceAt = pick(0, 2 * std::numbers::pi_v<float>);
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    std::vector<Engine::Vec2> points;
    for (int i = 1; i <= moves; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(moves);
        // Still moving forward everywhere, since the pace's swing stays below one.
        float s = u + pace * (std::sin(tau * u + paceAt) - std::sin(paceAt)) / tau;
        float reach = 1 + wide * std::sin(tau * s) + oval * std::sin(2 * tau * s);
        Engine::Vec2 p = along(s);
        points.emplace_back(centre.x + (p.x - centre.x) * reach, centre.y + (p.y - centre.y) * reach);
    }
    return points;
}

std::vector<Engine::Vec2> ScreenWay(const Hint& hint)
{
    std::vector<Engine::Vec2> way;
    way.reserve(hint.points.size());
    for (auto& p : hint.points) way.push_back(ToScreen(p));
    return way;
}

}  // namespace

bool Player::Advance(float dt)
{
    if (!failure_.empty()) return false;
    sinceProgress_ += dt;
    std::string scene = Engine::SceneManager::GetActiveScene().Name();
    if (scene != scene_) EnterScene(scene);
    if (sinceProgress_ > patience_) {
        std::string choice = Choice();
        if (!choiceMade_ && !choice.empty())
            failure_ = fmt::format(R"(stuck in scene "{}": the route's choice "{}" was not there to tap for {:.0f} s)",
                                   scene_, choice, patience_);
        else
            failure_ = fmt::format("stuck in scene \"{}\": nothing new happened for {:.0f} s", scene_, patience_);
        return false;
    }
    WatchIndicators(dt);
    // A full-screen advert covers the game: the grown-up closes it by its button before the
    // child goes on, whatever the child was doing.
    if (Engine::GameObject* close = AdvertClose()) {
        if (!closingAdvert_) {
            closingAdvert_ = true;
            plan_.clear();
            Touch::Up();
            Progress();
        }
        if (!Play(dt)) PlanTap(ScreenPointOf(*close));
        return true;
    }
    if (closingAdvert_) {
        closingAdvert_ = false;
        ++advertsClosed_;
        Progress();
    }
    if (Play(dt)) return true;
    if (Qel::SceneLoaderBase::IsLoadingLevel()) {
        Touch::Up();
        return true;
    }

    std::string choice = Choice();
    if (!choiceMade_ && !choice.empty()) {
        // The child's own choice comes before whatever the hint shows.
        Touch::Up();
        if (auto* target = FindByName(choice)) {
            PlanTap(TouchPointOf(*target));
            choiceMade_ = true;
        }
        return true;
    }

    if (auto hint = ReadHint()) {
        hintless_ = 0;
        bool fresh = !lastHint_ || !lastHint_->SameAs(*hint);
        if (fresh) Progress();
        lastHint_ = hint;
        Engine::Vec2 start = ToScreen(hint->points.front());
        if (Under(start).empty()) {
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
        if (fresh && hint->gesture == Hint::Gesture::Tap &&
            std::find(misses_.begin(), misses_.end(), ++fingers_) != misses_.end() && Miss(start)) {
            followed_.reset();
            return true;
        }
        Follow(*hint);
        // Only gestures that fill by repetition are kept up; a drag from here to there is done.
        bool repeats = hint->gesture != Hint::Gesture::Drag || Closed(ScreenWay(*hint));
        if (repeats)
            followed_ = hint;
        else
            followed_.reset();
        return true;
    }

    // The finger went away after the child did what it showed: that is progress.
    if (lastHint_) {
        Progress();
        lastHint_.reset();
    }
    pointsAtNothing_ = 0;
    // An indicator that moves with the gesture wants more of it: the finger goes at the first
    // touch, but the bar fills only while the child keeps going.
    if (followed_ && sinceIndicatorMoved_ < keepUpSeconds) {
        Follow(*followed_);
        return true;
    }
    followed_.reset();
    Touch::Up();
    hintless_ += dt;
    sinceLook_ += dt;
    if (hintless_ >= lookAfter && sinceLook_ >= lookEvery) {
        sinceLook_ = 0;
        LookAtScene();
    }
    return true;
}

std::string Player::Choice() const
{
    auto it = visits_.find(scene_);
    return route_.Choice(scene_, it == visits_.end() ? 0 : it->second - 1);
}

void Player::EnterScene(const std::string& scene)
{
    scene_ = scene;
    ++visits_[scene];
    plan_.clear();
    Touch::Up();
    choiceMade_ = false;
    hintless_ = sinceLook_ = pointsAtNothing_ = 0;
    lastHint_.reset();
    followed_.reset();
    indicators_.clear();
    sinceIndicatorMoved_ = keepUpSeconds;
    Progress();
}

void Player::WatchIndicators(float dt)
{
    std::map<const Engine::GameObject*, float> now;
    ForEachObject([&](Engine::GameObject& o) {
        if (auto* slider = o.GetComponent<Engine::UI::Slider>(); slider && slider->Enabled())
            now[&o] = slider->NormalizedValue();
        else if (auto* image = o.GetComponent<Engine::UI::Image>();
                 image && image->Enabled() && image->type == Engine::UI::ImageType::Filled)
            now[&o] = image->fillAmount;
        return false;
    });
    bool moved = false;
    for (auto& [object, value] : now)
        if (auto it = indicators_.find(object); it != indicators_.end() && std::abs(it->second - value) > 1e-5f)
            moved = true;
    indicators_ = std::move(now);
    sinceIndicatorMoved_ = moved ? 0 : sinceIndicatorMoved_ + dt;
    if (moved) Progress();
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
        std::vector<Engine::Vec2> way = ScreenWay(hint);
        if (Closed(way)) {
            // A drag round a closed path is circling: round again without lifting.
            if (!Touch::IsDown()) plan_.push_back({Step::Kind::Down, way.front(), 0});
            Engine::Vec2 centre{0, 0};
            for (std::size_t i = 0; i + 1 < way.size(); ++i) {
                centre.x += way[i].x / static_cast<float>(way.size() - 1);
                centre.y += way[i].y / static_cast<float>(way.size() - 1);
            }
            for (auto p : HandTurn([&way](float f) { return Along(way, f); }, centre, hand_))
                plan_.push_back({Step::Kind::Move, p, 1.f / 60});
            break;
        }
        Touch::Up();
        plan_.push_back({Step::Kind::Down, at, 0});
        plan_.push_back({Step::Kind::Rest, at, dragRest});
        int moves = static_cast<int>(dragSeconds / dragStep);
        for (int i = 1; i <= moves; ++i)
            plan_.push_back(
                {Step::Kind::Move, Along(way, static_cast<float>(i) / static_cast<float>(moves)), dragStep});
        plan_.push_back({Step::Kind::Rest, way.back(), dragRest});
        plan_.push_back({Step::Kind::Up, way.back(), 0});
        plan_.push_back({Step::Kind::Rest, way.back(), dragRest});
        break;
    }
    case G::Circle: {
        // One more turn without lifting, as long as the finger circles.
        float r = circleRadius;
        if (!Touch::IsDown()) plan_.push_back({Step::Kind::Down, {at.x + r * aspect, at.y}, 0});
        float turn = hint.clockwise ? 1.f : -1.f;
        auto round = [&](float f) {
            float a = 2 * std::numbers::pi_v<float> * f * turn;
            return Engine::Vec2{at.x + r * aspect * std::cos(a), at.y + r * std::sin(a)};
        };
        for (auto p : HandTurn(round, at, hand_)) plan_.push_back({Step::Kind::Move, p, 1.f / 60});
        break;
    }
    case G::Rub:
        if (!Touch::IsDown()) plan_.push_back({Step::Kind::Down, at, 0});
        for (int i = 0; i < 4; ++i)
            plan_.push_back({Step::Kind::Move, {at.x + (i % 2 ? -rubWidth : rubWidth), at.y}, 0.2f});
        break;
    }
}

bool Player::Miss(Engine::Vec2 at)
{
    auto shown = Under(at);
    float aspect = static_cast<float>(Engine::Screen::Height()) / static_cast<float>(Engine::Screen::Width());
    for (float side : {-1.f, 1.f}) {
        Engine::Vec2 beside{at.x + side * missBeside * aspect, at.y};
        auto there = Under(beside);
        if (there.empty() || (!shown.empty() && there.front() == shown.front())) continue;
        PlanTap(beside);
        return true;
    }
    return false;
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
        // A banner lies over the game: whatever the game asks to be touched must lie clear of it.
        if ((s.kind == Step::Kind::Down || s.kind == Step::Kind::Up) && !closingAdvert_ && UnderBanner(s.at)) {
            failure_ = fmt::format(
                "in scene \"{}\" the player would have to touch the game under the banner, at "
                "{:.2f} {:.2f}",
                scene_, s.at.x, s.at.y);
            plan_.clear();
            Touch::Up();
            return true;
        }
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
