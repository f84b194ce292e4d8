#include "Game/Scripts/Examinations/Stethoscope/StethoscopeTubeSag.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/World/GameObject.h"

namespace Game {

void StethoscopeTubeSag::Reflect(Engine::Schema<StethoscopeTubeSag>& s)
{
    s.Field("from", &Self::from)
        .Field("to", &Self::to)
        .Field("length", &Self::length)
        .Field("points", &Self::points)
        .Field("outline", &Self::outline);
}

float StethoscopeTubeSag::Sag(float span, float tubeLength)
{
    if (span >= tubeLength || tubeLength <= 0) return 0;
    // The tube's two halves pulled into a V would hang this deep; a soft curve hangs a little less.
    return curveDepth * std::sqrt(tubeLength * tubeLength - span * span) / 2;
}

void StethoscopeTubeSag::Awake()
{
    if (!gameObject().Children().empty()) return;
    for (int i = 0; i < points; ++i) Engine::GameObject::Create("Point" + std::to_string(i), &gameObject());
}

void StethoscopeTubeSag::LateUpdate()
{
    if (auto* edge = outline.Get())
        if (auto* line = GetComponent<Engine::LineRenderer>()) edge->positions = line->positions;
    auto* a = from.Get();
    auto* b = to.Get();
    if (!a || !b) return;
    auto p0 = a->Position(), p2 = b->Position();
    float span = std::hypot(p2.x - p0.x, p2.y - p0.y);
    float sag = Sag(span, length);
    // The control point lies twice the sag below the chord's middle, so the curve's middle hangs one sag below.
    Engine::Vec3 p1{(p0.x + p2.x) / 2, (p0.y + p2.y) / 2 - 2 * sag, 0};
    auto& children = gameObject().Children();
    auto count = children.size();
    for (std::size_t i = 0; i < count; ++i) {
        float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        float u = 1 - t;
        Engine::Vec3 at{u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y,
                        0};
        children[i]->SetPosition(at);
    }
}

ENGINE_REGISTER_COMPONENT(StethoscopeTubeSag);

}  // namespace Game
