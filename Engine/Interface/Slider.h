#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle that grows and a handle
// that moves along the slider's direction, and set by pressing and dragging along it while it is
// interactable. onValueChanged tells each change; onPointerDown and onPointerUp tell when a finger
// takes and leaves it (the height ruler listens to them).

#include "Engine/Interface/Selectable.h"
#include "Engine/World/SceneEvent.h"

namespace Engine::UI {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
    ENGINE_COMPONENT(Slider, Selectable)
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SceneEvent<float> onValueChanged;
    SceneEvent<> onPointerDown;
    SceneEvent<> onPointerUp;

    static void Reflect(Schema<Slider>& s);

    float Value() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);
    bool Horizontal() const
    {
        return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    }
    bool Reversed() const
    {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }
};

}  // namespace Engine::UI
