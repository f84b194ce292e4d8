#pragma once
// What the player sees of the active scene, as a child would: where things are on the screen,
// what a touch at a point would reach, and what invites a touch when no finger shows the way.
// Screen points run from 0 to 1 from the top left, as the touches do.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"

namespace Engine {
class GameObject;
}

namespace Playtest {

// Through the main camera, which also shows the hint finger.
Engine::Vec2 ToScreen(Engine::Vec3 world);
// An interface element by its rectangle, a thing with a collider by the middle of it, anything
// else by its place.
Engine::Vec2 ScreenPointOf(const Engine::GameObject& object);
// What a touch at this point would reach, by both picks the game uses: the pointer events'
// (interface elements, the camera's physics raycaster) and the gestures' (the topmost collider).
std::vector<Engine::GameObject*> Under(Engine::Vec2 at);
bool Reaches(Engine::Vec2 at, const Engine::GameObject& target);
// Every object of the active scene that is active, parents first, until `visit` says enough.
void ForEachObject(const std::function<bool(Engine::GameObject&)>& visit);
// Every active object on screen, of every loaded scene and of those that outlive scenes (the
// phone's adverts, the services' overlays), parents first, until `visit` says enough.
void ForEachShownObject(const std::function<bool(Engine::GameObject&)>& visit);
// The button or switch that reads this label, as a grown-up would find it, when a touch can reach it.
Engine::GameObject* ButtonLabelled(const std::string& label);
// Whether a text on screen reads this, in part.
bool TextShown(const std::string& part);
// The close button of the full-screen test advert on screen, or null when none is open.
Engine::GameObject* AdvertClose();
// Whether a touch at this point would land on a banner advert instead of the game.
bool UnderBanner(Engine::Vec2 at);
// Where a child taps the object: its place when a touch there reaches it, else the middle of its
// collider (a figure whose place is between its feet is tapped on its body).
Engine::Vec2 TouchPointOf(const Engine::GameObject& object);
// The first active object of this name that a touch can reach, or null.
Engine::GameObject* FindByName(const std::string& name);
// What a child would tap without a hint: a done button, else something that pulses or glows.
Engine::GameObject* LookedAt();

}  // namespace Playtest
