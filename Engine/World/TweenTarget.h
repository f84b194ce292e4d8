#pragma once
// What a component offers so that tweens (and the animators' property states) can fade or tint
// it: sprites, images and texts have a colour, a canvas group only an alpha. A colour target
// gets its alpha from the colour. It lives with the world so that every drawing area can offer it
// without knowing the tweens.

#include "Engine/Core/Vector.h"

namespace Engine {

class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class IColorTarget : public IAlphaTarget {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float GetAlpha() const override { return GetColor().a; }
    void SetAlpha(float alpha) override { SetColor(GetColor().WithAlpha(alpha)); }
};

}  // namespace Engine
