/*
 * Works out what the canvas groups allow an object by climbing from it to the top of the
 * hierarchy, multiplying alphas and requiring every group met to agree on the two switches.
 */
#include "Engine/Interface/CanvasGroup.h"

namespace Engine::UI {

ENGINE_REGISTER_COMPONENT(CanvasGroup);

namespace {
template <class F>
void ForGroupsUp(const GameObject& object, F&& visit)
{
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            // A disabled group neither counts nor ends the climb, even when it ignores its
            // parents.
            if (!g->IsActiveAndEnabled()) continue;
            visit(*g);
            // The group has been visited by now, so its own settings still apply: alpha 0.5 below
            // a parent at 0.2 gives 0.5, not 0.1.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object)
{
    float a = 1;
    ForGroupsUp(object, [&](CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object)
{
    bool yes = true;
    ForGroupsUp(object, [&](CanvasGroup& g) { yes = yes && g.interactable; });
    return yes;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object)
{
    bool yes = true;
    ForGroupsUp(object, [&](CanvasGroup& g) { yes = yes && g.blocksRaycasts; });
    return yes;
}

}  // namespace Engine::UI
