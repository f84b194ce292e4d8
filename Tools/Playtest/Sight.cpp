/*
 * Tells what is on screen and what a touch at a point would meet. Points run from 0 to 1 from the
 * top left; ToScreen and ScreenPointOf make them from objects, and Under turns them back into
 * pixels to ask the interface and the gestures. Reaches joins the two: ButtonLabelled, LookedAt
 * and FindByName accept an object only if a touch at its own point lands on it, so something
 * covered or off screen is passed over. Searches walk the switched-on objects depth first, and
 * nothing is remembered between calls.
 */
#include "Sight.h"

#include <algorithm>

#include "Engine/Device/Ads/AdCardView.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Engine/Interface/Toggle.h"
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

// Visits `o` and what is switched on below it, depth first, until `visit` says it is done.
bool Walk(Engine::GameObject& o, const std::function<bool(Engine::GameObject&)>& visit)
{
    // An object that is switched off hides everything below it, so the whole branch is skipped.
    if (!o.ActiveInHierarchy()) return false;
    // True passes up through every level and ends the search, not just this branch.
    if (visit(o)) return true;
    for (auto& child : o.Children())
        if (Walk(*child, visit)) return true;
    return false;
}

}  // namespace

Engine::Vec2 ToScreen(Engine::Vec3 world)
{
    Engine::Camera* camera = Engine::Camera::Main();
    // Without a camera nothing can be projected, and the middle of the screen stands in.
    if (!camera) return {0.5f, 0.5f};
    Engine::Vec2 px = camera->WorldToScreen({world.x, world.y});
    return {px.x / static_cast<float>(Engine::Screen::Width()), px.y / static_cast<float>(Engine::Screen::Height())};
}

Engine::Vec2 ScreenPointOf(const Engine::GameObject& o)
{
    if (auto* rect = o.GetComponent<Engine::UI::RectTransform>()) {
        // An overlay lies on the screen itself, in pixels with y up, whatever camera the scene has
        // (a service's own scene may have none that the game's canvases would go through).
        auto* canvas = rect->GetCanvas();
        if (canvas && canvas->renderMode == Engine::UI::RenderMode::ScreenSpaceOverlay) {
            Engine::Vec3 c = rect->WorldCenter();
            // Only y is turned over: on a screen 1000 pixels high, a centre at y = 250 from the
            // bottom becomes 0.75 from the top.
            return {c.x / static_cast<float>(Engine::Screen::Width()),
                    1 - c.y / static_cast<float>(Engine::Screen::Height())};
        }
        return ToScreen(rect->CameraPosition());
    }
    // A figure's place is between its feet, at the edge of what can be touched: a child touches
    // the middle of it.
    if (auto* collider = o.GetComponent<Engine::Collider2D>(); collider && collider->Enabled()) {
        Engine::Vec2 c = collider->Bounds().Center();
        return ToScreen({c.x, c.y, 0});
    }
    return ToScreen(o.Position());
}

std::vector<Engine::GameObject*> Under(Engine::Vec2 at)
{
    // A point off the screen meets nothing, so Reaches is false for objects that lie outside it.
    if (!Inside(at)) return {};
    Engine::Vec2 px{at.x * static_cast<float>(Engine::Screen::Width()),
                    at.y * static_cast<float>(Engine::Screen::Height())};
    std::vector<Engine::GameObject*> found;
    // The interface and the gestures are asked separately and both answers are kept, the
    // interface's first. The list has at most two entries and may name the same object twice.
    if (auto* hit = Engine::EventSystem::RaycastNearest(px).object.Get()) found.push_back(hit);
    if (auto* picked = Engine::Gestures::Pick(px).Get()) found.push_back(picked);
    return found;
}

bool Reaches(Engine::Vec2 at, const Engine::GameObject& target)
{
    auto hits = Under(at);
    // A hit on something below the target counts too, such as the label lying on a button.
    return std::any_of(hits.begin(), hits.end(), [&](auto* hit) { return hit == &target || hit->IsChildOf(target); });
}

// Only the active scene is searched; ForEachShownObject also covers the other loaded scenes and
// the persistent one.
void ForEachObject(const std::function<bool(Engine::GameObject&)>& visit)
{
    for (auto* root : Engine::SceneManager::GetActiveScene().RootObjects())
        if (Walk(*root, visit)) return;
}

