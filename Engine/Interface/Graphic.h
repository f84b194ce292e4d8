#pragma once
// The base of everything the interface draws (images, texts): a colour, whether it can be hit by
// the pointer, and the geometry it adds to the frame's list. A selectable control tints its target
// graphic through `tint`, so the colour set by a scene or a script is never overwritten.

#include "Engine/Core/Vector.h"
#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"
#include "Engine/World/TweenTarget.h"

namespace Engine::UI {

class InterfaceDrawList;
class RectTransform;

class Graphic : public Component, public IColorTarget {
    ENGINE_COMPONENT(Graphic, Component)
public:
    Color color = Color::White();
    bool raycastTarget = true;
    Color tint = Color::White();  // set by transitions, not saved

    static void Reflect(Schema<Graphic>& s);

    RectTransform& rectTransform();
    // Adds this graphic's drawing; `alpha` is what the canvas groups above leave of it.
    virtual void Populate(InterfaceDrawList& list, float alpha) = 0;
    // Whether a point of canvas space hits this graphic (its rectangle, by default).
    virtual bool HitsAt(Vec2 canvasPoint);

    // What fades and colour tweens change: the colour set by scenes and scripts, not the tint.
    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

protected:
    void Awake() override;
    Color DrawColor(float alpha) const;
};

}  // namespace Engine::UI
