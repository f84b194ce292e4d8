#pragma once
// The turning ring that marks the symbol the child is to find on the eye chart; it shrinks with
// the rows, since each row's symbols are smaller than the last.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"

namespace Game {

class CircleRotation : public Engine::Component {
    ENGINE_COMPONENT(CircleRotation, Engine::Component)
public:
    // Degrees a second, counter-clockwise.
    float speed = 40;

    static void Reflect(Engine::Schema<CircleRotation>& s) { s.Field("speed", &Self::speed); }

    void SetPos(const Engine::GameObject& target);
    // Rows 1 to 5; any other row leaves the scale as it is.
    void SetScale(int row);
    // The ring's scale for a row, 0 for a row that has none.
    static float ScaleOf(int row);

protected:
    void Update() override;
};

}  // namespace Game
