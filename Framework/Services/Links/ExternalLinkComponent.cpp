/*
 * Ties the component's life to the ordered views: enabling adds it, disabling and destroying both
 * remove it, and each visibility callback becomes the show or hide scene event.
 */
#include "Framework/Services/Links/ExternalLinkComponent.h"

#include "Framework/UI/OrderedViewsManager.h"

namespace Qel {

void ExternalLinkComponent::OnEnable()
{
    OrderedViewsManager::AddView(this, is_static ? staticOrder : 0);
}

void ExternalLinkComponent::OnDisable()
{
    OrderedViewsManager::RemoveView(this);
}

void ExternalLinkComponent::OnDestroy()
{
    OrderedViewsManager::RemoveView(this);
}

void ExternalLinkComponent::OnVisibilityChanged(bool visible)
{
    if (visible)
        OnExternalLinkShow.Invoke();
    else
        OnExternalLinkHide.Invoke();
}

ENGINE_REGISTER_COMPONENT(ExternalLinkComponent);

}  // namespace Qel
