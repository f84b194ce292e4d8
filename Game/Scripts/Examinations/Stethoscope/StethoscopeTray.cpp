/*
 * Fits the remedy tray to the room a caller offers. Arrange walks the layouts in list order,
 * measures each with Width and hands its choice to Show, which switches the sprites and moves the
 * remedies. The list has to run from widest to narrowest for the first fit to be the widest.
 */
#include "Game/Scripts/Examinations/Stethoscope/StethoscopeTray.h"

#include <algorithm>
#include <cmath>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/World/GameObject.h"

namespace Game {

void StethoscopeTray::Reflect(Engine::Schema<StethoscopeTray>& s)
{
    s.Field("layouts", &Self::layouts).Field("remedies", &Self::remedies);
}

float StethoscopeTray::Width(const Engine::GameObject& layout) const
{
    float x0 = 1e30f, x1 = -1e30f;
    for (auto* sprite : layout.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        auto bounds = sprite->Bounds();
        x0 = std::min(x0, bounds.x);
        x1 = std::max(x1, bounds.xMax());
    }
    // With no sprites the bounds stay crossed, and the layout counts as zero wide.
    if (x1 < x0) return 0;
    // A layout spanning 6 world units under a tray scaled by 2 gives 3; the floor avoids dividing
    // by zero.
    return (x1 - x0) / std::max(std::abs(gameObject().LossyScale().x), 1e-3f);
}

float StethoscopeTray::Arrange(float room)
{
    Engine::GameObject* chosen = nullptr;
    for (auto& layout : layouts)
        if (auto* candidate = layout.Get()) {
            // Stored before the test, so the last layout remains when none fits.
            chosen = candidate;
            if (Width(*candidate) <= room) break;
        }
    if (!chosen) return 0;
    Show(*chosen);
    return Width(*chosen);
}

void StethoscopeTray::Show(Engine::GameObject& layout)
{
    shown = &layout;
    // The ways stay active and only their pictures switch, so each is measured the same whether shown or not.
    for (auto& other : layouts)
        if (auto* o = other.Get())
            for (auto* sprite : o->GetComponentsInChildren<Engine::SpriteRenderer>(true))
                sprite->SetEnabled(o == &layout);
    for (auto& remedy : remedies)
        if (auto* r = remedy.Get())
            if (auto* spot = layout.Find(r->Name())) r->SetPosition(spot->Position());
}

ENGINE_REGISTER_COMPONENT(StethoscopeTray);

}  // namespace Game
