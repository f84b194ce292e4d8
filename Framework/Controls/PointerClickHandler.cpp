#include "Framework/Controls/PointerClickHandler.h"

namespace Qel {

PointerClickHandler& PointerClickHandler::OnClick(Delegate<void(Engine::PointerEventData&)> listener)
{
    click += std::move(listener);
    return *this;
}

ENGINE_REGISTER_COMPONENT(PointerClickHandler);

}  // namespace Qel