void ForEachShownObject(const std::function<bool(Engine::GameObject&)>& visit)
{
    std::vector<Engine::Scene*> scenes;
    for (std::size_t i = 0; i < Engine::SceneManager::SceneCount(); ++i)
        if (auto* scene = Engine::SceneManager::GetSceneAt(i)) scenes.push_back(scene);
    // Added only if the loop above did not list it already, so that its objects are not visited
    // twice.
    if (std::find(scenes.begin(), scenes.end(), &Engine::SceneManager::PersistentScene()) == scenes.end())
        scenes.push_back(&Engine::SceneManager::PersistentScene());
    for (auto* scene : scenes)
        for (auto* root : scene->RootObjects())
            if (Walk(*root, visit)) return;
}

Engine::GameObject* ButtonLabelled(const std::string& label)
{
    Engine::GameObject* found = nullptr;
    ForEachShownObject([&](Engine::GameObject& o) {
        auto* text = o.GetComponent<Engine::UI::Text>();
        // The whole label has to match: "1" does not find a button reading "10".
        if (!text || !text->Enabled() || text->text != label) return false;
        for (Engine::GameObject* up = &o; up; up = up->Parent())
            if (up->GetComponent<Engine::UI::Button>() || up->GetComponent<Engine::UI::Toggle>()) {
                // Only the nearest button or toggle above the text is tried. If a touch does not
                // reach it, `found` stays null and the walk goes on to another text with the same
                // label.
                if (Reaches(ScreenPointOf(*up), *up)) found = up;
                break;
            }
        return found != nullptr;
    });
    return found;
}

bool TextShown(const std::string& part)
{
    bool shown = false;
    ForEachShownObject([&](Engine::GameObject& o) {
        auto* text = o.GetComponent<Engine::UI::Text>();
        shown = text && text->Enabled() && text->text.find(part) != std::string::npos;
        return shown;
    });
    return shown;
}

Engine::GameObject* AdvertClose()
{
    Engine::GameObject* canvas = Engine::AdCardView::Canvas();
    Engine::GameObject* card = canvas ? canvas->Find("Card") : nullptr;
    Engine::GameObject* close = card && card->ActiveInHierarchy() ? card->Find("Close") : nullptr;
    // Null unless both the card and its close button are switched on, so a result also means that
    // an advert is showing.
    return close && close->ActiveInHierarchy() ? close : nullptr;
}

bool UnderBanner(Engine::Vec2 at)
{
    Engine::GameObject* canvas = Engine::AdCardView::Canvas();
    if (!canvas) return false;
    auto hits = Under(at);
    return std::any_of(hits.begin(), hits.end(), [&](Engine::GameObject* hit) {
        // Climbs from what was hit towards the adverts' canvas. Only an object named Banner
        // directly below that canvas counts, so a Banner elsewhere in the game is no match.
        for (Engine::GameObject* up = hit; up && up != canvas; up = up->Parent())
            if (up->Name() == "Banner" && up->Parent() == canvas) return true;
        return false;
    });
}

Engine::GameObject* LookedAt()
{
    Engine::GameObject* found = nullptr;
    // One full walk for one kind of sign. `wanted` names the object to touch, which need not be
    // the one visited, or null to go on.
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
        // The animation may sit on one object and move another; the touch is meant for the one it
        // refers to. If that is null, the object is passed over.
        if (Runs<Game::ScaleAnimation>(o)) return o.GetComponent<Game::ScaleAnimation>()->_any.Get();
        return nullptr;
    };
    // The round buttons' ring, lit round a button that wants a touch.
    auto glows = [](Engine::GameObject& o) -> Engine::GameObject* {
        auto* glow = o.Find("Glow");
        return glow && glow->ActiveInHierarchy() && o.GetComponent<Engine::UI::Button>() ? &o : nullptr;
    };
    // The order is the preference: a done button anywhere in the scene comes before a pulsing one,
    // and that before a glowing one. A walk that finds nothing leaves `found` null for the next.
    if (first(done) || first(pulses) || first(glows)) return found;
    return nullptr;
}

// Tries the object's usual place first and the middle of its collider second. This helps an object
// with a RectTransform, for which ScreenPointOf does not look at the collider. The point returned
// may still miss, so FindByName tests it with Reaches.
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
        // Of several objects with this name, the first one a touch reaches is taken, so a covered
        // namesake does not end the search.
        if (o.Name() == name && Reaches(TouchPointOf(o), o)) found = &o;
        return found != nullptr;
    });
    return found;
}
}  // namespace Playtest
