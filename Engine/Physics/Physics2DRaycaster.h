#pragma once
// Lets pointer events reach objects with 2D colliders, as the main camera sees them: put it in
// the scene (on the camera) like any component. Of the colliders under the pointer, the one whose
// picture is drawn on top is hit first (by the sorting layer and order of its renderer), then the one nearest the eye
// (smallest z).

#include <functional>
#include <utility>

#include "Engine/Input/Raycaster.h"
#include "Engine/World/Component.h"

namespace Engine {

template <class T>
class Schema;

class Physics2DRaycaster final : public Component, public Raycaster {
    ENGINE_COMPONENT(Physics2DRaycaster, Component)
public:
    static void Reflect(Schema<Physics2DRaycaster>& s);

    int eventMask = -1;

    void Raycast(Vec2 screen, std::vector<RaycastResult>& hits) override;
    bool IsActive() const override { return IsActiveAndEnabled(); }

    // (sorting layer, sorting order) of the picture drawn for an object. Without a provider, that
    // of the first enabled Renderer2D on the object or the nearest object above it, else (0, 0).
    using SortKeyProvider = std::function<std::pair<int, int>(GameObject&)>;
    static void SetSortKeyProvider(SortKeyProvider provider);

    // The hits at a world point, topmost first; gestures pick the first.
    static void HitsAt(Vec2 world, int layerMask, std::vector<RaycastResult>& hits);
};

}  // namespace Engine
