#include "Framework/Controls/PointerClickBase.h"

#include "Engine/Interface/Selectable.h"
#include "Engine/World/GameObject.h"

namespace Qel {

void PointerClickBase::Awake()
{
    selectable = gameObject().GetComponent<Engine::UI::Selectable>();
}

void PointerClickBase::OnPointerClick(Engine::PointerEventData& e)
{
    // A control added after waking counts too.
    if (!selectable) selectable = gameObject().GetComponent<Engine::UI::Selectable>();
    if (selectable && !selectable->IsInteractable()) return;
    Click(e);
}

}  // namespace Qel
