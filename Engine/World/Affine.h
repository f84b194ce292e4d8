#pragma once
// A 2D affine transform with a depth offset: the world matrix of a game object.

#include "Engine/Core/Vector.h"

namespace Engine {

struct Affine {
    // x' = a*x + c*y + tx ; y' = b*x + d*y + ty ; z' = z + tz
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Affine operator*(const Affine& o) const
    {
        return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
    }
    Affine Inverse() const
    {
        float det = Determinant();
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
    }
    // Rotation about z (degrees) and mirroring, read back from the matrix.
    float RotationDegrees() const;
    bool Mirrored() const { return Determinant() < 0; }
    Vec2 Scale() const;
    static Affine FromTRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
};

}  // namespace Engine
