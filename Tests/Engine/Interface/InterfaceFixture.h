/*
 * Gives each test a 1280x720 screen and builds canvases and elements in code instead of from a
 * scene file. Elements hang from the object MakeCanvas returns or from one another, and Layout
 * places them at once, without stepping a frame.
 */
#pragma once
// A world with a screen of a chosen size and helpers that build canvases and elements.

#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasScaler.h"
#include "Engine/Interface/GraphicRaycaster.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/InterfaceSystem.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/World/Screen.h"
#include "Tests/Engine/World/WorldFixture.h"

class InterfaceTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Engine::Screen::SetSize(1280, 720);
    }

    static Engine::GameObject& MakeCanvas(const char* name = "Canvas", int order = 0)
    {
        auto& go = Engine::GameObject::Create(name);
        go.AddComponent<Engine::UI::Canvas>().sortingOrder = order;
        go.AddComponent<Engine::UI::CanvasScaler>();
        go.AddComponent<Engine::UI::GraphicRaycaster>();
        return go;
    }
    // An element placed like a scene file would: anchors, pivot, position and size.
    static Engine::UI::RectTransform& Element(const char* name, Engine::GameObject& parent, Engine::Vec2 anchorMin,
                                              Engine::Vec2 anchorMax, Engine::Vec2 pivot, Engine::Vec2 position,
                                              Engine::Vec2 size)
    {
        auto& go = Engine::GameObject::Create(name, &parent);
        auto& rt = go.AddComponent<Engine::UI::RectTransform>();
        // Where the two anchors meet on an axis, sizeDelta is the size itself; where they lie
        // apart, it is added to the distance between them, so 0 fills the parent from edge to
        // edge.
        rt.anchorMin = anchorMin;
        rt.anchorMax = anchorMax;
        rt.pivot = pivot;
        rt.anchoredPosition = position;
        rt.sizeDelta = size;
        return rt;
    }
    static Engine::UI::Image& ImageAt(const char* name, Engine::GameObject& parent, Engine::Vec2 position,
                                      Engine::Vec2 size)
    {
        // Everything is centred, so position runs from the parent's middle to the element's: {100,
        // 0} with a width of 200 covers x from 640 to 840 on a 1280 wide canvas.
        auto& rt = Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rt.gameObject().AddComponent<Engine::UI::Image>();
    }
    static void Layout() { Engine::UI::InterfaceSystem::LayoutAll(); }
};
