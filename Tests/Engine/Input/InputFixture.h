/*
 * Builds SDL events from pixel positions and passes them straight to Engine::Input::HandleEvent;
 * tests then call Frame, which begins an input frame and steps the world. Box makes colliders to
 * point at, PointerLog turns the callbacks its object receives into strings in WorldTest::log, and
 * FakeInterface reports hits marked as interface inside one rectangle. Input is reached through
 * static calls and so outlives a single test, which is why it is reset on both sides of each one.
 */
#pragma once
// A clean world fed with hand-made SDL events, as the application and the playtest feed it, and
// a record of the pointer events and gestures that reached the scene.

#include <SDL.h>

#include <string>
#include <vector>

#include "../World/WorldFixture.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PointerEvents.h"
#include "Engine/Input/Raycaster.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/World/GameObject.h"
#include "Engine/World/Screen.h"
#include "MouseEvents.h"

class InputTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Finger divides by this size, so it has to be set before a touch is sent.
        Engine::Screen::SetSize(1280, 720);
        Engine::Input::Reset();
    }
    void TearDown() override
    {
        Engine::Input::Reset();
        WorldTest::TearDown();
    }

    // BeginFrame comes before Step, so that whatever runs in the step sees the input sent since
    // the last frame.
    static void Frame()
    {
        Engine::Input::BeginFrame();
        Engine::World::Step(1.f / 60, false);
    }
    static void Send(const SDL_Event& e) { Engine::Input::HandleEvent(e); }
    static void Mouse(Uint32 type, float x, float y) { TestInput::Mouse(type, x, y); }
    static void MouseDown(float x, float y) { Mouse(SDL_MOUSEBUTTONDOWN, x, y); }
    static void MouseUp(float x, float y) { Mouse(SDL_MOUSEBUTTONUP, x, y); }
    static void MouseMove(float x, float y) { Mouse(SDL_MOUSEMOTION, x, y); }
    // Takes pixels, but SDL gives finger positions as fractions of the window: x = 640 on a 1280
    // wide screen is sent as 0.5. The touch device is the same for every call, so fingers differ
    // only by id.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x / static_cast<float>(Engine::Screen::Width());
        e.tfinger.y = y / static_cast<float>(Engine::Screen::Height());
        Send(e);
    }
    static void Key(Uint32 type, SDL_Keycode key)
    {
        // Zeroed first, so the repeat count stays 0 and a key-down reads as a fresh press, not as
        // auto-repeat.
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        Send(e);
    }

    // A box collider of `size` pixels centred on (x, y), at depth z.
    static Engine::GameObject& Box(const char* name, float x, float y, float size = 100, float z = 0,
                                   Engine::GameObject* parent = nullptr)
    {
        auto& o = Engine::GameObject::Create(name, parent);
        o.SetPosition({x, y, z});
        o.AddComponent<Engine::BoxCollider2D>().size = {size, size};
        return o;
    }
};

// Writes every pointer event that reaches its object into the test's log as "Object:Event".
class PointerLog : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerClickHandler,
                   public Engine::IPointerEnterHandler,
                   public Engine::IPointerExitHandler,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler,
                   public Engine::IDropHandler {
    ENGINE_COMPONENT(PointerLog, Engine::Component)
public:
    void OnPointerDown(Engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(Engine::PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(Engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Note("Exit"); }
    void OnBeginDrag(Engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(Engine::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(Engine::PointerEventData&) override { Note("Drop"); }

private:
    // A press on an object named "A" is logged as "A:Down". All objects write to the one log, so
    // it also keeps the order of events between objects.
    void Note(const char* what) { WorldTest::log.push_back(gameObject().Name() + ":" + what); }
};

// Stands in for an interface canvas: one element covering a screen rectangle.
class FakeInterface : public Engine::Raycaster {
public:
    FakeInterface(Engine::GameObject& element, Engine::Rect screen) : element_(&element), screen_(screen) {}
    void Raycast(Engine::Vec2 p, std::vector<Engine::RaycastResult>& hits) override
    {
        // Outside the rectangle the list is left as it came, with nothing added.
        if (!screen_.Contains(p)) return;
        Engine::RaycastResult r;
        r.object = element_.Get();
        r.isInterface = true;
        r.sortingLayer = 100;
        // Appended, so hits already in the list are kept.
        hits.push_back(r);
    }

private:
    Engine::Ref<Engine::GameObject> element_;
    Engine::Rect screen_;
};
