#pragma once
// Builds interface from code, without templates: canvases, full-size panels, rows, columns, texts,
// buttons, toggles, scroll views and input fields. The developer menu and other service panels are
// made entirely with it; the loader uses it to make sure pointer events are delivered.

#include <functional>
#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"
#include "Framework/Events/SafeEvent.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Canvas;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
enum class RenderMode;
}  // namespace Engine::UI

namespace Qel {

class CanvasConstructor {
public:
    // The span of the parent an element is anchored to, 0 to 1 on each axis.
    struct Anchors {
        Engine::Vec2 min, max;
    };
    // The state of one code-built toggle row: a knob that slides to the left half and turns green
    // when on, to the right half and red when off.
    class ChangeToggle final : public Engine::Component {
        ENGINE_COMPONENT(ChangeToggle, Engine::Component)
    public:
        Engine::Ref<Engine::UI::Image> background;
        Engine::Ref<Engine::UI::Text> label;
        Engine::Ref<Engine::UI::Toggle> toggle;
        SafeEvent<void(ChangeToggle&, bool)> OnChangeEvent;

        static void Reflect(Engine::Schema<ChangeToggle>&) {}
        void OnChange(bool isOn);
    };

    Engine::GameObject* baseObject = nullptr;
    Engine::UI::RectTransform* baseTran = nullptr;

    // A panel stretched over the service canvas.
    explicit CanvasConstructor(const std::string& name);
    // A panel stretched over `canvas`.
    CanvasConstructor(const std::string& name, Engine::UI::RectTransform& canvas);

    static Engine::UI::Canvas& CreateCanvas(const std::string& name, Engine::UI::RenderMode mode,
                                            Engine::UI::RectTransform*& rect);
    static Engine::UI::RectTransform& CreateCanvas(const std::string& name, Engine::UI::RenderMode mode,
                                                   int sortingOrder);
    static Engine::UI::RectTransform& CreateSimpleCanvas();
    static void CreateEventSystemIfNotExist();

    static Engine::GameObject& AddObject(const std::string& name, Engine::UI::RectTransform& parent,
                                         Engine::UI::RectTransform*& rect);
    // The rectangle's x, y are the position and its width, height the size.
    static Engine::GameObject& AddObject(const std::string& name, Engine::UI::RectTransform& parent,
                                         Engine::UI::RectTransform*& rect, Anchors anchor, Engine::Rect place,
                                         float pivotX, float pivotY);
    static Engine::GameObject& AddObject(const std::string& name, Engine::UI::RectTransform& parent, Anchors anchor,
                                         Engine::Rect place, float pivotX, float pivotY);

    static Engine::UI::RectTransform& AddHorizontal(Engine::UI::RectTransform& parent);
    static Engine::UI::RectTransform& AddHorizontal(Engine::UI::RectTransform& parent, float height, float positionY);
    static Engine::UI::RectTransform& AddVertical(Engine::UI::RectTransform& parent);

    static Engine::UI::Text& AddText(Engine::UI::RectTransform& parent, Anchors anchor, Engine::Rect place,
                                     float pivotX, float pivotY);
    static Engine::UI::Text& AddText(Engine::UI::RectTransform& parent, Engine::Vec2 anchorMin, Engine::Vec2 anchorMax,
                                     float height);
    static Engine::UI::Text& AddText(const std::string& label, Engine::UI::RectTransform& parent, float height,
                                     float positionY);

    static Engine::UI::Button& AddButton(Engine::UI::RectTransform& parent, const std::string& label,
                                         std::function<void()> onClick);
    static Engine::UI::Toggle& AddToggle(Engine::UI::RectTransform& parent, const std::string& label, bool isOn,
                                         SafeEvent<void(ChangeToggle&, bool)>::Listener onChange);
    static Engine::UI::RectTransform& AddRectView(Engine::UI::RectTransform& parent, float contentHeight,
                                                  Engine::UI::ScrollRect*& view);
    static Engine::UI::InputField& AddInputField(Engine::UI::RectTransform& parent);
};

}  // namespace Qel
