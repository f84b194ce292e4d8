#pragma once
// Hangs the stethoscope's tube between the earpieces and the head: it lays its object's children
// (the points that TubeRopeLine draws through) on a curve that sags under its own weight, less
// as the ends move apart, as a tube of a fixed length would.

#include "Engine/World/Component.h"
#include "Engine/World/Ref.h"
#include "Engine/World/Schema.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

class StethoscopeTubeSag : public Engine::Component {
    ENGINE_COMPONENT(StethoscopeTubeSag, Engine::Component)
public:
    // Where the tube leaves the earpieces, and where it joins the head.
    Engine::Ref<Engine::GameObject> from;
    Engine::Ref<Engine::GameObject> to;
    // The tube's length in world units; pulled tighter, it runs straight.
    float length = 4;
    // Points laid between the ends; made as children when the object has none.
    int points = 12;
    // The tube's ink edge: a wider line that repeats the tube's own, drawn behind it.
    Engine::Ref<Engine::LineRenderer> outline;

    // In the .cpp, where the line's type is complete.
    static void Reflect(Engine::Schema<StethoscopeTubeSag>& s);

    // How deep the curve hangs, as a share of a V of the same length.
    static constexpr float curveDepth = 0.75f;

    // How far the middle of a tube of `length` hangs below the chord of length `span`.
    static float Sag(float span, float length);

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Game
