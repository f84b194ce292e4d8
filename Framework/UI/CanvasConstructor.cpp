/*
 * Assembles interface elements as new game objects, each with a RectTransform and the components
 * its kind needs. The element builders all go through the basic AddObject, which creates and
 * parents the object; Place then sets the layout where the caller gives one. Elements made without
 * a place, such as buttons and toggles, keep their default rectangle until the caller or a layout
 * group sizes them. Nearly everything is static and keeps no state, while an instance only
 * remembers the panel it made. A canvas has to exist first, as each element needs a parent
 * rectangle.
 */
#include "Framework/UI/CanvasConstructor.h"

#include "Engine/Input/EventSystem.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasScaler.h"
#include "Engine/Interface/GraphicRaycaster.h"
#include "Engine/Interface/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/InputField.h"
#include "Engine/Interface/Mask.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/ScrollRect.h"
#include "Engine/Interface/Text.h"
#include "Engine/Interface/Toggle.h"
#include "Engine/World/GameObject.h"
#include "Framework/Host/ServiceContainer.h"

namespace Qel {
namespace {
using Engine::Color;
using Engine::Vec2;
using Engine::UI::RectTransform;

// Color takes channels from 0 to 1, so 8-bit values are divided by 255: 190 / 255.f is about
// 0.745. The f suffix matters, because integer division would give 0.
constexpr Color controlColor{190 / 255.f, 200 / 255.f, 200 / 255.f, 1};
constexpr Color onColor{150 / 255.f, 220 / 255.f, 160 / 255.f, 1};
constexpr Color offColor{215 / 255.f, 160 / 255.f, 160 / 255.f, 1};

// The size is relative to the anchors. On an axis where both anchors coincide it is the real size;
// where they span the parent it is added to that span, so 0 means exactly as large. With anchors
// {0, 1} to {1, 1} and place {0, -20, 0, 40}, the element is as wide as its parent and 40 high.
void Place(RectTransform& rect, CanvasConstructor::Anchors anchor, Engine::Rect place, float pivotX, float pivotY)
{
    rect.pivot = {pivotX, pivotY};
    rect.anchorMin = anchor.min;
    rect.anchorMax = anchor.max;
    rect.anchoredPosition = {place.x, place.y};
    rect.sizeDelta = {place.width, place.height};
}

// Anchors over the whole parent with an empty rectangle make the text fill the parent and follow
// its size.
Engine::UI::Text& StretchedText(RectTransform& parent, const std::string& label)
{
    auto& text = CanvasConstructor::AddText(parent, {{0, 0}, {1, 1}}, {}, 0.5f, 0.5f);
    text.text = label;
    return text;
}
}  // namespace

// Runs from the toggle's value listener, and once directly from AddToggle to draw the starting
// state. The knob is updated before the event, so listeners see the new look; the event is raised
// even when there is no knob.
void CanvasConstructor::ChangeToggle::OnChange(bool isOn)
{
    if (background) {
        auto& rect = background->rectTransform();
        if (isOn)
            rect.SetAnchors({0, 0}, {0.5f, 1});
        else
            rect.SetAnchors({0.5f, 0}, {1, 1});
        // With no extra size the knob covers exactly its half: in a toggle 200 wide, 0 to 100 when
        // on and 100 to 200 when off.
        rect.sizeDelta = {};
        background->color = isOn ? onColor : offColor;
    }
    OnChangeEvent.Invoke(*this, isOn);
}

// Both results are dereferenced unchecked, so the service canvas must exist and carry a
// RectTransform before this is called.
CanvasConstructor::CanvasConstructor(const std::string& name)
    : CanvasConstructor(name, *ServiceContainer::Canvas().GetComponent<RectTransform>())
{
}

// The panel belongs to the scene, not to this object: there is no destructor, so it stays when the
// constructor object goes. Both members are plain pointers and are not cleared if the panel is
// destroyed first.
CanvasConstructor::CanvasConstructor(const std::string& name, RectTransform& canvas)
{
    baseObject = &AddObject(name, canvas, baseTran);
    baseTran->Stretch();
}

// Returns the canvas and passes its rectangle out through `rect`. The scaler is set to follow the
// screen size, but its reference resolution is left to the caller, as CreateSimpleCanvas shows.
Engine::UI::Canvas& CanvasConstructor::CreateCanvas(const std::string& name, Engine::UI::RenderMode mode,
                                                    RectTransform*& rect)
{
    auto& object = Engine::GameObject::Create(name);
    rect = &object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.renderMode = mode;
    object.AddComponent<Engine::UI::GraphicRaycaster>();
    auto& scaler = object.AddComponent<Engine::UI::CanvasScaler>();
    scaler.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    CreateEventSystemIfNotExist();
    return canvas;
}

RectTransform& CanvasConstructor::CreateCanvas(const std::string& name, Engine::UI::RenderMode mode, int sortingOrder)
{
    RectTransform* rect = nullptr;
    CreateCanvas(name, mode, rect).sortingOrder = sortingOrder;
    return *rect;
}

// The low sorting order places this canvas beneath those with a higher one. The scaler is used
// without a check because CreateCanvas has just added it.
RectTransform& CanvasConstructor::CreateSimpleCanvas()
{
    auto& rect = CreateCanvas("SimpleCanvas", Engine::UI::RenderMode::ScreenSpaceOverlay, -500);
    rect.gameObject().GetComponent<Engine::UI::CanvasScaler>()->referenceResolution = {700, 700};
    return rect;
}

void CanvasConstructor::CreateEventSystemIfNotExist()
{
    // The engine's pointer delivery is a world system rather than an object; installing it is
    // idempotent, so this is safe to call from every canvas and every transition.
    Engine::EventSystem::Install();
}

// `rect` is an output: whatever it held is replaced by the new object's rectangle. No anchors or
// size are set here.
Engine::GameObject& CanvasConstructor::AddObject(const std::string& name, RectTransform& parent, RectTransform*& rect)
{
    auto& object = Engine::GameObject::Create(name);
    rect = &object.AddComponent<RectTransform>();
    object.SetParent(&parent.gameObject(), false);
    return object;
}

Engine::GameObject& CanvasConstructor::AddObject(const std::string& name, RectTransform& parent, RectTransform*& rect,
                                                 Anchors anchor, Engine::Rect place, float pivotX, float pivotY)
{
    auto& object = AddObject(name, parent, rect);
    Place(*rect, anchor, place, pivotX, pivotY);
    return object;
}

// For callers that need only the object, such as AddText; the rectangle pointer is dropped.
Engine::GameObject& CanvasConstructor::AddObject(const std::string& name, RectTransform& parent, Anchors anchor,
                                                 Engine::Rect place, float pivotX, float pivotY)
{
    RectTransform* rect = nullptr;
    return AddObject(name, parent, rect, anchor, place, pivotX, pivotY);
}

// Padding and gaps come out of the row's width: with three children in a row 300 wide, 10 goes to
// the side padding and 20 to the two gaps, leaving 270.
RectTransform& CanvasConstructor::AddHorizontal(RectTransform& parent)
{
    RectTransform* rect = nullptr;
    auto& row = AddObject("Horizontal", parent, rect).AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row.spacing = 10;
    row.padding = {5, 5, 5, 5};
    return *rect;
}

RectTransform& CanvasConstructor::AddHorizontal(RectTransform& parent, float height, float positionY)
{
    auto& rect = AddHorizontal(parent);
    // Anchored to the parent's top edge with the pivot on top, so positionY counts downwards,
    // hence the minus. A row with positionY 40 and height 30 covers 40 to 70 below the top, and
    // the next can start at 70.
    Place(rect, {{0, 1}, {1, 1}}, {0, -positionY, 0, height}, 0.5f, 1);
    return rect;
}

// Unlike the horizontal row, this keeps the layout group's own spacing and padding.
RectTransform& CanvasConstructor::AddVertical(RectTransform& parent)
{
    RectTransform* rect = nullptr;
    AddObject("Vertical", parent, rect).AddComponent<Engine::UI::VerticalLayoutGroup>();
    return *rect;
}

// The font size adapts to the rectangle, so callers control the size of the letters through
// `place` rather than a font size.
Engine::UI::Text& CanvasConstructor::AddText(RectTransform& parent, Anchors anchor, Engine::Rect place, float pivotX,
                                             float pivotY)
{
    // Texts take the text renderer's font families; an engine text has no font of its own to set.
    auto& text = AddObject("Text", parent, anchor, place, pivotX, pivotY).AddComponent<Engine::UI::Text>();
    text.resizeTextForBestFit = true;
    text.color = Color{0, 0, 0, 1};
    text.alignment = Engine::UI::TextAnchor::MiddleCenter;
    return text;
}

// `height` is the full height only when both anchors have the same y. With y from 0 to 1 it is
// added to the parent's height, so 0 fills the parent.
Engine::UI::Text& CanvasConstructor::AddText(RectTransform& parent, Vec2 anchorMin, Vec2 anchorMax, float height)
{
    return AddText(parent, {anchorMin, anchorMax}, {0, 0, 0, height}, 0.5f, 0.5f);
}

// Uses the same downward measure as AddHorizontal with a height, so labels and rows can be stacked
// with one running positionY.
Engine::UI::Text& CanvasConstructor::AddText(const std::string& label, RectTransform& parent, float height,
                                             float positionY)
{
    auto& text = AddText(parent, {{0, 1}, {1, 1}}, {0, -positionY, 0, height}, 0.5f, 1);
    text.text = label;
    return text;
}

Engine::UI::Button& CanvasConstructor::AddButton(RectTransform& parent, const std::string& label,
                                                 std::function<void()> onClick)
{
    RectTransform* rect = nullptr;
    auto& object = AddObject("Button", parent, rect);
    object.AddComponent<Engine::UI::Image>().color = controlColor;
    auto& button = object.AddComponent<Engine::UI::Button>();
    StretchedText(*rect, label);
    // An empty function is not attached, since calling an empty std::function throws; the button
    // then simply has no listener.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

// A change travels from the toggle's onValueChanged to ChangeToggle::OnChange, which moves the
// knob and then raises OnChangeEvent for the caller. The order of the steps below keeps the
// starting value from being reported as a change.
Engine::UI::Toggle& CanvasConstructor::AddToggle(RectTransform& parent, const std::string& label, bool isOn,
                                                 SafeEvent<void(ChangeToggle&, bool)>::Listener onChange)
{
    RectTransform* rect = nullptr;
    auto& object = AddObject("Toggle", parent, rect);
    object.AddComponent<Engine::UI::Image>().color = controlColor;
    auto& toggle = object.AddComponent<Engine::UI::Toggle>();

    RectTransform* flagRect = nullptr;
    auto& knob = AddObject("Flag", *rect, flagRect).AddComponent<Engine::UI::Image>();
    flagRect->sizeDelta = {};
    auto& text = StretchedText(*rect, label);

    // The knob is always shown and only slides, so it is the target graphic rather than the
    // toggle's on-only check mark.
    toggle.targetGraphic = Engine::Ref<Engine::UI::Graphic>(&knob);
    // Set before the listener is attached and without notification, so only the explicit OnChange
    // call below draws the first state.
    toggle.SetIsOnWithoutNotify(isOn);

    auto& change = object.AddComponent<ChangeToggle>();
    change.background = Engine::Ref<Engine::UI::Image>(&knob);
    change.label = Engine::Ref<Engine::UI::Text>(&text);
    change.toggle = Engine::Ref<Engine::UI::Toggle>(&toggle);
    // The listener is stored in the toggle, so it captures a reference it can test instead of a
    // bare address that might outlive the component.
    Engine::Ref<ChangeToggle> held(&change);
    toggle.onValueChanged.AddListener([held](bool on) {
        if (held) held->OnChange(on);
    });
    // The first call only shows the starting state; the caller hears changes from here on.
    change.OnChange(isOn);
    change.OnChangeEvent += std::move(onChange);
    return toggle;
}

// Returns the content rectangle, which is where the caller adds its rows; the scroll view comes
// out through `view`. The outer object serves as scroll view, viewport and mask at once.
RectTransform& CanvasConstructor::AddRectView(RectTransform& parent, float contentHeight, Engine::UI::ScrollRect*& view)
{
    RectTransform* rect = nullptr;
    auto& object = AddObject("RectView", parent, rect);
    rect->pivot = {0.5f, 1};
    view = &object.AddComponent<Engine::UI::ScrollRect>();
    object.AddComponent<Engine::UI::Image>().color = Color{0.8f, 0.8f, 0.8f, 0.3f};
    object.AddComponent<Engine::UI::Mask>();

    RectTransform* content = nullptr;
    // The content hangs from the top of the view and has a fixed height, which does not grow with
    // what is added. A height of 900 in a view 300 high leaves 600 to scroll.
    AddObject("Content", *rect, content, {{0, 1}, {1, 1}}, {0, 0, 0, contentHeight}, 0.5f, 1);
    view->horizontal = false;
    view->vertical = true;
    view->viewport = Engine::Ref<RectTransform>(rect);
    view->content = Engine::Ref<RectTransform>(content);
    return *content;
}

// The field shows its input through the linked text, which starts empty and fills the field's
// rectangle.
Engine::UI::InputField& CanvasConstructor::AddInputField(RectTransform& parent)
{
    RectTransform* rect = nullptr;
    auto& object = AddObject("InputField", parent, rect);
    object.AddComponent<Engine::UI::Image>();
    auto& field = object.AddComponent<Engine::UI::InputField>();
    // The engine's text has no rich-text markup, so there is nothing to switch off here.
    auto& text = StretchedText(*rect, "");
    field.textComponent = Engine::Ref<Engine::UI::Text>(&text);
    return field;
}

// The registration macro needs a plain name.
using CanvasChangeToggle = CanvasConstructor::ChangeToggle;
ENGINE_REGISTER_COMPONENT(CanvasChangeToggle);

}  // namespace Qel
