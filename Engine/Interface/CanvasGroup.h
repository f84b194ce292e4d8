#pragma once
// Settings for a whole branch of interface at once: its alpha multiplies down the tree (nested
// groups multiply), and a group that is not interactable or does not block raycasts makes
// everything below it so, unless a lower group ignores its parents.

#include "Engine/World/Component.h"
#include "Engine/World/Schema.h"
#include "Engine/World/TweenTarget.h"

namespace Engine::UI {

class CanvasGroup final : public Component, public IAlphaTarget {
    ENGINE_COMPONENT(CanvasGroup, Component)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Reflect(Schema<CanvasGroup>& s)
    {
        s.Field("alpha", &Self::alpha)
            .Field("interactable", &Self::interactable)
            .Field("blocksRaycasts", &Self::blocksRaycasts)
            .Field("ignoreParentGroups", &Self::ignoreParentGroups);
    }

    // What the groups above and on `object` allow (an object with no group allows everything).
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
};

}  // namespace Engine::UI
