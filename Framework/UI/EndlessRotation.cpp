#include "Framework/UI/EndlessRotation.h"

#include "Engine/World/GameObject.h"

namespace Qel {

void EndlessRotation::Update()
{
    // Rotations compose about the plane's axes, so adding the angles multiplies the turns.
    auto& object = gameObject();
    object.SetLocalEulerAngles(object.LocalEulerAngles() + current_speed);
}

void UpdateAppButton::Awake()
{
    gameObject().SetActive(false);
}

ENGINE_REGISTER_COMPONENT(EndlessRotation);
ENGINE_REGISTER_COMPONENT(UpdateAppButton);

}  // namespace Qel
