#pragma once
// A ready-made click relay: put it on any interface object and listen to `click`.
//
//     picture->GetComponent<PointerClickHandler>()->OnClick({this, &Self::OnPictureClick});

#include "Engine/World/Schema.h"
#include "Framework/Controls/PointerClickBase.h"
#include "Framework/Events/SafeEvent.h"

namespace Qel {

class PointerClickHandler : public PointerClickBase {
    ENGINE_COMPONENT(PointerClickHandler, PointerClickBase)
public:
    SafeEvent<void(Engine::PointerEventData&)> click;

    static void Reflect(Engine::Schema<PointerClickHandler>&) {}

    PointerClickHandler& OnClick(Delegate<void(Engine::PointerEventData&)> listener);

protected:
    void Click(Engine::PointerEventData& e) override { click.Invoke(e); }
};

}  // namespace Qel
