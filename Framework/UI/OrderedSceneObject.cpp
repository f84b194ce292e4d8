/*
 * Turns the object's own enabling and disabling into joining and leaving the ordered views, with
 * naturalChange masking the switches that the manager makes.
 */
#include "Framework/UI/OrderedSceneObject.h"

#include "Framework/UI/OrderedViewsManager.h"

namespace Qel {

void OrderedSceneObject::OnEnable()
{
    if (naturalChange) OrderedViewsManager::AddView(this, 0);
}

void OrderedSceneObject::OnDisable()
{
    if (naturalChange) OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnDestroy()
{
    // Ignores naturalChange, because an object hidden by the manager is still registered when it
    // is destroyed.
    OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnVisibilityChanged(bool visible)
{
    naturalChange = false;
    gameObject().SetActive(visible);
    // Restored before the events, so a listener that switches this object counts as the game doing
    // it.
    naturalChange = true;
    if (visible)
        OnShown.Invoke();
    else
        OnHide.Invoke();
}

ENGINE_REGISTER_COMPONENT(OrderedSceneObject);

}  // namespace Qel
