#include "Sight.h"

#include <algorithm>

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Scene.h"
#include "Engine/World/SceneManager.h"
#include "Engine/World/Screen.h"
#include "Game/Scripts/Interface/ButtonDoneController.h"
#include "Game/Scripts/Interface/PulseComponents.h"

namespace Playtest {
namespace {
bool Inside(Engine::Vec2 at)
{
    return at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

template <class T>
bool Runs(const Engine::GameObject& o)
{
    auto* c = o.GetComponent<T>();
    return c && c->Enabled();
}
}  // namespace

Engine::Vec2 ToScreen(Engine::Vec3 world)
{
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return {0.5f, 0.5f};
    Engine::Vec2 px = camera->WorldToScreen({world.x, world.y});
    return {px.x / static_cast<float>(Engine::Screen::Width()), px.y / static_cast<float>(Engine::Screen::Height())};
}

Engine::Vec2 ScreenPointOf(const Engine::GameObject& o)
{
    if (auto* rect = o.GetComponent<Engine::UI::RectTransform>()) return ToScreen(rect->CameraPosition());
    return ToScreen(o.Position());
}

std::vector<Engine::GameObject*> Under(Engine::Vec2 at)
{
    if (!Inside(at)) return {};
    Engine::Vec2 px{at.x * static_cast<float>(Engine::Screen::Width()),
                    at.y * static_cast<float>(Engine::Screen::Height())};
    std::vector<Engine::GameObject*> found;
    if (auto* hit = Engine::EventSystem::RaycastNearest(px).object.Get()) found.push_back(hit);
    if (auto* picked = Engine::Gestures::Pick(px).Get()) found.push_back(picked);
    return found;
}

bool Reaches(Engine::Vec2 at, const Engine::GameObject& target)
{
    auto hits = Under(at);
    return std::any_of(hits.begin(), hits.end(), [&](auto* hit) { return hit == &target || hit->IsChildOf(target); });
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

Engine::Vec2 TouchPointOf(const Engine::GameObject& o)
{
    Engine::Vec2 place = ScreenPointOf(o);
    if (Reaches(place, o)) return place;
    auto* collider = o.GetComponent<Engine::Collider2D>();
    if (!collider || !collider->Enabled()) return place;
    Engine::Vec2 middle = collider->Bounds().Center();
    return ToScreen({middle.x, middle.y, 0});
}

Engine::GameObject* FindByName(const std::string& name)
{
    Engine::GameObject* found = nullptr;
    ForEachObject([&](Engine::GameObject& o) {
        if (o.Name() == name && Reaches(TouchPointOf(o), o)) found = &o;
        return found != nullptr;
    });
    return found;
}
}  // namespace Playtest
