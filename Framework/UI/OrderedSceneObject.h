#pragma once
// The scene-object form of an ordered view: an object carrying it joins the ordered views when
// the game enables it and leaves when the game disables or destroys it, and is switched on and
// off by the manager meanwhile (which does not change its registration). It always registers
// above everything (order 0); `order` is kept for scene files that set it.

#include "Engine/World/Component.h"
#include "Engine/World/SceneEvent.h"
#include "Engine/World/Schema.h"
#include "Framework/UI/IOrderedView.h"

namespace Qel {

class OrderedSceneObject : public Engine::Component, public IOrderedView {
    ENGINE_COMPONENT(OrderedSceneObject, Engine::Component)
public:
    int order = 0;
    Engine::SceneEvent<> OnShown;
    Engine::SceneEvent<> OnHide;

    static void Reflect(Engine::Schema<OrderedSceneObject>& s)
    {
        s.Field("order", &Self::order).Field("OnShown", &Self::OnShown).Field("OnHide", &Self::OnHide);
    }

    void OnVisibilityChanged(bool visible) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // False while the manager itself switches the object, so that it stays registered.
    bool naturalChange = true;
};

}  // namespace Qel
